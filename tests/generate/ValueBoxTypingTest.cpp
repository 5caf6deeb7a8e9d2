#include "generate/GenerateProgram.h"

#include "driver/TestDriver.h"
#include "driver/TestDriverTyping.h"
#include "support/PageSteps.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kPeripheralList = 1006;
constexpr int kParameterList = 1054;

// A user who put a value on a page types in the middle of it: every key goes where the caret
// stands, the page brings itself up to date after each one, and what it lists is what the
// text shown gives.
class ValueBoxTypingTest : public GenerateProgramTest {};

struct MiddleTypingCase {
    std::string what;
    std::string group;
    std::string entry;              // the page's entry in the peripheral list
    std::vector<UserAction> before; // what puts the box in use
    int box = 0;
    std::string typed; // typed over the box's text first
    int caret = 0;     // where the user then clicks into the box
    int selected = 0;  // the characters selected from there
    std::string keys;  // typed there, one by one
    Texts texts;       // the box's text after each key
};

const std::vector<MiddleTypingCase> kCases = {
    {"UART2 of the 26 group, 9 bits",
     "Tavrel_26.ini",
     "UART2",
     {Pick(1080, "UART 9 bits"), Click(1530)},
     1305,
     "100000001",
     2,
     0,
     "10",
     {"1010000001", "10100000001"}},
    {"UART2 of the 26 group, 8 bits",
     "Tavrel_26.ini",
     "UART2",
     {Pick(1080, "UART 8 bits"), Click(1530)},
     1305,
     "10000001",
     2,
     0,
     "10",
     {"101000001", "1010000001"}},
    {"UART1 of the 35A group, 8 bits",
     "Tavrel_35A.ini",
     "UART1",
     {Pick(1080, "UART 8 bits"), Click(1530)},
     1305,
     "10000001",
     1,
     0,
     "01",
     {"100000001", "1010000001"}},
    {"UART1 of the 35A group, 8 bits, two digits typed over",
     "Tavrel_35A.ini",
     "UART1",
     {Pick(1080, "UART 8 bits"), Click(1530)},
     1305,
     "10000001",
     3,
     2,
     "11",
     {"1001001", "10011001"}},
    {"SCI3_2 of the 3X group, bit rate",
     "Quend_3X.ini",
     "SCI3_2",
     {Pick(1080, "Asynchronous")},
     1223,
     "9600",
     1,
     0,
     "2",
     {"92600"}},
    {"Timer RC of the 10K group, PWM period",
     "Morrik_10K.ini",
     "Timer RC",
     {Pick(1080, "PWM")},
     1315,
     "3.276",
     2,
     0,
     "01",
     {"3.0276", "3.01276"}},
};

TEST_F(ValueBoxTypingTest, KeysTypedInTheMiddleStayWhereTheyWereTyped)
{
    for (const MiddleTypingCase& c : kCases) {
        SCOPED_TRACE(c.what);
        UseShippedGroup(c.group);
        Run([&](CPeripheralSetupPage& setup) {
            ASSERT_TRUE(TestDriver::PickItem(setup, kPeripheralList, c.entry));
            CPeripheralPage& page = *setup.PageOf(setup.m_curSel);
            for (const UserAction& action : c.before)
                ASSERT_TRUE(Perform(page, action)) << action.id << " " << action.text;
            ASSERT_TRUE(TestDriver::TypeText(page, c.box, c.typed));
            ASSERT_TRUE(TestDriver::SetCaret(page, c.box, c.caret, c.selected));
            TestDriver::NotificationRecord record;
            std::vector<Rows> listed;
            for (std::size_t k = 0; k < c.keys.size(); ++k) {
                SCOPED_TRACE("key " + std::to_string(k + 1));
                ASSERT_TRUE(TestDriver::TypeKeys(page, c.box, c.keys.substr(k, 1)));
                const TestDriver::FieldState box = TestDriver::ReadField(page, c.box);
                EXPECT_EQ(box.text, c.texts.at(k));
                EXPECT_EQ(box.caret, std::min(c.caret, c.caret + c.selected) + int(k) + 1);
                EXPECT_EQ(box.selectedText, "");
                EXPECT_EQ(TestDriver::FocusedControlId(), c.box);
                EXPECT_EQ(record.Take(),
                          (std::vector<TestDriver::Notification>{{c.box, CBN_EDITCHANGE}}));
                listed.push_back(TestDriver::ReadControl(setup, kParameterList).rows);
            }
            // Ctrl+Z takes back the keys typed at the caret, as one step of typing.
            ASSERT_TRUE(TestDriver::UndoTyping(page, c.box));
            EXPECT_EQ(TestDriver::ReadField(page, c.box).text, c.typed);
            EXPECT_EQ(record.Take(),
                      (std::vector<TestDriver::Notification>{{c.box, CBN_EDITCHANGE}}));
            listed.push_back(TestDriver::ReadControl(setup, kParameterList).rows);
            // The page lists what each text gives when typed whole.
            Texts texts = c.texts;
            texts.push_back(c.typed);
            for (std::size_t k = 0; k < texts.size(); ++k) {
                ASSERT_TRUE(TestDriver::TypeText(page, c.box, texts[k]));
                EXPECT_EQ(listed.at(k), TestDriver::ReadControl(setup, kParameterList).rows)
                    << texts[k];
            }
        });
        EXPECT_EQ(Host().m_messages, Texts{});
        Host().m_messages.clear();
    }
}

