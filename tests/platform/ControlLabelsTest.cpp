#include "platform/ControlLabels.h"

#include "driver/TestDriver.h"
#include "driver/TestUiHost.h"
#include "platform/Dialog.h"
#include "support/ControlPlaces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// A page as the templates make them, in dialog units; a list's or box's height includes its
// dropped-down part. The ids name what stands where:
// - a frame of two rows, each a text and a value box, the first box's dropped-down part
//   reaching far over the second row (1290: 1138 / 1286, 1142 / 1288);
// - a row of a text, a box, its unit and a second box, the unit just after the first
//   (1180, 1222, 1121, 1305);
// - a text above a list (1181 over 1309), and a list with a text two rows below it (1312, 1182);
// - two captioned frames at one place, each round one box, that masks show one at a time
//   (1253 with 1224, 1292 with 1332);
// - a captioned frame round a radio and a list below it (1152 with 1008 and 1315), and one
//   round a list just below its caption and a radio (1168 with 1148 and 1062);
// - a frame without a caption round a box (1295 with 1318), and a box beside a text without
//   one (1196, 1336).
const DialogTemplate kPlacesDialog = {
    507,
    "Places",
    300,
    200,
    DialogStyle::Caption,
    0,
    {
        {1290, ControlKind::GroupBox, kGroupStart, "Register Values", 4, 4, 100, 42},
        {1138, ControlKind::Static, 0, "Prescaler", 8, 15, 32, 11},
        {1142, ControlKind::Static, 0, "Counter", 8, 31, 32, 11},
        {1286, ControlKind::ComboBox, kTabStop | kEditable, "", 42, 14, 59, 44},
        {1288, ControlKind::ComboBox, kTabStop | kEditable, "", 42, 30, 59, 42},
        {1180, ControlKind::Static, 0, "Period", 4, 52, 30, 8},
        {1222, ControlKind::ComboBox, kTabStop | kEditable, "", 36, 50, 50, 60},
        {1121, ControlKind::Static, 0, "ms", 88, 52, 12, 8},
        {1305, ControlKind::ComboBox, kTabStop | kEditable, "", 130, 50, 50, 60},
        {1181, ControlKind::Static, 0, "Compare Time", 4, 70, 80, 8},
        {1309, ControlKind::ComboBox, kTabStop, "", 4, 80, 80, 60},
        {1312, ControlKind::ComboBox, kTabStop, "", 40, 110, 80, 60},
        {1182, ControlKind::Static, 0, "Not mine", 4, 142, 30, 8},
        {1253, ControlKind::GroupBox, kGroupStart, "TRDGRC0 Value", 150, 80, 100, 37},
        {1224, ControlKind::ComboBox, kTabStop | kEditable, "", 156, 91, 66, 80},
        {1292, ControlKind::GroupBox, kGroupStart | kHidden, "TRDGRD0 Value", 150, 80, 100, 37},
        {1332, ControlKind::ComboBox, kTabStop | kEditable | kHidden, "", 156, 91, 66, 80},
        {1152, ControlKind::GroupBox, kGroupStart, "Shared", 150, 130, 100, 40},
        {1008, ControlKind::RadioButton, kAutoCheck | kTabStop, "One", 156, 141, 60, 10},
        {1315, ControlKind::ComboBox, kTabStop, "", 156, 154, 60, 60},
        {1295, ControlKind::GroupBox, kGroupStart, "", 200, 4, 90, 30},
        {1318, ControlKind::ComboBox, kTabStop | kEditable, "", 206, 15, 60, 60},
        {1196, ControlKind::Static, 0, "", 200, 40, 30, 8},
        {1336, ControlKind::ComboBox, kTabStop | kEditable, "", 232, 38, 50, 60},
        {1168, ControlKind::GroupBox, kGroupStart, "Interrupt Pin", 4, 158, 100, 38},
        {1148, ControlKind::ComboBox, kTabStop, "", 10, 169, 80, 60},
        {1062, ControlKind::RadioButton, kAutoCheck | kTabStop, "Disabled", 10, 184, 80, 10},
    }};

class ControlLabelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.Create());
        m_dialog.ShowWindow(SW_SHOW);
    }

    // "id: label" of each box asked about, "id: none" for one without a label.
    Texts Labels(const std::vector<int>& ids)
    {
        Texts labels;
        for (int id : ids) {
            const std::string label = AccessibleLabelOf(m_dialog, id);
            labels.push_back(std::to_string(id) + ": " + (label.empty() ? "none" : label));
        }
        return labels;
    }

    void Show(int id, bool shown)
    {
        m_dialog.GetDlgItem(id)->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    }

    TestUiHost m_host;
    CDialog m_dialog{kPlacesDialog};
};

