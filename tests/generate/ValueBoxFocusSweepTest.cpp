#include "generate/ShippedGroupTest.h"

#include "driver/TestDriver.h"
#include "driver/TestDriverTyping.h"
#include "driver/TestUiHost.h"
#include "platform/Wnd.h"
#include "support/AwayFromDefaults.h"
#include "support/PageModeWalk.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

bool IsValueBox(const QWidget* widget)
{
    const auto* combo = qobject_cast<const QComboBox*>(widget);
    return combo && combo->isEditable();
}

// Types into every value box of a page in every mode of its heads, and collects what went
// wrong, each with the page, the mode and the box where it went wrong; the test driver's
// failures are among them.
class BoxSweep {
public:
    BoxSweep()
        : m_previousReporter(
              TestUiHost::SetFailureReporter([this](const std::string& message) { Miss(message); }))
    {
    }
    ~BoxSweep() { TestUiHost::SetFailureReporter(m_previousReporter); }
    BoxSweep(const BoxSweep&) = delete;
    BoxSweep& operator=(const BoxSweep&) = delete;

    // Types into every box of the page in each mode of its heads.
    void SweepPage(CWnd& page, const std::string& name)
    {
        m_page = name;
        WalkPageModes(page, [&](const std::string& mode) { TypeIntoEveryBox(page, mode); });
    }

    std::vector<std::string> m_misses;
    int m_typings = 0;             // the boxes typed into, once per mode
    std::set<std::string> m_boxes; // each page's boxes typed into

private:
    void Miss(const std::string& message)
    {
        m_misses.push_back(m_page + ", " + m_mode + ", box " + std::to_string(m_box) + ": " +
                           message);
    }

    void TypeIntoEveryBox(CWnd& page, const std::string& mode)
    {
        m_mode = mode;
        std::vector<int> boxes;
        ForEachOfferedControl(page, [&](int id, const QWidget* widget, const ControlState&) {
            if (IsValueBox(widget))
                boxes.push_back(id);
        });
        for (int id : boxes) {
            m_box = id;
            m_boxes.insert(m_page + " " + std::to_string(id));
            TypeIntoBox(page, id);
        }
        m_box = 0;
    }

    // Two keys at the end and two in the middle, then the text as it was, pasted back.
    void TypeIntoBox(CWnd& page, int id)
    {
        ++m_typings;
        const std::string text = TestDriver::ReadField(page, id).text;
        const int end = static_cast<int>(text.size());
        std::string expected = text + "12";
        if (!TestDriver::SetCaret(page, id, end) || !TestDriver::TypeKeys(page, id, "12") ||
            !Sees(page, id, expected, end + 2))
            return;
        const int middle = (end + 2) / 2;
        expected.insert(static_cast<std::size_t>(middle), "34");
        if (!TestDriver::SetCaret(page, id, middle) || !TestDriver::TypeKeys(page, id, "34") ||
            !Sees(page, id, expected, middle + 2))
            return;
        TestDriver::PasteText(page, id, text);
    }

    bool Sees(CWnd& page, int id, const std::string& text, int caret)
    {
        const TestDriver::FieldState field = TestDriver::ReadField(page, id);
        if (field.text == text && field.caret == caret && TestDriver::FocusedControlId() == id)
            return true;
        Miss("shows \"" + field.text + "\" with the caret at " + std::to_string(field.caret) +
             " and the focus in control " + std::to_string(TestDriver::FocusedControlId()) +
             ", where \"" + text + "\" was typed up to " + std::to_string(caret));
        return false;
    }

    std::function<void(const std::string&)> m_previousReporter;
    std::string m_page;
    std::string m_mode;
    int m_box = 0;
};

// A user types into any value box of the group, whatever the page's heads chose: the keys
// stay in the box, the focus with them.
class ValueBoxFocusSweepTest : public ShippedGroupTest {};

TEST_P(ValueBoxFocusSweepTest, KeysTypedIntoEveryBoxInEveryModeStayWhereTyped)
{
    BoxSweep sweep;
    int pageTypes = 0;
    bool anyBox = false; // a page of the group has a value box, offered or not
    VisitEveryPageType([&](CWnd& page, const std::string& name) {
        ++pageTypes;
        sweep.SweepPage(page, name);
        for (int id = 1000; id < 1600 && !anyBox; ++id)
            anyBox = page.GetDlgItem(id) && IsValueBox(page.GetDlgItem(id)->GetSafeHwnd());
    });
    EXPECT_EQ(sweep.m_misses, Texts{});
    EXPECT_EQ(sweep.m_boxes.empty(), !anyBox);
    RecordProperty("pageTypes", pageTypes);
    RecordProperty("boxes", static_cast<int>(sweep.m_boxes.size()));
    RecordProperty("typings", sweep.m_typings);
}

INSTANTIATE_TEST_SUITE_P(Groups, ValueBoxFocusSweepTest, ::testing::ValuesIn(ShippedGroupFiles()),
                         ShippedGroupName);

} // namespace
