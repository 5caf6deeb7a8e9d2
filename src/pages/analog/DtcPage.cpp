/*
 * Builds the DTC page: a head group whose masks rule the rest, group 8, a vector list and a
 * register list each with an enable check, groups 2 to 7 and five value boxes per vector, and
 * eight bit checks per register. The page keeps every vector's options and values and every
 * register's enable and bit states in its own tables. Selecting a list item pushes the stored
 * state into the shared controls, and the controls' handlers write it back and store statements.
 * Enable masks rerun those handlers with the parameter list held, and the settings line saves and
 * replays all the tables.
 */
#include "pages/analog/DtcPage.h"

#include "app/Helpers.h"
#include "pages/analog/AnalogValues.h"
#include "pages/frame/PageDeclaration.h"
#include "pages/frame/PageValues.h"
#include "pages/frame/SettingsLine.h"
#include "platform/ComboBox.h"
#include "platform/Text.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kVectorList = 1080;
constexpr int kRegisterList = 1086;
constexpr int kVectorEnable = 1048;
constexpr int kRegisterEnable = 1049;
constexpr int kFirstBit = 1040;
constexpr int kFirstBox = 1221;
// Group 8 lies outside the per-vector groups 2 to 7; its choice is kept only through its radios'
// check states.
constexpr int kOtherGroup = 8;
// Entries of m_activeParamNames: groups 1 and 8, eleven per vector, eight per register.
constexpr int kVectorEntries = 11;
// Entries 0 and 1 are groups 1 and 8, so vector v's eleven entries start at 2 + 11·v, six groups
// and then five boxes, and the register entries follow the last vector.
constexpr int kFirstVectorEntry = 2;
constexpr int kFirstRegisterEntry = kFirstVectorEntry + CDtcPage::kVectors * kVectorEntries;
constexpr int kRegisterEntries = 8;
// The stored value of a vector nobody set.
constexpr const char* kFreshValue = "00";

// The twelve radios of groups 2 to 7 and the five value boxes: what a vector shows.
constexpr int kVectorControls[] = {1062, 1064, 1068, 1070, 1076, 1077, 1081, 1083, 1095,
                                   1096, 1098, 1101, 1221, 1222, 1223, 1224, 1225};
constexpr int kOtherGroupRadios[] = {1105, 1107};
constexpr int kVectorListControls[] = {kVectorList, kVectorEnable};
constexpr int kRegisterListControls[] = {kRegisterList, kRegisterEnable};
constexpr int kBits[] = {1040, 1041, 1042, 1043, 1044, 1045, 1046, 1047};

// Passes list 1's current value along with the box text, so the statement follows the selected
// vector; a disabled box or a rejected text yields nothing.
RegisterStatements ComputeValue(const PageValues& values)
{
    if (!values.enabled)
        return {};
    const auto statement = ComputeDtcValue(values.Of("Combobox_1"), values.text, values.Row());
    return statement ? RegisterStatements{*statement} : RegisterStatements{};
}

// Indexed by group number: entry 0 is unused, so kGroupPlaces[n] is group n's frame.
constexpr PageRect kGroupPlaces[] = {{},
                                     {4, 4, 84, 32},
                                     {90, 4, 84, 32},
                                     {90, 38, 84, 32},
                                     {90, 72, 84, 32},
                                     {90, 106, 84, 32},
                                     {90, 140, 84, 32},
                                     {176, 4, 84, 32},
                                     {4, 38, 84, 32}};

PageControl Group(int n, PageHandler handler)
{
    const PageRect frame = kGroupPlaces[n];
    PageControl group = Radiobox(n, frame, {frame.x + 6, frame.y + 11, frame.cx - 10, 10}, 10);
    // Only the head group starts checked; a '0' checks a group's first radio.
    if (n != 1) {
        group.defaultOption = -1;
        group.maskOption = 0;
    }
    // Columns 3 and 4 hold a group's two register texts and 5 and 6 their comments;
    // ApplyRegisterSetting adds the option index to each.
    group.registerColumn = 3;
    group.commentColumn = 5;
    // Tooltips run groups 0 to 7, lists 8 and 9, boxes 10 to 14 and bits 15 to 22.
    group.tooltip = n - 1;
    group.handler = handler;
    return group;
}

