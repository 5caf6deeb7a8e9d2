#include "pages/serial/SsuPage.h"

#include "app/Helpers.h"
#include "pages/frame/PageDeclaration.h"
#include "pages/frame/SettingsLine.h"
#include "pages/serial/SerialValues.h"
#include "platform/ComboBox.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <vector>

namespace {

using enum PageControlKind;

constexpr int kModeList = 1080;
constexpr int kLengthList = 1231;
constexpr int kFilteredList = 1321;
constexpr int kTransmitBox = 1222;
constexpr int kI2cBox = 1305;
// The transmit box's row: the flag lines of an invalid and of a valid entry, and their
// comments.
constexpr int kInvalidFlagColumn = 3;
constexpr int kValidFlagColumn = 4;
constexpr int kValidFlagComment = 6;
constexpr int kInvalidFlagComment = 11;
constexpr int kReceiverFrame = 1398;
constexpr int kTransmitterFrame = 1399;

// Mode masks: two positions per group 1 to 20, then lists, boxes, the radios of groups 21
// and 22 one by one, and the data-length list.
constexpr int kGroupPositions = 40;
constexpr int kModePositions = 53;
constexpr int kFirstThreeWayPosition = 46;
// Columns of the mode list's row: register text, comment, enable mask, show mask of mode i.
constexpr int kModeRegister = 4;
constexpr int kModeComment = 7;
constexpr int kModeEnableColumn = 11;
constexpr int kModeShowColumn = 14;
// The filtered list offers at most this many candidates.
constexpr int kCandidates = 20;

constexpr int kThreeWayIds[] = {1499, 1500, 1506, 1502, 1503, 1408};

// The settings line's order: the mode, groups 1 to 20 by number (wherever the layout puts
// them), lists 2 to 5, the two boxes, groups 21 and 22, the data-length list.
constexpr int kModeRank = 0;
constexpr int kListsRank = 21;
constexpr int kBoxesRank = 22;
constexpr int kThreeWayRank = 24;
constexpr int kLengthRank = 25;

// The grid the page's frames stand in: five columns of seven cells, which the tab area
// holds whole (about 353 by 181 units).
constexpr int kColumnPitch = 70;
constexpr int kRowPitch = 26;
constexpr PageRect GridCell(int column, int row, int rows = 1)
{
    return {2 + column * kColumnPitch, row * kRowPitch, kColumnPitch - 2, kRowPitch * rows - 1};
}

// The fifth column holds the receiver and transmitter frames, two groups in each. It stands
// a unit closer to the fourth and reaches the page's right edge, so that "Transmitter
// Setting" and its groups' captions show whole.
constexpr int kFifthColumnX = 1 + 4 * kColumnPitch;
constexpr int kFifthColumnWidth = 71;
constexpr PageRect kReceiverRect = {kFifthColumnX, 0, kFifthColumnWidth, 60};
constexpr PageRect kTransmitterRect = {kFifthColumnX, 62, kFifthColumnWidth, 60};

// Below them, where no mode shows anything else, the I2C data box with its unit under it.
constexpr PageRect kSlaveDataRect = {kFifthColumnX, 5 * kRowPitch, kFifthColumnWidth, 36};

constexpr PageRect Inner(const PageRect& frame, int n)
{
    return {frame.x + 3, frame.y + 8 + n * 26, frame.cx - 6, 25};
}

// Group n: its radios stacked in its frame, option k writing column 3 + k with the comment
// of 5 + k, saved by state.
constexpr PageControl Group(int n, PageRect frame)
{
    const bool threeWay = n >= 21;
    PageControl group =
        Radiobox(n, frame, {frame.x + 4, frame.y + 8, frame.cx - 8, 8}, threeWay ? 12 : 8,
                 {n == 21   ? 1506
                  : n == 22 ? 1408
                            : 0});
    group.registerColumn = threeWay ? 4 : 3;
    group.commentColumn = threeWay || n == 6 || n == 18 ? 7 : 5;
    group.tooltip = n + 6;
    group.activeEntry = n <= 5 ? n - 1 : n == 6 ? 5 : n <= 20 ? n : 9 + n;
    group.activeCount = n == 6 ? 2 : 1;
    group.saved = Saved::ByState;
    group.saveRank = threeWay ? kThreeWayRank : n;
    // Code rules know groups 1 to 20 only.
    group.inRules = !threeWay;
    group.apply = n == 1 || n == 6 ? RadioApply::WhileGroupEnabled
                  : threeWay       ? RadioApply::WhileGroupShownAndEnabled
                                   : RadioApply::WhileGroupShownOrEnabled;
    return group;
}

constexpr PageControl ListBox(int n, int frameId, PageRect frame, int registerColumn, int tooltip,
                              PageHandler handler = nullptr)
{
    PageControl list = Combobox(n, {frame.x + 4, frame.y + 10, frame.cx - 8, 80}, frameId, frame);
    list.registerColumn = registerColumn;
    list.commentColumn = 2 * registerColumn;
    list.tooltip = tooltip;
    list.activeEntry = n <= 5 ? 20 + n : 32;
    list.saved = Saved::ByState;
    list.saveRank = n == 1 ? kModeRank : n == 6 ? kLengthRank : kListsRank;
    list.inRules = n != 6;
    list.handler = handler;
    return list;
}

// A data box spans its frame, so its eight binary digits show whole beside the list arrow;
// the I2C box's unit stands under it.
constexpr PageControl DataBox(int n, PageRect frame, ValueCompute compute)
{
    const bool withUnit = n == 2;
    PageControl box = UnitBox(n, n == 1 ? 1285 : 1290, frame, n == 1 ? kTransmitBox : kI2cBox,
                              {frame.x + 4, frame.y + 10, frame.cx - 8, 80}, withUnit ? 1247 : 0,
                              {frame.x + frame.cx - 20, frame.y + 25, 16, 8}, compute);
    box.tooltip = 4 + n;
    box.activeEntry = 24 + 2 * n;
    box.activeCount = 2;
    box.boxRule = BoxRule::FirstText;
    box.saved = Saved::ByText;
    box.saveRank = kBoxesRank + n - 1;
    return box;
}

// The mode masks' positions: each group's two radios, lists 2 to 5, the boxes, the radios
// of groups 21 and 22, list 6.
constexpr std::array<int, kModePositions> ModeMaskIds()
{
    std::array<int, kModePositions> ids{};
    for (int n = 1; n <= 20; ++n) {
        ids[2 * (n - 1)] = kRadioboxIds[n].first;
        ids[2 * (n - 1) + 1] = kRadioboxIds[n].second;
    }
    constexpr int kRest[] = {1086, 1208, 1319, kFilteredList, kTransmitBox, kI2cBox};
    for (int i = 0; i < 6; ++i)
        ids[kGroupPositions + i] = kRest[i];
    for (int i = 0; i < 6; ++i)
        ids[kFirstThreeWayPosition + i] = kThreeWayIds[i];
    ids[kModePositions - 1] = kLengthList;
    return ids;
}
constexpr std::array<int, kModePositions> kModeMaskIds = ModeMaskIds();

constexpr std::array<MaskDependent, kModePositions> ModeEnableMask()
{
    std::array<MaskDependent, kModePositions> positions{};
    for (int i = 0; i < kModePositions; ++i)
        positions[i] = {.id = kModeMaskIds[i]};
    // The first radio of groups 21 and 22 is checked by a '0', the others unchecked, each
    // alone.
    for (int i = 0; i < 6; ++i)
        positions[kFirstThreeWayPosition + i].zero =
            i % 3 == 0 ? MaskZero::CheckOnly : MaskZero::UncheckOnly;
    return positions;
}
constexpr std::array<MaskDependent, kModePositions> kModeEnablePositions = ModeEnableMask();

// The show mask leaves the radios of groups 21 and 22 to the page.
constexpr std::array<int, kModePositions> ModeShowIds()
{
    std::array<int, kModePositions> ids = kModeMaskIds;
    for (int i = 0; i < 6; ++i)
        ids[kFirstThreeWayPosition + i] = 0;
    return ids;
}
constexpr std::array<int, kModePositions> kModeShowIds = ModeShowIds();

// Every handler but the mode list's, in the order a mode change re-runs them.
constexpr int kModeReruns[] = {1008, 1062, 1068, 1076, 1081, 1095, 1098, 1105, 1176, 1529,
                               1281, 1372, 1348, 1376, 1379, 1382, 1384, 1387, 1391, 1395,
                               1499, 1502, 1086, 1208, 1319, 1321, 1231, 1222, 1305};
constexpr MaskOperation kModeEnableMask{kModeEnablePositions, kModeReruns, true};

constexpr MaskDependent kRadiobox1Positions[] = {{1068}, {1070}, {1076}, {1077}, {1081}, {1083},
                                                 {1098}, {1101}, {1105}, {1107}, {1176}, {1177}};
constexpr int kRadiobox1Reruns[] = {1068, 1076, 1081, 1098, 1105, 1176};
constexpr MaskDependent kRadiobox2Positions[] = {{1387}, {1388}, {1086}};
constexpr int kRadiobox2Reruns[] = {1387, 1086};
constexpr MaskDependent kRadiobox6Positions[] = {{1529}, {1530}, {1281},         {1282},
                                                 {1387}, {1388}, {kTransmitBox}, {kLengthList}};
constexpr int kRadiobox6Reruns[] = {1529, 1281, 1387, kLengthList, kTransmitBox};
constexpr MaskDependent kRadiobox14Positions[] = {{1379}, {1380}, {1382}, {1383}, {1395}, {1396}};
constexpr int kRadiobox14Reruns[] = {1379, 1382, 1395};
constexpr MaskDependent kRadiobox16Positions[] = {{1208}};
constexpr int kRadiobox16Reruns[] = {1208};
constexpr MaskDependent kCombobox4Positions[] = {{kI2cBox}};
constexpr int kCombobox4Reruns[] = {kI2cBox};

// A group's mask operation, the columns of its two options' masks, and whether a
// bracketed condition list may hold its '1's back.
struct GroupMask {
    int group;
    MaskOperation operation;
    int column;
    bool conditional;
};
const GroupMask kGroupMasks[] = {
    {1, {kRadiobox1Positions, kRadiobox1Reruns, true}, 8, false},
    {2, {kRadiobox2Positions, kRadiobox2Reruns, true}, 8, true},
    {6, {kRadiobox6Positions, kRadiobox6Reruns, true}, 12, true},
    {14, {kRadiobox14Positions, kRadiobox14Reruns, true}, 10, false},
    {16, {kRadiobox16Positions, kRadiobox16Reruns, true}, 8, false},
    {20, {kRadiobox16Positions, kRadiobox16Reruns, true}, 8, false},
};
// Radiobox_6's position 6 acts on the data-length list too while the definition has one.
constexpr std::size_t kRadiobox6BoxPosition = 6;
// Radiobox_14's first mask columns choose the filtered list's candidates.
constexpr int kRadiobox14FilterColumn = 8;
constexpr int kCombobox4MaskColumn = 12;

// The windows the masks of two groups reach, and the later of the two groups: a replay
// leaves each one as that group's mask sets it.
struct SharedMaskWindow {
    int id;
    int laterGroup;
};
constexpr SharedMaskWindow kSharedMaskWindows[] = {{1387, 6}, {1388, 6}, {1208, 20}};

} // namespace

