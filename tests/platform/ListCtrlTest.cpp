/*
 * Checks the list control wrapper inside a dialog: its rows and columns, how FindItem searches
 * column zero, what a click does, the owner's row colours, and the header. The fixture creates and
 * shows the dialog, then adds two columns and three rows. CListDialog binds its CMarkingList
 * member to control 1054 through DDX. It records the NM_CLICK and NM_KILLFOCUS notifications its
 * message map routes into m_events. The tests read those events afterwards and compare them with
 * what the driver did.
 */
#include "platform/ListCtrl.h"

#include "driver/TestDriver.h"
#include "driver/TestUiHost.h"
#include "platform/DataExchange.h"
#include "platform/Dialog.h"

#include <QHeaderView>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// Besides the list, the template holds an OK button, which gives the focus somewhere to go so the
// list can send NM_KILLFOCUS.
const DialogTemplate kListDialog = {
    540,
    "List",
    240,
    120,
    DialogStyle::Caption,
    0,
    {
        {1054, ControlKind::ListView, kTabStop, "", 4, 4, 230, 90},
        {IDOK, ControlKind::PushButton, kTabStop, "OK", 4, 100, 50, 14},
    }};

// Colours rows that hold a marker, and keeps the text of the clicked row.
class CMarkingList : public CListCtrl {
public:
    // Starts as "unset" so a test can tell whether OnLButtonDown ran at all.
    std::string m_clickedText = "unset";

    // Only rows whose column-zero text contains "NULL" get colours; of the fixture's rows, that is
    // row 1 ("TRAIOC=NULL"), drawn white on red. FALSE leaves the other rows with the default
    // colours.
    BOOL GetRowColors(int nItem, COLORREF& textColor, COLORREF& backgroundColor) override
    {
        if (GetItemText(nItem, 0).find("NULL") == std::string::npos)
            return FALSE;
        textColor = RGB(255, 255, 255);
        backgroundColor = RGB(255, 0, 0);
        return TRUE;
    }
    void OnLButtonDown(UINT nFlags, CPoint point) override
    {
        // HitTest gives a negative row for a point below the last row; the text is then recorded
        // as empty.
        const int row = HitTest(point);
        m_clickedText = row < 0 ? "" : GetItemText(row, 0);
        // The base handler runs after the text is recorded; the click test expects it to select
        // the row and send NM_CLICK.
        CListCtrl::OnLButtonDown(nFlags, point);
    }
};

class CListDialog : public CDialog {
public:
    CListDialog() : CDialog(kListDialog) {}
    CMarkingList m_list;
    std::vector<std::string> m_events;

private:
    // Binding control 1054 to m_list makes the overrides above act on the dialog's own list.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 1054, m_list); }
    void OnClickList(NMHDR* header, LRESULT* result)
    {
        // GetNextItem from -1 finds the first selected row, so the event records the selection as
        // it stands when NM_CLICK arrives.
        m_events.push_back("NM_CLICK " + std::to_string(header->idFrom) + " selected " +
                           std::to_string(m_list.GetNextItem(-1, LVNI_SELECTED)));
        *result = 0;
    }
    void OnKillFocusList(NMHDR*, LRESULT*) { m_events.push_back("NM_KILLFOCUS"); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CListDialog, CDialog)
ON_NOTIFY(NM_CLICK, 1054, &CListDialog::OnClickList)
ON_NOTIFY(NM_KILLFOCUS, 1054, &CListDialog::OnKillFocusList)
END_MESSAGE_MAP()

class ListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // If Create fails, the test stops here rather than filling a list that does not exist.
        ASSERT_TRUE(m_dialog.Create());
        m_dialog.ShowWindow(SW_SHOW);
        CListCtrl& list = m_dialog.m_list;
        list.InsertColumn(0, "Parameter", LVCFMT_LEFT, 150);
        list.InsertColumn(1, "Comment", LVCFMT_LEFT, 200);
        list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
        // Only the second row holds "NULL", which the colour test relies on.
        const std::vector<std::pair<std::string, std::string>> rows = {
            {"TRAMR=0x00", "mode"}, {"TRAIOC=NULL", "missing"}, {"tra=H'FF", "count"}};
        for (const auto& [statement, comment] : rows) {
            const int row = list.InsertItem(list.GetItemCount(), statement);
            list.SetItemText(row, 1, comment);
        }
    }

    TestUiHost m_host;
    CListDialog m_dialog;
};

