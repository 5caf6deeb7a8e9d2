#include "generate/ShippedGroupTest.h"

#include "driver/TestDriver.h"
#include "pages/frame/PageDeclaration.h"
#include "pages/serial/CanPage.h"
#include "pages/serial/LinPage.h"
#include "pages/serial/MultiMasterI2cPage.h"
#include "pages/serial/Sci1Page.h"
#include "pages/serial/SciPage.h"
#include "pages/serial/SioPage.h"
#include "pages/serial/SsuPage.h"
#include "pages/timers_r/TimerRePage.h"
#include "platform/ComboBox.h"
#include "platform/Dialog.h"
#include "platform/Files.h"
#include "platform/Static.h"
#include "platform/StdioFile.h"
#include "platform/Text.h"
#include "platform/WndSupport.h"
#include "support/AwayFromDefaults.h"
#include "support/FrameLayout.h"
#include "support/GoldenFiles.h"
#include "ui/controls/IntLevelPanel.h"
#include "ui/main/ClockSummary.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/PeripheralSelection.h"
#include "ui/main/PeripheralSetupPage.h"
#include "ui/main/SettingsFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>

namespace {

using Texts = std::vector<std::string>;

// Each group of the shipped database, every page of it visited, generates its files
// without a message: its code sections hold the places Config.c needs.
class SampleDatabaseGenerateTest : public ShippedGroupTest {
protected:
    // The texts `clipped` finds cut on each page of the group, its entry selected.
    Texts ClippedOnEveryPage(const std::function<void(const CPeripheralPage&, Texts&)>& clipped)
    {
        Texts texts;
        Run([&](CPeripheralSetupPage& setup) {
            for (int p = 0; p < setup.GetPositionCount(); ++p) {
                Select(setup, p);
                const CPeripheralPage* page = setup.PageOf(p);
                ASSERT_NE(page, nullptr);
                clipped(*page, texts);
            }
        });
        return texts;
    }

    // Shows each page of the group and calls `visit` with the page's entry and mode
    // ("P0 (shown) ") and the page: as shown, put to use where it offers that, and in each
    // item of its mode list.
    void VisitEveryPageMode(
        const std::function<void(const std::string&, const CPeripheralPage&, PageType)>& visit)
    {
        Run([&](CPeripheralSetupPage& setup) {
            for (int p = 0; p < setup.GetPositionCount(); ++p) {
                Select(setup, p);
                CPeripheralPage& page = *setup.PageOf(p);
                const PageType type = *setup.PageTypeAt(p);
                const std::string entry = TestDriver::ReadControl(setup, 1006).items[size_t(p)];
                const auto offered = [&](int id) {
                    const ControlState state = TestDriver::ReadControl(page, id);
                    return state.exists && state.visible && state.enabled;
                };
                visit(entry + " (shown) ", page, type);
                if (offered(1009) && TestDriver::Click(page, 1009))
                    visit(entry + " (used) ", page, type);
                if (!offered(1080))
                    continue;
                for (const std::string& mode : TestDriver::ReadControl(page, 1080).items) {
                    if (offered(1080) && TestDriver::PickItem(page, 1080, mode))
                        visit(entry + " (" + mode + ") ", page, type);
                }
            }
        });
    }
};

TEST_P(SampleDatabaseGenerateTest, EveryGroupGenerates)
{
    const std::string out = Folder("out");
    const bool thirdFamily = GetParam().starts_with("Quend");
    std::string sfrHeader;
    Run([&](CPeripheralSetupPage& setup) {
        for (int p = 1; p < setup.GetPositionCount(); ++p)
            Select(setup, p);
        Generate(setup, out + "Config.c");
        sfrHeader = setup.m_sfrHeaderName;
    });
    EXPECT_EQ(Host().m_messages, Texts{});
    Texts expected = {"Config.c", "Config.h", sfrHeader};
    if (thirdFamily)
        expected.push_back("intprg.c");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(SortedFileNames(out), expected);
}

// The functions a header declares, in its order.
Texts DeclaredFunctions(const std::string& header)
{
    static const std::regex declaration(
        R"(^\s*[A-Za-z_][\w\s\*]*?\b([A-Za-z_]\w*)\s*\([^()]*\)\s*;\s*$)");
    Texts names;
    for (const std::string& line : LinesOf(header)) {
        std::smatch match;
        if (std::regex_match(line, match, declaration))
            names.push_back(match[1]);
    }
    return names;
}

// The functions the group's database names by a "#pragma interrupt" are its interrupt
// handlers ("_isr" or "_interrupt" at the end of their names).
bool IsInterruptHandlerName(const std::string& name)
{
    return name.ends_with("_isr") || name.ends_with("_interrupt");
}

// Clicks every shown and enabled radio of the page whose text is "Used".
void PutToUse(CPeripheralPage& page)
{
    for (int id = 1000; id < 1600; ++id) {
        const CWnd* control = page.GetDlgItem(id);
        const ControlState state = TestDriver::ReadControl(page, id);
        if (control && qobject_cast<const QRadioButton*>(control->GetSafeHwnd()) &&
            state.text == "Used" && state.enabled && state.visible) {
            EXPECT_TRUE(TestDriver::Click(page, id));
        }
    }
}

// Every page of the group set to "Used" where it offers that, all else left at its
// defaults, generates without an Error Report, and the files build as a firmware project:
// they compile and link, every function Config.h declares is defined, and every
// interrupt handler has its pragma.
TEST_P(SampleDatabaseGenerateTest, EveryPageUsedWithItsDefaultsBuildsAsAFirmwareProject)
{
    const std::string out = Folder("out");
    Run([&](CPeripheralSetupPage& setup) {
        for (int p = 0; p < setup.GetPositionCount(); ++p) {
            Select(setup, p);
            CPeripheralPage* page = setup.PageOf(p);
            ASSERT_NE(page, nullptr);
            PutToUse(*page);
        }
        Generate(setup, out + "Config.c");
        EXPECT_EQ(TestDriver::ReadControl(setup.m_errorReportDlg, 1284).rows, std::vector<Texts>{});
    });
    EXPECT_EQ(Host().m_messages, Texts{});
    ASSERT_TRUE(Exists(out + "Config.h"));

    const std::string header = Read(out + "Config.h");
    std::string sources;
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
        if (entry.path().extension() == ".c")
            sources += Read(entry.path().string());
    }
    const Texts declared = DeclaredFunctions(header);
    Texts undefined, withoutPragma;
    for (const std::string& name : declared) {
        if (!std::regex_search(sources, std::regex("\\b" + name + "\\s*\\([^;{}()]*\\)\\s*\\{")))
            undefined.push_back(name);
        if (IsInterruptHandlerName(name) &&
            !std::regex_search(header, std::regex("(^|\n)#pragma interrupt " + name + "\\b")))
            withoutPragma.push_back(name);
    }
    EXPECT_EQ(undefined, Texts{});
    EXPECT_EQ(withoutPragma, Texts{});
    EXPECT_EQ(LinkMessages(out, declared), "") << header;
}

// The page's mode list: its first list, where the list's caption names a mode, an
// operation or an interface (elsewhere the first list picks a count source or a pin).
constexpr int kModeList = 1080;
constexpr int kModeListCaption = 1168;

// The items of the page's mode list, one empty text where it offers none.
Texts ModesOf(CPeripheralPage& page)
{
    const CWnd* control = page.GetDlgItem(kModeList);
    const auto* list = control ? qobject_cast<const QComboBox*>(control->GetSafeHwnd()) : nullptr;
    const ControlState state = TestDriver::ReadControl(page, kModeList);
    const std::string caption = TestDriver::ReadControl(page, kModeListCaption).text;
    const bool mode = caption.find("Mode") != std::string::npos ||
                      caption.find("Operation") != std::string::npos ||
                      caption.find("Interface") != std::string::npos;
    if (!mode || !list || list->isEditable() || !state.visible || !state.enabled ||
        state.items.empty())
        return {""};
    return state.items;
}

// Puts the page in the mode (none: the page as it is).
void PickMode(CPeripheralPage& page, const std::string& mode)
{
    if (!mode.empty()) {
        EXPECT_TRUE(TestDriver::PickItem(page, kModeList, mode)) << mode;
    }
}

