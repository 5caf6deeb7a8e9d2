#include "generate/ShippedGroupTest.h"

#include "driver/TestDriver.h"
#include "driver/TestDriverTyping.h"
#include "driver/TestUiHost.h"
#include "support/AwayFromDefaults.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/PeripheralSetupPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

constexpr int kPeripheralList = 1006;
constexpr int kUsed = 1009;

bool IsValueBox(const QWidget* widget)
{
    const auto* combo = qobject_cast<const QComboBox*>(widget);
    return combo && combo->isEditable();
}

bool IsRadio(CWnd& page, int id)
{
    const CWnd* control = page.GetDlgItem(id);
    return control && qobject_cast<const QRadioButton*>(control->GetSafeHwnd());
}

bool IsList(const QWidget* widget)
{
    const auto* combo = qobject_cast<const QComboBox*>(widget);
    return combo && !combo->isEditable();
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

    // The page as it stands, then each option of each radio group, list and check box it offers
    // (the heads whose masks enable and show the boxes), one head at a time, and within each
    // option the options of the heads it offers besides: each head goes back to its option once
    // its options are done.
    void SweepPage(CWnd& page, const std::string& name)
    {
        m_page = name;
        TypeIntoEveryBox(page, "as shown");
        SweepHeads(page, {}, "");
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

    static std::vector<int> OfferedHeads(CWnd& page)
    {
        std::vector<int> heads;
        ForEachOfferedControl(page, [&](int id, const QWidget* widget, const ControlState&) {
            if (IsList(widget) || qobject_cast<const QRadioButton*>(widget) ||
                qobject_cast<const QCheckBox*>(widget))
                heads.push_back(id);
        });
        return heads;
    }

    // The options of the heads offered now that are not among `known`.
    void SweepHeads(CWnd& page, std::vector<int> known, const std::string& path)
    {
        std::vector<int> heads = OfferedHeads(page);
        std::erase_if(heads, [&](int id) { return std::count(known.begin(), known.end(), id); });
        known.insert(known.end(), heads.begin(), heads.end());
        for (int id : heads) {
            const ControlState head = TestDriver::ReadControl(page, id);
            if (!head.visible || !head.enabled)
                continue;
            if (!head.items.empty())
                SweepList(page, id, head, known, path);
            else if (IsRadio(page, id))
                SweepRadio(page, id, known, path);
            else
                SweepCheckBox(page, id, known, path);
        }
    }

    void SweepList(CWnd& page, int id, const ControlState& head, const std::vector<int>& known,
                   const std::string& path)
    {
        for (int item = 0; item < static_cast<int>(head.items.size()); ++item) {
            if (item == head.selection || !TestDriver::PickItem(page, id, item))
                continue;
            const std::string mode = path + "list " + std::to_string(id) + " \"" +
                                     head.items[static_cast<std::size_t>(item)] + "\"";
            TypeIntoEveryBox(page, mode);
            SweepHeads(page, known, mode + ", ");
        }
        if (head.selection >= 0 && TestDriver::ReadControl(page, id).enabled)
            TestDriver::PickItem(page, id, head.selection);
    }

    void SweepRadio(CWnd& page, int id, const std::vector<int>& known, const std::string& path)
    {
        if (TestDriver::ReadControl(page, id).check == BST_CHECKED)
            return; // the mode as it stands
        std::vector<int> checked;
        ForEachOfferedControl(page, [&](int other, const QWidget* widget, const ControlState& s) {
            if (qobject_cast<const QRadioButton*>(widget) && s.check == BST_CHECKED)
                checked.push_back(other);
        });
        if (!TestDriver::Click(page, id))
            return;
        const std::string mode = path + "radio " + std::to_string(id);
        TypeIntoEveryBox(page, mode);
        SweepHeads(page, known, mode + ", ");
        // Back to the option of its group that the click unchecked.
        for (int other : checked) {
            const ControlState state = TestDriver::ReadControl(page, other);
            if (state.check != BST_CHECKED && state.visible && state.enabled) {
                TestDriver::Click(page, other);
                break;
            }
        }
    }

    void SweepCheckBox(CWnd& page, int id, const std::vector<int>& known, const std::string& path)
    {
        if (!TestDriver::Click(page, id))
            return;
        const std::string mode =
            path + "check box " + std::to_string(id) +
            (TestDriver::ReadControl(page, id).check ? " checked" : " unchecked");
        TypeIntoEveryBox(page, mode);
        SweepHeads(page, known, mode + ", ");
        if (const ControlState box = TestDriver::ReadControl(page, id); box.visible && box.enabled)
            TestDriver::Click(page, id);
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
    std::set<PageType> pageTypes;
    bool anyBox = false; // a page of the group has a value box, offered or not
    Run(
        [&](CMcuSelectPage& mcu) {
            // The clock page is a page type of its own on the selection page.
            sweep.SweepPage(mcu.m_clockPage, "clock page");
        },
        [&](CPeripheralSetupPage& setup) {
            const Texts entries = TestDriver::ReadControl(setup, kPeripheralList).items;
            for (int p = 0; p < setup.GetPositionCount(); ++p) {
                const std::optional<PageType> type = setup.PageTypeAt(p);
                if (!type || !pageTypes.insert(*type).second)
                    continue;
                Select(setup, p);
                CWnd& page = *setup.PageOf(p);
                const ControlState used = TestDriver::ReadControl(page, kUsed);
                if (used.exists && used.visible && used.enabled && used.check != BST_CHECKED)
                    TestDriver::Click(page, kUsed);
                sweep.SweepPage(page, entries.at(static_cast<std::size_t>(p)));
                for (int id = 1000; id < 1600 && !anyBox; ++id)
                    anyBox = page.GetDlgItem(id) && IsValueBox(page.GetDlgItem(id)->GetSafeHwnd());
            }
        });
    EXPECT_EQ(sweep.m_misses, Texts{});
    EXPECT_EQ(sweep.m_boxes.empty(), !anyBox);
    RecordProperty("pageTypes", static_cast<int>(pageTypes.size()));
    RecordProperty("boxes", static_cast<int>(sweep.m_boxes.size()));
    RecordProperty("typings", sweep.m_typings);
}

INSTANTIATE_TEST_SUITE_P(Groups, ValueBoxFocusSweepTest, ::testing::ValuesIn(ShippedGroupFiles()),
                         ShippedGroupName);

} // namespace