PageControl List(int n, int frameId, int y, PageHandler handler)
{
    PageControl list = Combobox(n, {10, y + 12, 72, 100}, frameId, {4, y, 84, 48});
    list.tooltip = 7 + n;
    list.handler = handler;
    return list;
}

PageControl EnableCheck(int number, int id, int y, PageHandler handler)
{
    PageControl check;
    check.kind = PageControlKind::CheckBox;
    check.number = number;
    check.ids = {id};
    check.rects = {PageRect{10, y, 72, 10}};
    check.text = "Enable";
    // The enable checks write no statement and stay out of the code rules; their handlers store
    // the enable state of the selected vector or register.
    check.inRules = false;
    check.handler = handler;
    return check;
}

PageControl ValueBox(int n, int frameId, PageHandler handler)
{
    // Boxes stack 28 units apart from y 38, so box 1 sits at 38 and box 5 at 150, each beside its
    // own Hex unit text.
    const int y = 38 + 28 * (n - 1);
    PageControl box = UnitBox(n, frameId, {176, y, 84, 26}, kFirstBox + n - 1,
                              {182, y + 10, 50, 60}, 0, {}, ComputeValue);
    box.tooltip = 9 + n;
    box.handler = handler;
    return box;
}

PageControl BitCheck(int bit, PageHandler handler)
{
    PageControl check;
    check.kind = PageControlKind::CheckBox;
    check.number = bit;
    check.ids = {kFirstBit + bit - 1};
    // Bits stand 11 units apart from y 15 for bit 1, so bit 8 at 92 stays inside the Bits group
    // box, which ends at 104.
    check.rects = {PageRect{268, 4 + 11 * bit, 74, 10}};
    check.tooltip = 14 + bit;
    check.handler = handler;
    return check;
}

PageControl HexUnit(int n)
{
    const int y = 38 + 28 * (n - 1);
    return LayoutWindow(1460 + n, ControlKind::Static, "Hex", {236, y + 12, 20, 8});
}

} // namespace

// Dialog units.
const PageControl CDtcPage::kControls[] = {
    Group(1, PageHandlerOf(&CDtcPage::OnRadiobox1Clicked)),
    Group(8, PageHandlerOf(&CDtcPage::OnRadiobox8Clicked)),
    List(1, kCombobox1Frame, 72, PageHandlerOf(&CDtcPage::OnCombobox1SelChange)),
    EnableCheck(9, kVectorEnable, 102, PageHandlerOf(&CDtcPage::OnVectorEnableClicked)),
    List(2, 1183, 122, PageHandlerOf(&CDtcPage::OnCombobox2SelChange)),
    EnableCheck(10, kRegisterEnable, 152, PageHandlerOf(&CDtcPage::OnRegisterEnableClicked)),
    Group(2, PageHandlerOf(&CDtcPage::OnRadiobox2Clicked)),
    Group(3, PageHandlerOf(&CDtcPage::OnRadiobox3Clicked)),
    Group(4, PageHandlerOf(&CDtcPage::OnRadiobox4Clicked)),
    Group(5, PageHandlerOf(&CDtcPage::OnRadiobox5Clicked)),
    Group(6, PageHandlerOf(&CDtcPage::OnRadiobox6Clicked)),
    Group(7, PageHandlerOf(&CDtcPage::OnRadiobox7Clicked)),
    ValueBox(1, 1285, PageHandlerOf(&CDtcPage::OnComboEditbox1Changed)),
    HexUnit(1),
    ValueBox(2, 1290, PageHandlerOf(&CDtcPage::OnComboEditbox2Changed)),
    HexUnit(2),
    ValueBox(3, 1253, PageHandlerOf(&CDtcPage::OnComboEditbox3Changed)),
    HexUnit(3),
    ValueBox(4, 1292, PageHandlerOf(&CDtcPage::OnComboEditbox4Changed)),
    HexUnit(4),
    ValueBox(5, 1294, PageHandlerOf(&CDtcPage::OnComboEditbox5Changed)),
    HexUnit(5),
    LayoutWindow(1202, ControlKind::GroupBox, "Bits", {262, 4, 84, 100}),
    BitCheck(1, PageHandlerOf(&CDtcPage::OnBitCheck1Clicked)),
    BitCheck(2, PageHandlerOf(&CDtcPage::OnBitCheck2Clicked)),
    BitCheck(3, PageHandlerOf(&CDtcPage::OnBitCheck3Clicked)),
    BitCheck(4, PageHandlerOf(&CDtcPage::OnBitCheck4Clicked)),
    BitCheck(5, PageHandlerOf(&CDtcPage::OnBitCheck5Clicked)),
    BitCheck(6, PageHandlerOf(&CDtcPage::OnBitCheck6Clicked)),
    BitCheck(7, PageHandlerOf(&CDtcPage::OnBitCheck7Clicked)),
    BitCheck(8, PageHandlerOf(&CDtcPage::OnBitCheck8Clicked)),
};