// Each page of the group put to use, in each mode its mode list offers with that mode's
// defaults, the other pages as the user found them, generates without an Error Report.
TEST_P(SampleDatabaseGenerateTest, EveryModeOfEveryPageUsedWithItsDefaultsGenerates)
{
    const std::string out = Folder("out");
    Texts reported;
    Run([&](CPeripheralSetupPage& setup) {
        for (int p = 0; p < setup.GetPositionCount(); ++p) {
            Select(setup, p);
            CPeripheralPage& page = *setup.PageOf(p);
            const std::string entry = TestDriver::ReadControl(setup, 1006).items[size_t(p)];
            PutToUse(page);
            const Texts modes = ModesOf(page);
            for (const std::string& mode : modes) {
                PickMode(page, mode);
                Generate(setup, out + "Config.c");
                for (const Texts& row :
                     TestDriver::ReadControl(setup.m_errorReportDlg, 1284).rows) {
                    std::string text = entry + ", " + mode + ":";
                    for (const std::string& cell : row)
                        text += " " + cell;
                    reported.push_back(text);
                }
            }
            PickMode(page, modes.front());
        }
    });
    EXPECT_EQ(Host().m_messages, Texts{});
    EXPECT_EQ(reported, Texts{});
}

// Each page of the group put to use, all else at its defaults, takes every preset of every
// value box it shows at its default count source: no statement of the page holds a marker
// after a preset is picked.
TEST_P(SampleDatabaseGenerateTest, EveryPresetIsAcceptedAtTheDefaultCountSource)
{
    Texts refused;
    int boxes = 0;
    int presets = 0;
    Run([&](CPeripheralSetupPage& setup) {
        for (int p = 0; p < setup.GetPositionCount(); ++p) {
            Select(setup, p);
            CPeripheralPage& page = *setup.PageOf(p);
            const std::string entry = TestDriver::ReadControl(setup, 1006).items[size_t(p)];
            PutToUse(page);
            const std::string mode = TestDriver::ReadControl(page, kModeList).text;
            ForEachOfferedControl(
                page, [&](int id, const QWidget* widget, const ControlState& state) {
                    const auto* box = qobject_cast<const QComboBox*>(widget);
                    if (!box || !box->isEditable())
                        return;
                    ++boxes;
                    for (const std::string& preset : state.items) {
                        if (preset.empty())
                            continue;
                        ++presets;
                        EXPECT_TRUE(TestDriver::PickItem(page, id, preset)) << id;
                        for (size_t i = 0; i < page.m_paramLines.size(); ++i) {
                            const std::string& line = page.m_paramLines[i];
                            for (const char* marker : {"=NULL", "=INVALID_MIN", "=INVALID_MAX"})
                                if (line.find(marker) != std::string::npos)
                                    refused.push_back(entry + ", " + mode + ", " +
                                                      std::to_string(id) + " " + preset + ": " +
                                                      line + " " + page.m_paramComments[i]);
                        }
                    }
                });
        }
    });
    // Every value box offered offers presets; a group without value boxes has none.
    EXPECT_EQ(presets > 0, boxes > 0);
    EXPECT_EQ(refused, Texts{});
}

// A static's text that is cut: a long text wraps at its blanks; a word wider than the
// control, or more lines than its height holds, is cut.
bool IsCut(const QLabel& label)
{
    const QRect box = label.contentsRect();
    const QRect needed = label.fontMetrics().boundingRect(QRect(0, 0, box.width(), 100000),
                                                          Qt::TextWordWrap, label.text());
    return needed.width() > box.width() || needed.height() > box.height();
}

// The cut texts of the window's visible statics, its pages' included.
void AddCutStatics(const CWnd& window, Texts& texts)
{
    for (const QLabel* label : window.GetSafeHwnd()->findChildren<QLabel*>()) {
        // An empty static has nothing to cut.
        if (label->isVisible() && !label->text().isEmpty() && IsCut(*label))
            texts.push_back(label->text().toStdString());
    }
}

// Each page of the group, its entry selected, shows every text of its static controls
// (captions, unit texts) whole: no text the database gives is wider than its control.
TEST_P(SampleDatabaseGenerateTest, EveryStaticTextFitsItsControl)
{
    const Texts clipped = ClippedOnEveryPage([](const CPeripheralPage& page, Texts& texts) {
        for (const QLabel* label : page.GetSafeHwnd()->findChildren<QLabel*>()) {
            if (IsCut(*label))
                texts.push_back(label->text().toStdString());
        }
    });
    EXPECT_EQ(clipped, Texts{});
}

// The two main windows show their statics whole: the MCU selection page with each clock
// option and item the user picks, and the set-up page with the clock summary of each.
TEST_P(SampleDatabaseGenerateTest, EveryMainWindowStaticFitsWithEveryClockSummary)
{
    Texts clipped;
    int summaries = 0;
    Host().ScriptModal([&](CDialog& dialog) {
        auto& page = static_cast<CMcuSelectPage&>(dialog);
        TestDriver::PickItem(page, CMcuSelectPage::kGroupList, 0);
        CWnd& clock = page.m_clockPage.IsWindowVisible() ? static_cast<CWnd&>(page.m_clockPage)
                                                         : static_cast<CWnd&>(page.m_clock2Page);
        const auto next = [&] {
            AddCutStatics(page, clipped);
            Host().ScriptModal([&](CDialog& setup) {
                AddCutStatics(setup, clipped);
                ++summaries;
                // Back to the MCU selection page, the reset warning confirmed.
                Host().ScriptModal([](CDialog& warning) { TestDriver::Click(warning, IDOK); });
                TestDriver::Click(setup, 1004);
            });
            TestDriver::Click(page, CMcuSelectPage::kNextButton);
        };
        const auto offered = [&](int id) {
            const ControlState state = TestDriver::ReadControl(clock, id);
            return state.exists && state.visible && state.enabled;
        };
        for (int source : ClockControl::kSources) {
            if (!offered(source) || !TestDriver::Click(clock, source))
                continue;
            next();
            for (int list : ClockControl::kLists) {
                for (size_t i = 0;
                     offered(list) && i < TestDriver::ReadControl(clock, list).items.size(); ++i) {
                    TestDriver::PickItem(clock, list, int(i));
                    next();
                }
            }
        }
        TestDriver::CloseWindow(page);
    });
    EXPECT_EQ(m_program.MakeApp().Run(), 0);
    EXPECT_GE(summaries, 2);
    std::sort(clipped.begin(), clipped.end());
    clipped.erase(std::unique(clipped.begin(), clipped.end()), clipped.end());
    EXPECT_EQ(clipped, Texts{});
}

bool IsSerialPage(const CPeripheralPage* page)
{
    return dynamic_cast<const CCanPage*>(page) || dynamic_cast<const CSciPage*>(page) ||
           dynamic_cast<const CSioPage*>(page) || dynamic_cast<const CSci1Page*>(page) ||
           dynamic_cast<const CLinPage*>(page) || dynamic_cast<const CMultiMasterI2cPage*>(page) ||
           dynamic_cast<const CSsuPage*>(page);
}

// Appends the items of the list that its edit field has no room to show whole.
void AppendClippedItems(const QComboBox& list, Texts& texts)
{
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    const int room =
        list.style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list)
            .width();
    for (int i = 0; i < list.count(); ++i) {
        if (list.fontMetrics().horizontalAdvance(list.itemText(i)) > room)
            texts.push_back(list.itemText(i).toStdString());
    }
}

// Each page of the group shows every check box text and every item of its drop-down lists
// whole, and each serial and Timer RE page every radio text too: the button's mark and its
// text, the list's item beside its arrow, need no more room than the control has.
TEST_P(SampleDatabaseGenerateTest, EveryCheckBoxListItemAndSerialAndTimerReRadioTextFits)
{
    const Texts clipped = ClippedOnEveryPage([](const CPeripheralPage& page, Texts& texts) {
        const bool radios = IsSerialPage(&page) || dynamic_cast<const CTimerRePage*>(&page);
        for (const QAbstractButton* button : page.GetSafeHwnd()->findChildren<QAbstractButton*>()) {
            if (!qobject_cast<const QCheckBox*>(button) &&
                !(radios && qobject_cast<const QRadioButton*>(button)))
                continue;
            // Elsewhere a hidden check box's text is no text the user reads.
            if ((radios || button->isVisible()) && button->sizeHint().width() > button->width())
                texts.push_back(button->text().toStdString());
        }
        for (const QComboBox* list : page.GetSafeHwnd()->findChildren<QComboBox*>()) {
            if (list->isVisible())
                AppendClippedItems(*list, texts);
        }
    });
    EXPECT_EQ(clipped, Texts{});
}

