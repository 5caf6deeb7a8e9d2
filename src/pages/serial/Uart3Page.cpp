#include "pages/serial/Uart3Page.h"

#include "app/Helpers.h"
#include "pages/frame/PageDeclaration.h"
#include "pages/serial/SerialDeclarations.h"
#include "pages/serial/SerialValues.h"
#include "platform/ComboBox.h"

#include <algorithm>
#include <array>

namespace {

using enum PageControlKind;

constexpr int kModeList = 1080;
constexpr int kTimeBox = 1223;
constexpr int kRateBox = 1302;
constexpr int kBufferBox = 1305;
constexpr int kRateFrame = 1285;

// Cells of the mode row after the selected mode's own cell k.
constexpr int kModeRegister = 9;
constexpr int kModeComment = 18;
constexpr int kModeEnableMask = 28;
constexpr int kModeShowMask = 37;
constexpr int kGroup1Masks = 46;  // option o's mask 9 * o further
constexpr int kGroup4Masks = 64;  // likewise
constexpr int kGroup4Texts = 100; // option o's text over the register's lines, 9 * o further
constexpr int kModeCells = 9;
// The mode that offers the "I2C" panel lines.
constexpr int kI2cMode = 5;
// Cells of group rows: the options' masks.
constexpr int kOptionMasks = 8;
// Lists 4 and 5 find their rows and items this far only.
constexpr int kShortListCells = 64;

// Group N's place: its group box, and the first radio's and the second's distance from
// its top. Groups that share a place lie on top of each other; the mode's show mask
// decides which one shows.
struct GroupPlace {
    PageRect frame;
    int firstDy = 11;
    int secondDy = 23;
};
constexpr GroupPlace kGroupPlaces[] = {
    {},
    {{84, 0, 65, 36}},
    {{84, 38, 65, 36}},
    {{84, 76, 65, 36}},
    {{84, 113, 65, 36}, 12, 24},
    {{151, 0, 76, 36}},
    {{151, 38, 76, 36}},
    {{151, 76, 76, 36}},
    {{152, 113, 76, 36}, 12, 24},
    {{230, 38, 71, 36}},
    {{230, 76, 72, 36}},
    {{151, 38, 76, 36}},
    {{151, 76, 76, 36}},
    {{152, 113, 76, 36}, 12, 24},
    {{230, 113, 72, 36}, 12, 24},
    {{84, 0, 65, 36}},
    {{151, 0, 76, 36}},
    {{151, 38, 76, 36}},
    {{151, 76, 76, 36}},
    {{152, 113, 76, 36}, 12, 24},
    {{230, 38, 71, 28}, 9, 18},
    {{230, 66, 71, 28}, 9, 18},
    // A unit shorter than 28, so its bottom line keeps off the caption of the frame below.
    {{230, 94, 71, 27}, 9, 18},
    {{230, 121, 71, 28}, 10, 19},
    {{151, 0, 76, 36}},
    {{151, 38, 76, 36}},
    {{151, 76, 76, 36}},
};
constexpr int kGroupCount = 26;

// The radios stand a little inside their column of groups.
constexpr int RadioX(int frameX)
{
    return frameX < 150 ? 89 : frameX < 229 ? 158 : 233;
}

// Group n: option k's register text in cell 3 + k, its comment in 5 + k, its start flags
// in 7; the same tooltip on both radios.
constexpr PageControl Group(int n, PageHandler handler = nullptr)
{
    const GroupPlace& place = kGroupPlaces[n];
    const int x = RadioX(place.frame.x);
    const PageRect first = {x, place.frame.y + place.firstDy,
                            place.frame.x + place.frame.cx - x - 3, place.frame.cy < 36 ? 8 : 9};
    PageControl group = TwoWayGroup(n, place.frame, first, place.secondDy - place.firstDy);
    group.tooltip = 5 + n;
    group.flagRank = 0;
    group.saveRank = 1;
    group.handler = handler;
    return group;
}

constexpr PageControl ListBox(int n, int frameId, PageRect frame, PageRect place,
                              PageHandler handler, int enableColumn)
{
    PageControl list = Combobox(n, place, frameId, frame);
    list.enableColumn = enableColumn;
    list.tooltip = n <= 3 ? n - 1 : 28 + n;
    list.activeEntry = 28 + n;
    // Lists 4 and 5 have no code rules.
    list.inRules = n <= 3;
    list.flagRank = 1;
    list.saved = Saved::ByState;
    list.saveRank = n <= 3 ? 0 : 3;
    list.handler = handler;
    return list;
}

// The time box and the rate box share "ComboEditbox_1": its caption on their frame, each
// its label above and its unit beside it; the time box sorts its presets.
constexpr PageControl RateLineBox(bool time)
{
    constexpr UartRateBoxPlace kTime = {
        {7, 50, 57, 77}, 1211, {7, 39, 72, 9}, 1213, {66, 52, 13, 9}};
    constexpr UartRateBoxPlace kRate = {
        {7, 74, 57, 72}, 1216, {6, 65, 70, 8}, 1218, {66, 76, 13, 8}};
    PageControl box = UartRateBox(time, {2, 30, 80, 62}, time ? kTime : kRate, time ? 3 : 4, 26,
                                  time ? ComputeUart3Time : ComputeUart3Rate);
    box.flagRank = 1;
    box.sorted = time;
    return box;
}

constexpr PageControl BufferBox()
{
    PageControl box = UartBufferBox({230, 0, 71, 36}, {232, 13, 55, 95}, 1493, {288, 15, 11, 9}, 5,
                                    27, ComputeUart3TransmitBuffer);
    box.flagRank = 1;
    return box;
}

// The windows of the mode's enable and show masks, by position: both radios of each
// group, then lists 2 and 3 and the three boxes.
constexpr int kModeMaskPositions = 2 * kGroupCount + 5;
constexpr std::array<int, kModeMaskPositions> ModeMaskIds()
{
    std::array<int, kModeMaskPositions> ids{};
    for (int n = 1; n <= kGroupCount; ++n) {
        ids[2 * n - 2] = kRadioboxIds[n].first;
        ids[2 * n - 1] = kRadioboxIds[n].second;
    }
    const int tail[] = {1086, 1208, kTimeBox, kRateBox, kBufferBox};
    for (int i = 0; i < 5; ++i)
        ids[2 * kGroupCount + i] = tail[i];
    return ids;
}
constexpr std::array<int, kModeMaskPositions> kModeMaskIds = ModeMaskIds();

// Any character but '0' enables. A '0' checks the first radio of groups 1 to 10 and
// unchecks that of groups 11 to 26, returns a group's second radio to its first and a
// list or box to its first item.
constexpr std::array<MaskDependent, kModeMaskPositions> ModeEnablePositions()
{
    std::array<MaskDependent, kModeMaskPositions> positions{};
    for (int i = 0; i < kModeMaskPositions; ++i) {
        const int group = i / 2 + 1;
        MaskZero zero = MaskZero::FirstItem;
        if (i < 2 * kGroupCount)
            zero = i % 2 == 1    ? MaskZero::ResetPair
                   : group <= 10 ? MaskZero::CheckOnly
                                 : MaskZero::UncheckOnly;
        positions[i] = {.id = kModeMaskIds[i], .zero = zero, .anyEnables = true};
    }
    return positions;
}
constexpr std::array<MaskDependent, kModeMaskPositions> kModeEnablePositions =
    ModeEnablePositions();
// The transmit-buffer box re-runs with the bit-rate boxes: a mode whose mask leaves it
// enabled lists its registers at once, as a reload of the set-up does.
constexpr int kModeEnableReruns[] = {1062, 1081,     1095,     1098,       1105, 1176, 1529,
                                     1281, 1372,     1376,     1379,       1382, 1384, 1387,
                                     1391, 1395,     1499,     1502,       1505, 1508, 1510,
                                     1514, kTimeBox, kRateBox, kBufferBox, 1086, 1208};
// A '0' at group 4's first radio also returns lists 4 and 5 to their first items and
// disables them; other characters there leave the lists to the pair mask.
constexpr int kGroup4FirstPosition = 6;
constexpr MaskDependent kListsUnderGroup4[] = {
    {.id = 1319, .zero = MaskZero::FirstItem, .alike = {1321}}};

// The option masks: '0' returns a radio pair to its first radio (or checks a first radio
// alone) and a list or box to its first item, then disables the window; '1' enables it.
constexpr MaskDependent kGroup1Positions[] = {{kTimeBox, MaskZero::FirstItem},
                                              {kRateBox, MaskZero::FirstItem}};
constexpr int kGroup1Reruns[] = {kTimeBox, kRateBox};
constexpr MaskDependent kGroup2Positions[] = {{1068, MaskZero::ResetPair},
                                              {1070, MaskZero::ResetPair}};
constexpr int kGroup2Reruns[] = {1068};
// Group 4's options: any character but '0' enables.
constexpr MaskDependent kGroup4Positions[] = {
    {.id = kBufferBox, .zero = MaskZero::FirstItem, .anyEnables = true},
    {.id = 1105, .zero = MaskZero::CheckOnly, .anyEnables = true},
    {.id = 1107, .zero = MaskZero::ResetPair, .anyEnables = true},
    {.id = 1176, .zero = MaskZero::CheckOnly, .anyEnables = true},
    {.id = 1177, .zero = MaskZero::ResetPair, .anyEnables = true}};
constexpr int kGroup4Reruns[] = {1105, 1176, kBufferBox};
constexpr MaskDependent kGroup8Positions[] = {{kBufferBox, MaskZero::FirstItem}};
constexpr int kGroup8Reruns[] = {kBufferBox};
constexpr MaskDependent kGroup12Positions[] = {{1348, MaskZero::ResetPair},
                                               {1370, MaskZero::ResetPair}};
constexpr int kGroup12Reruns[] = {1348};
constexpr MaskDependent kGroup15Positions[] = {
    {1384, MaskZero::ResetPair},    {1385, MaskZero::ResetPair}, {1391, MaskZero::ResetPair},
    {1393, MaskZero::ResetPair},    {1502, MaskZero::ResetPair}, {1503, MaskZero::ResetPair},
    {1505, MaskZero::ResetPair},    {1506, MaskZero::ResetPair}, {kTimeBox, MaskZero::FirstItem},
    {kRateBox, MaskZero::FirstItem}};
constexpr int kGroup15Reruns[] = {1384, 1391, 1502, 1505};
// Lists 4 and 5 by group 4's option on "v1.31" layouts; nothing re-runs for an empty mask.
constexpr MaskDependent kListPairPositions[] = {{1319, MaskZero::FirstItem},
                                                {1321, MaskZero::FirstItem}};
constexpr int kListPairReruns[] = {1319, 1321};
constexpr MaskOperation kListPairMask = {kListPairPositions, kListPairReruns, false};

// The positions a mask text reaches: a position past its end does not act, whatever its
// rule for other characters.
std::span<const MaskDependent> Reached(std::span<const MaskDependent> positions,
                                       const std::string& mask)
{
    return positions.first(std::min(positions.size(), mask.size()));
}

} // namespace

