#include "support/AwayFromDefaults.h"

#include "pages/frame/PeripheralPage.h"
#include "platform/TestDriver.h"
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

// Types the last of the box's presets the page takes as valid (the last one when it takes
// none); "1" where the box offers none.
void TypeLastValidPreset(CWnd& page, int id, const std::vector<std::string>& presets)
{
    if (presets.empty()) {
        EXPECT_TRUE(TestDriver::TypeText(page, id, "1")) << id;
        return;
    }
    const bool validBefore = !HoldsInvalidValue(page);
    for (auto preset = presets.rbegin(); preset != presets.rend(); ++preset) {
        EXPECT_TRUE(TestDriver::TypeText(page, id, *preset)) << id;
        if (!validBefore || !HoldsInvalidValue(page))
            return;
    }
    EXPECT_TRUE(TestDriver::TypeText(page, id, presets.back())) << id;
}

} // namespace

void SetAwayFromDefaults(CWnd& page)
{
    for (int id = 1000; id < 1600; ++id) {
        const CWnd* control = page.GetDlgItem(id);
        const ControlState state = TestDriver::ReadControl(page, id);
        if (!control || !state.exists || !state.visible || !state.enabled)
            continue;
        const QWidget* widget = control->GetSafeHwnd();
        if (qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QCheckBox*>(widget)) {
            if (state.check != BST_CHECKED) {
                EXPECT_TRUE(TestDriver::Click(page, id)) << id;
            }
        } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            if (list->isEditable()) {
                TypeLastValidPreset(page, id, state.items);
            } else if (!state.items.empty()) {
                EXPECT_TRUE(TestDriver::PickItem(page, id, int(state.items.size()) - 1)) << id;
            }
        }
    }
}