// Each list and value box of a page shows each of its items whole beside its arrow, in
// every mode that shows it (a value box's eight binary digits among them).
TEST_P(SampleDatabaseGenerateTest, EveryShownListShowsItsItemsWholeInAnyMode)
{
    std::set<std::string> faults;
    VisitEveryPageMode([&](const std::string& where, const CPeripheralPage& page, PageType) {
        for (const QComboBox* list : page.GetSafeHwnd()->findChildren<QComboBox*>()) {
            Texts clipped;
            if (list->isVisible())
                AppendClippedItems(*list, clipped);
            for (const std::string& item : clipped)
                faults.insert(where + std::to_string(ControlIdOf(list)) + " " + item);
        }
    });
    EXPECT_EQ(Texts(faults.begin(), faults.end()), Texts{});
}

// Each page of the group, its entry selected and the page put to use, shows no control
// that is blank: every visible control has a caption, a text or items, or is one the
// definition gives a row (a unit static waiting for its hint).
TEST_P(SampleDatabaseGenerateTest, EveryPageShowsNoBlankControl)
{
    Texts blank;
    Run([&](CPeripheralSetupPage& setup) {
        for (int p = 0; p < setup.GetPositionCount(); ++p) {
            Select(setup, p);
            CPeripheralPage& page = *setup.PageOf(p);
            const std::string entry = TestDriver::ReadControl(setup, 1006).items[size_t(p)];
            const auto check = [&](const std::string& when) {
                for (int id = 1000; id < 1600; ++id) {
                    const ControlState control = TestDriver::ReadControl(page, id);
                    if (control.exists && control.visible && control.text.empty() &&
                        control.items.empty() && !page.HasDefinitionRow(id))
                        blank.push_back(entry + " " + when + std::to_string(id));
                }
            };
            check("");
            if (TestDriver::ReadControl(page, 1009).enabled && TestDriver::Click(page, 1009))
                check("used: ");
        }
    });
    EXPECT_EQ(blank, Texts{});
}

// Each page of the group shows its frames apart and every control inside the line of the
// frame it stands in: when shown, put to use, and in each item of its mode list. A frame
// that overlaps another, or a control drawn across a frame's line, is reported with the
// page's entry and the mode.
TEST_P(SampleDatabaseGenerateTest, NoFrameOverlapsAnotherOrCutsAControlInAnyMode)
{
    std::set<std::string> faults;
    VisitEveryPageMode([&](const std::string& where, const CPeripheralPage& page, PageType) {
        for (const std::string& frames : OverlappingFrames(page))
            faults.insert(where + frames);
        for (const std::string& cut : ControlsCutByFrames(page))
            faults.insert(where + cut);
    });
    EXPECT_EQ(Texts(faults.begin(), faults.end()), Texts{});
}

// No caption of a page, a frame's or a static's, meets a control standing above it: when
// shown, put to use, and in each item of its mode list.
TEST_P(SampleDatabaseGenerateTest, NoCaptionMeetsAControlAboveItInAnyMode)
{
    std::set<std::string> faults;
    VisitEveryPageMode([&](const std::string& where, const CPeripheralPage& page, PageType) {
        for (const std::string& meeting : CaptionsMeetingAControlAbove(page))
            faults.insert(where + meeting);
    });
    EXPECT_EQ(Texts(faults.begin(), faults.end()), Texts{});
}

// Every frame of a page shows its caption whole, clear of its own right line: when shown,
// put to use, and in each item of its mode list.
TEST_P(SampleDatabaseGenerateTest, EveryFrameShowsItsCaptionWholeInAnyMode)
{
    std::set<std::string> faults;
    VisitEveryPageMode([&](const std::string& where, const CPeripheralPage& page, PageType) {
        for (const std::string& frame : FramesCuttingTheirCaption(page))
            faults.insert(where + frame);
    });
    EXPECT_EQ(Texts(faults.begin(), faults.end()), Texts{});
}

// No frame of a page runs its line along the border of the tab area it is shown in, its
// controls where its template places them: when shown, put to use, and in each item of its
// mode list.
TEST_P(SampleDatabaseGenerateTest, NoFrameMeetsTheTabAreaBorderInAnyMode)
{
    std::set<std::string> faults;
    VisitEveryPageMode([&](const std::string& where, const CPeripheralPage& page, PageType) {
        for (const std::string& frame : FramesAtTheTabBorder(page))
            faults.insert(where + frame);
    });
    EXPECT_EQ(Texts(faults.begin(), faults.end()), Texts{});
}

// No list of a page offers an entry without text, whatever empty pieces its definition
// line holds: when shown, put to use, and in each item of its mode list.
TEST_P(SampleDatabaseGenerateTest, NoListOffersAnEmptyItemInAnyMode)
{
    std::set<std::string> faults;
    VisitEveryPageMode([&](const std::string& where, const CPeripheralPage& page, PageType) {
        for (const QComboBox* list : page.GetSafeHwnd()->findChildren<QComboBox*>()) {
            for (int i = 0; i < list->count(); ++i) {
                if (list->itemText(i).isEmpty())
                    faults.insert(where + std::to_string(ControlIdOf(list)));
            }
        }
    });
    EXPECT_EQ(Texts(faults.begin(), faults.end()), Texts{});
}

// The shipped Timer B pages, whose timers count no events, show neither the count boxes
// nor their frame and labels, in any mode.
TEST_P(SampleDatabaseGenerateTest, TimerBPagesShowNoCountGroup)
{
    Texts shown;
    Run([&](CPeripheralSetupPage& setup) {
        for (int p = 0; p < setup.GetPositionCount(); ++p) {
            Select(setup, p);
            CPeripheralPage& page = *setup.PageOf(p);
            if (!page.m_strTitle.starts_with("Timer B"))
                continue;
            TestDriver::Click(page, 1009);
            for (const std::string& mode : TestDriver::ReadControl(page, 1080).items) {
                TestDriver::PickItem(page, 1080, mode);
                for (int id : {1290, 1138, 1142, 1286, 1288})
                    if (TestDriver::ReadControl(page, id).visible)
                        shown.push_back(page.m_strTitle + " " + mode + " " + std::to_string(id));
            }
        }
    });
    EXPECT_EQ(shown, Texts{});
}

// Whenever a click on a page's radio button opens the interrupt-level panel, the panel
// offers its first level list with the levels: the page's panel lines reach it.
TEST_P(SampleDatabaseGenerateTest, EveryPanelAPageOpensOffersALevelList)
{
    Texts emptyPanels;
    Run([&](CPeripheralSetupPage& setup) {
        ASSERT_NE(setup.m_pIntLevelPanel, nullptr);
        CIntLevelPanel& panel = *setup.m_pIntLevelPanel;
        for (int p = 0; p < setup.GetPositionCount(); ++p) {
            Select(setup, p);
            CPeripheralPage& page = *setup.PageOf(p);
            const std::string entry = TestDriver::ReadControl(setup, 1006).items[size_t(p)];
            for (int id = 1000; id < 1600; ++id) {
                const CWnd* control = page.GetDlgItem(id);
                const ControlState state = TestDriver::ReadControl(page, id);
                if (!control || !qobject_cast<const QRadioButton*>(control->GetSafeHwnd()) ||
                    !state.enabled || !state.visible)
                    continue;
                ASSERT_TRUE(TestDriver::Click(page, id)) << entry << " " << id;
                const ControlState level = TestDriver::ReadControl(panel, 1221);
                if (panel.ShowPanel(-1) == 1 && !(level.visible && level.items.size() >= 2))
                    emptyPanels.push_back(entry + " " + std::to_string(id));
            }
        }
    });
    EXPECT_EQ(emptyPanels, Texts{});
}

