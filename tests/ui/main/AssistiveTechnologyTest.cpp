#include "generate/GenerateProgram.h"

#include "driver/TestDriver.h"
#include "platform/ComboBox.h"
#include "platform/Wnd.h"
#include "support/AccessibleActions.h"
#include "support/KeyboardKeys.h"
#include "ui/controls/IntLevelPanel.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/PeripheralSetupPage.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

constexpr int kPeripheralList = 1006;

// The control that has the focus by its id, "page " before the id of a control of the
// page shown in the window's tab area.
std::string FocusedControl(CWnd& window)
{
    CWnd* focus = CWnd::GetFocus();
    if (!focus)
        return "nothing";
    const std::string id = std::to_string(focus->GetDlgCtrlID());
    return focus->GetParent() == &window ? id : "page " + id;
}

// Types Tab (Shift+Tab when `backwards`) until the focus is back where it started, and
// gives each control it went to; at most 40 keys, when the focus never comes back.
Texts FocusCycle(CWnd& window, bool backwards)
{
    const std::string start = FocusedControl(window);
    Texts visited;
    for (int key = 0; key < 40; ++key) {
        if (backwards)
            TypeKeyAtFocus(Qt::Key_Backtab, Qt::ShiftModifier);
        else
            TypeKeyAtFocus(Qt::Key_Tab);
        visited.push_back(FocusedControl(window));
        if (visited.back() == start)
            break;
    }
    return visited;
}

Texts Reversed(const Texts& cycle)
{
    // The way back passes the same controls the other way round, to the same start.
    Texts back(cycle.rbegin() + 1, cycle.rend());
    back.push_back(cycle.back());
    return back;
}

// The shipped Tavrel/2A group with the interrupt-level panel, as a user who works with the
// keyboard and perhaps a screen reader meets it.
class AssistiveTechnologyTest : public GenerateProgramTest {
protected:
    void SetUp() override
    {
        GenerateProgramTest::SetUp();
        UseShippedGroup("Tavrel_2A.ini");
    }
};

TEST_F(AssistiveTechnologyTest, TabWalksEveryControlOfBothMainWindowsWithAndWithoutAScreenReader)
{
    // From the series list: group, part, the clock page's source, drive and division and
    // its clock list, the parameter list, Load, Next.
    const Texts selectionCycle = {"1001",      "1002", "page 1008", "page 1064", "page 1080",
                                  "page 1086", "1054", "1004",      "1003",      "1000"};
    // From the peripheral list, with the A/D converter page used: its "Used" radio and its
    // lists, the parameter list, Back, Save, Generate.
    const Texts setupCycle = {"page 1009", "page 1062", "page 1068", "page 1076",
                              "page 1081", "page 1080", "1054",      "1004",
                              "1008",      "1005",      "1006"};
    for (const bool screenReader : {false, true}) {
        SCOPED_TRACE(screenReader ? "a screen reader listens" : "no screen reader");
        std::optional<ListeningScreenReader> listening;
        Run(
            [&](CMcuSelectPage& page) {
                // Once the program's windows are there: a screen reader that starts
                // listening puts its bridge before the program in the keys' way.
                if (screenReader)
                    listening.emplace();
                ASSERT_TRUE(TestDriver::SetFocus(page, CMcuSelectPage::kSeriesList));
                EXPECT_EQ(FocusCycle(page, false), selectionCycle);
                EXPECT_EQ(FocusCycle(page, true), Reversed(selectionCycle));
            },
            [&](CPeripheralSetupPage& setup) {
                PageInUse(setup, "ADC");
                ASSERT_TRUE(TestDriver::SetFocus(setup, kPeripheralList));
                EXPECT_EQ(FocusCycle(setup, false), setupCycle);
                EXPECT_EQ(FocusCycle(setup, true), Reversed(setupCycle));
            });
    }
}

// "role: name" of every node below the accessible node that reports itself focused.
void CollectFocused(QAccessibleInterface* node, Texts& focused)
{
    if (!node)
        return;
    if (node->state().focused)
        focused.push_back(AccessibleRoleName(node->role()) + ": " +
                          node->text(QAccessible::Name).toStdString());
    for (int i = 0; i < node->childCount(); ++i)
        CollectFocused(node->child(i), focused);
}

