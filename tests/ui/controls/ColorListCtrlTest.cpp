/*
 * Tests CColorListCtrl, a list view that colours each row from its statement and the current text.
 * ChooseRowColors is first tested alone on pairs of strings. The fixture then writes colour lines
 * into the current series record of the test app and checks the eight colours a newly built
 * control reads from them. ColorListPageTest puts the control into a small dialog with five rows
 * and checks each row's background through GetRowColors, a screenshot, mouse clicks and a focus
 * change. The lines must be in place before a control is constructed, since a built control keeps
 * the scheme it read.
 */
#include "ui/controls/ColorListCtrl.h"

#include "driver/TestDriver.h"
#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "support/TestProgramFolder.h"

#include <QApplication>
#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>

namespace {

// Returns the active palette's highlight as a COLORREF. The default scheme uses it for the focused
// valid background, so the expectation follows the desktop in use.
COLORREF SystemHighlight()
{
    const QColor color = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    return RGB(std::uint8_t(color.red()), std::uint8_t(color.green()), std::uint8_t(color.blue()));
}

// The eight colours in the order of the colour keys.
using Scheme = std::array<COLORREF, 8>;

// Order is foreground at indices 0 to 3, then background at 4 to 7. Each group of four runs
// not-focus valid, not-focus invalid, focus valid, focus invalid; the with() helper below indexes
// this order.
Scheme SchemeOf(const CColorListCtrl& list)
{
    return {list.m_clrForegroundNotFocusValid, list.m_clrForegroundNotFocusInvalid,
            list.m_clrForegroundFocusValid,    list.m_clrForegroundFocusInvalid,
            list.m_clrBackgroundNotFocusValid, list.m_clrBackgroundNotFocusInvalid,
            list.m_clrBackgroundFocusValid,    list.m_clrBackgroundFocusInvalid};
}

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);

// The colours with no colour lines. When not focused, text is black for valid rows and red for
// invalid ones, on white. When focused, text is white, on the highlight for valid rows and on red
// for invalid ones.
Scheme DefaultScheme()
{
    return {kBlack, kRed, kWhite, kWhite, kWhite, kWhite, SystemHighlight(), kRed};
}

TEST(ChooseRowColorsTest, MarkersAndTheCurrentTextChooseThePair)
{
    struct Case {
        std::string statement;
        std::string current;
        RowColors expected;
    };
    // The current text must match the whole statement, ignoring case, so "TRAMR=0x0" is no match.
    // The markers NULL, INVALID_MIN and INVALID_MAX count only in capitals, anywhere in the
    // statement, as in NULLCR.
    const std::vector<Case> cases = {
        {"TRAMR=0x00", "", RowColors::NotFocusValid},
        {"TRAMR=0x00", "tramr=0X00", RowColors::FocusValid},
        {"TRAMR=0x00", "TRAMR=0x0", RowColors::NotFocusValid},
        {"TRAIOC=NULL", "", RowColors::NotFocusInvalid},
        {"TRAIOC=NULL", "traioc=null", RowColors::FocusInvalid},
        {"tra=INVALID_MIN", "TRA=INVALID_MIN", RowColors::FocusInvalid},
        {"tra=INVALID_MAX", "TRAMR=0x00", RowColors::NotFocusInvalid},
        {"NULLCR=0x01", "", RowColors::NotFocusInvalid},   // a marker counts anywhere
        {"tra=invalid_max", "", RowColors::NotFocusValid}, // markers only in capitals
        {"tra=Null", "", RowColors::NotFocusValid},
        {"", "", RowColors::NotFocusValid}, // the empty text highlights no row
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseRowColors(c.statement, c.current), c.expected)
            << c.statement << " / " << c.current;
}

class ColorListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override { m_folder.MakeApp(); }

    // Writes into szColor from index 1 upward. Entries past lines.size() keep their old text,
    // which is why each case first blanks nine entries.
    void SetColorLines(const std::vector<std::string>& lines)
    {
        SeriesRecord& record = theApp().m_Series[size_t(theApp().m_nSeries)];
        for (size_t i = 0; i < lines.size(); ++i)
            record.szColor[i + 1] = lines[i];
    }

    TestProgramFolder m_folder;
};

