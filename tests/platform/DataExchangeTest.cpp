/*
 * Checks dialog data exchange in both directions. A dialog subclass ties its combo box member to
 * one control and binds three string members to a frame's caption, a unit text and the box's text.
 * Creating the dialog copies the members into the controls. UpdateData(TRUE) reads the user's
 * typing back into the members, and UpdateData(FALSE) writes a changed member out again.
 */
#include "platform/DataExchange.h"

#include "driver/TestDriver.h"
#include "driver/TestUiHost.h"
#include "platform/ComboBox.h"
#include "platform/Dialog.h"

#include <gtest/gtest.h>

namespace {

const DialogTemplate kExchangeDialog = {
    530,
    "Exchange",
    200,
    80,
    DialogStyle::Caption,
    0,
    {
        {1285, ControlKind::GroupBox, kGroupStart, "", 4, 4, 120, 30},
        {1222, ControlKind::ComboBox, kTabStop | kEditable, "", 10, 14, 80, 60},
        {1121, ControlKind::Static, 0, "", 95, 16, 20, 8},
    }};

class CExchangeDialog : public CDialog {
public:
    CExchangeDialog() : CDialog(kExchangeDialog) {}

    std::string m_caption = "Period";
    std::string m_unit = "ms";
    std::string m_value = "100";
    CComboBox m_box;

private:
    void DoDataExchange(CDataExchange* pDX) override
    {
        // Attaches m_box to control 1222, so GetDlgItem(1222) returns the member itself, as the
        // test checks.
        DDX_Control(pDX, 1222, m_box);
        DDX_Text(pDX, 1285, m_caption);
        DDX_Text(pDX, 1121, m_unit);
        DDX_Text(pDX, 1222, m_value);
    }
};

TEST(DataExchangeTest, MembersGoIntoTheControlsAndComeBackWithTheUsersChanges)
{
    TestUiHost host;
    CExchangeDialog dialog;
    ASSERT_TRUE(dialog.Create()); // OnInitDialog exchanges into the controls
    dialog.ShowWindow(SW_SHOW);
    EXPECT_EQ(TestDriver::ReadControl(dialog, 1285).text, "Period");
    EXPECT_EQ(TestDriver::ReadControl(dialog, 1121).text, "ms");
    EXPECT_EQ(TestDriver::ReadControl(dialog, 1222).text, "100");
    EXPECT_EQ(dialog.GetDlgItem(1222), &dialog.m_box);

    ASSERT_TRUE(TestDriver::TypeText(dialog, 1222, "250"));
    // Reading back covers every exchanged control, so m_value takes the typed "250" while
    // m_caption comes back unchanged as "Period".
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_value, "250");
    EXPECT_EQ(dialog.m_caption, "Period");

    dialog.m_value.assign(1, '7');
    // Writing out sends the new one-character value into the box the user just typed into.
    ASSERT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_EQ(dialog.m_box.GetWindowText(), "7");
}

} // namespace