const PageControl CSsuPage::kControls[] = {
    ListBox(1, kCombobox1Frame, GridCell(0, 0), 0, 0,
            PageHandlerOf(&CSsuPage::OnCombobox1SelChange)),
    Group(1, GridCell(0, 1)),
    Group(2, GridCell(0, 2)),
    Group(3, GridCell(0, 3)),
    Group(4, GridCell(0, 4)),
    Group(5, GridCell(0, 5)),
    Group(6, GridCell(0, 6)),
    Group(7, GridCell(1, 0)),
    Group(8, GridCell(1, 1)),
    Group(9, GridCell(1, 2)),
    Group(12, GridCell(1, 3)),
    Group(13, GridCell(1, 4)),
    Group(14, GridCell(1, 5)),
    Group(15, GridCell(1, 6)),
    Group(16, GridCell(2, 0)),
    Group(17, GridCell(2, 1)),
    Group(19, GridCell(2, 2)),
    Group(20, GridCell(2, 3)),
    ListBox(2, 1183, GridCell(2, 4), 8, 1),
    ListBox(3, 1209, GridCell(2, 5), 16, 2),
    ListBox(4, 1320, GridCell(2, 6), 4, 3, PageHandlerOf(&CSsuPage::OnCombobox4SelChange)),
    ListBox(5, 1322, GridCell(3, 0), 16, 4),
    ListBox(6, 1158, GridCell(3, 1), 0, 29, PageHandlerOf(&CSsuPage::OnCombobox6SelChange)),
    DataBox(2, kSlaveDataRect, ComputeSsuI2cData),
    Group(21, GridCell(3, 3, 2)),
    Group(22, GridCell(3, 5, 2)),
    LayoutWindow(kReceiverFrame, ControlKind::GroupBox, "Receiver Setting", kReceiverRect),
    Group(11, Inner(kReceiverRect, 0)),
    Group(18, Inner(kReceiverRect, 1)),
    LayoutWindow(kTransmitterFrame, ControlKind::GroupBox, "Transmitter Setting", kTransmitterRect),
    Group(10, Inner(kTransmitterRect, 0)),
    DataBox(1, Inner(kTransmitterRect, 1), ComputeSsuTransmitData),
};