// A user's change: a click on a button, an item picked in a list, or a text typed into a
// value box.
struct UserStep {
    int id;
    int item = -1;
    const char* text = nullptr;
};

// What the user changes on each page kind: a few options away from the defaults, and whole
// numbers typed with leading zeros (an 8 or 9 among the digits, which no octal constant
// holds) where a box writes the number typed. A step whose control is hidden or disabled on
// a group's page is left out, as the user could not take it.
const std::map<PageType, std::vector<UserStep>> kUserSteps = {
    {PageType::Port, {{1009}, {1020}, {1070}, {1107}, {1013}, {1080, 1}}},
    {PageType::Interrupt, {{1009}, {1064}, {1070}, {1090}, {1083}, {1080, 1}}},
    {PageType::KeyInputInterrupt, {{1144}, {1148, 1}, {1064}, {1149, 2}, {1070}}},
    {PageType::Wkp, {{1009}, {1064}, {1077}, {1101}, {1107}}},
    {PageType::Comparator, {{1009}, {1077}, {1198}, {1086, 1}, {1101}}},
    {PageType::ComparatorB, {{1009}, {1064}, {1070}}},
    {PageType::Adc, {{1009}, {1064}, {1070}, {1077}, {1083}, {1080, 1}}},
    {PageType::Adc3, {{1009}, {1064}, {1080, 2}, {1086, 3}}},
    {PageType::Dma, {{1009}, {1064}, {1070}, {1077}, {1080, 1}}},
    {PageType::Dtc, {{1009}, {1048}, {1064}, {1077}, {1049}, {1040}}},
    {PageType::TimerRe, {{1009}, {1070}, {1077}, {1096}, {1080, 2}}},
    {PageType::TimerRf,
     {{1009}, {1198}, {1077}, {1080, 1}, {1070}, {1222, -1, "0089"}, {1305, -1, "0098"}}},
    {PageType::ComparatorVdc,
     {{1009}, {1077}, {1080, 1}, {1041}, {1096}, {1198}, {1086, 1}, {1370}}},
    {PageType::Dac, {{1009}, {1064}, {1070}, {1222, 2}, {1305, 1}, {1305, -1, "0089"}}},
    {PageType::Aec, {{1009}, {1064}, {1070}, {1077}}},
    {PageType::Lcd, {{1009}, {1064}, {1083}, {1080, 2}, {1208, 1}, {1319, 3}}},
    {PageType::Adc4,
     {{1009}, {1064}, {1077}, {1101}, {1086, 1}, {1208, 1}, {1231, 2}, {1200}, {1041}}},
    {PageType::Adc2, {{1009}, {1208, 1}, {1080, 1}, {1086, 3}, {1319, 2}, {1070}, {1435, 1}}},
    {PageType::TimerX, {{1009}, {1064}, {1070}, {1077}, {1083}, {1096}, {1086, 1}, {1222, 2}}},
    {PageType::TimerA,
     {{1009}, {1064}, {1070}, {1083}, {1107}, {1080, 0}, {1086, 1}, {1222, 0}, {1305, 1}}},
    {PageType::TimerA2, {{1009}, {1080, 0}, {1086, 1}, {1222, 2}}},
    {PageType::TimerS, {{1009}, {1086, 2}, {1070}, {1077}, {1321, 1}, {1299, 1}}},
    {PageType::Pwm, {{1009}, {1064}, {1080, 2}, {1222, 2}}},
    {PageType::TimerG, {{1009}, {1064}, {1070}, {1080, 2}, {1086, 1}}},
    {PageType::TimerC2, {{1009}, {1064}, {1070}, {1086, 0}, {1222, 2}}},
    {PageType::TimerF, {{1009}, {1198}, {1086, 1}, {1319, 1}, {1208, 1}, {1231, 1}, {1064}}},
    {PageType::TimerC, {{1009}, {1070}, {1321, 2}, {1223, 1}, {1041}, {1096}}},
    {PageType::TimerY, {{1009}, {1077}, {1080, 1}, {1222, 2}, {1286, 1}}},
    {PageType::TimerZ, {{1009}, {1080, 2}, {1086, 1}, {1222, 3}, {1297, 1}, {1070}, {1096}}},
    {PageType::TimerRa,
     {{1009},
      {1080, 1},
      {1101},
      {1086, 1},
      {1222, 2},
      {1080, 2},
      {1286, -1, "0089"},
      {1288, -1, "0012"}}},
    {PageType::TimerRc, {{1009}, {1080, 2}, {1086, 3}, {1315, 1}, {1230, 1}, {1070}}},
    {PageType::TimerRd, {{1009}, {1080, 3}, {1319, 3}, {1064}, {1342, 1}, {1318, 1}}},
    // The idb bytes are not saved: a reload replays the last pair's second button only.
    {PageType::ThreePhaseMotorTimer, {{1064}, {1009}, {1086, 2}, {1101}, {1222, -1, "0089"}}},
    {PageType::Sci1, {{1009}, {1080, 1}, {1070}, {1086, 2}}},
    {PageType::Sio, {{1009}, {1070}, {1080, 1}, {1305, 1}, {1083}}},
    {PageType::Sci, {{1080, 1}, {1064}, {1223, 2}, {1530}, {1177}}},
    {PageType::Lin, {{1080, 1}, {1064}, {1222, 1}, {1305, 2}, {1083}}},
    {PageType::MultiMasterI2c,
     {{1009}, {1064}, {1077}, {1080, 2}, {1222, 1}, {1305, 1}, {1222, -1, "0089"}}},
    {PageType::Can, {{1009}, {1064}, {1080, 2}, {1321, 1}, {1231, 1}, {1435, 1}}},
    // Serial mode as master, transmitting; nine bits where the group has the length list.
    {PageType::Ssu, {{1080, 1}, {1009}, {1070}, {1064}, {1096}, {1231, 1}, {1222, 1}}},
    // UART mode with eight bits and even parity, sending at the second preset bit rate from a
    // preset buffer.
    {PageType::Uart2, {{1080, 3}, {1077}, {1083}, {1101}, {1302, 1}, {1530}}},
    // UART mode with nine bits and even parity, sending a preset at 19,200 bps on the
    // second pin.
    {PageType::Uart3, {{1080, 4}, {1096}, {1101}, {1077}, {1107}, {1302, 1}, {1321, 1}}},
};
// The steps of a shipped page's type.
const std::vector<UserStep>& UserStepsOf(PageType type)
{
    static const std::vector<UserStep> none;
    const auto steps = kUserSteps.find(type);
    if (steps == kUserSteps.end()) {
        ADD_FAILURE() << "a new page type needs its user steps in kUserSteps of "
                         "tests/generate/SampleDatabaseGenerateTest.cpp: "
                      << ::testing::PrintToString(type);
        return none;
    }
    return steps->second;
}
const std::vector<UserStep> kClockSteps = {{1062}, {1080, 1}};
const std::vector<UserStep> kClock2Steps = {{1020}, {1070}, {1321, 1}, {1231, 1}};

// Takes the steps the window offers; returns how many it took.
int TakeSteps(CWnd& window, const std::vector<UserStep>& steps)
{
    int taken = 0;
    for (const UserStep& step : steps) {
        const ControlState state = TestDriver::ReadControl(window, step.id);
        if (!state.exists || !state.enabled || !state.visible ||
            (step.item >= 0 && size_t(step.item) >= state.items.size()))
            continue;
        const bool done = step.text       ? TestDriver::TypeText(window, step.id, step.text)
                          : step.item < 0 ? TestDriver::Click(window, step.id)
                                          : TestDriver::PickItem(window, step.id, step.item);
        EXPECT_TRUE(done) << step.id;
        taken += done;
    }
    return taken;
}

// Opens the interrupt-level panel and sets what it offers for the current page: the
// third level of the first list, the first source box ticked.
void SetPanel(CPeripheralSetupPage& setup, bool close = true)
{
    CIntLevelPanel& panel = *setup.m_pIntLevelPanel;
    panel.ShowPanel(1);
    const ControlState level = TestDriver::ReadControl(panel, 1221);
    if (level.visible && level.items.size() > 2) {
        EXPECT_TRUE(TestDriver::PickItem(panel, 1221, 2));
    }
    if (TestDriver::ReadControl(panel, 1040).visible) {
        EXPECT_TRUE(TestDriver::Click(panel, 1040));
    }
    if (close)
        panel.ShowPanel(0);
}

