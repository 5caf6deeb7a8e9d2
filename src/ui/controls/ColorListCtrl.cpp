/*
 * Colours each row of a list by the statement in its first column. The constructor reads the
 * colour lines of the application's current series into eight colour members through a table of
 * member pointers, with later lines overriding earlier ones. GetRowColors then asks
 * ChooseRowColors for one of four text and background pairs. A statement holding an invalid marker
 * takes an invalid pair, and the row matching the current text takes a focus pair. Clicks and
 * focus loss reset the current text and repaint, so the highlight follows the user.
 */
#include "ui/controls/ColorListCtrl.h"

#include "app/Helpers.h"
#include "app/VarnettoApp.h"
#include "platform/Text.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPalette>

#include <array>

namespace {

// The search is case-sensitive and matches anywhere in the statement, so "x IS NULL" counts as
// invalid but "x is null" does not.
constexpr std::array<std::string_view, 3> kInvalidMarkers = {"NULL", "INVALID_MIN", "INVALID_MAX"};

// The keys of the colour lines are compared with case: the invalid backgrounds are
// spelled "InValid", the invalid foregrounds "Invalid".
struct ColorKey {
    std::string_view key;
    COLORREF CColorListCtrl::*member;
};

// Every entry whose key equals a line's key takes that line's colour; a key matching no entry
// changes nothing.
constexpr ColorKey kColorKeys[] = {
    {"Foreground_NotFocus_Valid", &CColorListCtrl::m_clrForegroundNotFocusValid},
    {"Foreground_NotFocus_Invalid", &CColorListCtrl::m_clrForegroundNotFocusInvalid},
    {"Foreground_Focus_Valid", &CColorListCtrl::m_clrForegroundFocusValid},
    {"Foreground_Focus_Invalid", &CColorListCtrl::m_clrForegroundFocusInvalid},
    {"Background_NotFocus_Valid", &CColorListCtrl::m_clrBackgroundNotFocusValid},
    {"Background_NotFocus_InValid", &CColorListCtrl::m_clrBackgroundNotFocusInvalid},
    {"Background_Focus_Valid", &CColorListCtrl::m_clrBackgroundFocusValid},
    {"Background_Focus_InValid", &CColorListCtrl::m_clrBackgroundFocusInvalid},
};

struct ColorPair {
    COLORREF CColorListCtrl::*text;
    COLORREF CColorListCtrl::*background;
};

// Indexed by RowColors.
constexpr ColorPair kColorPairs[] = {
    {&CColorListCtrl::m_clrForegroundNotFocusValid, &CColorListCtrl::m_clrBackgroundNotFocusValid},
    {&CColorListCtrl::m_clrForegroundFocusValid, &CColorListCtrl::m_clrBackgroundFocusValid},
    {&CColorListCtrl::m_clrForegroundNotFocusInvalid,
     &CColorListCtrl::m_clrBackgroundNotFocusInvalid},
    {&CColorListCtrl::m_clrForegroundFocusInvalid, &CColorListCtrl::m_clrBackgroundFocusInvalid},
};

COLORREF ToColorRef(const QColor& color)
{
    return RGB(std::uint8_t(color.red()), std::uint8_t(color.green()), std::uint8_t(color.blue()));
}

// "red,green,blue" as decimal numbers of which only the low byte counts; a missing
// number reads as 0.
COLORREF ParseColor(std::string_view numbers)
{
    // Unfilled parts stay 0. For example, "300,128" gives 300 & 0xFF = 44 and 128, then 0 for
    // blue.
    std::array<std::uint8_t, 3> parts{};
    for (std::uint8_t& part : parts) {
        const size_t comma = numbers.find(',');
        part = std::uint8_t(StrToUl32(std::string(numbers.substr(0, comma)).c_str(), 10) & 0xFF);
        // With no comma left, the last number has been read and the remaining parts keep 0.
        if (comma == std::string_view::npos)
            break;
        numbers.remove_prefix(comma + 1);
    }
    return RGB(parts[0], parts[1], parts[2]);
}

} // namespace