TEST_F(ColorListCtrlTest, ReadsTheCurrentGroupsColourLinesOnceAtConstruction)
{
    struct Case {
        std::string name;
        std::vector<std::string> lines;
        Scheme expected;
    };
    // Builds the default scheme with only the given indices changed. For example, {{5, yellow}}
    // sets just the not-focus invalid background.
    auto with = [](std::initializer_list<std::pair<size_t, COLORREF>> changes) {
        Scheme scheme = DefaultScheme();
        for (const auto& [index, color] : changes)
            scheme[index] = color;
        return scheme;
    };
    // Key names must match exactly, including InValid for the background invalid keys, so the
    // first three lines of "keys with case" are ignored. Only the low byte of each number is kept:
    // 300 gives 44, 256 gives 0 and -1 gives 255. Missing numbers read as 0. "Default" and unknown
    // keys change nothing, and a later line for the same key wins.
    const std::vector<Case> cases = {
        {"no colour lines", {}, DefaultScheme()},
        {"all eight keys",
         {"Foreground_NotFocus_Valid=1,2,3", "Foreground_NotFocus_Invalid=4,5,6",
          "Foreground_Focus_Valid=7,8,9", "Foreground_Focus_Invalid=10,11,12",
          "Background_NotFocus_Valid=13,14,15", "Background_NotFocus_InValid=16,17,18",
          "Background_Focus_Valid=19,20,21", "Background_Focus_InValid=22,23,24"},
         {RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9), RGB(10, 11, 12), RGB(13, 14, 15),
          RGB(16, 17, 18), RGB(19, 20, 21), RGB(22, 23, 24)}},
        {"keys with case",
         {"Background_NotFocus_Invalid=1,1,1", "Foreground_Focus_InValid=2,2,2",
          "background_focus_valid=3,3,3", "Background_NotFocus_InValid=255,255,0"},
         with({{5, RGB(255, 255, 0)}})},
        {"low byte of each number",
         {"Foreground_NotFocus_Valid=300,256,-1"},
         with({{0, RGB(44, 0, 255)}})},
        {"missing numbers",
         {"Background_Focus_InValid=7", "Foreground_Focus_Valid"},
         with({{7, RGB(7, 0, 0)}, {2, kBlack}})},
        {"Default and unknown keys skipped",
         {"Default=1,2,3", "Default", "Colour_Of_Nothing=9,9,9"},
         DefaultScheme()},
        {"later lines override earlier ones",
         {"Background_Focus_Valid=1,1,1", "", "Background_Focus_Valid=0,120,215"},
         with({{6, RGB(0, 120, 215)}})},
    };
    for (const Case& c : cases) {
        // Blanks entries 1 to 9 so lines from the previous case cannot leak into this one.
        SetColorLines({"", "", "", "", "", "", "", "", ""});
        SetColorLines(c.lines);
        // Constructed only after the lines are written, because construction is where the colours
        // are read.
        const CColorListCtrl list;
        EXPECT_EQ(SchemeOf(list), c.expected) << c.name;
        EXPECT_EQ(list.m_strCurrentText, "");
        EXPECT_EQ(list.m_nCurrentItem, 0);
    }

    // Another group chosen later leaves a constructed list as it was.
    SetColorLines({"Background_Focus_Valid=1,1,1", "", ""});
    // A CColorListCtrl2 built while series lines give RGB(1,1,1) keeps that value after m_nSeries
    // switches to a series holding another one.
    const CColorListCtrl2 list;
    theApp().m_Series[2].szColor[1] = "Background_Focus_Valid=2,2,2";
    theApp().m_nSeries = 2;
    EXPECT_EQ(list.m_clrBackgroundFocusValid, RGB(1, 1, 1));
}

// Holds only list view 1054 and an OK button. OK gives the focus test a control to move the focus
// to.
const DialogTemplate kListPage = {
    102,
    "Parameters",
    260,
    120,
    DialogStyle::Caption,
    0,
    {
        {1054, ControlKind::ListView, kTabStop, "", 4, 4, 252, 90},
        {IDOK, ControlKind::PushButton, kTabStop, "OK", 4, 100, 50, 14},
    }};

class CListPage : public CDialog {
public:
    CListPage() : CDialog(kListPage) {}
    CColorListCtrl2 m_paramList;

private:
    // Binds control 1054 to m_paramList during data exchange, so the list the dialog draws is the
    // control under test.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 1054, m_paramList); }
};

// kGreen is the not-focus valid background, kYellow not-focus invalid, kBlue focus valid and
// kDarkRed focus invalid, matching the lines written in SetUp.
const COLORREF kGreen = RGB(220, 255, 220);
const COLORREF kYellow = RGB(255, 255, 160);
const COLORREF kBlue = RGB(0, 0, 200);
const COLORREF kDarkRed = RGB(160, 0, 0);