// A user sets up every page of the group, with a few options and the panel changed, and
// generates: the C files compile cleanly, and Config.c is tidy: every page's heading is a
// banner that names its list entry (so the page's code stands at its entry), one
// statement per line with its comment aligned, no marker of an invalid value.
TEST_P(SampleDatabaseGenerateTest, UserSetUpGeneratesCleanC)
{
    const std::string out = Folder("out");
    // The title line of each heading, in the order of the list, the clock's last.
    Texts titles;
    const auto titleOf = [](const std::string& heading) {
        const size_t start = heading.find(';') + 1;
        std::string title = "\t";
        title.append(heading, start, heading.find(';', start) - start);
        return title;
    };
    Run(
        [&](CMcuSelectPage& page) {
            if (page.m_clockPage.IsWindowVisible()) {
                EXPECT_GE(TakeSteps(page.m_clockPage, kClockSteps), 2);
            }
            if (page.m_clock2Page.IsWindowVisible()) {
                EXPECT_GE(TakeSteps(page.m_clock2Page, kClock2Steps), 2);
            }
        },
        [&](CPeripheralSetupPage& setup) {
            ASSERT_NE(setup.m_pIntLevelPanel, nullptr);
            for (int p = 0; p < setup.GetPositionCount(); ++p) {
                Select(setup, p);
                CPeripheralPage* page = setup.PageOf(p);
                ASSERT_NE(page, nullptr);
                const std::string entry = TestDriver::ReadControl(setup, 1006).items[size_t(p)];
                EXPECT_NE(Lower(page->m_strHeading).find(Lower(entry)), std::string::npos)
                    << entry << ": " << page->m_strHeading;
                EXPECT_GE(TakeSteps(*page, UserStepsOf(*setup.PageTypeAt(p))), 2) << entry;
                SetPanel(setup);
                titles.push_back(titleOf(page->m_strHeading));
            }
            const CPeripheralPage* clock = setup.m_pClockPage;
            if (!clock)
                clock = setup.m_pClock2Page;
            ASSERT_NE(clock, nullptr);
            titles.push_back(titleOf(clock->m_strHeading));
            Generate(setup, out + "Config.c");
        });
    EXPECT_EQ(Host().m_messages, Texts{});

    for (const auto& entry : std::filesystem::directory_iterator(out)) {
        if (entry.path().extension() == ".c") {
            EXPECT_EQ(CompilerMessages(entry.path().string()), "")
                << entry.path().filename() << ":\n"
                << Read(entry.path().string());
        }
    }

    const std::string configC = Read(out + "Config.c");
    for (const std::string& line : LinesOf(configC)) {
        for (const char* marker : {"NULL", "INVALID_MIN", "INVALID_MAX"})
            EXPECT_EQ(line.find(marker), std::string::npos) << line;
    }
    // Each page's section and the clock's open with their title between two banner
    // lines, in the order of the list.
    const std::vector<std::string> body = InitBodyLines(configC);
    const std::string banner = "\t//**************************************";
    EXPECT_EQ(std::count(body.begin(), body.end(), banner), std::ptrdiff_t(2 * titles.size()));
    Texts bodyTitles;
    for (size_t i = 1; i + 1 < body.size(); ++i) {
        if (body[i - 1] == banner && body[i + 1] == banner)
            bodyTitles.push_back(body[i]);
    }
    EXPECT_EQ(bodyTitles, titles);
    // Every other line is empty, the tab that closes a section, a comment line or one
    // statement with its comment. A text a page writes as two assignments joined by ","
    // (a timer's two clock-select bits, the PWM's two duty bytes) stands as two statements
    // on its one line; each is one assignment without blanks.
    for (const std::string& line : body) {
        if (line.empty() || line == "\t")
            continue;
        const size_t comment = line.find("//");
        if (comment == 1) {
            EXPECT_EQ(line.find(';'), std::string::npos) << line;
            continue;
        }
        EXPECT_EQ(comment, 42u) << line;
        const std::string code = line.substr(1, std::min(comment, line.size()) - 1);
        const std::string statements = code.substr(0, code.find_last_not_of(' ') + 1);
        std::vector<std::string> parts;
        std::istringstream stream(statements);
        for (std::string part; std::getline(stream, part, ';');)
            parts.push_back(part);
        EXPECT_TRUE(statements.ends_with(';') && (parts.size() == 1 || parts.size() == 2)) << line;
        if (parts.size() == 2) {
            for (const std::string& part : parts)
                EXPECT_TRUE(std::count(part.begin(), part.end(), '=') == 1 &&
                            part.find(' ') == std::string::npos && !part.starts_with('='))
                    << line;
        }
    }
}

// A user's set-up of every page of the group, the clock and the panel changed, generated,
// saved, and loaded into a fresh run from the command line: Next and Generate give the same
// Config.c, the panel's levels and sources included.
TEST_P(SampleDatabaseGenerateTest, ASavedSetUpGeneratesTheSameInAFreshRun)
{
    const std::string out = Folder("out");
    const std::string reloaded = Folder("reloaded");
    const std::string settings = Folder("saved") + "setup.vto";
    Run(
        [&](CMcuSelectPage& page) {
            if (page.m_clockPage.IsWindowVisible())
                TakeSteps(page.m_clockPage, kClockSteps);
            if (page.m_clock2Page.IsWindowVisible())
                TakeSteps(page.m_clock2Page, kClock2Steps);
        },
        [&](CPeripheralSetupPage& setup) {
            // From the last position to the first, so that the loaded run ends on the same
            // current page.
            for (int p = setup.GetPositionCount() - 1; p >= 0; --p) {
                Select(setup, p);
                TakeSteps(*setup.PageOf(p), UserStepsOf(*setup.PageTypeAt(p)));
                SetPanel(setup, false);
            }
            Generate(setup, out + "Config.c");
            Save(setup, settings);
        });
    GenerateFromSettingsFile(settings, reloaded);
    EXPECT_EQ(Host().m_messages, Texts{});
    EXPECT_EQ(Read(reloaded + "Config.c"), Read(out + "Config.c"));
}

// Walks the page's controls in id order, as each stands when reached: clicks every shown
// and enabled radio that is not checked and every such check box.
void ClickEveryOfferedButton(CPeripheralPage& page)
{
    ForEachOfferedControl(page, [&page](int id, const QWidget* widget, const ControlState& state) {
        const bool radio = qobject_cast<const QRadioButton*>(widget) != nullptr;
        if ((radio && state.check != BST_CHECKED) || qobject_cast<const QCheckBox*>(widget)) {
            EXPECT_TRUE(TestDriver::Click(page, id)) << id;
        }
    });
}

// A new user sets up the group's external interrupt and SCI pages as found: each
// interrupt page only looked at, every button an SCI page offers clicked. Generated,
// saved, and loaded into a fresh run, the group generates the same files again.
TEST_P(SampleDatabaseGenerateTest, InterruptAndSciPagesAsFoundComeBackFromTheirFile)
{
    const std::string out = Folder("out");
    const std::string reloaded = Folder("reloaded");
    const std::string settings = Folder("saved") + "setup.vto";
    Run([&](CPeripheralSetupPage& setup) {
        for (int p = 0; p < setup.GetPositionCount(); ++p) {
            const PageType type = *setup.PageTypeAt(p);
            if (type != PageType::Interrupt && type != PageType::Sci)
                continue;
            Select(setup, p);
            if (type == PageType::Sci)
                ClickEveryOfferedButton(*setup.PageOf(p));
        }
        Generate(setup, out + "Config.c");
        Save(setup, settings);
    });
    GenerateFromSettingsFile(settings, reloaded);
    EXPECT_EQ(Host().m_messages, Texts{});
    ExpectSameFiles(out, reloaded);
}

