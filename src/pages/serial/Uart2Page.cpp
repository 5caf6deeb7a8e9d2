#include "pages/serial/Uart2Page.h"

#include "app/Helpers.h"
#include "pages/frame/PageDeclaration.h"
#include "pages/serial/SerialDeclarations.h"
#include "pages/serial/SerialValues.h"
#include "platform/ComboBox.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

using enum PageControlKind;

constexpr int kModeList = 1080;
constexpr int kTimeBox = 1223;
constexpr int kRateBox = 1302;
constexpr int kBufferBox = 1305;

// Cells of the mode row after the selected mode's own cell c.
constexpr int kModeRegister = 5;
constexpr int kModeComment = 10;
constexpr int kModeMask = 16;
constexpr int kRadiobox7Masks = 21; // option k's mask k * 5 further
constexpr int kRadiobox7Texts = 31; // option k's extra register text k * 5 further
// The mode mask sets the three lists only when it is longer than this.
constexpr std::size_t kModeMaskWithoutLists = 27;
constexpr std::size_t kModeMaskListsFrom = 28;

// Template 172's three fixed frames: the channel's general setting on the left, the
// transmitter's and the receiver's settings on the right.
constexpr int kGeneralFrame = 1540;
constexpr int kTransmitterFrame = 1541;
constexpr int kReceiverFrame = 1542;
constexpr PageRect kGeneralPlace = {2, 2, 206, 153};
constexpr PageRect kTransmitterPlace = {211, 2, 138, 95};
constexpr PageRect kReceiverPlace = {211, 99, 138, 39};

// Inside each frame the groups and lists stand in a grid of cells below the frame's title.
constexpr PageRect CellOf(const PageRect& frame, int column, int row, int rows = 1, int columns = 1)
{
    return {frame.x + 4 + column * 66, frame.y + 9 + row * 28, 66 * columns - 2, 28 * rows - 1};
}
constexpr PageRect GridCell(int column, int row, int rows = 1, int columns = 1)
{
    return CellOf(kGeneralPlace, column, row, rows, columns);
}

// Group n: option k's register text in cell 3 + k and comment in 5 + k, its start flags
// in 7; the four-option group writes two texts per option and has show flags.
constexpr PageControl Group(int n, PageRect frame, PageHandler handler = nullptr)
{
    const bool four = n == 2;
    PageControl group =
        Radiobox(n, frame, {frame.x + 4, frame.y + 9, frame.cx - 8, 8}, four ? 11 : 8,
                 four ? std::array<int, 6>{1073, 1074} : std::array<int, 6>{});
    group.registerColumn = 3;
    group.commentColumn = 5;
    group.enableColumn = four ? 17 : 7;
    group.showColumn = four ? 18 : -1;
    // The show flags hide the radios only; the group's frame and caption stay.
    group.frameFollowsShow = false;
    // Texts 5 on, the preset group (10) one per radio: group 11 takes the text after both.
    group.tooltip = n == 11 ? 16 : n + 4;
    group.tooltipPerOption = n == 10;
    group.activeEntry = n - 1;
    group.activeCount = n == 11 ? 2 : 1;
    // The four-option group's code rule knows its first three options; the fourth switches
    // the bit-rate boxes to the fixed clock (its listing: IsActiveControl).
    group.activeOptions = four ? 3 : 0;
    group.inRules = n != 11;
    group.flagRank = 1;
    group.saved = Saved::ByState;
    group.saveRank = 1;
    // Only the groups whose options apply masks wait while both their radios are disabled.
    group.apply = handler ? RadioApply::WhileGroupEnabled : RadioApply::Checked;
    group.handler = handler;
    return group;
}

constexpr PageControl ListBox(int n, int frameId, PageRect frame, PageHandler handler = nullptr)
{
    PageControl list = Combobox(n, {frame.x + 4, frame.y + 10, frame.cx - 8, 80}, frameId, frame);
    list.registerColumn = 5;
    list.commentColumn = 10;
    list.tooltip = n == 1 ? 0 : 15 + n;
    list.activeEntry = n == 1 ? 15 : 14 + n;
    list.apply = RadioApply::WhileEnabled;
    list.inRules = n == 1;
    list.sorted = n == 4;
    list.oneLine = n > 1;
    list.saved = Saved::ByState;
    list.saveRank = n == 1 ? 0 : 3;
    list.handler = handler;
    return list;
}

// The time box and the rate box share "ComboEditbox_1": its caption on the first one's
// frame, each its label before it and its unit beside it.
constexpr PageRect kRateFrame = {6, 95, 130, 46};
constexpr PageControl RateLineBox(bool time)
{
    const int x = kRateFrame.x;
    const int y = kRateFrame.y + (time ? 12 : 30);
    return UartRateBox(time, kRateFrame,
                       {.box = {x + 50, y - 2, 50, 80},
                        .labelId = time ? 1190 : 1193,
                        .label = {x + 4, y, 44, 8},
                        .unitId = time ? 1192 : 1194,
                        .unit = {x + 102, y, 26, 8}},
                       time ? 1 : 2, 12, time ? ComputeUart2Time : ComputeUart2Rate);
}

