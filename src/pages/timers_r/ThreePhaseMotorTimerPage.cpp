#include "pages/timers_r/ThreePhaseMotorTimerPage.h"

#include "app/Helpers.h"
#include "pages/frame/ClockValue.h"
#include "pages/frame/PageDeclaration.h"
#include "pages/frame/SettingsLine.h"
#include "pages/system/RegisterByte.h"
#include "pages/timers_r/ThreePhaseMotorTimerValues.h"
#include "platform/ComboBox.h"
#include "platform/DataExchange.h"
#include "platform/Text.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kRegisterColumn = 3;
constexpr int kListEnableColumn = 8;
constexpr int kModeMaskColumn = 8;       // group 1: option k's mask in column 8 + k
constexpr int kOperationMaskColumn = 20; // group 2: 20 + k
constexpr int kScaleMaskColumn = 8;      // group 3: 8 + k
constexpr int kBoxEnableColumn = 3;      // boxes 1 and 2: its first character
constexpr int kBox3EnableColumn = 10;
// Group 2 writes four registers: texts in columns 3, 5, 7, 9 and comments in 11, 13, 15,
// 17, each plus the option.
constexpr int kOperationRegisters = 4;
constexpr int kOperationComments = 11;
// The rows of the idb buttons: the operation for item k in column 1 + k, its comment in
// 7 + k, and which button of the pair the row is in column 13.
constexpr int kIdbOperation = 1;
constexpr int kIdbComment = 7;
constexpr int kIdbButton = 13;
constexpr int kLastRow = 64;
// The items of each list, from the six pieces of its line.
constexpr std::size_t kIdbItems = 6;
// The fields the line keeps per pair after the controls' ones: the byte's value, the
// applied button, the button and item of the composition that wrote the slot, then the
// button each item shows.
constexpr std::size_t kIdbValue = 0;
constexpr std::size_t kIdbApplied = 1;
constexpr std::size_t kIdbComposedButton = 2;
constexpr std::size_t kIdbComposedItem = 3;
constexpr std::size_t kIdbMemory = 4;
constexpr std::size_t kIdbKept = kIdbMemory + kIdbItems;

// The six value boxes in the order of their handlers: 1, 2, 3A, 3B, 3C, 4.
constexpr int kBoxIds[] = {1222, 1305, 1297, 1299, 1468, 1312};
constexpr int kPeriodBox = 1312;
// Labels and units of boxes 3A, 3B and 3C, in the order of the box line's texts.
constexpr int kBox3Texts[] = {1331, 1335, 1338, 1343, 1469, 1470};

constexpr PageControl Group(int n, PageHandler handler = nullptr)
{
    const int y = 30 * (n - 1);
    // The first radio starts below the line the frame draws under its title.
    PageControl group = RegisterGroup(Radiobox(n, {2, y, 98, 29}, {7, y + 10, 88, 8}, 9), n - 1,
                                      n == 1 ? 0 : (n == 2 ? 1 : n + 2), handler);
    group.activeCount = n == 2 ? kOperationRegisters : 1;
    group.apply = RadioApply::WhileEnabled;
    group.flagRank = 2;
    return group;
}

// List n with its button pair below it in one frame.
constexpr PageControl IdbList(int n, PageHandler handler)
{
    const int y = 46 * (n - 1);
    PageControl list =
        Combobox(n, {108, y + 10, 88, 60}, n == 1 ? kCombobox1Frame : 1183, {103, y, 98, 44});
    list.tooltip = 6 + n;
    list.flagRank = 3;
    list.saved = Saved::ByState;
    list.saveRank = 1;
    list.handler = handler;
    return list;
}

// The button pair of list n: radio group 5 + n, without a frame of its own.
constexpr PageControl IdbButtons(int n, PageHandler handler)
{
    const int y = 46 * (n - 1) + 28;
    PageControl pair = Radiobox(5 + n, {}, {108, y, 42, 8}, 0);
    pair.frameId = 0;
    pair.rects[1] = {152, y, 42, 8};
    pair.tooltip = 4 + n;
    pair.activeEntry = 7 + n;
    pair.saved = Saved::ByState;
    pair.saveRank = 2;
    pair.handler = handler;
    return pair;
}