// A user sets every page of the group, the clock page and the interrupt-level panel as far
// from their defaults as the controls go, every page put to use. Generated, saved, and
// loaded into a fresh run, the group generates the same files again.
TEST_P(SampleDatabaseGenerateTest, EveryPageSetAwayFromItsDefaultsComesBackFromItsFile)
{
    const std::string out = Folder("out");
    const std::string reloaded = Folder("reloaded");
    const std::string settings = Folder("saved") + "setup.vto";
    Run(
        [&](CMcuSelectPage& page) {
            if (page.m_clockPage.IsWindowVisible())
                SetAwayFromDefaults(page.m_clockPage);
            if (page.m_clock2Page.IsWindowVisible())
                SetAwayFromDefaults(page.m_clock2Page);
        },
        [&](CPeripheralSetupPage& setup) {
            // From the last position to the first, so that the loaded run ends on the same
            // current page.
            for (int p = setup.GetPositionCount() - 1; p >= 0; --p) {
                Select(setup, p);
                SetAwayFromDefaults(*setup.PageOf(p));
                SetPanel(setup, false);
            }
            Generate(setup, out + "Config.c");
            EXPECT_EQ(TestDriver::ReadControl(setup.m_errorReportDlg, 1284).rows,
                      std::vector<Texts>{});
            Save(setup, settings);
        });
    GenerateFromSettingsFile(settings, reloaded);
    EXPECT_EQ(Host().m_messages, Texts{});
    ExpectSameFiles(out, reloaded);
}

// The items of every list and value box of the page, by id.
std::map<int, Texts> ListItems(CPeripheralPage& page)
{
    std::map<int, Texts> items;
    for (int id = 1000; id < 1600; ++id) {
        if (dynamic_cast<CComboBox*>(page.GetDlgItem(id)))
            items[id] = TestDriver::ReadControl(page, id).items;
    }
    return items;
}

// Walks the page through its modes as a user tries them: `check` runs as the page is
// shown, then after each item of each enabled drop-down list is picked, and after each
// click on an enabled radio that follows the pick (every radio, in every list's every
// choice). Value boxes hold values, not modes: their presets are not picked.
void InEveryMode(CPeripheralPage& page, const std::function<void(const std::string&)>& check)
{
    const auto offered = [&page](int id) {
        const ControlState state = TestDriver::ReadControl(page, id);
        return state.exists && state.visible && state.enabled;
    };
    const auto kindOf = [&page](int id) -> QWidget* {
        const CWnd* control = page.GetDlgItem(id);
        return control ? control->GetSafeHwnd() : nullptr;
    };
    const auto clickEveryRadio = [&](const std::string& after) {
        for (int id = 1000; id < 1600; ++id) {
            if (qobject_cast<QRadioButton*>(kindOf(id)) && offered(id) &&
                TestDriver::Click(page, id))
                check(after + "radio " + std::to_string(id));
        }
    };
    check("shown");
    clickEveryRadio("");
    for (int id = 1000; id < 1600; ++id) {
        const auto* list = qobject_cast<QComboBox*>(kindOf(id));
        if (!list || list->isEditable())
            continue;
        for (int item = 0; offered(id) && item < list->count(); ++item) {
            const std::string picked =
                "list " + std::to_string(id) + " item " + std::to_string(item);
            if (!TestDriver::PickItem(page, id, item))
                continue;
            check(picked);
            clickEveryRadio(picked + ", ");
        }
    }
}

// The user who chooses the group on the MCU selection page sees its picture.
TEST_P(SampleDatabaseGenerateTest, TheGroupShowsItsPicture)
{
    bool pictureShown = false;
    Run(
        [&](CMcuSelectPage& page) {
            const auto* picture = static_cast<CStatic*>(page.GetDlgItem(1263));
            pictureShown = picture->IsWindowVisible() && !picture->GetBitmap().isNull();
        },
        [](CPeripheralSetupPage&) {});
    EXPECT_TRUE(pictureShown);
}

// Every control a page shows lies wholly inside the tab area the page is shown in, in
// every mode the user can put the page in.
TEST_P(SampleDatabaseGenerateTest, EveryPageShowsItsControlsWhole)
{
    Texts outside;
    Run([&](CPeripheralSetupPage& setup) {
        for (int p = 0; p < setup.GetPositionCount(); ++p) {
            Select(setup, p);
            CPeripheralPage& page = *setup.PageOf(p);
            const std::string entry = TestDriver::ReadControl(setup, 1006).items[size_t(p)];
            const QWidget* window = page.GetSafeHwnd();
            std::set<int> reported;
            InEveryMode(page, [&](const std::string& step) {
                for (const QWidget* control :
                     window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    const int id = ControlIdOf(control);
                    if (id < 1000 || control->isHidden() || reported.count(id) ||
                        window->rect().contains(control->geometry()))
                        continue;
                    outside.push_back(entry + " " + std::to_string(id) + " after " + step);
                    reported.insert(id);
                }
            });
        }
    });
    EXPECT_EQ(outside, Texts{});
}

// The interrupt-level panel, in every mode of every page that opens it, shows its labels
// and check box texts whole, and it stays on a 1400-pixel screen beside the set-up window
// centred on it.
TEST_P(SampleDatabaseGenerateTest, ThePanelShowsItsTextsWholeOnAWideScreen)
{
    constexpr int kHalfScreen = 700;
    Texts faults;
    int opened = 0;
    Run([&](CPeripheralSetupPage& setup) {
        ASSERT_NE(setup.m_pIntLevelPanel, nullptr);
        CIntLevelPanel& panel = *setup.m_pIntLevelPanel;
        for (int p = 0; p < setup.GetPositionCount(); ++p) {
            Select(setup, p);
            CPeripheralPage& page = *setup.PageOf(p);
            const std::string entry = TestDriver::ReadControl(setup, 1006).items[size_t(p)];
            InEveryMode(page, [&](const std::string&) {
                if (panel.ShowPanel(-1) != 1)
                    return;
                ++opened;
                for (const QLabel* label : panel.GetSafeHwnd()->findChildren<QLabel*>()) {
                    if (label->isVisible() && IsCut(*label))
                        faults.push_back(entry + ": " + label->text().toStdString());
                }
                for (const QCheckBox* box : panel.GetSafeHwnd()->findChildren<QCheckBox*>()) {
                    if (box->isVisible() && box->sizeHint().width() > box->width())
                        faults.push_back(entry + ": " + box->text().toStdString());
                }
                CRect window;
                CRect shown;
                setup.GetWindowRect(&window);
                panel.GetWindowRect(&shown);
                const int beyondCentre = shown.right - (window.left + window.right) / 2;
                if (beyondCentre > kHalfScreen)
                    faults.push_back(entry + ": the panel ends " + std::to_string(beyondCentre) +
                                     " pixels right of the centre");
            });
        }
    });
    EXPECT_GT(opened, 0);
    std::sort(faults.begin(), faults.end());
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    EXPECT_EQ(faults, Texts{});
}

// The user goes Back, chooses the group again and presses Next: every page is built once
// more and lists its items once. A page rebuilt on the window it has (for another part)
// lists them once too.
TEST_P(SampleDatabaseGenerateTest, AGroupChosenAgainListsEachItemOnce)
{
    std::vector<std::map<int, Texts>> first;
    std::vector<std::map<int, Texts>> again;
    std::vector<std::map<int, Texts>> rebuilt;
    const auto visit = [](CPeripheralSetupPage& setup, std::vector<std::map<int, Texts>>& lists) {
        for (int p = 0; p < setup.GetPositionCount(); ++p) {
            TestDriver::PickItem(setup, 1006, p);
            lists.push_back(ListItems(*setup.PageOf(p)));
        }
    };
    Host().ScriptModal([&](CDialog& dialog) {
        auto& page = static_cast<CMcuSelectPage&>(dialog);
        TestDriver::PickItem(page, CMcuSelectPage::kGroupList, 0);
        Host().ScriptModal([&](CDialog& setup) {
            visit(static_cast<CPeripheralSetupPage&>(setup), first);
            Host().ScriptModal([](CDialog& warning) { TestDriver::Click(warning, IDOK); });
            TestDriver::Click(setup, 1004);
        });
        TestDriver::Click(page, CMcuSelectPage::kNextButton);
        TestDriver::PickItem(page, CMcuSelectPage::kGroupList, 0);
        Host().ScriptModal([&](CDialog& dialog) {
            auto& setup = static_cast<CPeripheralSetupPage&>(dialog);
            visit(setup, again);
            for (int p = 0; p < setup.GetPositionCount(); ++p) {
                CPeripheralPage& built = *setup.PageOf(p);
                built.ClearPageData();
                FindSelectionRule(*setup.PageTypeAt(p))
                    ->build(built, setup.ConfigurationOf(p), setup);
                rebuilt.push_back(ListItems(built));
            }
            TestDriver::CloseWindow(setup);
        });
        TestDriver::Click(page, CMcuSelectPage::kNextButton);
        if (page.IsModalRunning())
            TestDriver::CloseWindow(page);
    });
    EXPECT_EQ(m_program.MakeApp().Run(), 0);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(again, first);
    EXPECT_EQ(rebuilt, first);
    // Lists may hold several empty entries; no text is listed twice.
    for (const auto& lists : first) {
        for (const auto& [id, items] : lists) {
            Texts texts;
            std::copy_if(items.begin(), items.end(), std::back_inserter(texts),
                         [](const std::string& item) { return !item.empty(); });
            EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), texts.size()) << id;
        }
    }
}