CSsuPage::CSsuPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

BOOL CSsuPage::OnInitDialog()
{
    const BOOL result = CPeripheralPage::OnInitDialog();
    m_useFunctionTexts = 0;
    m_earlierMaskState.fill(false);
    return result;
}

void CSsuPage::ClearPageData()
{
    CPeripheralPage::ClearPageData();
    m_strComboItems.clear();
    m_hasCombobox6 = 0;
    m_earlierMaskState.fill(false);
}

void CSsuPage::ClearPanelTexts()
{
    CPeripheralPage::ClearPanelTexts();
    m_extraSettingComboSsu.fill(std::string());
    m_extraSettingCheckSsu.fill(std::string());
}

CPeripheralPage::PanelTexts CSsuPage::CurrentPanelTexts() const
{
    const int mode = NotedHeadOption(kModeList);
    if (mode == 1)
        return {&m_extraSettingComboSsu, &m_extraSettingCheckSsu};
    if (mode == 2)
        return CPeripheralPage::CurrentPanelTexts();
    return {};
}

std::string CSsuPage::RowCell(int key, int column) const
{
    const PageControl* control = key > 0 ? FindControl(RadioGroup, key) : FindControl(List, -key);
    const int row = control ? FindControlRow(*control, 0) : -1;
    return row < 0 ? std::string() : m_dbTable.Get(row, column);
}