constexpr PageControl Box(int n, int frameId, int id, int unitId, PageRect frame, int enableColumn,
                          int activeEntry, ValueCompute compute)
{
    PageControl box = UnitBox(n, frameId, frame, id, {frame.x + 5, frame.y + 10, 56, 60}, unitId,
                              {frame.x + 64, frame.y + 12, 30, 8});
    box.enableColumn = enableColumn;
    box.tooltip = 8 + n;
    box.activeEntry = activeEntry;
    box.flagRank = n == 1 ? 0 : 1;
    box.saved = n == 1 ? Saved::ByText : Saved::ByState;
    box.saveRank = n == 1 ? 4 : 3;
    box.compute = compute;
    box.boxRule = BoxRule::FirstText;
    box.listOnly = n != 1;
    return box;
}

// Box 3A, 3B or 3C (k = 0, 1, 2) on a line of its own in the third box's frame; the
// first one takes the frame and the six active entries.
constexpr PageControl Box3(int k, ValueCompute compute)
{
    const int y = 10 + 16 * k;
    PageControl box{.kind = PageControlKind::ValueBox,
                    .number = 3,
                    .ids = {kBoxIds[2 + k]},
                    .rects = {PageRect{234, y, 40, 60}},
                    .tooltip = 11,
                    .flagRank = 1,
                    .saved = Saved::ByState,
                    .saveRank = 3,
                    .compute = compute,
                    .boxRule = BoxRule::FirstText,
                    .listOnly = true};
    if (k == 0) {
        box.frameId = 1253;
        box.frame = {204, 0, 98, 60};
        box.activeEntry = 12;
        box.activeCount = 6;
    }
    return box;
}

constexpr PageControl Box3Text(int k, bool unit)
{
    const int y = 12 + 16 * k;
    return LayoutWindow(kBox3Texts[2 * k + (unit ? 1 : 0)], ControlKind::Static, "",
                        unit ? PageRect{277, y, 23, 8} : PageRect{208, y, 25, 8});
}

constexpr ThreePhaseBox3 kBox3Of[] = {ThreePhaseBox3::A, ThreePhaseBox3::B, ThreePhaseBox3::C};

// Box `Box` (0 to 5: 1, 2, 3A, 3B, 3C, 4) from its row, the timer's clock and the operation
// buttons that are checked and enabled.
template <int Box> RegisterStatements ComputeBox(const PageValues& values)
{
    const auto active = [&](int id) { return values.activeRadios.count(id) > 0; };
    const ThreePhaseButtons buttons{active(1062), active(1064), active(1068), active(1070)};
    const double clock = ThreePhaseTimerClock(values.clocks);
    if constexpr (Box == 0)
        return ComputeThreePhaseComboEditbox1(values.text, values.Row());
    else if constexpr (Box == 1)
        return ComputeThreePhaseComboEditbox2(values.text, values.Row(), clock);
    else if constexpr (Box == 5)
        return ComputeThreePhaseComboEditbox4(values.text, values.Row(), clock, buttons);
    else
        return ComputeThreePhaseComboEditbox3(kBox3Of[Box - 2], values.text, values.Row(), clock,
                                              buttons);
}

using Page = CThreePhaseMotorTimerPage;

const PageControl kControls[] = {
    Group(1, PageHandlerOf(&Page::OnRadiobox1Clicked)),
    Group(2, PageHandlerOf(&Page::OnRadiobox2Clicked)),
    Group(3, PageHandlerOf(&Page::OnRadiobox3Clicked)),
    Group(4),
    Group(5),
    IdbList(1, PageHandlerOf(&Page::OnCombobox1SelChange)),
    IdbButtons(1, PageHandlerOf(&Page::OnRadiobox6Clicked)),
    IdbList(2, PageHandlerOf(&Page::OnCombobox2SelChange)),
    IdbButtons(2, PageHandlerOf(&Page::OnRadiobox7Clicked)),
    Box(1, 1285, 1222, 1121, {103, 92, 98, 28}, -1, 10, ComputeBox<0>),
    Box(2, 1290, 1305, 1196, {103, 121, 98, 28}, kBoxEnableColumn, 11, ComputeBox<1>),
    Box3(0, ComputeBox<2>),
    Box3Text(0, false),
    Box3Text(0, true),
    Box3(1, ComputeBox<3>),
    Box3Text(1, false),
    Box3Text(1, true),
    Box3(2, ComputeBox<4>),
    Box3Text(2, false),
    Box3Text(2, true),
    Box(4, 1292, 1312, 1337, {204, 62, 98, 28}, 4, 18, ComputeBox<5>),
};