// The shipped third-family group offers a 4 MHz main clock: the third A/D converter's
// conversion clock then shows a conversion time for one option and the warning for the
// other.
TEST_F(GenerateProgramTest, TheShippedThirdFamilyConverterShowsATimeAndTheWarning)
{
    std::string bytes;
    ASSERT_TRUE(
        ReadFileBytes(std::string(VARNETTO_SOURCE_DIR) + "/data/IO Files/Quend_3X.ini", bytes));
    WriteDatabase({{"Quend_3X.ini", bytes}});
    std::vector<Texts> rows;
    Run([](CMcuSelectPage& page) { TestDriver::PickItem(page.m_clock2Page, 1208, "4"); },
        [&](CPeripheralSetupPage& setup) {
            TestDriver::PickItem(setup, 1006, "ADC3");
            for (int id : {1009, 1064, 1062}) {
                TestDriver::Click(*setup.PageOf(setup.m_curSel), id);
                rows.push_back(TestDriver::ReadControl(setup, 1054).rows.at(0));
            }
        });
    EXPECT_EQ(rows,
              (std::vector<Texts>{
                  {"AD.AMR.BIT.CKS=0", "//Conversion clock fCLK/2, Conversion Times = 15.5us"},
                  {"AD.AMR.BIT.CKS=1",
                   "//Conversion clock fCLK, Warning: Conversion times faster than minimum "
                   "conversion times (7.8us) "},
                  {"AD.AMR.BIT.CKS=0", "//Conversion clock fCLK/2, Conversion Times = 15.5us"},
              }));
}

// The shipped third-family serial pages: SCI1 set back to "Not used" leaves no transfer
// mode behind; the receive interrupt's comment follows its option; both SIO pages offer
// their interrupt level when the user puts them to use.
TEST_F(GenerateProgramTest, TheShippedThirdFamilySerialPagesFollowTheirOptions)
{
    std::string bytes;
    ASSERT_TRUE(
        ReadFileBytes(std::string(VARNETTO_SOURCE_DIR) + "/data/IO Files/Quend_3X.ini", bytes));
    WriteDatabase({{"Quend_3X.ini", bytes}});
    std::vector<Texts> sci1Rows;
    Texts receiveComments;
    Texts panels;
    Run([&](CPeripheralSetupPage& setup) {
        TestDriver::PickItem(setup, 1006, "SCI1");
        CPeripheralPage& sci1 = *setup.PageOf(setup.m_curSel);
        TestDriver::Click(sci1, 1009);
        TestDriver::PickItem(sci1, 1080, 1);
        TestDriver::Click(sci1, 1008);
        for (const Texts& row : TestDriver::ReadControl(setup, 1054).rows)
            sci1Rows.push_back(row);

        TestDriver::PickItem(setup, 1006, "SCI3_1");
        CPeripheralPage& sci = *setup.PageOf(setup.m_curSel);
        TestDriver::PickItem(sci, 1080, 1);
        for (const int id : {kRadioboxIds[10].first, kRadioboxIds[10].second}) {
            TestDriver::Click(sci, id);
            std::string comment;
            sci.BuildExtraComment(comment);
            receiveComments.push_back(comment);
        }

        for (const char* entry : {"SIO3", "SIO4"}) {
            TestDriver::PickItem(setup, 1006, entry);
            TestDriver::Click(*setup.PageOf(setup.m_curSel), 1009);
            const ControlState level = TestDriver::ReadControl(*setup.m_pIntLevelPanel, 1221);
            std::string panel = std::to_string(setup.m_pIntLevelPanel->ShowPanel(-1)) + " " +
                                setup.m_pIntLevelPanel->GetLevelLabel(1)->GetWindowText() + ":";
            for (const std::string& item : level.items)
                panel += " " + item + ",";
            panels.push_back(panel);
        }
    });
    EXPECT_EQ(Host().m_messages, Texts{});
    EXPECT_EQ(sci1Rows, (std::vector<Texts>{}));
    EXPECT_EQ(receiveComments, (Texts{"//SCI3_1 sends and receives characters\n"
                                      "\t//Characters are polled without the receive interrupt",
                                      "//SCI3_1 sends and receives characters\n"
                                      "\t//Characters are read in the receive interrupt"}));
    const std::string levels = " Level 0 (disabled), Level 1, Level 2, Level 3, Level 4, Level 5,"
                               " Level 6, Level 7,";
    EXPECT_EQ(panels,
              (Texts{"1 SIO3 Interrupt Level:" + levels, "1 SIO4 Interrupt Level:" + levels}));
}

// On the shipped third-family SCI3 page, its asynchronous mode made to leave the
// synchronous box enabled, the user types an asynchronous bit rate, then clicks into the
// synchronous box and away again without typing: the typed rate's count stays, in the
// list and in Config.c.
TEST_F(GenerateProgramTest, LeavingAnUntouchedBitRateBoxKeepsTheTypedRate)
{
    std::string bytes;
    ASSERT_TRUE(
        ReadFileBytes(std::string(VARNETTO_SOURCE_DIR) + "/data/IO Files/Quend_3X.ini", bytes));
    const std::string asynchronousMask = ";1111111111111111111111110;";
    const size_t mask = bytes.find(asynchronousMask, bytes.find("[SCI3_1_Quend/3X Group]"));
    ASSERT_NE(mask, std::string::npos);
    bytes[mask + asynchronousMask.size() - 2] = '1';
    WriteDatabase({{"Quend_3X.ini", bytes}});
    const std::string out = Folder("out");
    Texts brr;
    const auto readBrr = [&](CPeripheralSetupPage& setup) {
        for (const Texts& row : TestDriver::ReadControl(setup, 1054).rows)
            if (row.at(0).starts_with("SCI31.BRR="))
                brr.push_back(row.at(0) + " " + row.at(1));
    };
    Run([&](CPeripheralSetupPage& setup) {
        TestDriver::PickItem(setup, 1006, "SCI3_1");
        CPeripheralPage& sci = *setup.PageOf(setup.m_curSel);
        TestDriver::PickItem(sci, 1080, "Asynchronous");
        TestDriver::PickItem(sci, 1086, "fMAIN/4");
        TestDriver::TypeText(sci, 1223, "4800");
        readBrr(setup);
        EXPECT_TRUE(TestDriver::SetFocus(sci, 1302));
        EXPECT_TRUE(TestDriver::SetFocus(sci, 1086));
        readBrr(setup);
        Generate(setup, out + "Config.c");
    });
    EXPECT_EQ(Host().m_messages, Texts{});
    EXPECT_EQ(brr, (Texts{"SCI31.BRR=25 //Bit rate, asynchronous",
                          "SCI31.BRR=25 //Bit rate, asynchronous"}));
    Texts written;
    for (const std::string& line : LinesOf(Read(out + "Config.c")))
        if (line.starts_with("\tSCI31.BRR="))
            written.push_back(line);
    EXPECT_EQ(written,
              Texts{"\tSCI31.BRR=25;" + std::string(28, ' ') + "//Bit rate, asynchronous"});
}

// The settings text of a saved file.
std::string SavedSettings(const std::string& bytes)
{
    return SplitSettingsFile(TranslateTextMode(bytes)).settings;
}

