#include "generate/GenerateProgram.h"

#include "driver/TestDriver.h"
#include "driver/TestDriverTyping.h"
#include "support/KeyboardKeys.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/PeripheralSetupPage.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;
using TestDriver::Notification;

constexpr int kPeripheralList = 1006;
constexpr int kParameterList = 1054;
constexpr int kTimerXMode = 1080;
constexpr int kTimerXCounts = 1286;
constexpr int kPanelLevelList = 1221;

::testing::AssertionResult HasFocus(CWnd& window, int id)
{
    CWnd* focus = CWnd::GetFocus();
    if (focus && focus == window.GetDlgItem(id))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the focus is on " << (focus ? std::to_string(focus->GetDlgCtrlID()) : "nothing")
           << ", not on " << id;
}

// What the Timer X page lists in event counter mode, counting `events`.
Rows TimerXRows(const std::string& events)
{
    return {{"TXMR.BIT.OUTE=0", "//Timer X output pin is a port"},
            {"TXMR.BIT.EDG=0", "//Events counted on the falling edge"},
            {"TXIC.BIT.IEN=0", "//Timer X interrupt disabled"},
            {"TXMR.BIT.START=0", "//Timer X stopped after the set-up"},
            {"txpr=" + events, "//Events counted by Timer X"},
            {"txsc=1", "//Second count of Timer X"},
            {"TXMR.BIT.MODE=2", "//Event counter mode"},
            {"TXIC.BIT.ILVL=0", "//Timer X interrupt disabled"}};
}

CWnd& ClockPageShown(CMcuSelectPage& page)
{
    if (page.m_clockPage.GetSafeHwnd() && page.m_clockPage.IsWindowVisible())
        return page.m_clockPage;
    return page.m_clock2Page;
}

// A click with Ctrl held, on the window beside its controls, where nothing takes the focus.
void ClickBesideTheControls(CWnd& window)
{
    QWidget* widget = window.GetSafeHwnd();
    const QPoint beside = widget->rect().bottomRight() - QPoint(2, 2);
    ASSERT_EQ(widget->childAt(beside), nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::ControlModifier, beside);
    TestDriver::ProcessEvents();
}

// The shipped Tavrel/2A group with the interrupt-level panel, worked with the keyboard: Ctrl
// tapped alone moves the focus to where each window sends it; Ctrl held for a combination
// leaves the focus where it is, and the combination reaches the control.
class CtrlKeyTest : public GenerateProgramTest {
protected:
    void SetUp() override
    {
        GenerateProgramTest::SetUp();
        UseShippedGroup("Tavrel_2A.ini");
    }

    // The Timer X page in use, counting events; its count box holds "100", with the caret
    // after the first digit.
    CPeripheralPage& CountingEvents(CPeripheralSetupPage& setup)
    {
        CPeripheralPage& page = PageInUse(setup, "Timer X");
        EXPECT_TRUE(TestDriver::PickItem(page, kTimerXMode, "Event counter"));
        EXPECT_TRUE(TestDriver::TypeText(page, kTimerXCounts, "100"));
        EXPECT_TRUE(TestDriver::SetCaret(page, kTimerXCounts, 1));
        EXPECT_EQ(TestDriver::ReadControl(setup, kParameterList).rows, TimerXRows("100"));
        return page;
    }
};

TEST_F(CtrlKeyTest, CtrlTappedAloneMovesTheFocusWhenItComesUp)
{
    // Each window's move, from the control with the focus; nothing moves while Ctrl is down.
    const auto tap = [](CWnd& from, int start, CWnd& to, int target) {
        SCOPED_TRACE("from " + std::to_string(start));
        ASSERT_TRUE(TestDriver::SetFocus(from, start));
        ASSERT_TRUE(PressKeyAtFocus(Qt::Key_Control, Qt::ControlModifier));
        EXPECT_TRUE(HasFocus(from, start));
        ASSERT_TRUE(ReleaseKeyAtFocus(Qt::Key_Control));
        EXPECT_TRUE(HasFocus(to, target));
    };
    Run(
        [&](CMcuSelectPage& page) {
            // To the clock page's checked clock source, and from there to Next.
            CWnd& clock = ClockPageShown(page);
            tap(page, CMcuSelectPage::kSeriesList, clock, 1008);
            tap(clock, 1008, page, CMcuSelectPage::kNextButton);
        },
        [&](CPeripheralSetupPage& setup) {
            // To the current page's checked option ("Used"); from the page to the panel's
            // list.
            CPeripheralPage& page = CountingEvents(setup);
            tap(setup, kPeripheralList, page, 1009);
            tap(page, kTimerXCounts, *setup.m_pIntLevelPanel, kPanelLevelList);
        });
}