// Group 1's mask: the pairs, the lists and the boxes; the dependents' handlers run
// afterwards in this order, group 3 reached through group 2's mask.
constexpr MaskDependent kModePositions[] = {{1062}, {1064}, {1068}, {1070}, {1076}, {1077}, {1081},
                                            {1083}, {1095}, {1096}, {1098}, {1101}, {1080}, {1086},
                                            {1222}, {1305}, {1297}, {1299}, {1468}, {1312}};
constexpr int kModeReruns[] = {1062, 1076, 1081, 1095, 1098, 1080, 1086,
                               1222, 1305, 1297, 1299, 1468, 1312};
constexpr MaskOperation kModeMask = {kModePositions, kModeReruns, true};

constexpr MaskDependent kOperationPositions[] = {{1068}, {1070}};
constexpr int kOperationReruns[] = {1068};
constexpr MaskOperation kOperationMask = {kOperationPositions, kOperationReruns, true};

constexpr MaskDependent kScalePositions[] = {{1297}, {1299}, {1468}};
constexpr int kScaleReruns[] = {1297, 1299, 1468};
constexpr MaskOperation kScaleMask = {kScalePositions, kScaleReruns, true};

// Groups 1 to 3: the mask each option applies (from its column plus the option); group
// 2's only while the option is enabled.
struct MaskedGroup {
    const MaskOperation* mask;
    int maskColumn;
    bool maskWhileEnabled;
    bool refreshAfterMask;
};
constexpr MaskedGroup kMaskedGroups[] = {{&kModeMask, kModeMaskColumn, false, true},
                                         {&kOperationMask, kOperationMaskColumn, true, false},
                                         {&kScaleMask, kScaleMaskColumn, false, true}};

const CThreePhaseMotorTimerPage::IdbPair kPairs[] = {{1080, 1095, 1096, "idb0"},
                                                     {1086, 1098, 1101, "idb1"}};

std::size_t PairIndex(const CThreePhaseMotorTimerPage::IdbPair& pair)
{
    return pair.list == kPairs[0].list ? 0 : 1;
}

} // namespace

CThreePhaseMotorTimerPage::CThreePhaseMotorTimerPage(CPageOwner* pOwner)
    : CPeripheralPage(kPolicy, kControls, pOwner)
{
}

void CThreePhaseMotorTimerPage::ClearPageData()
{
    CPeripheralPage::ClearPageData();
    ForgetIdbButtons();
}

void CThreePhaseMotorTimerPage::ForgetIdbButtons()
{
    m_lastIdbButton.fill(0);
    m_itemButton1.fill(0);
    m_itemButton2.fill(0);
    m_composedButton.fill(-1);
    m_composedItem.fill(-1);
}

BOOL CThreePhaseMotorTimerPage::OnInitDialog()
{
    ForgetIdbButtons();
    CPeripheralPage::OnInitDialog();
    RefreshParameterList("");
    return TRUE;
}

void CThreePhaseMotorTimerPage::DoDataExchange(CDataExchange* pDX)
{
    CPeripheralPage::DoDataExchange(pDX);
    auto& texts = m_strComboEditboxText[3];
    texts.resize(std::max(texts.size(), std::size(kBox3Texts)));
    for (std::size_t k = 0; k < std::size(kBox3Texts); ++k)
        DDX_Text(pDX, kBox3Texts[k], texts[k]);
}

void CThreePhaseMotorTimerPage::ApplyStartFlags(const PageControl& control, int row)
{
    const auto enableIf = [this](int id, bool enable) {
        if (CWnd* item = GetDlgItem(id))
            item->EnableWindow(enable ? TRUE : FALSE);
    };
    if (control.kind == PageControlKind::ValueBox && control.number == 1) {
        enableIf(control.ids[0], CharAt(m_dbTable.Get(row, kBoxEnableColumn), 0) != '0');
    } else if (control.kind == PageControlKind::ValueBox && control.number == 3) {
        const std::string flags = m_dbTable.Get(row, kBox3EnableColumn);
        for (int k = 0; k < 3; ++k)
            if (CharAt(flags, k) == '0')
                enableIf(kBoxIds[2 + k], false);
    } else if (control.kind == PageControlKind::List) {
        const IdbPair& pair = kPairs[control.number - 1];
        const char flag = CharAt(m_dbTable.Get(row, kListEnableColumn), 0);
        if (flag == '0')
            for (int id : {pair.list, pair.first, pair.second})
                enableIf(id, false);
        else if (flag == '1')
            enableIf(pair.list, true);
    } else {
        CPeripheralPage::ApplyStartFlags(control, row);
    }
}