CDtcPage::CDtcPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner)
{
    // The tables hold every vector's and register's state, so they start at fresh values before
    // any list selection reads them.
    ResetStateTables();
}

BOOL CDtcPage::OnInitDialog()
{
    CPeripheralPage::OnInitDialog();
    // Shows bits 1 to 5 and hides 6 to 8 until a register's own show mask applies.
    ApplyBitShowMask("11111000");
    return TRUE;
}

void CDtcPage::ClearPageData()
{
    CPeripheralPage::ClearPageData();
    ResetStateTables();
}

void CDtcPage::ClearOutputStrings()
{
    for (auto* texts : {&m_paramLines, &m_activeParamNames, &m_paramComments, &m_defaultParams})
        std::fill(texts->begin(), texts->end(), std::string());
}

void CDtcPage::ResetStateTables()
{
    for (auto& vector : m_vectorSettings)
        vector.fill(0);
    for (auto& values : m_vectorValues)
        values.fill(kFreshValue);
    for (auto& reg : m_enableRegisters)
        reg.fill(0);
}

int CDtcPage::SelectedVector() const
{
    // A place at or past kVectors becomes -1, while any negative place passes through, so callers
    // test for less than zero.
    const int position = SelectedItemPlace(kVectorList);
    return position < kVectors ? position : -1;
}

int CDtcPage::SelectedRegister() const
{
    const int position = SelectedItemPlace(kRegisterList);
    return position < kRegisters ? position : -1;
}

std::string CDtcPage::ItemText(int listId, int position) const
{
    const auto* list = dynamic_cast<const CComboBox*>(GetDlgItem(listId));
    const int entry = EntryAtPlace(listId, position);
    return list && entry >= 0 ? list->GetLBText(entry) : std::string();
}

bool CDtcPage::IsChecked(int id) const
{
    return IsDlgButtonChecked(id) == BST_CHECKED;
}

bool CDtcPage::IsEnabled(int id) const
{
    const CWnd* item = GetDlgItem(id);
    return item && item->IsWindowEnabled();
}