// A settings file edited by hand, its checksum made valid again: the Timer RF line loses
// its closing blank, so its last token runs into the next line, or a field holds a NUL.
// Loaded, the box shows its own value alone; saved, the file is the one first saved, and
// Generate reports nothing.
TEST_F(GenerateProgramTest, AHandEditedPageLineRestoresAndSavesWhole)
{
    std::string bytes;
    ASSERT_TRUE(
        ReadFileBytes(std::string(VARNETTO_SOURCE_DIR) + "/data/IO Files/Tavrel_26.ini", bytes));
    WriteDatabase({{"Tavrel_26.ini", bytes}});
    const std::string first = Folder("first") + "setup.vto";
    Run([&](CPeripheralSetupPage& setup) {
        CPeripheralPage& page = PageInUse(setup, "Timer RF");
        TestDriver::TypeText(page, 1222, "200");
        TestDriver::TypeText(page, 1305, "300");
        TestDriver::PickItem(setup, 1006, "Comparator B");
        Save(setup, first);
    });
    const std::string saved = SavedSettings(Read(first));
    const size_t line = saved.find("TimerRF:");
    ASSERT_NE(line, std::string::npos);
    const size_t end = saved.find('\n', line);
    ASSERT_EQ(saved.substr(end - 5, 6), " 300 \n");
    ASSERT_TRUE(saved.substr(end + 1).starts_with("ComparatorB:")) << saved;

    struct Edit {
        std::string what;
        std::string settings;
    };
    const std::vector<Edit> edits = {
        {"no closing blank", saved.substr(0, end - 1) + saved.substr(end)},
        {"no closing blank, CR LF kept", saved.substr(0, end - 1) + "\r" + saved.substr(end)},
        {"a NUL inside a field", saved.substr(0, end - 3) +
                                     std::string("\0"
                                                 "7 ",
                                                 3) +
                                     saved.substr(end)},
    };
    for (const Edit& edit : edits) {
        const std::string again = Folder("again") + "setup.vto";
        const std::string out = Folder("out");
        const std::string edited =
            m_program.m_folder.Write("edited.vto", MakeSettingsFileBytes(edit.settings));
        std::string boxText;
        RunWithSettingsFile(edited, [&](CPeripheralSetupPage& setup) {
            TestDriver::PickItem(setup, 1006, "Timer RF");
            boxText = TestDriver::ReadControl(*setup.PageOf(setup.m_curSel), 1305).text;
            Save(setup, again);
            Generate(setup, out + "Config.c");
        });
        EXPECT_EQ(boxText, edit.what == "a NUL inside a field" ? "3" : "300") << edit.what;
        const std::string expected = edit.what == "a NUL inside a field"
                                         ? saved.substr(0, end - 3) + " " + saved.substr(end)
                                         : saved;
        EXPECT_EQ(SavedSettings(Read(again)), expected) << edit.what;
        EXPECT_EQ(Host().m_messages, Texts{}) << edit.what;
    }
}

// On the shipped third-family SCI3 pages, still on their first mode ("Off"), a new user
// clicks every button the page offers: the mode's mask offers none but the mode list, as
// after a replay of the saved line, and a fresh run that loads the file generates the same.
TEST_F(GenerateProgramTest, AnSciPageOnItsFirstModeComesBackFromItsFile)
{
    std::string bytes;
    ASSERT_TRUE(
        ReadFileBytes(std::string(VARNETTO_SOURCE_DIR) + "/data/IO Files/Quend_3X.ini", bytes));
    WriteDatabase({{"Quend_3X.ini", bytes}});
    const std::string out = Folder("out");
    const std::string reloaded = Folder("reloaded");
    const std::string settings = Folder("saved") + "setup.vto";
    // The ids of the page's enabled radios and lists, as the user finds them.
    const auto offered = [](CPeripheralPage& page) {
        std::vector<int> ids;
        for (int id = 1000; id < 1600; ++id) {
            const CWnd* control = page.GetDlgItem(id);
            const QWidget* widget = control ? control->GetSafeHwnd() : nullptr;
            if (widget &&
                (qobject_cast<const QRadioButton*>(widget) ||
                 qobject_cast<const QComboBox*>(widget)) &&
                TestDriver::ReadControl(page, id).enabled)
                ids.push_back(id);
        }
        return ids;
    };
    std::vector<std::vector<int>> fresh;
    Run([&](CPeripheralSetupPage& setup) {
        for (const char* entry : {"SCI3_1", "SCI3_2"}) {
            TestDriver::PickItem(setup, 1006, entry);
            CPeripheralPage& page = *setup.PageOf(setup.m_curSel);
            fresh.push_back(offered(page));
            ClickEveryOfferedButton(page);
        }
        Generate(setup, out + "Config.c");
        Save(setup, settings);
    });
    std::vector<std::vector<int>> replayed;
    RunWithSettingsFile(settings, [&](CPeripheralSetupPage& setup) {
        for (const char* entry : {"SCI3_1", "SCI3_2"}) {
            TestDriver::PickItem(setup, 1006, entry);
            replayed.push_back(offered(*setup.PageOf(setup.m_curSel)));
        }
        Generate(setup, reloaded + "Config.c");
    });
    EXPECT_EQ(Host().m_messages, Texts{});
    EXPECT_EQ(fresh, (std::vector<std::vector<int>>{{1080}, {1080}}));
    EXPECT_EQ(replayed, fresh);
    ExpectSameFiles(out, reloaded);
}

// A shipped page's value box holds a text with a blank inside, which no register takes.
// Saved, and loaded into a fresh run, the box's text is still invalid (its blank saved as
// "?", so its field stays one) and the parameter list is the one the user left, its
// invalid row and the fields after the box included.
TEST_F(GenerateProgramTest, AnInvalidBoxTextStaysInvalidThroughSaveAndLoad)
{
    struct Case {
        std::string group;
        std::string entry;
        std::vector<UserStep> steps;
        int box;
        Texts invalidRow;
    };
    const std::vector<Case> cases = {
        {"Tavrel_2A.ini",
         "Timer X",
         {{1009}, {1080, 2}},
         1286,
         {"txpr=NULL", "//Timer X count out of range"}},
        {"Tavrel_26.ini", "Timer RF", {{1009}}, 1222, {"trfpr=NULL", "//Period out of range"}},
        {"Tavrel_35A.ini",
         "LIN",
         {{1080, 1}},
         1305,
         {"u0brg=NULL", "//Bit rate between 1200 and 19200 bps; at this clock up to 7812 bps"}},
        {"Tavrel_35A.ini",
         "DAC",
         {{1009}, {1064}},
         1222,
         {"DA0=NULL", "//DA0 value outside 0 to 255"}},
    };
    for (const Case& c : cases) {
        UseShippedGroup(c.group);
        const std::string settings = Folder(c.entry) + "setup.vto";
        std::vector<Texts> typedRows;
        Run([&](CPeripheralSetupPage& setup) {
            TestDriver::PickItem(setup, 1006, c.entry);
            CPeripheralPage& page = *setup.PageOf(setup.m_curSel);
            TakeSteps(page, c.steps);
            EXPECT_TRUE(TestDriver::TypeText(page, c.box, "1 2")) << c.entry;
            typedRows = TestDriver::ReadControl(setup, 1054).rows;
            Save(setup, settings);
        });
        std::string boxText;
        std::vector<Texts> loadedRows;
        RunWithSettingsFile(settings, [&](CPeripheralSetupPage& setup) {
            TestDriver::PickItem(setup, 1006, c.entry);
            boxText = TestDriver::ReadControl(*setup.PageOf(setup.m_curSel), c.box).text;
            loadedRows = TestDriver::ReadControl(setup, 1054).rows;
        });
        EXPECT_EQ(boxText, "1?2") << c.entry;
        EXPECT_EQ(loadedRows, typedRows) << c.entry;
        EXPECT_NE(std::find(typedRows.begin(), typedRows.end(), c.invalidRow), typedRows.end())
            << c.entry;
        EXPECT_EQ(Host().m_messages, Texts{}) << c.entry;
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, SampleDatabaseGenerateTest,
                         ::testing::ValuesIn(ShippedGroupFiles()), ShippedGroupName);

} // namespace