// A page with the parameter list filled as the pages fill it, in a scheme whose four
// backgrounds differ from each other and from white.
class ColorListPageTest : public ColorListCtrlTest {
protected:
    void SetUp() override
    {
        ColorListCtrlTest::SetUp();
        // The focused valid foreground is set to yellow so the current row's text colour can be
        // told apart from the defaults.
        SetColorLines({"Background_NotFocus_Valid=220,255,220",
                       "Background_NotFocus_InValid=255,255,160", "Background_Focus_Valid=0,0,200",
                       "Background_Focus_InValid=160,0,0", "Foreground_Focus_Valid=255,255,0"});
        m_page = std::make_unique<CListPage>();
        ASSERT_TRUE(m_page->Create());
        m_page->ShowWindow(SW_SHOW);
        CColorListCtrl& list = m_page->m_paramList;
        list.InsertColumn(0, "Parameter", LVCFMT_LEFT, 190);
        list.InsertColumn(1, "Comment", LVCFMT_LEFT, 140);
        for (const auto& [statement, comment] : m_rows) {
            const int row = list.InsertItem(list.GetItemCount(), statement);
            list.SetItemText(row, 1, comment);
        }
        // Runs pending events so the dialog is laid out and painted before any test reads from it.
        TestDriver::ProcessEvents();
    }

    // Returns one background per row, in row order. A false return from GetRowColors fails the
    // test but still pushes 0, so the vector keeps one entry per row.
    std::vector<COLORREF> BackgroundsOfRows()
    {
        std::vector<COLORREF> backgrounds;
        for (int row = 0; row < int(m_rows.size()); ++row) {
            COLORREF text = 0;
            COLORREF background = 0;
            EXPECT_TRUE(m_page->m_paramList.GetRowColors(row, text, background));
            backgrounds.push_back(background);
        }
        return backgrounds;
    }

    // Rows 0 and 2 differ only in case, so one current text makes both current. Rows 1 and 4 carry
    // invalid markers.
    const std::vector<std::pair<std::string, std::string>> m_rows = {
        {"TRAMR=0x00", "mode"},   {"TRAIOC=INVALID_MAX", "limit"}, {"tramr=0x00", "again"},
        {"TRBMR=0x01", "mode B"}, {"TRA=NULL", "count"},
    };
    std::unique_ptr<CListPage> m_page;
};

// The colours of the screenshot down the column x, runs of one colour merged, only
// the given colours kept.
std::vector<COLORREF> ColourRunsDown(const QImage& image, int x, int top, int bottom,
                                     const std::vector<COLORREF>& kept)
{
    std::vector<COLORREF> runs;
    for (int y = top; y < bottom; ++y) {
        const QRgb pixel = image.pixel(x, y);
        const COLORREF color =
            RGB(std::uint8_t(qRed(pixel)), std::uint8_t(qGreen(pixel)), std::uint8_t(qBlue(pixel)));
        // Pixels of other colours, such as text and grid lines, are skipped without ending a run.
        // A row's colour therefore appears once even where text crosses the column.
        if (std::find(kept.begin(), kept.end(), color) == kept.end())
            continue;
        if (runs.empty() || runs.back() != color)
            runs.push_back(color);
    }
    return runs;
}

TEST_F(ColorListPageTest, DrawsEachWholeRowInThePairOfItsStatement)
{
    CColorListCtrl& list = m_page->m_paramList;
    list.SetCurrentText("TRAMR=0x00");
    // TRAMR=0x00 makes rows 0 and 2 focused valid (blue). Rows 1 and 4 are invalid and not focused
    // (yellow), and row 3 is valid and not focused (green).
    EXPECT_EQ(BackgroundsOfRows(), (std::vector<COLORREF>{kBlue, kYellow, kBlue, kGreen, kYellow}));
    COLORREF text = 0;
    COLORREF background = 0;
    list.GetRowColors(2, text, background);
    EXPECT_EQ(text, RGB(255, 255, 0));
    // m_nCurrentItem is the row whose colours were asked for last, which is row 2 from the call
    // just above.
    EXPECT_EQ(list.m_nCurrentItem, 2);

    // With an invalid current text, only its matching row turns dark red, and rows 0 and 2 go back
    // to green.
    list.SetCurrentText("TRAIOC=INVALID_MAX");
    EXPECT_EQ(BackgroundsOfRows(),
              (std::vector<COLORREF>{kGreen, kDarkRed, kGreen, kGreen, kYellow}));
}