void CDtcPage::OnRadiobox1Clicked()
{
    const PageControl& head = *FindControl(PageControlKind::RadioGroup, 1);
    const int row = FindControlRow(head);
    const auto mask = [&](int column) { return m_dbTable.Get(row, column); };
    // Option 0 starts over: it clears every stored vector and register and both enable checks
    // before its mask, so nothing stale returns when an item is chosen. Option 1 keeps the tables.
    if (IsChecked(head.ids[0]) && IsEnabled(head.ids[0])) {
        m_useFunctionTexts = 0;
        ResetStateTables();
        CheckDlgButton(kVectorEnable, BST_UNCHECKED);
        CheckDlgButton(kRegisterEnable, BST_UNCHECKED);
        ApplyHeadMask(mask(8));
    } else if (IsChecked(head.ids[1]) && IsEnabled(head.ids[1])) {
        m_useFunctionTexts = 1;
        ApplyHeadMask(mask(9));
    }
    RefreshParameterList("");
}

void CDtcPage::ApplyHeadMask(const std::string& mask)
{
    // A '0' resets its controls and disables them, a '1' enables them; the vector controls
    // and the bits only while their enable check is set.
    const auto apply = [this](std::span<const int> ids, char flag, bool enables = true) {
        if (flag == '0' || (flag == '1' && enables))
            SetEnableStates(ids, std::string(ids.size(), flag));
    };
    // Only mask positions 0, 6, 7, 8 and 14 are read, and other characters change nothing.
    apply(kVectorControls, CharAt(mask, 0), IsChecked(kVectorEnable));
    apply(kOtherGroupRadios, CharAt(mask, 6));
    apply(kVectorListControls, CharAt(mask, 7));
    apply(kRegisterListControls, CharAt(mask, 8));
    apply(kBits, CharAt(mask, 14), IsChecked(kRegisterEnable));
    {
        // The list handlers reload and rerun the selected vector and register with the parameter
        // list held; group 8 runs after the lock ends, so its store is not held.
        RefreshLock lock(*this);
        OnCombobox1SelChange();
        OnCombobox2SelChange();
    }
    OnRadiobox8Clicked();
}

void CDtcPage::ApplyVectorEnableMask(const std::string& mask)
{
    if (mask.empty())
        return;
    if (mask[0] == '0' || (mask[0] == '1' && IsChecked(kVectorEnable)))
        SetEnableStates(kVectorControls, std::string(std::size(kVectorControls), mask[0]));
    {
        RefreshLock lock(*this);
        // Groups 2 to 7 and every box but the last rerun with the parameter list held; the last
        // box's handler runs after the lock ends, so what it brings is not held.
        for (int n = 2; n <= 7; ++n)
            RunHandler(*FindControl(PageControlKind::RadioGroup, n));
        for (int n = 1; n < kValueBoxes; ++n)
            RunHandler(*FindControl(PageControlKind::ValueBox, n));
    }
    RunHandler(*FindControl(PageControlKind::ValueBox, kValueBoxes));
}

void CDtcPage::ApplyRegisterEnableMask(const std::string& mask)
{
    if (mask.empty())
        return;
    if (mask[0] == '0' || (mask[0] == '1' && IsChecked(kRegisterEnable)))
        SetEnableStates(kBits, std::string(std::size(kBits), mask[0]));
    RefreshLock lock(*this);
    // Each bit's handler rewrites its stored state and statement, and it skips bits that are
    // hidden or disabled.
    for (int bit = 1; bit <= kRegisterEntries; ++bit)
        OnBitCheckClicked(bit);
}

void CDtcPage::ApplyBitShowMask(const std::string& mask)
{
    // A shorter mask, such as the empty one for a register layout with no show-mask column,
    // changes nothing.
    if (mask.size() < std::size(kBits))
        return;
    std::string shows(mask.size(), ' ');
    // A '1' shows a bit, a '0' hides it and anything else leaves it alone, so "11111000" becomes
    // "SSSSSHHH".
    for (std::size_t k = 0; k < mask.size(); ++k)
        shows[k] = mask[k] == '1' ? 'S' : mask[k] == '0' ? 'H' : ' ';
    ApplyShowHideMask(kBits, shows);
}