Texts FocusedNodes(CWnd& window)
{
    Texts focused;
    CollectFocused(QAccessible::queryAccessibleInterface(window.GetSafeHwnd()), focused);
    return focused;
}

// The nodes reporting themselves focused at each control Tab goes to, from the start
// control round to it again.
std::vector<Texts> FocusedNodesOnTheWay(CWnd& window)
{
    const std::string start = FocusedControl(window);
    std::vector<Texts> seen;
    for (int key = 0; key < 40; ++key) {
        TypeKeyAtFocus(Qt::Key_Tab);
        seen.push_back(FocusedNodes(window));
        if (FocusedControl(window) == start)
            break;
    }
    return seen;
}

TEST_F(AssistiveTechnologyTest, OnlyTheControlWithTheFocusAndItsCurrentItemReportFocus)
{
    // A list reports itself and its current item focused while it has the focus; no tab
    // and no item of a list without the focus does.
    const std::vector<Texts> onSelection = {
        {"combo box: Tavrel/2A Group"},
        {"combo box: VT2A10AFP"},
        {"radio button: Main clock"},
        {"radio button: High"},
        {"combo box: No division"},
        {"combo box: 20"},
        {"table: Parameters", "table cell: CKSEL.BIT.SRC=0"},
        {"push button: Load"},
        {"push button: Next"},
        {"combo box: Tavrel/Tiny Series"},
    };
    const std::vector<Texts> onSetup = {
        {"radio button: Used"},
        {"radio button: 10 bits"},
        {"radio button: fAD/4"},
        {"radio button: One-shot"},
        {"radio button: Software"},
        {"combo box: AN0"},
        {"table: Parameters", "table cell: ADCON1.BIT.BITS=1"},
        {"push button: Back"},
        {"push button: Save"},
        {"push button: Generate"},
        {"list: Peripherals", "list item: ADC"},
    };
    std::optional<ListeningScreenReader> listening;
    Run(
        [&](CMcuSelectPage& page) {
            listening.emplace();
            ASSERT_TRUE(TestDriver::SetFocus(page, CMcuSelectPage::kSeriesList));
            EXPECT_EQ(FocusedNodesOnTheWay(page), onSelection);
        },
        [&](CPeripheralSetupPage& setup) {
            PageInUse(setup, "ADC");
            ASSERT_TRUE(TestDriver::SetFocus(setup, kPeripheralList));
            EXPECT_EQ(FocusedNodesOnTheWay(setup), onSetup);
            // The tabs take the focus on a click: then the current one reports it.
            auto* tabs = setup.GetDlgItem(1021)->GetSafeHwnd()->findChild<QTabBar*>();
            ASSERT_NE(tabs, nullptr);
            tabs->setFocus(Qt::MouseFocusReason);
            EXPECT_EQ(FocusedNodes(setup), (Texts{"page tab list: ADC", "page tab: ADC"}));
        });
}

TEST_F(AssistiveTechnologyTest, ATabPressedByAssistiveTechnologyShowsItsPeripheralAsAClickDoes)
{
    Texts seen;
    Run([&](CPeripheralSetupPage& setup) {
        QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(
            setup.GetDlgItem(1021)->GetSafeHwnd()->findChild<QTabBar*>());
        ASSERT_NE(tabs, nullptr);
        QAccessibleInterface* tab = tabs->child(6);
        ASSERT_NE(tab, nullptr);
        ASSERT_NE(tab->actionInterface(), nullptr);
        seen.push_back(std::to_string(tabs->childCount()) + " tabs");
        seen.push_back(AccessibleRoleName(tab->role()) + ": " +
                       tab->text(QAccessible::Name).toStdString());
        tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        TestDriver::ProcessEvents();
        const ControlState list = TestDriver::ReadControl(setup, kPeripheralList);
        seen.push_back("list on " + list.items.at(size_t(list.selection)));
        seen.push_back(std::string("tab ") + (tab->state().selected ? "selected" : "not selected"));
    });
    EXPECT_EQ(seen, (Texts{"13 tabs", "page tab: ADC", "list on ADC", "tab selected"}));
}