TEST_F(ColorListPageTest, BothCellsOfARowShowItsColoursOnWhite)
{
    // A desktop whose lists are grey: the parameter list stays white beyond its rows.
    struct GreyLists {
        // Greys the list Base colour for the length of the test. The destructor restores the
        // desktop palette even when an assertion returns early.
        GreyLists()
        {
            QPalette grey = m_desktop;
            grey.setColor(QPalette::Base, QColor(128, 128, 128));
            QApplication::setPalette(grey);
        }
        ~GreyLists() { QApplication::setPalette(m_desktop); }
        const QPalette m_desktop = QApplication::palette();
    } greyLists;
    // Lower-case text still makes rows 0 and 2 current, because matching ignores case.
    m_page->m_paramList.SetCurrentText("tramr=0x00");
    m_page->m_paramList.Invalidate(TRUE);
    TestDriver::ProcessEvents();

    const std::string folder = std::string(VARNETTO_BINARY_DIR) + "/screenshots/ui/controls";
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/ColorList.png";
    ASSERT_TRUE(TestDriver::SaveScreenshot(*m_page, path));
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(path)));

    // Just inside the right end of each column, clear of the texts.
    const CRect rect = TestDriver::ReadControl(*m_page, 1054).rect;
    const std::vector<COLORREF> kept = {kBlue, kYellow, kGreen, kWhite};
    // The five rows in order, then white below the last row rather than the grey Base colour.
    const std::vector<COLORREF> expected = {kBlue, kYellow, kBlue, kGreen, kYellow, kWhite};
    // Each x lies 4 pixels left of a column's right end, using the widths 190 and 140 inserted in
    // SetUp.
    for (int x : {rect.left + 190 - 4, rect.left + 190 + 140 - 4}) {
        std::vector<COLORREF> runs = ColourRunsDown(image, x, rect.top, rect.bottom - 4, kept);
        // The header may hold white: the rows begin with the first highlighted one.
        runs.erase(runs.begin(), std::find(runs.begin(), runs.end(), kBlue));
        EXPECT_EQ(runs, expected) << "x " << x;
    }
}

TEST_F(ColorListPageTest, AClickMakesTheRowUnderTheMouseCurrent)
{
    CColorListCtrl& list = m_page->m_paramList;
    // Clicking row 3 selects it and makes its statement current, so only that row turns blue.
    ASSERT_TRUE(TestDriver::ClickRow(*m_page, 1054, 3));
    EXPECT_EQ(list.m_strCurrentText, "TRBMR=0x01");
    EXPECT_EQ(TestDriver::ReadControl(*m_page, 1054).selection, 3);
    EXPECT_EQ(BackgroundsOfRows(),
              (std::vector<COLORREF>{kGreen, kYellow, kGreen, kBlue, kYellow}));

    ASSERT_TRUE(TestDriver::ClickRow(*m_page, 1054, 2));
    EXPECT_EQ(list.m_strCurrentText, "tramr=0x00");
    EXPECT_EQ(BackgroundsOfRows(), (std::vector<COLORREF>{kBlue, kYellow, kBlue, kGreen, kYellow}));

    // Below the last row: no row is current until the next SetCurrentText.
    ASSERT_TRUE(TestDriver::ClickRow(*m_page, 1054, -1));
    EXPECT_EQ(list.m_strCurrentText, "");
    EXPECT_EQ(BackgroundsOfRows(),
              (std::vector<COLORREF>{kGreen, kYellow, kGreen, kGreen, kYellow}));
    // The selection stays on row 2 even though no row is current any more.
    EXPECT_EQ(TestDriver::ReadControl(*m_page, 1054).selection, 2);
}

TEST_F(ColorListPageTest, LosingTheFocusMakesTheRowDrawnLastCurrent)
{
    CColorListCtrl& list = m_page->m_paramList;
    ASSERT_TRUE(TestDriver::ClickRow(*m_page, 1054, 0));
    EXPECT_EQ(list.m_strCurrentText, "TRAMR=0x00");
    list.Invalidate(TRUE);
    TestDriver::ProcessEvents();
    // A whole repaint draws the rows top to bottom.
    ASSERT_EQ(list.m_nCurrentItem, 4);

    // Moving the focus to OK takes the text of row 4, the row drawn last. Row 4 is invalid, so it
    // becomes dark red.
    ASSERT_TRUE(TestDriver::SetFocus(*m_page, IDOK));
    EXPECT_EQ(list.m_strCurrentText, "TRA=NULL");
    EXPECT_EQ(BackgroundsOfRows(),
              (std::vector<COLORREF>{kGreen, kYellow, kGreen, kGreen, kDarkRed}));
}

} // namespace