const PageControl CUart3Page::kControls[] = {
    ListBox(1, kCombobox1Frame, {2, 0, 80, 29}, {4, 11, 75, 114},
            PageHandlerOf(&CUart3Page::OnCombobox1SelChange), 28),
    RateLineBox(true),
    RateLineBox(false),
    ListBox(2, 1183, {2, 93, 80, 28}, {7, 103, 70, 63},
            PageHandlerOf(&CUart3Page::OnCombobox2SelChange), 13),
    ListBox(3, 1209, {2, 121, 80, 28}, {7, 132, 70, 61},
            PageHandlerOf(&CUart3Page::OnCombobox3SelChange), 25),
    Group(1, PageHandlerOf(&CUart3Page::OnRadiobox1Clicked)),
    Group(2, PageHandlerOf(&CUart3Page::OnRadiobox2Clicked)),
    Group(3),
    Group(4, PageHandlerOf(&CUart3Page::OnRadiobox4Clicked)),
    Group(5),
    Group(6),
    Group(7),
    Group(8, PageHandlerOf(&CUart3Page::OnRadiobox8Clicked)),
    Group(9),
    Group(10),
    Group(11),
    Group(12, PageHandlerOf(&CUart3Page::OnRadiobox12Clicked)),
    Group(13),
    Group(14),
    Group(15, PageHandlerOf(&CUart3Page::OnRadiobox15Clicked)),
    Group(16),
    Group(17),
    Group(18),
    Group(19),
    Group(20),
    Group(21),
    Group(22),
    Group(23),
    Group(24),
    Group(25),
    Group(26),
    BufferBox(),
    ListBox(4, 1320, {2, 151, 147, 28}, {7, 162, 96, 61},
            PageHandlerOf(&CUart3Page::OnCombobox4SelChange), -1),
    ListBox(5, 1322, {152, 151, 149, 28}, {157, 162, 96, 61},
            PageHandlerOf(&CUart3Page::OnCombobox5SelChange), -1),
};