std::array<int, 10>& CThreePhaseMotorTimerPage::MemoryOf(const IdbPair& pair)
{
    return pair.list == kPairs[0].list ? m_itemButton1 : m_itemButton2;
}

void CThreePhaseMotorTimerPage::OnRadiobox1Clicked()
{
    MaskedGroupClicked(1);
}

void CThreePhaseMotorTimerPage::OnRadiobox2Clicked()
{
    MaskedGroupClicked(2);
}

void CThreePhaseMotorTimerPage::OnRadiobox3Clicked()
{
    MaskedGroupClicked(3);
}

// Groups 1 to 3 set whether the File texts are used, apply their option's mask and write
// their registers, also for a disabled option.
void CThreePhaseMotorTimerPage::MaskedGroupClicked(int n)
{
    const MaskedGroup& masked = kMaskedGroups[n - 1];
    const PageControl& group = *FindControl(PageControlKind::RadioGroup, n);
    const int option = CheckedOptionOf(group);
    if (option < 0)
        return;
    m_useFunctionTexts = option;
    if (!masked.maskWhileEnabled ||
        GetDlgItem(group.ids[static_cast<std::size_t>(option)])->IsWindowEnabled())
        ApplyMask(*masked.mask, m_dbTable.Get(FindControlRow(group), masked.maskColumn + option));
    if (masked.refreshAfterMask)
        RefreshParameterList("");
    ApplyRegisterSetting(option, n);
    // Box 4 counts with the time scale of group 2's option: a click on the group recounts
    // it, as a reload would, which runs the box after the group. Group 1's mask runs the box
    // itself after this group.
    if (n == 2 && !IsMaskRerun())
        RunHandlerOf(kPeriodBox);
}

// Group 2 writes its four registers, each into its own slot.
void CThreePhaseMotorTimerPage::ApplyRegisterSetting(int k, int g)
{
    const int row = OwnGroupOptionRow(k, g, {2});
    if (row < 0)
        return;
    std::string first;
    for (int r = 0; r < kOperationRegisters; ++r) {
        const std::string text = m_dbTable.Get(row, kRegisterColumn + 2 * r + k);
        if (StoreStatement(text, m_dbTable.Get(row, kOperationComments + 2 * r + k)) >= 0 &&
            first.empty())
            first = GetKeyPart(text);
    }
    if (!first.empty())
        RefreshParameterList(first);
}

void CThreePhaseMotorTimerPage::OnRadiobox6Clicked()
{
    PairClicked(kPairs[0]);
}

void CThreePhaseMotorTimerPage::OnRadiobox7Clicked()
{
    PairClicked(kPairs[1]);
}

// A click composes only when it changes the pair's applied button.
void CThreePhaseMotorTimerPage::PairClicked(const IdbPair& pair)
{
    if (ReplayedLineKind() == LineKind::KeptResults)
        return;
    const int applied = m_lastIdbButton[PairIndex(pair)];
    if (IsDlgButtonChecked(pair.first) == BST_CHECKED && applied == 1) {
        ComposeIdb(pair, pair.first, MemoryOf(pair));
        SetAppliedButton(pair, 0);
    } else if (IsDlgButtonChecked(pair.second) == BST_CHECKED && applied == 0) {
        ComposeIdb(pair, pair.second, MemoryOf(pair));
        SetAppliedButton(pair, 1);
    }
}

void CThreePhaseMotorTimerPage::SetAppliedButton(const IdbPair& pair, int button)
{
    if (ReplayedLineKind() == LineKind::BeforeKept)
        m_lastIdbButton.fill(button);
    else
        m_lastIdbButton[PairIndex(pair)] = button;
}

void CThreePhaseMotorTimerPage::OnCombobox1SelChange()
{
    ItemPicked(kPairs[0], m_itemButton1);
}

void CThreePhaseMotorTimerPage::OnCombobox2SelChange()
{
    ItemPicked(kPairs[1], m_itemButton2);
}