void CSsuPage::OnCombobox1SelChange()
{
    const auto* modes = dynamic_cast<const CComboBox*>(GetDlgItem(kModeList));
    if (!modes)
        return;
    const int mode = modes->GetCurSel();
    FollowMode(mode);
    // The mode applied last, chosen again, changes nothing.
    if (!modes->IsWindowEnabled() || !NoteHeadOption(kModeList, mode))
        return;
    ApplyModeShowMask(RowCell(-1, kModeShowColumn + mode));
    ApplyMask(kModeEnableMask, RowCell(-1, kModeEnableColumn + mode));
    const std::string text = RowCell(-1, kModeRegister + mode);
    StoreStatement(text, RowCell(-1, kModeComment + mode));
    m_useFunctionTexts = mode != 0 ? 1 : 0;
    RefreshParameterList(GetKeyPart(text));
}

void CSsuPage::FollowMode(int mode)
{
    if (!m_pParent || !IsPanelForPage())
        return;
    if (mode == 1 || mode == 2) {
        m_pParent->FillPanelFor(*this, mode == 1 ? "SSU" : "IIC");
        FollowPanel(1);
    } else {
        m_pParent->FillPanelFor(*this, "");
        FollowPanel(0);
    }
    // A new mode starts its interrupt choices afresh, unless it comes from a saved set-up
    // whose choices were saved with it.
    if (mode != NotedHeadOption(kModeList) && mode != 0 && !IsRestoring())
        m_pParent->ResetPanelChoices(*this);
}