CUart3Page::CUart3Page(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

BOOL CUart3Page::OnInitDialog()
{
    const BOOL result = CPeripheralPage::OnInitDialog();
    for (int n = 1; n <= 5; ++n)
        if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(kComboboxIds[n])))
            list->SetCurSel(0);
    m_useFunctionTexts = 0;
    return result;
}

void CUart3Page::ClearPageData()
{
    CPeripheralPage::ClearPageData();
    // A part whose first group is not of the "v1.31" layout must not keep the flag.
    m_bV131Layout = 0;
}

void CUart3Page::ClearPanelTexts()
{
    CPeripheralPage::ClearPanelTexts();
    m_extraSettingComboSio.fill(std::string());
}

CPeripheralPage::PanelTexts CUart3Page::CurrentPanelTexts() const
{
    if (Mode() == kI2cMode)
        return CPeripheralPage::CurrentPanelTexts();
    return {&m_extraSettingComboSio, &m_extraSettingCheck};
}

int CUart3Page::ModeCell() const
{
    return std::max(ItemColumnOf(kControls[0]), 1);
}

std::string CUart3Page::ModeCellText(int column) const
{
    const int row = FindControlRow(kControls[0]);
    return row < 0 ? std::string() : m_dbTable.Get(row, column);
}

std::string CUart3Page::GroupCell(int n, int column) const
{
    const PageControl* group = FindControl(RadioGroup, n);
    const int row = group ? FindControlRow(*group) : -1;
    return row < 0 ? std::string() : m_dbTable.Get(row, column);
}

