#include "pages/serial/CanPage.h"

#include "app/Helpers.h"
#include "pages/serial/SerialDeclarations.h"
#include "platform/DataExchange.h"

namespace {

// A list's row: its items from column 1 (lists 4 to 7 keep a unit text there and start at
// 2), item c's register text in column c + n and comment in c + 2n, n its item count.
struct ListColumns {
    int items;
    int enableColumn;
};
constexpr ListColumns kLists[] = {{},      {5, 16}, {16, 49}, {4, 13},
                                  {8, 26}, {7, 23}, {7, 23},  {4, 14}};
// The mask of list 6's or list 7's candidates stands 22 columns after the item of list 5
// or 6.
constexpr int kCandidateMaskOffset = 22;
// The caption frames of the lists.
constexpr int kListFrames[] = {0, kCombobox1Frame, 1183, 1209, 1320, 1322, 1158, 1450};
// The statics beside lists 4 to 7 show the second text of their lines.
constexpr int kUnitStatics[] = {0, 0, 0, 0, 1446, 1447, 1448, 1449};
// A mask names at most this many candidates.
constexpr std::size_t kCandidateMaskLength = 20;

constexpr PageControl Group(int n, PageHandler handler = nullptr)
{
    const int x = 4 + 104 * ((n - 1) % 3);
    const int y = 2 + 38 * ((n - 1) / 3);
    PageControl group = TwoWayGroup(n, {x, y, 100, 34}, {x + 6, y + 11, 88, 9}, 11);
    group.maskColumn = n == 1 ? 8 : -1;
    // Both radios of group 6 take one mask position (OnRadiobox1Clicked repeats it).
    group.maskAt[kEnableMask] = n == 1 ? -1 : 2 * (n - 2);
    group.apply = n == 1 ? RadioApply::Checked : RadioApply::WhileEnabled;
    group.handler = handler;
    return group;
}

constexpr PageControl List(int n, PageHandler handler)
{
    const int x = 4 + 104 * ((n - 1) % 3);
    const int y = 78 + 32 * ((n - 1) / 3);
    PageControl list =
        Combobox(n, {x + 6, y + 12, n >= 4 ? 60 : 88, 80}, kListFrames[n], {x, y, 100, 30});
    list.registerColumn = kLists[n].items;
    list.commentColumn = 2 * kLists[n].items;
    list.enableColumn = kLists[n].enableColumn;
    list.tooltip = 5 + n;
    list.activeEntry = 5 + n;
    list.maskAt[kEnableMask] = 9 + n;
    if (kUnitStatics[n] != 0) {
        list.extraIds = {kUnitStatics[n]};
        list.extraRects = {PageRect{x + 70, y + 14, 26, 8}};
    }
    list.saved = Saved::ByState;
    list.saveRank = 1;
    list.handler = handler;
    return list;
}

} // namespace

const PageControl CCanPage::kControls[] = {
    Group(1, PageHandlerOf(&CCanPage::OnRadiobox1Clicked)),
    Group(2),
    Group(3),
    Group(4),
    Group(5),
    Group(6),
    List(1, PageHandlerOf(&CCanPage::OnCombobox1SelChange)),
    List(2, PageHandlerOf(&CCanPage::OnCombobox2SelChange)),
    List(3, PageHandlerOf(&CCanPage::OnCombobox3SelChange)),
    List(4, PageHandlerOf(&CCanPage::OnCombobox4SelChange)),
    List(5, PageHandlerOf(&CCanPage::OnCombobox5SelChange)),
    List(6, PageHandlerOf(&CCanPage::OnCombobox6SelChange)),
    List(7, PageHandlerOf(&CCanPage::OnCombobox7SelChange)),
};

CCanPage::CCanPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

void CCanPage::ClearPageData()
{
    CPeripheralPage::ClearPageData();
    m_strComboItems.clear();
}

void CCanPage::DoDataExchange(CDataExchange* pDX)
{
    CPeripheralPage::DoDataExchange(pDX);
    for (int n = 4; n <= 7; ++n)
        DDX_Text(pDX, kUnitStatics[n], m_strComboboxText[n]);
}

void CCanPage::OnRadiobox1Clicked()
{
    const int option = CheckedOptionOf(kControls[0]);
    if (option < 0)
        return;
    FollowPanel(option == 1 ? 1 : 0);
    m_useFunctionTexts = option;
    const int row = FindControlRow(kControls[0]);
    std::string mask = row < 0 ? std::string() : m_dbTable.Get(row, 8 + option);
    // Position 8 governs both radios of group 6.
    if (mask.size() > 8)
        mask.insert(9, 1, mask[8]);
    ApplyEnableMask(mask);
    ApplyRegisterSetting(option, 1);
}

void CCanPage::OnComboboxSelChange(int n)
{
    const PageControl& list = *FindControl(PageControlKind::List, n);
    const int c = ItemColumnOf(list);
    if (c <= 0)
        return;
    const int row = FindControlRow(list);
    const std::string text = m_dbTable.Get(row, c + list.registerColumn);
    StoreStatement(text, m_dbTable.Get(row, c + list.commentColumn));
    if (n == 5 || n == 6)
        FillComboboxFromMask(n + 1, m_dbTable.Get(row, c + kCandidateMaskOffset));
    RefreshParameterList(GetKeyPart(text));
}

void CCanPage::FillComboboxFromMask(int n, const std::string& mask)
{
    const PageControl& list = *FindControl(PageControlKind::List, n);
    FillListByMask(list, mask, kCandidateMaskLength);
    RunHandler(list);
}