void CDtcPage::OnVectorGroupClicked(int n)
{
    const int v = SelectedVector();
    const PageControl& group = *FindControl(PageControlKind::RadioGroup, n);
    if (v < 0)
        return;
    // The first radio that is both checked and enabled wins. Index n - 1 keeps slot 0 for the
    // vector's enable state, so group 2 lands in slot 1 and group 7 in slot 6.
    for (int k = 0; k < 2; ++k)
        if (IsChecked(group.ids[k]) && IsEnabled(group.ids[k])) {
            m_vectorSettings[v][n - 1] = k;
            ApplyRegisterSetting(k, n);
            return;
        }
}

void CDtcPage::OnRadiobox8Clicked()
{
    for (int k = 0; k < 2; ++k)
        if (IsChecked(kOtherGroupRadios[k]) && IsEnabled(kOtherGroupRadios[k])) {
            ApplyRegisterSetting(k, kOtherGroup);
            return;
        }
}

void CDtcPage::ApplyRegisterSetting(int k, int g)
{
    // Any g outside 2 to 7 selects group 8.
    const PageControl& group =
        *FindControl(PageControlKind::RadioGroup, g >= 2 && g <= 7 ? g : kOtherGroup);
    const int row = FindControlRow(group);
    const std::string cell = m_dbTable.Get(row, group.registerColumn + k);
    // A vector group's cell follows the selected vector's item text, so its register name differs
    // per vector; group 8's cell stands alone.
    const std::string text =
        group.number == kOtherGroup ? cell : ItemText(kVectorList, SelectedVector()) + cell;
    StoreStatement(text, m_dbTable.Get(row, group.commentColumn + k));
    RefreshParameterList(GetKeyPart(text));
}

void CDtcPage::OnCombobox1SelChange()
{
    const int v = SelectedVector();
    if (v < 0)
        return;
    // Slot 0 is the enable state. Only an enabled vector pushes its stored options and values into
    // the radios and boxes; a disabled one leaves the previous display, which the '0' mask then
    // disables.
    const bool enabled = m_vectorSettings[v][0] != 0;
    CheckDlgButton(kVectorEnable, enabled ? BST_CHECKED : BST_UNCHECKED);
    if (enabled) {
        for (int n = 2; n <= 7; ++n) {
            const PageControl& group = *FindControl(PageControlKind::RadioGroup, n);
            const int option = m_vectorSettings[v][n - 1];
            CheckDlgButton(group.ids[0], option == 0 ? BST_CHECKED : BST_UNCHECKED);
            CheckDlgButton(group.ids[1], option != 0 ? BST_CHECKED : BST_UNCHECKED);
        }
        for (int k = 0; k < kValueBoxes; ++k)
            SetValueBoxText(kFirstBox + k, m_vectorValues[v][k]);
    }
    // Runs the enable path so that the controls' enabled state and statements follow the newly
    // selected vector.
    OnVectorEnableClicked();
}

void CDtcPage::OnVectorEnableClicked()
{
    const int v = SelectedVector();
    if (v < 0)
        return;
    const bool checked = IsChecked(kVectorEnable);
    // Written before the mask applies; OwnActiveName reads this slot to decide whether the
    // vector's names count.
    m_vectorSettings[v][0] = checked ? 1 : 0;
    ApplyVectorEnableMask(checked ? "1" : "0");
    if (!checked)
        RefreshParameterList("");
}