void CSsuPage::ApplyModeShowMask(const std::string& mask)
{
    ApplyShowHideMask(kModeShowIds, mask);
    if (mask.empty())
        return;
    // The first radio of groups 21 and 22 hides and shows with its group's frame, the
    // others alone.
    for (int i = 0; i < 6; ++i) {
        const char flag = CharAt(mask, kFirstThreeWayPosition + i);
        if (flag != 'H' && flag != 'S')
            continue;
        const int show = flag == 'S' ? SW_SHOW : SW_HIDE;
        if (CWnd* radio = GetDlgItem(kThreeWayIds[i]))
            radio->ShowWindow(show);
        if (CWnd* frame = i % 3 == 0 ? GetDlgItem(kRadioboxIds[21 + i / 3].frame) : nullptr)
            frame->ShowWindow(show);
    }
    const auto allHidden = [&mask](std::initializer_list<int> positions) {
        return std::all_of(positions.begin(), positions.end(),
                           [&mask](int p) { return CharAt(mask, p) == 'H'; });
    };
    // Receiver: Radiobox_11 and Radiobox_18; transmitter: box 1222 and Radiobox_10.
    if (CWnd* frame = GetDlgItem(kReceiverFrame))
        frame->ShowWindow(allHidden({20, 21, 34, 35}) ? SW_HIDE : SW_SHOW);
    if (CWnd* frame = GetDlgItem(kTransmitterFrame))
        frame->ShowWindow(allHidden({44, 18, 19}) ? SW_HIDE : SW_SHOW);
}

void CSsuPage::ApplyRegisterSetting(int k, int g)
{
    ApplyGroupMasks(g, k);
    if (g != 6) {
        CPeripheralPage::ApplyRegisterSetting(k, g);
        return;
    }
    // Each option of group 6 writes two registers: columns 3 + k and 5 + k, comments
    // 7 + k and 9 + k.
    const std::string text = RowCell(6, 3 + k);
    StoreStatement(text, RowCell(6, 7 + k));
    StoreStatement(RowCell(6, 5 + k), RowCell(6, 9 + k));
    RefreshParameterList(GetKeyPart(text));
}

void CSsuPage::ApplyGroupMasks(int g, int k)
{
    if (g == 14)
        FillCombobox5FromMask(RowCell(14, kRadiobox14FilterColumn + k));
    for (const GroupMask& entry : kGroupMasks) {
        if (entry.group != g)
            continue;
        std::string mask = RowCell(g, entry.column + k);
        if (entry.conditional)
            mask = ConditionalMask(mask);
        MaskOperation operation = entry.operation;
        if (g == 6) {
            // The data-length list follows the box's character while the definition has it.
            mask = mask.substr(0, std::min(mask.size(), kRadiobox6BoxPosition + 1));
            if (m_hasCombobox6 && mask.size() > kRadiobox6BoxPosition)
                mask += mask[kRadiobox6BoxPosition];
            else
                operation.positions = operation.positions.first(kRadiobox6BoxPosition + 1);
        }
        ApplyMask(operation, mask);
        for (std::size_t i = 0; i < std::size(kSharedMaskWindows); ++i) {
            const auto& positions = operation.positions;
            const auto at =
                std::find_if(positions.begin(), positions.end(), [i](const MaskDependent& p) {
                    return p.id == kSharedMaskWindows[i].id;
                });
            const char flag = at == positions.end() ? ' ' : CharAt(mask, at - positions.begin());
            if (flag == '0' || flag == '1')
                m_earlierMaskState[i] = g != kSharedMaskWindows[i].laterGroup;
        }
    }
}