constexpr PageControl BufferBox()
{
    const PageRect frame = CellOf(kTransmitterPlace, 0, 2, 1, 2);
    return UartBufferBox(frame, {frame.x + 4, frame.y + 10, 90, 80}, 1196,
                         {frame.x + 98, frame.y + 12, 28, 8}, 3, 13, ComputeUart2TransmitBuffer);
}

// The mode mask: the three boxes, the radios of groups 1 to 11, the three lists. Any
// character but '0' enables; a '0' resets a box or list to its first item, checks a
// group's first radio and returns its other radios to the first, but leaves the fixed-clock
// radio alone unchecked.
constexpr std::array<MaskDependent, 30> ModeMaskPositions()
{
    std::array<MaskDependent, 30> positions{};
    constexpr int kIds[] = {kTimeBox, kRateBox, kBufferBox, 1008, 1009, 1062, 1064, 1073,
                            1074,     1068,     1070,       1076, 1077, 1081, 1083, 1095,
                            1096,     1098,     1101,       1105, 1107, 1176, 1177, 1529,
                            1530,     1281,     1282,       1086, 1208, 1319};
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const int id = kIds[i];
        positions[i] = {.id = id, .zero = MaskZero::FirstItem, .anyEnables = true};
        if (const RadioboxIds* pair = RadioPairOf(id))
            positions[i].zero = pair->first == id ? MaskZero::CheckOnly : MaskZero::ResetPair;
    }
    positions[7].zero = MaskZero::UncheckToFirst; // 1073
    positions[8].zero = MaskZero::UncheckOnly;
    return positions;
}
constexpr std::array<MaskDependent, 30> kModePositions = ModeMaskPositions();
constexpr int kModeReruns[] = {1008, 1062, 1068,     1076,     1081,       1095, 1098, 1105, 1176,
                               1529, 1281, kTimeBox, kRateBox, kBufferBox, 1086, 1208, 1319};

// The option masks act on '0' and '1' only; a '0' checks a first radio, unchecks any other
// alone and returns a box or list to its first item.
constexpr MaskDependent kRadiobox4Positions[] = {{1081, MaskZero::CheckOnly},
                                                 {1083, MaskZero::UncheckOnly}};
constexpr int kRadiobox4Reruns[] = {1081};
constexpr MaskDependent kRadiobox7Positions[] = {
    {kBufferBox, MaskZero::FirstItem}, {1105, MaskZero::CheckOnly},   {1107, MaskZero::UncheckOnly},
    {1176, MaskZero::CheckOnly},       {1177, MaskZero::UncheckOnly}, {1529, MaskZero::CheckOnly},
    {1530, MaskZero::UncheckOnly},     {1281, MaskZero::CheckOnly},   {1282, MaskZero::UncheckOnly},
    {1086, MaskZero::FirstItem},       {1208, MaskZero::FirstItem}};
constexpr int kRadiobox7Reruns[] = {kBufferBox, 1105, 1176, 1529, 1281, 1086, 1208};
constexpr MaskDependent kRadiobox10Positions[] = {{kBufferBox, MaskZero::FirstItem}};
constexpr int kRadiobox10Reruns[] = {kBufferBox};

} // namespace

const PageControl CUart2Page::kControls[] = {
    LayoutWindow(kGeneralFrame, ControlKind::GroupBox, "General Setting", kGeneralPlace),
    LayoutWindow(kTransmitterFrame, ControlKind::GroupBox, "Transmitter Setting",
                 kTransmitterPlace),
    LayoutWindow(kReceiverFrame, ControlKind::GroupBox, "Receiver Setting", kReceiverPlace),
    ListBox(1, kCombobox1Frame, GridCell(0, 0, 1, 2),
            PageHandlerOf(&CUart2Page::OnCombobox1SelChange)),
    Group(1, GridCell(2, 0)),
    Group(2, GridCell(0, 1, 2)),
    Group(3, GridCell(1, 1)),
    Group(4, GridCell(2, 1), PageHandlerOf(&CUart2Page::OnRadiobox4Clicked)),
    Group(5, GridCell(1, 2)),
    Group(6, GridCell(2, 2)),
    Group(7, CellOf(kTransmitterPlace, 0, 0), PageHandlerOf(&CUart2Page::OnRadiobox7Clicked)),
    Group(8, CellOf(kReceiverPlace, 0, 0)),
    Group(9, GridCell(2, 3)),
    Group(10, CellOf(kTransmitterPlace, 1, 0), PageHandlerOf(&CUart2Page::OnRadiobox10Clicked)),
    Group(11, CellOf(kTransmitterPlace, 0, 1)),
    RateLineBox(true),
    RateLineBox(false),
    BufferBox(),
    ListBox(2, 1183, GridCell(2, 4)),
    ListBox(3, 1209, CellOf(kReceiverPlace, 1, 0)),
    ListBox(4, 1320, CellOf(kTransmitterPlace, 1, 1)),
};

