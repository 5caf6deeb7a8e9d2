#include "support/AwayFromDefaults.h"

#include "driver/TestDriver.h"
#include "pages/frame/PeripheralPage.h"
#include "platform/Wnd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Whether one of the page's statements holds a value no register takes.
bool HoldsInvalidValue(const CWnd& page)
{
    const auto* peripheral = dynamic_cast<const CPeripheralPage*>(&page);
    if (!peripheral)
        return false;
    for (const std::string& line : peripheral->m_paramLines)
        for (const char* marker : {"=NULL", "=INVALID_MIN", "=INVALID_MAX"})
            if (line.find(marker) != std::string::npos)
                return true;
    return false;
}

// Types (a value box with an edit field) or picks (a list, or a value box without one) the
// last of the items that leaves the page free of invalid values, the last one when none
// does or the page held one before; a value box without presets gets "1".
void ChooseLastValidItem(CWnd& page, int id, const std::vector<std::string>& items, bool typed)
{
    const auto choose = [&](std::size_t index) {
        if (typed) {
            EXPECT_TRUE(TestDriver::TypeText(page, id, items[index])) << id;
        } else {
            EXPECT_TRUE(TestDriver::PickItem(page, id, static_cast<int>(index))) << id;
        }
    };
    if (items.empty()) {
        if (typed) {
            EXPECT_TRUE(TestDriver::TypeText(page, id, "1")) << id;
        }
        return;
    }
    const bool validBefore = !HoldsInvalidValue(page);
    for (std::size_t index = items.size(); index-- > 0;) {
        choose(index);
        if (!validBefore || !HoldsInvalidValue(page))
            return;
    }
    choose(items.size() - 1);
}

} // namespace

void ForEachOfferedControl(CWnd& page,
                           const std::function<void(int, const QWidget*, const ControlState&)>& act)
{
    for (int id = 1000; id < 1600; ++id) {
        const CWnd* control = page.GetDlgItem(id);
        const ControlState state = TestDriver::ReadControl(page, id);
        if (control && state.exists && state.visible && state.enabled)
            act(id, control->GetSafeHwnd(), state);
    }
}

void SetAwayFromDefaults(CWnd& page)
{
    ForEachOfferedControl(page, [&page](int id, const QWidget* widget, const ControlState& state) {
        if (qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QCheckBox*>(widget)) {
            if (state.check != BST_CHECKED) {
                EXPECT_TRUE(TestDriver::Click(page, id)) << id;
            }
        } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            ChooseLastValidItem(page, id, state.items, list->isEditable());
        }
    });
}
