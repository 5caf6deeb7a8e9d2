#include "driver/TestDriver.h"
#include "driver/TestUiHost.h"
#include "platform/Dialog.h"
#include "platform/ListCtrl.h"
#include "support/PageScreenshot.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One control of each kind that can take the focus (the default button among them), and a
// check box to hold the focus meanwhile, so the default button is drawn as default before.
const DialogTemplate kFocusDialog = {
    523,
    "Focus",
    220,
    200,
    DialogStyle::Caption,
    0,
    {
        {1001, ControlKind::PushButton, kTabStop, "Push", 10, 10, 50, 14},
        {1002, ControlKind::RadioButton, kAutoCheck | kTabStop | kGroupStart, "Radio", 10, 30, 60,
         10},
        {1003, ControlKind::CheckBox, kAutoCheck | kTabStop | kGroupStart, "Check", 10, 44, 60, 10},
        {1004, ControlKind::ComboBox, kTabStop, "", 10, 58, 80, 60},
        {1005, ControlKind::ComboBox, kEditable | kTabStop, "", 10, 76, 80, 60},
        {1006, ControlKind::ListBox, kTabStop, "", 10, 94, 80, 40},
        {1007, ControlKind::ListView, kTabStop, "", 100, 94, 100, 40},
        {1008, ControlKind::PushButton, kTabStop | kDefaultButton, "Default", 100, 30, 60, 14},
        {1010, ControlKind::CheckBox, kAutoCheck | kTabStop | kGroupStart, "Elsewhere", 100, 10, 60,
         10},
    }};

// How many pixels differ between two pictures of the same size.
int DifferentPixels(const QImage& before, const QImage& after)
{
    if (before.size() != after.size())
        return -1;
    int count = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x)
            count += before.pixel(x, y) != after.pixel(x, y);
    }
    return count;
}

TEST(FocusFrameTest, EveryControlThatTakesTheFocusShowsIt)
{
    TestUiHost host;
    CDialog dialog(kFocusDialog);
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    auto* list = static_cast<CListCtrl*>(dialog.GetDlgItem(1007));
    list->InsertColumn(0, "Name", LVCFMT_LEFT, 90);
    list->InsertItem(0, "row");
    const std::vector<std::pair<int, std::string>> controls = {
        {1001, "push"},      {1002, "radio"},    {1003, "check"},     {1004, "list"},
        {1005, "edit list"}, {1006, "list box"}, {1007, "list view"}, {1008, "default push"},
    };
    for (const auto& [id, name] : controls) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(TestDriver::SetFocus(dialog, 1010));
        CWnd& control = *dialog.GetDlgItem(id);
        const QImage before = SaveControlScreenshot(control, "focus", name + "-before");
        ASSERT_TRUE(TestDriver::SetFocus(dialog, id));
        const QImage after = SaveControlScreenshot(control, "focus", name + "-after");
        ASSERT_FALSE(before.isNull());
        // A frame, not a speck: at least the length of the control's shorter side.
        EXPECT_GE(DifferentPixels(before, after), std::min(before.width(), before.height()));
    }
}

} // namespace