bool HasInvalidMarker(std::string_view statement)
{
    for (std::string_view marker : kInvalidMarkers) {
        if (statement.find(marker) != std::string_view::npos)
            return true;
    }
    return false;
}

RowColors ChooseRowColors(std::string_view statement, std::string_view currentText)
{
    // An empty current text highlights no row, not even one whose statement is empty.
    const bool highlighted = !currentText.empty() && EqualsNoCase(statement, currentText);
    if (HasInvalidMarker(statement))
        return highlighted ? RowColors::FocusInvalid : RowColors::NotFocusInvalid;
    return highlighted ? RowColors::FocusValid : RowColors::NotFocusValid;
}

CColorListCtrl::CColorListCtrl()
    : m_clrBackgroundFocusValid(
          ToColorRef(QApplication::palette().color(QPalette::Active, QPalette::Highlight)))
{
    ReadColorScheme();
}

void CColorListCtrl::ReadColorScheme()
{
    const CVarnettoApp& app = theApp();
    // With no valid series index, the members keep the values they had before the call.
    if (app.m_nSeries < 0 || size_t(app.m_nSeries) >= app.m_Series.size())
        return;
    // Later lines override earlier ones.
    for (const std::string& line : app.m_Series[size_t(app.m_nSeries)].szColor) {
        if (line.empty())
            continue;
        const std::string key = GetKeyPart(line);
        if (key == "Default")
            continue;
        // A line without '=' parses an empty view, which sets the colour from no numbers.
        const size_t equals = line.find('=');
        const COLORREF color =
            ParseColor(equals == std::string::npos ? std::string_view()
                                                   : std::string_view(line).substr(equals + 1));
        for (const ColorKey& entry : kColorKeys) {
            if (entry.key == key)
                this->*entry.member = color;
        }
    }
}

void CColorListCtrl::SetCurrentText(std::string text)
{
    m_strCurrentText = std::move(text);
}

BOOL CColorListCtrl::GetRowColors(int nItem, COLORREF& textColor, COLORREF& backgroundColor)
{
    // OnKillFocus later reads this row's text, so the remembered row is the last one whose colours
    // were asked for.
    m_nCurrentItem = nItem;
    // Both cells take the pair of the row's statement.
    const ColorPair& pair =
        kColorPairs[size_t(ChooseRowColors(GetItemText(nItem, 0), m_strCurrentText))];
    textColor = this->*pair.text;
    backgroundColor = this->*pair.background;
    // This is called for every row, but after the first it returns at once because the base colour
    // is already white.
    KeepBackgroundWhite();
    return TRUE;
}

void CColorListCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    const int row = HitTest(point);
    // A click beside the rows clears the current text, so no row stays highlighted.
    m_strCurrentText = row >= 0 ? GetItemText(row, 0) : std::string();
    Invalidate(TRUE);
    CListCtrl::OnLButtonDown(nFlags, point);
}

void CColorListCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CListCtrl::OnKillFocus(pNewWnd);
    // After focus loss the highlight settles on the last row drawn, not necessarily the row
    // clicked.
    m_strCurrentText = GetItemText(m_nCurrentItem, 0);
    Invalidate(TRUE);
}

// The area beyond the rows stays white whatever the desktop's colours. The list gets
// its window only when its owner binds it, so this is done at the first row drawn.
void CColorListCtrl::KeepBackgroundWhite()
{
    auto* area = qobject_cast<QAbstractScrollArea*>(GetSafeHwnd());
    QWidget* viewport = area ? area->viewport() : nullptr;
    if (!viewport || viewport->palette().color(QPalette::Base) == Qt::white)
        return;
    QPalette palette = viewport->palette();
    palette.setColor(QPalette::Base, Qt::white);
    viewport->setPalette(palette);
}