void CDtcPage::OnCombobox2SelChange()
{
    const int s = SelectedRegister();
    if (s < 0)
        return;
    // Finds the register item's row by its text. Columns 1 to 8 give the bit captions, and the
    // layout names its show-mask column, or a negative value when it has none.
    const int row = m_dbTable.FindRow(ItemText(kRegisterList, s), 1, m_dbTable.GetRowCount() - 1);
    if (row >= 0) {
        for (int bit = 1; bit <= kRegisterEntries; ++bit) {
            m_strCheckboxText[bit] = m_dbTable.Get(row, bit);
            SetDlgItemText(kFirstBit + bit - 1, m_strCheckboxText[bit]);
        }
        const int showMask = DtcRegisterLayoutOf(s).showMask;
        ApplyBitShowMask(showMask < 0 ? std::string() : m_dbTable.Get(row, showMask));
    }
    // Slot 0 is the register's enable state and slots 1 to 8 its bits; they are restored to the
    // checks before the enable path reruns them.
    CheckDlgButton(kRegisterEnable, m_enableRegisters[s][0] ? BST_CHECKED : BST_UNCHECKED);
    for (int bit = 1; bit <= kRegisterEntries; ++bit)
        CheckDlgButton(kFirstBit + bit - 1,
                       m_enableRegisters[s][bit] ? BST_CHECKED : BST_UNCHECKED);
    OnRegisterEnableClicked();
}

void CDtcPage::OnRegisterEnableClicked()
{
    const int s = SelectedRegister();
    if (s < 0)
        return;
    const bool checked = IsChecked(kRegisterEnable);
    m_enableRegisters[s][0] = checked ? 1 : 0;
    ApplyRegisterEnableMask(checked ? "1" : "0");
    RefreshParameterList("");
}

void CDtcPage::OnBitCheckClicked(int bit)
{
    const int id = kFirstBit + bit - 1;
    const int s = SelectedRegister();
    // When the bit is hidden or disabled, or no register is selected, it changes neither the table
    // nor a statement.
    if (!IsShownAndEnabled(id) || s < 0)
        return;
    const int state = IsChecked(id) ? 1 : 0;
    m_enableRegisters[s][bit] = state;
    ApplyBitSetting(state, bit);
}

void CDtcPage::ApplyBitSetting(int state, int bit)
{
    const int s = SelectedRegister();
    const DtcRegisterLayout layout = DtcRegisterLayoutOf(s);
    const int row = m_dbTable.FindRow(ItemText(kRegisterList, s), 1, m_dbTable.GetRowCount() - 1);
    // Each bit has two adjacent columns, unchecked and then checked. With firstText at 10, bit 3
    // checked reads column 10 + 4 + 1 = 15, and its comment sits commentDistance columns further
    // on.
    const int column = layout.firstText + 2 * (bit - 1) + state;
    const std::string text = m_dbTable.Get(row, column);
    StoreStatement(text, m_dbTable.Get(row, column + layout.commentDistance));
    RefreshParameterList(GetKeyPart(text));
}

void CDtcPage::OnValueBoxChanged(int n)
{
    const PageControl& box = *FindControl(PageControlKind::ValueBox, n);
    // The value is kept per vector, so reselecting the vector restores the box; with no vector
    // selected, the box is only computed.
    if (const int v = SelectedVector(); v >= 0)
        m_vectorValues[v][n - 1] = BoxValue(box.ids[0]);
    ComputeHandledBox(box);
}

int CDtcPage::FindSlot(const std::string& name) const
{
    // A name with its own slot keeps it. Otherwise only the first default whose value after '='
    // matches the name, ignoring case, is tried: its slot is used while its line is empty, else
    // the base lookup decides.
    if (const int own = SlotOf(name); own >= 0)
        return own;
    const int count = static_cast<int>(std::min(m_paramLines.size(), m_defaultParams.size()));
    for (int i = 0; i < count; ++i) {
        const std::string& pair = m_defaultParams[static_cast<std::size_t>(i)];
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos || !EqualsNoCase(pair.substr(equals + 1), name))
            continue;
        if (m_paramLines[static_cast<std::size_t>(i)].empty())
            return i;
        break;
    }
    return CPeripheralPage::FindSlot(name);
}