void CSsuPage::FillCombobox5FromMask(const std::string& mask)
{
    auto* list = dynamic_cast<CComboBox*>(GetDlgItem(kFilteredList));
    if (list && !mask.empty()) {
        list->ResetContent();
        // Candidate p is the item of column p + 1, kept from entry 0 on.
        if (const auto kept = m_strComboItems.find(5); kept != m_strComboItems.end())
            for (const std::string& text : MaskedItems(kept->second, mask, kCandidates))
                list->AddString(text);
        list->SetCurSel(0);
    }
    RunHandlerOf(kFilteredList);
}

void CSsuPage::OnCombobox4SelChange()
{
    const PageControl& list = *FindControl(List, 4);
    const CWnd* box = GetDlgItem(list.ids[0]);
    if (!box || !box->IsWindowEnabled())
        return;
    ApplyMask({kCombobox4Positions, kCombobox4Reruns, true},
              RowCell(-4, ItemColumnOf(list) + kCombobox4MaskColumn));
    ComboboxSelChange(4);
}

void CSsuPage::OnCombobox6SelChange()
{
    auto* lengths = dynamic_cast<CComboBox*>(GetDlgItem(kLengthList));
    if (!lengths || !lengths->IsWindowEnabled() || lengths->GetCurSel() < 0)
        return;
    const int i = lengths->GetCurSel();
    StoreStatement(RowCell(-6, 11 + i), RowCell(-6, 20 + i));
    // The transmit box takes as many digits as the length's bits.
    const int bits = std::atoi(RowCell(-6, 2 + i).c_str());
    auto* box = dynamic_cast<CComboBox*>(GetDlgItem(kTransmitBox));
    if (!box)
        return;
    const std::string text = FitDataLength(box->GetWindowText(), bits);
    box->ResetContent();
    box->AddString(std::string(static_cast<std::size_t>(std::max(bits, 0)), '0'));
    box->AddString(std::string(static_cast<std::size_t>(std::max(bits, 0)), '1'));
    SetValueBoxText(kTransmitBox, text);
    RunHandlerOf(kTransmitBox);
}

std::string CSsuPage::OwnActiveName(int entry) const
{
    // The 16-bit transmit box writes a second data register, named in column 14 of its row.
    constexpr int kSecondDataEntry = 33;
    constexpr int kSecondDataName = 14;
    const CWnd* box = GetDlgItem(kTransmitBox);
    if (entry != kSecondDataEntry || !m_hasCombobox6 || !box || !box->IsWindowEnabled())
        return {};
    const PageControl* control = FindControl(ValueBox, 1);
    const int row = control ? FindControlRow(*control, 0) : -1;
    return row < 0 ? std::string() : m_dbTable.Get(row, kSecondDataName);
}

void CSsuPage::AddValueFlags(PageValues& values) const
{
    values.flags[kSsuSixteenBitsFlag] = m_hasCombobox6;
}

std::string CSsuPage::ConditionalMask(const std::string& mask) const
{
    const std::size_t open = mask.find('[');
    if (open == std::string::npos || mask.find(']') == std::string::npos)
        return mask;
    std::string result = mask;
    for (std::size_t k = 0; k < open; ++k)
        if (result[k] == '1' && !IsMaskConditionMet(mask, static_cast<int>(k)))
            result[k] = '-';
    return result;
}