TEST_F(AssistiveTechnologyTest, EscapeAndEnterAnswerTheResetWarningWhileAScreenReaderListens)
{
    std::optional<ListeningScreenReader> listening;
    Texts seen;
    Run([&](CMcuSelectPage&) { listening.emplace(); },
        [&](CPeripheralSetupPage& setup) {
            // Escape cancels: the user stays on the set-up page. Enter presses OK, where
            // the focus starts, and Back goes on to the selection page.
            for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
                Host().ScriptModal([&](CDialog& warning) {
                    seen.push_back(warning.GetWindowText() + " on " +
                                   std::to_string(TestDriver::FocusedControlId()));
                    TypeKeyAtFocus(key);
                });
                ASSERT_TRUE(TestDriver::Click(setup, 1004));
                seen.push_back(setup.IsModalRunning() ? "set-up page runs" : "set-up page ends");
            }
        });
    EXPECT_EQ(seen, (Texts{"Warning Dialog on 1", "set-up page runs", "Warning Dialog on 1",
                           "set-up page ends"}));
}

std::string AccessibleName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name).toStdString() : "nothing";
}

// The names of what labels the control for assistive technology, " and " between two.
std::string LabelOf(QWidget* control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    const auto labels = accessible ? accessible->relations(QAccessible::Label)
                                   : decltype(accessible->relations())();
    std::string names;
    for (const auto& label : labels)
        names +=
            (names.empty() ? "" : " and ") + label.first->text(QAccessible::Name).toStdString();
    return labels.isEmpty() ? "no label" : names;
}

// A list or value box, by where it is and its id, and what labels it.
struct LabelCase {
    std::string where;
    int id;
    std::string label;
};

std::string Said(const LabelCase& c, const std::string& label)
{
    return c.where + " " + std::to_string(c.id) + ": " + label;
}

// What labels the case's control of the window, said as the case says its label.
std::string HeardLabel(const LabelCase& c, CWnd& window)
{
    CWnd* control = window.GetDlgItem(c.id);
    return Said(c, control ? LabelOf(control->GetSafeHwnd()) : "no control");
}

CWnd& ClockPageShown(CMcuSelectPage& page)
{
    return page.m_clockPage.IsWindowVisible() ? static_cast<CWnd&>(page.m_clockPage)
                                              : static_cast<CWnd&>(page.m_clock2Page);
}

TEST_F(AssistiveTechnologyTest, BothWindowsTheirListsAndThePanelsLevelListsAreNamed)
{
    Texts names;
    Run(
        [&](CMcuSelectPage& page) {
            names.push_back(AccessibleName(page.GetSafeHwnd()));
            names.push_back(AccessibleName(page.GetDlgItem(1054)->GetSafeHwnd()));
        },
        [&](CPeripheralSetupPage& setup) {
            names.push_back(AccessibleName(setup.GetSafeHwnd()));
            names.push_back(AccessibleName(setup.GetDlgItem(kPeripheralList)->GetSafeHwnd()));
            names.push_back(AccessibleName(setup.GetDlgItem(1054)->GetSafeHwnd()));
            PageInUse(setup, "ADC");
            ASSERT_NE(setup.m_pIntLevelPanel, nullptr);
            // The filling gives the first list the page's caption; the hidden ones, with
            // their texts, are named by nothing.
            for (int n = 1; n <= CIntLevelPanel::kLevelCount; ++n)
                names.push_back(LabelOf(setup.m_pIntLevelPanel->GetLevelCombo(n)->GetSafeHwnd()));
        });
    EXPECT_EQ(names,
              (Texts{"Varnetto", "Parameters", "Peripheral Setup - Varnetto", "Peripherals",
                     "Parameters", "A/D Interrupt Level", "no label", "no label", "no label"}));
}