void CUart3Page::FollowModePanel(int mode)
{
    if (!m_pParent || !IsPanelForPage())
        return;
    if (mode == 0) {
        m_pParent->FillPanelFor(*this, "");
        FollowPanel(0);
        return;
    }
    m_pParent->FillPanelFor(*this, mode == kI2cMode ? "I2C" : "SIO");
    FollowPanel(1);
}

void CUart3Page::OnCombobox1SelChange()
{
    if (!GetDlgItem(kModeList))
        return;
    // The mode's place in its row decides, not its place in the list: the builder may
    // have removed items before it.
    const int k = ModeCell();
    const int mode = k - 1;
    FollowModePanel(mode);
    const std::string text = ModeCellText(k + kModeRegister);
    const std::string name = GetKeyPart(text);
    if (FindSlot(name) < 0)
        return;
    m_useFunctionTexts = mode != 0 ? 1 : 0;
    StoreStatement(text, ModeCellText(k + kModeComment));
    ApplyModeEnableMask(ModeCellText(k + kModeEnableMask));
    ApplyModeShowMask(ModeCellText(k + kModeShowMask));

    const auto checkedAndEnabled = [this](int id) {
        return IsDlgButtonChecked(id) == BST_CHECKED && IsDlgItemEnabled(id);
    };
    const MaskOperation group1 = {kGroup1Positions, kGroup1Reruns, true};
    for (int option = 0; option < 2; ++option)
        if (checkedAndEnabled(option == 0 ? 1008 : 1009)) {
            ApplyRegisterSetting(option, 1);
            ApplyMask(group1, ModeCellText(k + kGroup1Masks + kModeCells * option));
            break;
        }
    const MaskOperation group4 = {kGroup4Positions, kGroup4Reruns, true};
    for (int option = 0; option < 2; ++option) {
        const int id = option == 0 ? 1076 : 1077;
        if (!checkedAndEnabled(id) || !IsShown(id))
            continue;
        ApplyRegisterSetting(option, 4);
        const std::string mask = ModeCellText(k + kGroup4Masks + kModeCells * option);
        ApplyMask({Reached(group4.positions, mask), group4.reruns, true}, mask);
        ApplyMask(kListPairMask, !m_bV131Layout ? "00" : option == 0 ? "10" : "01");
        break;
    }
    RefreshParameterList(name);
}

