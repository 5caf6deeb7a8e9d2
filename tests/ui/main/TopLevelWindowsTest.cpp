#include "generate/GenerateProgram.h"

#include "driver/TestDriver.h"
#include "platform/Files.h"
#include "support/AccessibleActions.h"
#include "ui/controls/IntLevelPanel.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/PeripheralSetupPage.h"

#include <QAccessible>
#include <QAction>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

constexpr int kPrimaryPeriodBox = 1286;
constexpr int kBackButton = 1004;

// The program's windows as a desktop user meets them, on the shipped Tavrel/2A group with
// the interrupt-level panel.
class TopLevelWindowsTest : public GenerateProgramTest {
protected:
    void SetUp() override
    {
        GenerateProgramTest::SetUp();
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(std::string(VARNETTO_SOURCE_DIR) + "/data/IO Files/Tavrel_2A.ini",
                                  bytes));
        WriteDatabase({{"Tavrel_2A.ini", bytes}});
    }

    // Timer Z used with a primary period that no register takes: Generate then fails and
    // shows the Error Report, where the user is then.
    void UseTimerZWithABadPeriod(CPeripheralSetupPage& setup)
    {
        CPeripheralPage& page = PageInUse(setup, "Timer Z");
        EXPECT_TRUE(TestDriver::TypeText(page, kPrimaryPeriodBox, "1 2"));
    }
    static void FailGenerate(CPeripheralSetupPage& setup)
    {
        TestDriver::Click(setup, CPeripheralSetupPage::kGenerateButton);
    }
};

TEST_F(TopLevelWindowsTest, EveryWayOfClosingTheErrorReportHidesItAndReturnsToGenerate)
{
    struct Way {
        const char* what;
        std::function<bool(CErrorReportDlg&)> close;
    };
    // Alt+F4 and the frame's close box both reach the window as the window manager's
    // close request.
    const std::vector<Way> ways = {
        {"Escape", [](CErrorReportDlg&) { return TestDriver::PressKey(VK_ESCAPE); }},
        {"Enter", [](CErrorReportDlg&) { return TestDriver::PressKey(VK_RETURN); }},
        {"the close box or Alt+F4",
         [](CErrorReportDlg& report) { return TestDriver::CloseWindow(report); }},
    };
    Run([&](CPeripheralSetupPage& setup) {
        UseTimerZWithABadPeriod(setup);
        CErrorReportDlg& report = setup.m_errorReportDlg;
        for (const Way& way : ways) {
            SCOPED_TRACE(way.what);
            FailGenerate(setup);
            ASSERT_TRUE(TestDriver::ReadControl(report).visible);
            ASSERT_EQ(TestDriver::FocusedControlId(), 1284);
            EXPECT_TRUE(way.close(report));
            EXPECT_NE(report.GetSafeHwnd(), nullptr);
            EXPECT_FALSE(TestDriver::ReadControl(report).visible);
            EXPECT_EQ(CWnd::GetFocus(), setup.GetDlgItem(CPeripheralSetupPage::kGenerateButton));
        }
    });
}

// "title: role" of the window, as assistive technology reads it.
std::string Announced(CWnd& window)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window.GetSafeHwnd());
    if (!accessible)
        return "nothing";
    return accessible->text(QAccessible::Name).toStdString() + ": " +
           AccessibleRoleName(accessible->role());
}

TEST_F(TopLevelWindowsTest, EveryWindowIsAnnouncedByItsTitleAsAFrameOrADialog)
{
    Texts announced;
    Run(
        [&](CMcuSelectPage& page) {
            announced.push_back(Announced(page));
            Host().ScriptModal([&](CDialog& about) {
                announced.push_back(Announced(about));
                TestDriver::Click(about, IDOK);
            });
            page.GetSafeHwnd()->actions().front()->trigger();
        },
        [&](CPeripheralSetupPage& setup) {
            announced.push_back(Announced(setup));
            ASSERT_NE(setup.m_pIntLevelPanel, nullptr);
            announced.push_back(Announced(*setup.m_pIntLevelPanel));
            UseTimerZWithABadPeriod(setup);
            FailGenerate(setup);
            announced.push_back(Announced(setup.m_errorReportDlg));
            Host().ScriptModal([&](CDialog& warning) {
                announced.push_back(Announced(warning));
                TestDriver::Click(warning, IDCANCEL);
            });
            TestDriver::Click(setup, kBackButton);
        });
    // The set-up window's title is the product's too: it is announced by its step.
    EXPECT_EQ(announced, (Texts{"Varnetto: frame", "About Varnetto: dialog",
                                "Peripheral Setup - Varnetto: dialog", "Interrupt Levels: dialog",
                                "Error Report: dialog", "Warning Dialog: dialog"}));
}

} // namespace