bool CSsuPage::IsMaskConditionMet(const std::string& mask, int k) const
{
    constexpr int kUnconditional = 50;
    if (k >= kUnconditional)
        return true;
    const std::size_t open = mask.find('[');
    const std::size_t close = mask.find(']');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return true;
    std::string list = mask.substr(open + 1, close - open - 1);
    for (int skipped = 0; skipped < k; ++skipped) {
        const std::size_t comma = list.find(',');
        if (comma == std::string::npos)
            break;
        list.erase(0, comma + 1);
    }
    const std::size_t comma = list.find(',');
    const std::string element = comma == std::string::npos ? std::string() : list.substr(0, comma);
    const auto holds = [this](const std::string& test) {
        const std::size_t equals = test.find('=');
        return IsCaptionTextSelected(test.substr(0, equals), equals == std::string::npos
                                                                 ? std::string()
                                                                 : test.substr(equals + 1));
    };
    if (element.find('\'') == std::string::npos)
        return holds(element);
    std::size_t start = 0;
    for (std::size_t end = element.find('\''); end != std::string::npos;
         end = element.find('\'', start)) {
        if (!holds(element.substr(start, end - start)))
            return false;
        start = end + 1;
    }
    return true;
}

bool CSsuPage::IsCaptionTextSelected(const std::string& caption, const std::string& text) const
{
    if (caption.empty())
        return true;
    for (int n = 1; n <= 20; ++n) {
        const PageControl* group = FindControl(RadioGroup, n);
        if (!group || !EqualsNoCase(CaptionOf(*group), caption))
            continue;
        const auto texts = m_strRadioText.find(n);
        for (int k = 0; k < 2; ++k) {
            const bool named = texts != m_strRadioText.end() &&
                               std::size_t(k) < texts->second.size() &&
                               EqualsNoCase(texts->second[std::size_t(k)], text);
            if (named)
                return IsDlgButtonChecked(group->ids[k]) == BST_CHECKED;
        }
        return true;
    }
    for (int n = 1; n <= 5; ++n) {
        const PageControl* list = FindControl(List, n);
        const auto* combo =
            list ? dynamic_cast<const CComboBox*>(GetDlgItem(list->ids[0])) : nullptr;
        if (!combo || !EqualsNoCase(CaptionOf(*list), caption))
            continue;
        return combo->GetCurSel() >= 0 && EqualsNoCase(combo->GetLBText(combo->GetCurSel()), text);
    }
    for (int id : {kTransmitBox, kI2cBox}) {
        const PageControl* box = FindControlOf(id);
        if (!box || !EqualsNoCase(CaptionOf(*box), caption))
            continue;
        std::string shown;
        GetDlgItemText(id, shown);
        return EqualsNoCase(shown, text);
    }
    return true;
}

void CSsuPage::SaveSettingsLine(std::string& text)
{
    CPeripheralPage::SaveSettingsLine(text);
    // Only a set-up that a replay would bring back otherwise keeps what it must: the states
    // of the windows two masks share, each "0" or "1", "-" for a window the replay sets as
    // it stands; then the transmit-end flag line that a valid 16-bit entry leaves as the
    // entries before it wrote it, "0" or "1" for the line of an invalid or a valid entry.
    const char flag = TransmitEndFlagState();
    const bool keepStates =
        std::any_of(m_earlierMaskState.begin(), m_earlierMaskState.end(), std::identity());
    if (!keepStates && flag == '-')
        return;
    std::string states;
    for (std::size_t i = 0; i < std::size(kSharedMaskWindows); ++i)
        states += !m_earlierMaskState[i]                       ? '-'
                  : IsDlgItemEnabled(kSharedMaskWindows[i].id) ? '1'
                                                               : '0';
    std::vector<std::string> fields = {states};
    if (flag != '-')
        fields.emplace_back(1, flag);
    AppendKeptSettingsFields(text, GetPolicy().lineEnd, fields);
}