void CUart3Page::ApplyModeEnableMask(const std::string& mask)
{
    ApplyMask(Reached(kModeEnablePositions, mask), mask);
    ApplyMask({kListsUnderGroup4, {}, false}, CharAt(mask, kGroup4FirstPosition) == '0' ? "0" : "");
    RefreshLock lock(*this);
    for (int id : kModeEnableReruns)
        RunHandlerOf(id);
}

void CUart3Page::ApplyModeShowMask(const std::string& mask)
{
    ApplyShowHideMask(kModeMaskIds, mask);
    if (mask.empty())
        return;
    // The frame of the two rate boxes shows unless both are hidden.
    const auto hidden = [&mask](int id) {
        const auto* at = std::find(kModeMaskIds.begin(), kModeMaskIds.end(), id);
        return CharAt(mask, at - kModeMaskIds.begin()) == 'H';
    };
    if (CWnd* frame = GetDlgItem(kRateFrame))
        frame->ShowWindow(hidden(kTimeBox) && hidden(kRateBox) ? SW_HIDE : SW_SHOW);
}

void CUart3Page::OnRadiobox1Clicked()
{
    OnCombobox1SelChange();
    for (int option = 0; option < 2; ++option) {
        const int id = option == 0 ? 1008 : 1009;
        if (IsDlgButtonChecked(id) == BST_CHECKED && IsDlgItemEnabled(id)) {
            ApplyRegisterSetting(option, 1);
            return;
        }
    }
}

void CUart3Page::OptionMaskGroupClicked(int n, const MaskOperation& masks, bool setsFunctionTexts)
{
    const RadioboxIds& ids = kRadioboxIds[n];
    for (int option = 0; option < 2; ++option) {
        const int id = option == 0 ? ids.first : ids.second;
        // Without its own flag of the function texts, a group acts only through an enabled
        // radio.
        if (IsDlgButtonChecked(id) != BST_CHECKED || (!setsFunctionTexts && !IsDlgItemEnabled(id)))
            continue;
        if (setsFunctionTexts)
            m_useFunctionTexts = option;
        if (IsDlgItemEnabled(id))
            ApplyMask(masks, GroupCell(n, kOptionMasks + option));
        RefreshParameterList("");
        ApplyRegisterSetting(option, n);
        return;
    }
}