TEST_F(ListCtrlTest, HoldsRowsAndFindsThemByColumnZero)
{
    CListCtrl& list = m_dialog.m_list;
    EXPECT_EQ(TestDriver::ReadControl(m_dialog, 1054).rows,
              (std::vector<std::vector<std::string>>{
                  {"TRAMR=0x00", "mode"}, {"TRAIOC=NULL", "missing"}, {"tra=H'FF", "count"}}));
    EXPECT_EQ(list.GetColumnWidth(1), 200);
    EXPECT_EQ(list.GetExtendedStyle(), LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);

    struct Search {
        UINT flags;
        std::string text;
        int start;
        int found;
    };
    // A start of -1 searches from the top, while a start of 0 begins after row 0, so partial "TRA"
    // finds row 1 there. Matching ignores case ("traioc" finds row 1). Without LVFI_PARTIAL the
    // whole text must match, so "TRA" finds nothing while "TRA=h'ff" finds row 2.
    const std::vector<Search> searches = {
        {LVFI_STRING | LVFI_PARTIAL, "TRA", -1, 0},
        {LVFI_STRING | LVFI_PARTIAL, "TRA", 0, 1},
        {LVFI_STRING | LVFI_PARTIAL, "traioc", -1, 1},
        {LVFI_STRING, "TRA", -1, -1},
        {LVFI_STRING, "TRA=h'ff", -1, 2},
        {LVFI_STRING | LVFI_PARTIAL, "TRB", -1, -1},
    };
    for (const Search& search : searches) {
        const LVFINDINFO find{search.flags, search.text};
        EXPECT_EQ(list.FindItem(&find, search.start), search.found) << search.text;
    }

    EXPECT_TRUE(list.DeleteItem(0));
    // Deleting row 0 moves the later rows up by one.
    EXPECT_EQ(list.GetItemText(0, 0), "TRAIOC=NULL");
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
    // Reading a row past the end gives empty text rather than failing.
    EXPECT_EQ(list.GetItemText(0, 0), "");
}

TEST_F(ListCtrlTest, AClickGoesToTheControlThenSelectsAndNotifies)
{
    ASSERT_TRUE(TestDriver::ClickRow(m_dialog, 1054, 2));
    EXPECT_EQ(m_dialog.m_list.m_clickedText, "tra=H'FF");
    // Row -1 clicks below the rows. The selection stays on row 2, so both NM_CLICK events report
    // 2.
    ASSERT_TRUE(TestDriver::ClickRow(m_dialog, 1054, -1));
    EXPECT_EQ(m_dialog.m_list.m_clickedText, "");
    // Moving the focus to OK is what produces the NM_KILLFOCUS event.
    ASSERT_TRUE(TestDriver::SetFocus(m_dialog, IDOK));

    EXPECT_EQ(m_dialog.m_events,
              (std::vector<std::string>{"NM_CLICK 1054 selected 2", "NM_CLICK 1054 selected 2",
                                        "NM_KILLFOCUS"}));
    EXPECT_EQ(TestDriver::ReadControl(m_dialog, 1054).selection, 2);
}

TEST_F(ListCtrlTest, TheOwnerColoursRowsAndTheSelectionFromCodeNotifiesNothing)
{
    CListCtrl& list = m_dialog.m_list;
    COLORREF text = 0;
    COLORREF background = 0;
    EXPECT_TRUE(list.GetRowColors(1, text, background));
    EXPECT_EQ(background, RGB(255, 0, 0));
    EXPECT_FALSE(list.GetRowColors(0, text, background));

    // Selecting and scrolling from code must leave m_events empty; only the user's actions notify.
    EXPECT_TRUE(list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED));
    EXPECT_TRUE(list.EnsureVisible(2, FALSE));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_EQ(list.GetNextItem(1, LVNI_SELECTED), -1);
    EXPECT_EQ(m_dialog.m_events, std::vector<std::string>());

    // The painted row carries the owner's colours.
    const QImage image = m_dialog.m_list.GetSafeHwnd()->grab().toImage();
    // Looks for any pure red pixel, the background GetRowColors gives row 1.
    bool red = false;
    for (int y = 0; y < image.height() && !red; ++y) {
        for (int x = 0; x < image.width() && !red; ++x)
            red = image.pixelColor(x, y) == QColor(255, 0, 0);
    }
    EXPECT_TRUE(red);
}

TEST_F(ListCtrlTest, TheHeaderIsAsTallAsQtsOwnAndKeepsTheHeadingsAndWidths)
{
    // The cast assumes the control's widget is a QTableWidget. A plain QTableWidget with the same
    // headings gives the header height to match.
    auto* table = static_cast<QTableWidget*>(m_dialog.m_list.GetSafeHwnd());
    QTableWidget plain;
    plain.setColumnCount(2);
    plain.setHorizontalHeaderLabels({"Parameter", "Comment"});

    EXPECT_EQ(table->horizontalHeader()->sizeHint().height(),
              plain.horizontalHeader()->sizeHint().height());
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Parameter");
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Comment");
    EXPECT_EQ(m_dialog.m_list.GetColumnWidth(0), 150);
    EXPECT_EQ(m_dialog.m_list.GetColumnWidth(1), 200);
}

} // namespace