// The user typed "39" into DA0 of the D/A converter and went on into DA1; the wheel turns with
// the pointer over DA0, then over the set-up page's tabs. Nothing changes: DA0 keeps "39", the
// page lists the same lines, the same page is shown, and the keys go on into DA1.
TEST_F(ValueBoxTypingTest, TheWheelOverABoxTheUserIsNotInLeavesItsValue)
{
    constexpr int kDa0 = 1222;
    constexpr int kDa1 = 1305;
    constexpr int kPageTabs = 1021;
    UseShippedGroup("Tavrel_35A.ini");
    Run([&](CPeripheralSetupPage& setup) {
        ASSERT_TRUE(TestDriver::PickItem(setup, kPeripheralList, "DAC"));
        CPeripheralPage& page = *setup.PageOf(setup.m_curSel);
        for (const int used : {1009, 1064, 1070})
            ASSERT_TRUE(TestDriver::Click(page, used));
        ASSERT_TRUE(TestDriver::TypeText(page, kDa0, "39"));
        ASSERT_TRUE(TestDriver::TypeText(page, kDa1, "7"));
        const Rows listed = TestDriver::ReadControl(setup, kParameterList).rows;
        ASSERT_NE(std::find(listed.begin(), listed.end(), Texts{"DA0=39", "//DA0 output value"}),
                  listed.end());
        TestDriver::NotificationRecord record;
        for (const int notches : {-1, 1, -3, 2}) {
            EXPECT_TRUE(TestDriver::TurnWheel(page, kDa0, notches));
            EXPECT_TRUE(TestDriver::TurnWheel(setup, kPageTabs, notches));
        }
        EXPECT_EQ(record.Take(), std::vector<TestDriver::Notification>{});
        EXPECT_EQ(TestDriver::ReadField(page, kDa0).text, "39");
        EXPECT_EQ(TestDriver::ReadControl(setup, kParameterList).rows, listed);
        EXPECT_EQ(setup.PageOf(setup.m_curSel), &page);
        EXPECT_EQ(TestDriver::FocusedControlId(), kDa1);
        ASSERT_TRUE(TestDriver::TypeKeys(page, kDa1, "5"));
        EXPECT_EQ(TestDriver::ReadField(page, kDa1).text, "75");
    });
    EXPECT_EQ(Host().m_messages, Texts{});
}

// The Timer RD output lists whose masks show the compare boxes: after the pick, each key typed
// at the end of a box stays in it, the focus with it, and the page lists what the text shown
// gives when typed whole.
TEST_F(ValueBoxTypingTest, KeysTypedIntoABoxAnOutputListShowsStayInIt)
{
    struct OutputCase {
        int list;
        std::string item;
        int box;
    };
    const std::vector<OutputCase> cases = {
        {1435, "Low output", 1222},  {1435, "High output", 1305}, {1435, "Toggle output", 1309},
        {1082, "High output", 1224}, {1082, "Low output", 1315},  {1082, "Toggle output", 1332},
    };
    UseShippedGroup("Tavrel_35A.ini");
    for (const OutputCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.list) + " " + c.item + ", box " + std::to_string(c.box));
        Run([&](CPeripheralSetupPage& setup) {
            ASSERT_TRUE(TestDriver::PickItem(setup, kPeripheralList, "Timer RD"));
            CPeripheralPage& page = *setup.PageOf(setup.m_curSel);
            ASSERT_TRUE(TestDriver::Click(page, 1009));
            ASSERT_TRUE(TestDriver::PickItem(page, c.list, c.item));
            const std::string before = TestDriver::ReadField(page, c.box).text;
            const int end = static_cast<int>(before.size());
            ASSERT_TRUE(TestDriver::SetCaret(page, c.box, end));
            ASSERT_TRUE(TestDriver::TypeKeys(page, c.box, "0b1"));
            const TestDriver::FieldState box = TestDriver::ReadField(page, c.box);
            EXPECT_EQ(box.text, before + "0b1");
            EXPECT_EQ(box.caret, end + 3);
            EXPECT_EQ(TestDriver::FocusedControlId(), c.box);
            const Rows listed = TestDriver::ReadControl(setup, kParameterList).rows;
            ASSERT_TRUE(TestDriver::TypeText(page, c.box, before + "0b1"));
            EXPECT_EQ(listed, TestDriver::ReadControl(setup, kParameterList).rows);
        });
        EXPECT_EQ(Host().m_messages, Texts{});
        Host().m_messages.clear();
    }
}

} // namespace