// A picked item shows the button last applied to it; the byte does not change.
void CThreePhaseMotorTimerPage::ItemPicked(const IdbPair& pair, std::array<int, 10>& memory)
{
    const int item = SelectedItemPlace(pair.list);
    if (item < 0 || item >= static_cast<int>(memory.size()))
        return;
    const int button = memory[static_cast<std::size_t>(item)];
    CheckDlgButton(pair.first, button == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(pair.second, button == 1 ? BST_CHECKED : BST_UNCHECKED);
    SetAppliedButton(pair, button);
}

int CThreePhaseMotorTimerPage::IdbRegisterRow(const IdbPair& pair) const
{
    int found = -1;
    for (int row = 0; row <= kLastRow; ++row)
        if (m_dbTable.Get(row, 0).find(pair.name) != std::string::npos)
            found = row;
    return found;
}

int CThreePhaseMotorTimerPage::IdbButtonRow(const IdbPair& pair, int button) const
{
    std::string buttonText;
    GetDlgItemText(button, buttonText);
    int found = -1;
    for (int row = 0; row <= kLastRow; ++row)
        if (m_dbTable.Get(row, 0).find(buttonText) != std::string::npos &&
            m_dbTable.Get(row, 1).find(pair.name) != std::string::npos)
            found = row;
    return found;
}

void CThreePhaseMotorTimerPage::ComposeIdb(const IdbPair& pair, int button,
                                           std::array<int, 10>& memory)
{
    const int buttonRow = IdbButtonRow(pair, button);
    const int registerRow = IdbRegisterRow(pair);
    const int item = SelectedItemPlace(pair.list);
    if (buttonRow < 0 || registerRow < 0 || item < 0 || item >= static_cast<int>(memory.size()))
        return;
    const std::string& which = m_dbTable.Get(buttonRow, kIdbButton);
    if (which == "0")
        memory[static_cast<std::size_t>(item)] = 0;
    else if (!which.empty() && which[0] == '1')
        memory[static_cast<std::size_t>(item)] = 1;
    const std::optional<IdbComposition> composed = ComposeIdbByte(
        m_dbTable.Get(registerRow, 0), m_dbTable.Get(buttonRow, kIdbOperation + item),
        m_dbTable.Get(buttonRow, kIdbComment + item));
    if (!composed)
        return;
    m_dbTable.Set(registerRow, 0, composed->runningCell);
    if (StoreRegisterStatement(composed->statement) < 0)
        return;
    m_composedButton[PairIndex(pair)] = button == pair.first ? 0 : 1;
    m_composedItem[PairIndex(pair)] = item;
    RefreshParameterList(GetKeyPart(composed->statement.text));
}

void CThreePhaseMotorTimerPage::WriteIdb(const IdbPair& pair, std::uint32_t value, int button,
                                         int item)
{
    const int registerRow = IdbRegisterRow(pair);
    if (registerRow < 0)
        return;
    const std::string name = GetKeyPart(m_dbTable.Get(registerRow, 0));
    const int slot = FindSlot(name);
    const int buttonRow =
        button < 0 ? -1 : IdbButtonRow(pair, button == 0 ? pair.first : pair.second);
    const bool itemComment = buttonRow >= 0 && item >= 0 && item < static_cast<int>(kIdbItems);
    const IdbComposition byte =
        IdbByteOf(name, value,
                  itemComment ? m_dbTable.Get(buttonRow, kIdbComment + item)
                  : slot >= 0 ? m_paramComments[static_cast<std::size_t>(slot)]
                              : std::string());
    m_dbTable.Set(registerRow, 0, byte.runningCell);
    StoreRegisterStatement(byte.statement);
    m_composedButton[PairIndex(pair)] = itemComment ? button : -1;
    m_composedItem[PairIndex(pair)] = itemComment ? item : -1;
}

void CThreePhaseMotorTimerPage::SaveSettingsLine(std::string& text)
{
    CPeripheralPage::SaveSettingsLine(text);
    std::vector<std::string> kept;
    for (const IdbPair& pair : kPairs) {
        const std::size_t p = PairIndex(pair);
        const int registerRow = IdbRegisterRow(pair);
        kept.push_back(
            std::to_string(registerRow < 0 ? 0 : RegisterByteValue(m_dbTable.Get(registerRow, 0))));
        kept.push_back(std::to_string(m_lastIdbButton[p]));
        kept.push_back(std::to_string(m_composedButton[p]));
        kept.push_back(std::to_string(m_composedItem[p]));
        for (std::size_t k = 0; k < kIdbItems; ++k)
            kept.push_back(std::to_string(MemoryOf(pair)[k]));
    }
    AppendKeptSettingsFields(text, GetPolicy().lineEnd, kept);
}

// The bytes follow the order of the user's clicks over all items, which the controls'
// fields cannot tell: the line keeps them with what each pair shows and applied.
void CThreePhaseMotorTimerPage::RestoreSettingsLine(std::string text, int instance)
{
    const std::vector<std::string> kept =
        KeptSettingsFields(text, GetSettingsTag(instance), TagOccurrence::Last,
                           SettingFields().size(), std::size(kPairs) * kIdbKept);
    // The item memories first, so that each list's handler shows the saved button and the
    // restored buttons find it already applied.
    for (std::size_t k = 0; k < kept.size(); ++k)
        if (k % kIdbKept >= kIdbMemory)
            MemoryOf(kPairs[k / kIdbKept])[k % kIdbKept - kIdbMemory] = ToInt(kept[k]) ? 1 : 0;
    // A line saved before the bytes were kept replays as it always did: one applied button
    // for both pairs, so that it composes the bytes it composed then. A line that keeps
    // them composes nothing while it replays.
    ReplaySettingsLine(text, instance, kept.empty() ? LineKind::BeforeKept : LineKind::KeptResults);
    if (kept.empty()) {
        // From here on each pair goes on from the button it shows.
        for (const IdbPair& pair : kPairs)
            m_lastIdbButton[PairIndex(pair)] =
                IsDlgButtonChecked(pair.second) == BST_CHECKED ? 1 : 0;
        return;
    }
    for (const IdbPair& pair : kPairs) {
        const std::size_t p = PairIndex(pair);
        const auto field = [&](std::size_t k) { return kept[p * kIdbKept + k]; };
        m_lastIdbButton[p] = ToInt(field(kIdbApplied)) ? 1 : 0;
        const int button = ToInt(field(kIdbComposedButton));
        WriteIdb(pair, ParseNumber(field(kIdbValue), 10), button == 0 || button == 1 ? button : -1,
                 ToInt(field(kIdbComposedItem)));
    }
    RefreshParameterList("");
}

int CThreePhaseMotorTimerPage::ValueBoxRow(const PageControl& box) const
{
    const auto place = std::find(std::begin(kBoxIds), std::end(kBoxIds), box.ids[0]);
    const int k = static_cast<int>(place - std::begin(kBoxIds)) - 2;
    if (k < 0 || k > 2)
        return FindControlRow(box, 0);
    // Boxes 3A to 3C find their row by their label, in columns 1, 3 and 5.
    const auto labels = m_strComboEditboxText.find(3);
    const std::string label =
        labels != m_strComboEditboxText.end() && labels->second.size() > std::size_t(2 * k)
            ? labels->second[static_cast<std::size_t>(2 * k)]
            : std::string();
    for (int r = 0; r <= kLastRow && !label.empty(); ++r)
        if (EqualsNoCase(m_dbTable.Get(r, 1 + 2 * k), label))
            return r;
    return -1;
}

bool CThreePhaseMotorTimerPage::IsBox3Enabled() const
{
    for (int k = 2; k < 5; ++k)
        if (const CWnd* box = GetDlgItem(kBoxIds[k]); box && box->IsWindowEnabled())
            return true;
    return false;
}

bool CThreePhaseMotorTimerPage::IsActiveControl(const PageControl& control) const
{
    if (control.kind == PageControlKind::ValueBox && control.number == 3)
        return IsBox3Enabled();
    return CPeripheralPage::IsActiveControl(control);
}

// The button pairs list the byte they compose.
std::string CThreePhaseMotorTimerPage::ActiveNameOf(const PageControl& control) const
{
    if (control.kind == PageControlKind::RadioGroup && control.number >= 6)
        return kPairs[control.number - 6].name;
    return CPeripheralPage::ActiveNameOf(control);
}

void CThreePhaseMotorTimerPage::EvaluateExtraCommentItem(std::size_t equals,
                                                         const std::string& item,
                                                         std::string& result)
{
    m_ruleHasCondition =
        equals != std::string::npos && item.substr(0, equals).find(',') != std::string::npos;
    CPeripheralPage::EvaluateExtraCommentItem(equals, item, result);
}

bool CThreePhaseMotorTimerPage::EvaluateBoxRule(const PageControl& control,
                                                const std::vector<std::string>& texts,
                                                std::string& candidate)
{
    if (control.kind != PageControlKind::ValueBox || control.number != 3)
        return CPeripheralPage::EvaluateBoxRule(control, texts, candidate);
    if (!IsBox3Enabled())
        return false;
    const auto enabled = [this](int k) { return GetDlgItem(kBoxIds[k])->IsWindowEnabled() != 0; };
    candidate =
        ThreePhaseBox3RuleText(texts, {enabled(2), enabled(3), enabled(4)}, m_ruleHasCondition);
    return true;
}