// Each list and value box that its template gives a label (a text just before it, on its
// left or above it) is announced by that label's text: the selection lists and the clock
// page's frequency lists of the selection window, the lists of the set-up window's pages.
TEST_F(AssistiveTechnologyTest, EveryListWithALabelInItsTemplateIsAnnouncedByIt)
{
    // Where: the peripheral list's entry; "" for the selection window.
    const std::vector<LabelCase> cases = {
        {"", CMcuSelectPage::kSeriesList, "Series:"},
        {"", CMcuSelectPage::kGroupList, "Group:"},
        {"", CMcuSelectPage::kPartList, "Part No.:"},
        {"", 1086, "Main clock:"},
        {"", 1208, "On-chip clock:"},
        {"Timer X", 1286, "Events"},
        {"Timer X", 1288, "Width"},
        {"Timer Z", 1286, "Primary period:"},
        {"Timer Z", 1288, "Secondary period:"},
        {"Timer Z", 1297, "Pulse width:"},
        {"Timer Z", 1299, "Wait:"},
    };
    std::vector<std::string> expected;
    std::vector<std::string> heard;
    for (const LabelCase& c : cases)
        expected.push_back(Said(c, c.label));
    Run(
        [&](CMcuSelectPage& page) {
            for (const LabelCase& c : cases)
                if (c.where.empty())
                    heard.push_back(HeardLabel(c, c.id < 1080 ? static_cast<CWnd&>(page)
                                                              : ClockPageShown(page)));
        },
        [&](CPeripheralSetupPage& setup) {
            for (const LabelCase& c : cases) {
                if (c.where.empty())
                    continue;
                ASSERT_TRUE(TestDriver::PickItem(setup, kPeripheralList, c.where));
                heard.push_back(HeardLabel(c, *setup.PageOf(setup.m_curSel)));
            }
        });
    EXPECT_EQ(heard, expected);
}

// A list or value box with no text beside it, alone in a frame or just below its caption, is
// announced by the frame's caption, the one the group shown gives it: the clock pages'
// division and PLL lists, and such lists and boxes of every page, the key-input list among
// them, which shares its frame with radios below it. A list that a text labels keeps that
// text alone.
TEST_F(AssistiveTechnologyTest, AListAloneInAFrameIsAnnouncedByTheFramesCaption)
{
    UseShippedGroups({"Tavrel_2A.ini", "Tavrel_26.ini", "Tavrel_35A.ini", "Morrik_13T.ini"});
    // Where: the group whose clock page shows the list, or the set-up page's entry.
    const std::vector<LabelCase> clockCases = {
        {"Tavrel/2A Group", 1080, "CPU Clock Division"},
        {"Tavrel/2A Group", 1086, "Main clock:"},
        {"Tavrel/26 Group", 1080, "CPU Clock Division"},
        {"Tavrel/35A Group", 1080, "CPU Clock Division"},
        {"Tavrel/35A Group", 1321, "PLL Multiplier"},
        {"Tavrel/35A Group", 1231, "Peripheral Clock Division"},
        {"Tavrel/35A Group", 1319, "HOCO Division"},
        {"Morrik/13T Group", 1080, "CPU Clock Division"},
        {"Tavrel/2A Group", 1080, "CPU Clock Division"},
    };
    const std::vector<LabelCase> setupCases = {
        {"P0", 1080, "P0 Output Mode"},
        {"Timer X", 1222, "Period"},
        {"KI", 1148, "Interrupt Pin"},
    };
    std::vector<std::string> expected;
    std::vector<std::string> heard;
    for (const std::vector<LabelCase>* cases : {&clockCases, &setupCases}) {
        for (const LabelCase& c : *cases)
            expected.push_back(Said(c, c.label));
    }
    Run(
        [&](CMcuSelectPage& page) {
            for (const LabelCase& c : clockCases) {
                const bool tiny = c.where.rfind("Tavrel/", 0) == 0;
                ASSERT_TRUE(
                    TestDriver::PickItem(page, CMcuSelectPage::kSeriesList,
                                         tiny ? "Tavrel/Tiny Series" : "Morrik/Compact Series"));
                ASSERT_TRUE(TestDriver::PickItem(page, CMcuSelectPage::kGroupList, c.where));
                heard.push_back(HeardLabel(c, ClockPageShown(page)));
            }
        },
        [&](CPeripheralSetupPage& setup) {
            for (const LabelCase& c : setupCases) {
                ASSERT_TRUE(TestDriver::PickItem(setup, kPeripheralList, c.where));
                heard.push_back(HeardLabel(c, *setup.PageOf(setup.m_curSel)));
            }
        });
    EXPECT_EQ(heard, expected);
}