void CUart3Page::OnRadiobox2Clicked()
{
    // With one radio left enabled, that one is the group's choice.
    const bool first = IsDlgItemEnabled(1062);
    if (first != IsDlgItemEnabled(1064)) {
        CheckDlgButton(1062, first ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(1064, first ? BST_UNCHECKED : BST_CHECKED);
    }
    OptionMaskGroupClicked(2, {kGroup2Positions, kGroup2Reruns, true}, true);
}

void CUart3Page::OnRadiobox8Clicked()
{
    OptionMaskGroupClicked(8, {kGroup8Positions, kGroup8Reruns, true}, true);
}

void CUart3Page::OnRadiobox12Clicked()
{
    OptionMaskGroupClicked(12, {kGroup12Positions, kGroup12Reruns, true}, true);
}

void CUart3Page::OnRadiobox15Clicked()
{
    OptionMaskGroupClicked(15, {kGroup15Positions, kGroup15Reruns, true}, false);
}

void CUart3Page::OnRadiobox4Clicked()
{
    if (!IsDlgItemEnabled(1076) && !IsDlgItemEnabled(1077))
        return;
    const int k = ModeCell();
    for (int option = 0; option < 2; ++option) {
        if (IsDlgButtonChecked(option == 0 ? 1076 : 1077) != BST_CHECKED)
            continue;
        OnCombobox1SelChange();
        RadioboxClicked(10);
        ApplyRegisterSetting(option, 4);
        // The mode's text for the option rewrites the lines of its register.
        const std::string text = ModeCellText(k + kGroup4Texts + kModeCells * option);
        if (text.find('=') == std::string::npos)
            return;
        PatchRegisterLines(m_paramLines, text);
        RefreshParameterList(GetKeyPart(text));
        return;
    }
}

void CUart3Page::OnCombobox2SelChange()
{
    const auto choice = EnabledChoiceOf(kControls[3]);
    if (!choice)
        return;
    const auto [row, k] = *choice;
    // Each item writes two register texts with one comment; the second is the divisor
    // the rate boxes read.
    const std::string first = m_dbTable.Get(row, 2 * k + 3);
    const std::string comment = m_dbTable.Get(row, 12 + k);
    const int firstSlot = StoreStatement(first, comment);
    std::vector<std::string> seconds;
    for (int item = 1; item <= 4; ++item)
        seconds.push_back(m_dbTable.Get(row, 2 * item + 4));
    StoreSecondStatement(m_dbTable.Get(row, 2 * k + 4), comment, firstSlot, seconds);
    {
        RefreshLock lock(*this);
        RunHandlerOf(kTimeBox);
        RunHandlerOf(kRateBox);
    }
    RefreshParameterList(GetKeyPart(first));
}

void CUart3Page::OnCombobox3SelChange()
{
    const PageControl& list = kControls[4];
    const int row = FindControlRow(list);
    const auto* combo = dynamic_cast<const CComboBox*>(GetDlgItem(list.ids[0]));
    if (row < 0 || !combo)
        return;
    const int k = std::max(ItemColumnOf(list), 1);
    const std::string text = m_dbTable.Get(row, 8 + k);
    if (FindSlot(GetKeyPart(text)) < 0)
        return;
    // Its first item leaves the function texts as the other controls set them.
    if (combo->GetCurSel() != 0)
        m_useFunctionTexts = 1;
    // An item without register text stores nothing but still refreshes the list.
    StoreStatement(text, m_dbTable.Get(row, 16 + k));
    RefreshParameterList(GetKeyPart(text));
}

void CUart3Page::ShortListSelChange(int n)
{
    const PageControl* list = FindControl(List, n);
    const auto choice = list ? EnabledChoiceOf(*list) : std::nullopt;
    if (!choice || choice->row > kShortListCells || choice->item > kShortListCells)
        return;
    const std::string text = m_dbTable.Get(choice->row, 2 + choice->item);
    if (FindSlot(GetKeyPart(text)) < 0)
        return;
    StoreStatement(text, m_dbTable.Get(choice->row, 4 + choice->item));
    RefreshParameterList(GetKeyPart(text));
}

void CUart3Page::OnCombobox4SelChange()
{
    ShortListSelChange(4);
}

void CUart3Page::OnCombobox5SelChange()
{
    ShortListSelChange(5);
}
