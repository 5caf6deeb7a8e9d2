/*
 * Walks a page through every combination of its mode-setting controls, depth first. The heads are
 * the non-editable combo boxes, radio buttons and check boxes that ForEachOfferedControl reports.
 * For each option of a head, the walk calls visit with a path describing the choices so far, then
 * recurses into the heads that option newly offers, then puts the head back. `known` carries the
 * heads already taken along the path, so each is varied once per branch.
 */
#include "support/PageModeWalk.h"

#include "driver/TestDriver.h"
#include "platform/Wnd.h"
#include "support/AwayFromDefaults.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <algorithm>
#include <vector>

namespace {

class ModeWalk {
public:
    ModeWalk(CWnd& page, const std::function<void(const std::string&)>& visit)
        : m_page(page), m_visit(visit)
    {
    }

    void Walk()
    {
        m_visit("as shown");
        WalkHeads({}, "");
    }

private:
    bool IsRadio(int id) const
    {
        const CWnd* control = m_page.GetDlgItem(id);
        return control && qobject_cast<const QRadioButton*>(control->GetSafeHwnd());
    }

    std::vector<int> OfferedHeads() const
    {
        std::vector<int> heads;
        ForEachOfferedControl(m_page, [&](int id, const QWidget* widget, const ControlState&) {
            const auto* combo = qobject_cast<const QComboBox*>(widget);
            if ((combo && !combo->isEditable()) || qobject_cast<const QRadioButton*>(widget) ||
                qobject_cast<const QCheckBox*>(widget))
                heads.push_back(id);
        });
        return heads;
    }

    // The options of the heads offered now that are not among `known`.
    void WalkHeads(std::vector<int> known, const std::string& path)
    {
        std::vector<int> heads = OfferedHeads();
        // Heads varied higher up the path are removed. The rest are added to known before the
        // loop, so within one head's options its siblings are not walked again; only heads that
        // option newly offers are.
        std::erase_if(heads, [&](int id) { return std::count(known.begin(), known.end(), id); });
        known.insert(known.end(), heads.begin(), heads.end());
        for (int id : heads) {
            const ControlState head = TestDriver::ReadControl(m_page, id);
            // The state is read now, after earlier siblings were put back. A head hidden or
            // disabled at this point is skipped.
            if (!head.visible || !head.enabled)
                continue;
            // A head with items is a list; any other is a radio button or a check box.
            if (!head.items.empty())
                WalkList(id, head, known, path);
            else if (IsRadio(id))
                WalkRadio(id, known, path);
            else
                WalkCheckBox(id, known, path);
        }
    }

    void WalkList(int id, const ControlState& head, const std::vector<int>& known,
                  const std::string& path)
    {
        for (int item = 0; item < static_cast<int>(head.items.size()); ++item) {
            // The current selection is the mode as it stands, already visited; an item whose pick
            // fails is skipped.
            if (item == head.selection || !TestDriver::PickItem(m_page, id, item))
                continue;
            const std::string mode = path + "list " + std::to_string(id) + " \"" +
                                     head.items[static_cast<std::size_t>(item)] + "\"";
            m_visit(mode);
            WalkHeads(known, mode + ", ");
        }
        // Puts the original selection back, when there was one and the list is still enabled.
        if (head.selection >= 0 && TestDriver::ReadControl(m_page, id).enabled)
            TestDriver::PickItem(m_page, id, head.selection);
    }

    void WalkRadio(int id, const std::vector<int>& known, const std::string& path)
    {
        // A checked radio button is the current mode, so there is nothing new to visit.
        if (TestDriver::ReadControl(m_page, id).check == BST_CHECKED)
            return; // the mode as it stands
        std::vector<int> checked;
        // Records the radio buttons checked before the click, to find the one the click clears.
        ForEachOfferedControl(m_page, [&](int other, const QWidget* widget, const ControlState& s) {
            if (qobject_cast<const QRadioButton*>(widget) && s.check == BST_CHECKED)
                checked.push_back(other);
        });
        if (!TestDriver::Click(m_page, id))
            return;
        const std::string mode = path + "radio " + std::to_string(id);
        m_visit(mode);
        WalkHeads(known, mode + ", ");
        // Back to the option of its group that the click unchecked.
        for (int other : checked) {
            const ControlState state = TestDriver::ReadControl(m_page, other);
            // The first recorded button no longer checked is the one this click cleared, and
            // clicking it restores the group. For example, with 10 checked, clicking 11 unchecks
            // 10, which is then clicked back.
            if (state.check != BST_CHECKED && state.visible && state.enabled) {
                TestDriver::Click(m_page, other);
                break;
            }
        }
    }

    void WalkCheckBox(int id, const std::vector<int>& known, const std::string& path)
    {
        if (!TestDriver::Click(m_page, id))
            return;
        const std::string mode =
            path + "check box " + std::to_string(id) +
            (TestDriver::ReadControl(m_page, id).check ? " checked" : " unchecked");
        m_visit(mode);
        WalkHeads(known, mode + ", ");
        // A second click restores the box, but only while it can still be clicked.
        if (const ControlState box = TestDriver::ReadControl(m_page, id);
            box.visible && box.enabled)
            TestDriver::Click(m_page, id);
    }

    CWnd& m_page;
    const std::function<void(const std::string&)>& m_visit;
};

} // namespace

void WalkPageModes(CWnd& page, const std::function<void(const std::string& mode)>& visit)
{
    ModeWalk(page, visit).Walk();
}