// The Timer RA page's register boxes, each on the row of its text in one frame, the upper
// box's dropped-down part reaching over the lower row: a screen reader that comes to each by
// Tab announces it by its own row's text, and the boxes of the timer's other modes by theirs.
TEST_F(AssistiveTechnologyTest, EachRegisterBoxIsAnnouncedByTheTextOnItsRow)
{
    UseShippedGroup("Quend_3X.ini");
    Texts heard;
    std::optional<ListeningScreenReader> listening;
    Run([&](CMcuSelectPage&) { listening.emplace(); },
        [&](CPeripheralSetupPage& setup) {
            CWnd& page = PageInUse(setup, "Timer RA");
            const std::vector<std::pair<const char*, std::vector<int>>> modes = {
                {"Event counter", {1286, 1288}}, {"Timer", {1222}}};
            for (const auto& [mode, boxes] : modes) {
                ASSERT_TRUE(TestDriver::PickItem(page, 1080, mode));
                for (int box : boxes) {
                    // Tab from the mode list on until the box has the focus.
                    ASSERT_TRUE(TestDriver::SetFocus(page, 1080));
                    for (int key = 0; key < 30 && TestDriver::FocusedControlId() != box; ++key)
                        TypeKeyAtFocus(Qt::Key_Tab);
                    CWnd* focus = CWnd::GetFocus();
                    heard.push_back(std::string(mode) + " " + std::to_string(box) + ": " +
                                    (focus && focus->GetDlgCtrlID() == box
                                         ? LabelOf(focus->GetSafeHwnd())
                                         : "never reached"));
                }
            }
        });
    EXPECT_EQ(heard, (Texts{"Event counter 1286: Prescaler", "Event counter 1288: Counter",
                            "Timer 1222: Period"}));
}

// What a menu that the key opens offers, the item chosen by the keyboard, and what
// choosing it opened; "no menu" when the key opens none.
class KeyboardMenu {
public:
    // Types the key at the focus; a menu that opens is read and its first item chosen
    // with Down and Enter, as the user would.
    Texts Open(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        m_seen = {};
        QTimer watch;
        int polls = 0;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu && ++polls < 20)
                return;
            watch.stop();
            if (menu)
                ChooseFirst(*menu);
        });
        watch.start(10);
        TypeKeyAtFocus(key, modifiers);
        ProcessEventsUntil([&] { return !watch.isActive(); });
        return m_seen.empty() ? Texts{"no menu"} : m_seen;
    }

    // What the chosen item opened, told by the test's modal script.
    void Opened(const std::string& what) { m_seen.push_back(what); }

private:
    void ChooseFirst(QMenu& menu)
    {
        for (const QAction* action : menu.actions())
            m_seen.push_back(action->text().toStdString());
        QTest::keyClick(&menu, Qt::Key_Down);
        QTest::keyClick(&menu, Qt::Key_Return);
    }

    Texts m_seen;
};

TEST_F(AssistiveTechnologyTest, ShiftF10AndTheMenuKeyOpenTheMenuARightClickOpens)
{
    struct Key {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const std::vector<Key> keys = {{"Shift+F10", Qt::Key_F10, Qt::ShiftModifier},
                                   {"the Menu key", Qt::Key_Menu, Qt::NoModifier}};
    KeyboardMenu menu;
    Run(
        [&](CMcuSelectPage& page) {
            // A drop-down list, the parameter list and a button: the window's menu, as a
            // right click on them opens it.
            for (const int control :
                 {CMcuSelectPage::kPartList, 1054, CMcuSelectPage::kNextButton}) {
                for (const Key& key : keys) {
                    SCOPED_TRACE(std::string(key.what) + " on " + std::to_string(control));
                    ASSERT_TRUE(TestDriver::SetFocus(page, control));
                    Host().ScriptModal([&](CDialog& about) {
                        menu.Opened(about.GetWindowText());
                        TestDriver::Click(about, IDOK);
                    });
                    EXPECT_EQ(menu.Open(key.key, key.modifiers),
                              (Texts{"&About Varnetto...", "About Varnetto"}));
                }
                // F10 alone is no menu key.
                EXPECT_EQ(menu.Open(Qt::Key_F10, Qt::NoModifier), Texts{"no menu"});
            }
        },
        [&](CPeripheralSetupPage& setup) {
            // The set-up window has no menu, by mouse or by keyboard.
            for (const Key& key : keys) {
                SCOPED_TRACE(key.what);
                ASSERT_TRUE(TestDriver::SetFocus(setup, kPeripheralList));
                EXPECT_EQ(menu.Open(key.key, key.modifiers), Texts{"no menu"});
            }
        });
}

} // namespace