TEST_F(CtrlKeyTest, CtrlHeldWithAKeyOrAClickMovesNothing)
{
    const auto hold = [](CWnd& window, int start, const std::function<void()>& between) {
        SCOPED_TRACE("at " + std::to_string(start));
        ASSERT_TRUE(TestDriver::SetFocus(window, start));
        ASSERT_TRUE(PressKeyAtFocus(Qt::Key_Control, Qt::ControlModifier));
        between();
        ASSERT_TRUE(ReleaseKeyAtFocus(Qt::Key_Control));
        EXPECT_TRUE(HasFocus(window, start));
    };
    const auto key = [] {
        EXPECT_TRUE(PressKeyAtFocus(Qt::Key_C, Qt::ControlModifier));
        EXPECT_TRUE(ReleaseKeyAtFocus(Qt::Key_C, Qt::ControlModifier));
    };
    Run(
        [&](CMcuSelectPage& page) {
            hold(page, CMcuSelectPage::kSeriesList, key);
            hold(page, CMcuSelectPage::kSeriesList, [&] { ClickBesideTheControls(page); });
        },
        [&](CPeripheralSetupPage& setup) {
            CPeripheralPage& page = CountingEvents(setup);
            hold(setup, kPeripheralList, key);
            hold(setup, kPeripheralList, [&] { ClickBesideTheControls(setup); });
            hold(page, kTimerXCounts, [&] { ClickBesideTheControls(page); });
            // The click ended that Ctrl alone, not the next one.
            ASSERT_TRUE(TapCtrlAtFocus());
            EXPECT_TRUE(HasFocus(*setup.m_pIntLevelPanel, kPanelLevelList));
        });
}

// Ctrl held while the wheel turns over a list the user is not in: the list keeps its item, and
// Ctrl coming up moves no focus; the next Ctrl tapped alone does.
TEST_F(CtrlKeyTest, CtrlHeldWhileTheWheelTurnsMovesNothing)
{
    Run([&](CPeripheralSetupPage& setup) {
        CPeripheralPage& page = CountingEvents(setup);
        TestDriver::NotificationRecord record;
        ASSERT_TRUE(PressKeyAtFocus(Qt::Key_Control, Qt::ControlModifier));
        EXPECT_TRUE(TestDriver::TurnWheel(page, kTimerXMode, -1, Qt::ControlModifier));
        ASSERT_TRUE(ReleaseKeyAtFocus(Qt::Key_Control));
        EXPECT_TRUE(HasFocus(page, kTimerXCounts));
        EXPECT_EQ(TestDriver::ReadControl(page, kTimerXMode).text, "Event counter");
        EXPECT_EQ(TestDriver::ReadControl(setup, kParameterList).rows, TimerXRows("100"));
        EXPECT_EQ(record.Take(), std::vector<Notification>{});

        ASSERT_TRUE(TapCtrlAtFocus());
        EXPECT_TRUE(HasFocus(*setup.m_pIntLevelPanel, kPanelLevelList));
    });
}

TEST_F(CtrlKeyTest, CtrlCombinationsSelectCopyPasteAndUndoInAValueBox)
{
    Run([&](CPeripheralSetupPage& setup) {
        CPeripheralPage& page = CountingEvents(setup);
        QClipboard& clipboard = *QApplication::clipboard();
        TestDriver::NotificationRecord record;
        const auto box = [&page] { return TestDriver::ReadField(page, kTimerXCounts); };
        const std::vector<Notification> edited = {{kTimerXCounts, CBN_EDITCHANGE}};

        ASSERT_TRUE(TypeKeyAtFocus(Qt::Key_A, Qt::ControlModifier));
        EXPECT_EQ(box().selectedText, "100");
        EXPECT_EQ(record.Take(), std::vector<Notification>{});

        clipboard.clear();
        ASSERT_TRUE(TypeKeyAtFocus(Qt::Key_C, Qt::ControlModifier));
        EXPECT_EQ(clipboard.text().toStdString(), "100");

        // Over the selection.
        clipboard.setText("25");
        ASSERT_TRUE(TypeKeyAtFocus(Qt::Key_V, Qt::ControlModifier));
        EXPECT_EQ(box().text, "25");
        EXPECT_EQ(box().caret, 2);
        EXPECT_EQ(record.Take(), edited);
        EXPECT_EQ(TestDriver::ReadControl(setup, kParameterList).rows, TimerXRows("25"));

        ASSERT_TRUE(TypeKeyAtFocus(Qt::Key_Z, Qt::ControlModifier));
        EXPECT_EQ(box().text, "100");
        EXPECT_EQ(record.Take(), edited);
        EXPECT_EQ(TestDriver::ReadControl(setup, kParameterList).rows, TimerXRows("100"));

        // Keys typed over the text go back as one step of typing.
        ASSERT_TRUE(TestDriver::SetCaret(page, kTimerXCounts, 0, 3));
        ASSERT_TRUE(TestDriver::TypeKeys(page, kTimerXCounts, "20"));
        EXPECT_EQ(record.Take(), (std::vector<Notification>{edited[0], edited[0]}));
        EXPECT_EQ(TestDriver::ReadControl(setup, kParameterList).rows, TimerXRows("20"));
        ASSERT_TRUE(TypeKeyAtFocus(Qt::Key_Z, Qt::ControlModifier));
        EXPECT_EQ(box().text, "100");
        EXPECT_EQ(record.Take(), edited);
        EXPECT_EQ(TestDriver::ReadControl(setup, kParameterList).rows, TimerXRows("100"));
        EXPECT_TRUE(HasFocus(page, kTimerXCounts));
    });
    EXPECT_EQ(Host().m_messages, std::vector<std::string>{});
}

} // namespace