std::string CDtcPage::OwnActiveName(int entry) const
{
    if (entry == 0 || entry == 1) {
        const PageControl& group = *FindControl(PageControlKind::RadioGroup, entry ? 8 : 1);
        return IsAnyEnabled(group) ? CaptionOf(group) : std::string();
    }
    if (entry < kFirstRegisterEntry) {
        // For example, entry 15 gives 13, that is vector 1 and k 2, which is group 4; k values 6
        // to 10 are boxes 1 to 5.
        const int v = (entry - kFirstVectorEntry) / kVectorEntries;
        const int k = (entry - kFirstVectorEntry) % kVectorEntries;
        // Vector names count only while the vector list is enabled and the vector is switched on.
        if (!IsEnabled(kVectorList) || m_vectorSettings[v][0] != 1)
            return {};
        const PageControl& control = k < 6 ? *FindControl(PageControlKind::RadioGroup, k + 2)
                                           : *FindControl(PageControlKind::ValueBox, k - 5);
        return ItemText(kVectorList, v) + CaptionOf(control);
    }
    // Each run of eight entries shares one register, and each of them gives that register item's
    // text.
    const int r = (entry - kFirstRegisterEntry) / kRegisterEntries;
    if (r >= kRegisters || !IsEnabled(kRegisterList) || m_enableRegisters[r][0] != 1)
        return {};
    return ItemText(kRegisterList, r);
}

void CDtcPage::SaveSettingsLine(std::string& text)
{
    std::vector<std::string> fields;
    // The field order is fixed, and RestoreSettingsLine reads it back the same way: four check
    // states, every vector's settings, every vector's values and every register's states,
    // separated by single spaces.
    for (int id : {1008, 1009, 1105, 1107})
        fields.push_back(std::to_string(IsChecked(id) ? 1 : 0));
    for (const auto& vector : m_vectorSettings)
        for (int value : vector)
            fields.push_back(std::to_string(value));
    for (const auto& values : m_vectorValues)
        for (const std::string& value : values)
            fields.push_back(SettingsFieldText(value));
    for (const auto& reg : m_enableRegisters)
        for (int value : reg)
            fields.push_back(std::to_string(value));
    for (std::size_t i = 0; i < fields.size(); ++i)
        text += (i ? " " : "") + fields[i];
    text += kPolicy.lineEnd;
}

void CDtcPage::RestoreSettingsLine(std::string text, int)
{
    const std::size_t fields = FindSettingsFields(text, "DTC:", TagOccurrence::First);
    if (fields == std::string::npos)
        return;
    text.erase(0, fields);
    // atoi turns a missing or non-numeric token into 0.
    const auto number = [&text] { return std::atoi(CutToken(text).c_str()); };
    const auto check = [&](int id) { CheckDlgButton(id, number() ? BST_CHECKED : BST_UNCHECKED); };
    check(1008);
    check(1009);
    // The head handler runs before the tables are read, so its option-0 reset cannot wipe the
    // restored values.
    OnRadiobox1Clicked();
    check(1105);
    check(1107);
    OnRadiobox8Clicked();
    // All vector settings are read first. Each vector's values are read just before it is
    // selected, so OnCombobox1SelChange finds them in place.
    for (auto& vector : m_vectorSettings)
        for (int& value : vector)
            value = number();
    // The blocks stand by the places of the lists' items.
    const bool vectors = GetDlgItem(kVectorList) != nullptr;
    for (int v = 0; v < kVectors; ++v) {
        for (std::string& value : m_vectorValues[v])
            value = CutToken(text);
        // Selecting each enabled vector replays its radios and boxes, and the last enabled vector
        // stays selected.
        if (m_vectorSettings[v][0] == 1 && vectors) {
            SelectItemPlace(kVectorList, v);
            OnCombobox1SelChange();
        }
    }
    const bool registers = GetDlgItem(kRegisterList) != nullptr;
    for (int r = 0; r < kRegisters; ++r) {
        for (int& value : m_enableRegisters[r])
            value = number();
        // Registers replay the same way: each enabled one is selected after its states are read,
        // and its bits rerun.
        if (m_enableRegisters[r][0] == 1 && registers) {
            SelectItemPlace(kRegisterList, r);
            OnCombobox2SelChange();
        }
    }
}