TEST_F(ControlLabelsTest, ABoxIsNamedByTheTextOnItsRowElseJustAboveElseItsFramesCaption)
{
    EXPECT_EQ(Labels({1286, 1288, 1222, 1305, 1309, 1312, 1224, 1315, 1148}),
              (Texts{"1286: Prescaler", "1288: Counter", "1222: Period", "1305: none",
                     "1309: Compare Time", "1312: none", "1224: TRDGRC0 Value", "1315: none",
                     "1148: Interrupt Pin"}));
    EXPECT_EQ(MisplacedLabels(m_dialog), Texts{});
}

// Masks show and hide what stands beside a box, and a page moves and renames its texts: the
// label follows what is shown when it is asked.
TEST_F(ControlLabelsTest, TheLabelFollowsWhatIsShownBesideTheBox)
{
    Texts seen;
    const auto look = [&](const std::string& when, const std::vector<int>& ids) {
        for (const std::string& label : Labels(ids))
            seen.push_back(when + label);
    };
    // The other frame's box in the place of the first.
    Show(1253, false);
    Show(1224, false);
    Show(1292, true);
    Show(1332, true);
    look("swapped, ", {1224, 1332});
    // With its row's text hidden, the caption just above names the box, not the other row's
    // text.
    Show(1138, false);
    look("prescaler text hidden, ", {1286, 1288});
    Show(1138, true);
    m_dialog.GetDlgItem(1138)->SetWindowText("Divider");
    look("renamed, ", {1286});
    // A text moved onto the list's row, left of it, names it; moved away, no longer.
    const auto placeOf = [&](int id) {
        CRect rect;
        m_dialog.GetDlgItem(id)->GetWindowRect(&rect);
        m_dialog.ScreenToClient(&rect);
        return rect;
    };
    CWnd& notMine = *m_dialog.GetDlgItem(1182);
    const CRect place = placeOf(1182);
    const CRect list = placeOf(1312);
    notMine.MoveWindow(place.left, list.top, place.Width(), place.Height());
    look("moved beside, ", {1312});
    notMine.MoveWindow(place);
    look("moved back, ", {1312});
    // Moved while the dialog is away, it names the list once the dialog is back.
    m_dialog.ShowWindow(SW_HIDE);
    notMine.MoveWindow(place.left, list.top, place.Width(), place.Height());
    m_dialog.ShowWindow(SW_SHOW);
    look("moved while away, ", {1312});
    EXPECT_EQ(seen, (Texts{"swapped, 1224: none", "swapped, 1332: TRDGRD0 Value",
                           "prescaler text hidden, 1286: Register Values",
                           "prescaler text hidden, 1288: Counter", "renamed, 1286: Divider",
                           "moved beside, 1312: Not mine", "moved back, 1312: none",
                           "moved while away, 1312: Not mine"}));
    EXPECT_EQ(MisplacedLabels(m_dialog), Texts{});
}

// A page writes a text or a frame's caption while nothing shows, hides or moves: the box it
// names has it when the user comes to the box.
TEST_F(ControlLabelsTest, ATextWrittenLaterNamesTheBoxWhenTheUserComesToIt)
{
    EXPECT_EQ(Labels({1318, 1336}), (Texts{"1318: none", "1336: none"}));
    m_dialog.GetDlgItem(1295)->SetWindowText("Dead Time");
    m_dialog.GetDlgItem(1196)->SetWindowText("Width");
    for (const int box : {1318, 1336})
        ASSERT_TRUE(TestDriver::SetFocus(m_dialog, box));
    EXPECT_EQ(Labels({1318, 1336}), (Texts{"1318: Dead Time", "1336: Width"}));
    EXPECT_EQ(MisplacedLabels(m_dialog), Texts{});
}

// Two controls shown at one place are reported; a box and its frame or label are not.
TEST_F(ControlLabelsTest, ControlsSharingAPlaceAreReported)
{
    EXPECT_EQ(OverlappingControls(m_dialog), Texts{});
    Show(1292, true);
    Show(1332, true);
    EXPECT_EQ(OverlappingControls(m_dialog), (Texts{"1253 / 1292", "1224 / 1332"}));
}

} // namespace