char CSsuPage::TransmitEndFlagState() const
{
    const PageControl* box = FindControlOf(kTransmitBox);
    const int row = m_hasCombobox6 && box ? FindControlRow(*box) : -1;
    if (row < 0)
        return '-';
    const int slot = SlotOf(GetKeyPart(m_dbTable.Get(row, kInvalidFlagColumn)));
    if (slot < 0)
        return '-';
    const std::string& line = m_paramLines[static_cast<std::size_t>(slot)];
    return line == m_dbTable.Get(row, kInvalidFlagColumn) ? '0'
           : line == m_dbTable.Get(row, kValidFlagColumn) ? '1'
                                                          : '-';
}

void CSsuPage::RestoreTransmitEndFlag(char state)
{
    const PageControl* box = FindControlOf(kTransmitBox);
    const int row = box ? FindControlRow(*box) : -1;
    if (row < 0 || (state != '0' && state != '1'))
        return;
    if (state == '0')
        StoreStatement(m_dbTable.Get(row, kInvalidFlagColumn),
                       m_dbTable.Get(row, kInvalidFlagComment));
    else
        StoreStatement(m_dbTable.Get(row, kValidFlagColumn), m_dbTable.Get(row, kValidFlagComment));
}

void CSsuPage::RestoreSettingsLine(std::string text, int instance)
{
    // A line saved before the flag was kept has one field or none.
    const std::size_t from = SettingFields().size();
    std::vector<std::string> kept =
        KeptSettingsFields(text, GetSettingsTag(), TagOccurrence::Last, from, 2);
    if (kept.empty())
        kept = KeptSettingsFields(text, GetSettingsTag(), TagOccurrence::Last, from, 1);
    RestoreControls(std::move(text), instance);
    m_earlierMaskState.fill(false);
    const std::string states = kept.empty() ? std::string() : kept.front();
    if (states.size() != std::size(kSharedMaskWindows))
        return;
    for (std::size_t i = 0; i < states.size(); ++i) {
        CWnd* window = GetDlgItem(kSharedMaskWindows[i].id);
        if (!window || (states[i] != '0' && states[i] != '1'))
            continue;
        window->EnableWindow(states[i] == '1' ? TRUE : FALSE);
        m_earlierMaskState[i] = true;
    }
    if (kept.size() > 1 && kept[1].size() == 1)
        RestoreTransmitEndFlag(kept[1].front());
    RefreshParameterList("");
}

void CSsuPage::RestoreControls(std::string text, int instance)
{
    constexpr std::size_t kTransmitField = 45;
    constexpr std::size_t kLengthField = 53;
    const std::size_t start = FindSettingsFields(text, GetSettingsTag(), TagOccurrence::Last);
    if (start == std::string::npos)
        return;
    // The page's fields end with its line: the next line's are not its own.
    std::string rest = text.substr(start, text.find('\n', start) - start);
    text = GetSettingsTag() + rest;
    std::vector<std::string> fields;
    while (fields.size() <= kLengthField)
        fields.push_back(CutToken(rest));
    const std::span<const SettingField> all = SettingFields();
    ReadSettingFields(text, instance, all.first(kTransmitField));
    // The saved digits are computed with their own data length, not with the one the page
    // had: that would write a transmit-end flag line the saved set-up never had.
    if (auto* lengths = dynamic_cast<CComboBox*>(GetDlgItem(kLengthList)))
        lengths->SetCurSel(std::atoi(fields[kLengthField].c_str()));
    std::string later = GetSettingsTag();
    for (std::size_t i = kTransmitField; i < fields.size(); ++i)
        later += fields[i] + " ";
    ReadSettingFields(later, instance, all.subspan(kTransmitField));
    // The data length restored last fits the transmit box's digits to its bits: the saved
    // digits win.
    SetValueBoxText(kTransmitBox, fields[kTransmitField]);
    RunHandlerOf(kTransmitBox);
}