CUart2Page::CUart2Page(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

BOOL CUart2Page::OnInitDialog()
{
    const BOOL result = CPeripheralPage::OnInitDialog();
    m_useFunctionTexts = 0;
    return result;
}

int CUart2Page::ModeCell() const
{
    return ItemColumnOf(*FindControl(List, 1));
}

std::string CUart2Page::ModeCellText(int column) const
{
    const int row = FindControlRow(*FindControl(List, 1));
    return row < 0 ? std::string() : m_dbTable.Get(row, column);
}

void CUart2Page::OnCombobox1SelChange()
{
    if (!GetDlgItem(kModeList))
        return;
    // The mode's place in its row decides, not its place in the list: the builder may
    // have removed items before it.
    const int c = ModeCell();
    const int mode = c - 1;
    FollowPanel(mode >= 1 && mode <= 4 ? 1 : 0);
    const std::string text = ModeCellText(c + kModeRegister);
    const std::string name = GetKeyPart(text);
    if (c == 0 || FindSlot(name) < 0)
        return;
    m_useFunctionTexts = mode != 0 ? 1 : 0;
    StoreStatement(text, ModeCellText(c + kModeComment));
    const std::string mask = ModeCellText(c + kModeMask);
    const std::size_t used =
        mask.size() > kModeMaskListsFrom ? kModePositions.size() : kModeMaskWithoutLists;
    // The mode's handler runs again after a replay and whenever the page is selected: the
    // same mode then leaves the page as the user set it.
    ApplyOptionMask(kModeList, c, {std::span(kModePositions).first(used), kModeReruns, false},
                    mask);
    RefreshParameterList(name);
}

void CUart2Page::OnRadiobox4Clicked()
{
    const PageControl& group = *FindControl(RadioGroup, 4);
    const int k = AppliedOptionOf(group);
    if (k < 0)
        return;
    const int row = FindControlRow(group);
    ApplyMask({kRadiobox4Positions, kRadiobox4Reruns, false},
              row < 0 ? std::string() : m_dbTable.Get(row, 8 + k));
    ApplyRegisterSetting(k, 4);
}

void CUart2Page::OnRadiobox10Clicked()
{
    const PageControl& group = *FindControl(RadioGroup, 10);
    const int k = AppliedOptionOf(group);
    if (k < 0)
        return;
    const int row = FindControlRow(group, 0);
    ApplyMask({kRadiobox10Positions, kRadiobox10Reruns, false},
              row < 0 ? std::string() : m_dbTable.Get(row, 8 + k));
    ApplyRegisterSetting(k, 10);
}

void CUart2Page::OnRadiobox7Clicked()
{
    const PageControl& group = *FindControl(RadioGroup, 7);
    const int k = AppliedOptionOf(group);
    if (k < 0)
        return;
    // What the options do depends on the mode.
    const int c = ModeCell();
    const auto modeCell = [&](int column) {
        return c == 0 ? std::string() : ModeCellText(c + column + 5 * k);
    };
    ApplyMask({kRadiobox7Positions, kRadiobox7Reruns, false}, modeCell(kRadiobox7Masks));
    ApplyRegisterSetting(k, 7);
    const std::string extra = modeCell(kRadiobox7Texts);
    if (extra.find('=') == std::string::npos)
        return;
    PatchRegisterLines(m_paramLines, extra);
    RefreshParameterList(GetKeyPart(extra));
}

bool CUart2Page::IsActiveControl(const PageControl& control) const
{
    // The four-option group's code rule looks at its first three radios only, but its
    // register is listed while any of its four is enabled.
    if (control.kind == RadioGroup && control.number == 2)
        return std::any_of(control.ids.begin(), control.ids.begin() + OptionCount(control),
                           [this](int id) {
                               const CWnd* radio = GetDlgItem(id);
                               return radio && radio->IsWindowEnabled();
                           });
    return CPeripheralPage::IsActiveControl(control);
}

void CUart2Page::ApplyRegisterSetting(int k, int g)
{
    const int row = OptionRowOf(k, g);
    const auto cell = [&](int column) {
        return row < 0 ? std::string() : m_dbTable.Get(row, column);
    };
    std::string first;
    if (g == 2) {
        // Each option writes two register texts with one comment.
        first = cell(5 + 2 * k);
        StoreStatement(first, cell(13 + k));
        StoreStatement(cell(6 + 2 * k), cell(13 + k));
    } else {
        first = cell(3 + k);
        // The interrupt cause writes another register for each option: the other one's
        // line would stay behind the user's choice.
        std::vector<std::string> others;
        for (int option = 0; option < 2; ++option)
            if (option != k)
                others.push_back(cell(3 + option));
        StoreStatementReplacing(first, cell(5 + k), others);
    }
    RerunValueBoxes();
    RefreshParameterList(GetKeyPart(first));
}

void CUart2Page::RerunValueBoxes()
{
    RefreshLock lock(*this);
    for (int id : {kTimeBox, kRateBox, kBufferBox})
        RunHandlerOf(id);
}
