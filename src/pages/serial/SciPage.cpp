#include "pages/serial/SciPage.h"

#include "app/Helpers.h"
#include "pages/frame/PageDeclaration.h"
#include "pages/frame/SettingsLine.h"
#include "pages/serial/SerialDeclarations.h"
#include "pages/serial/SerialValues.h"
#include "platform/ComboBox.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

// The masks of the page besides the mode list's enable mask: Radiobox_1's show/hide mask
// (kShowMask) and its and Radiobox_2's enable masks over groups 3 to 6, the mode list's
// show/hide mask over groups 8 and 11.
constexpr int kGroupEnableMask = 2;
constexpr int kListShowMask = 3;

constexpr int kBoxA = 1223;
constexpr int kBoxB = 1302;
constexpr int kModeList = 1080;
constexpr int kClockList = 1086;

// Where each group stands; groups 3 and 5, 4 and 6, 8 and 11 share a place.
constexpr PageRect kGroupPlaces[] = {
    {},
    {2, 2, 86, 40},
    {89, 2, 86, 40},
    {176, 2, 86, 40},
    {263, 2, 86, 40},
    {176, 2, 86, 40},
    {263, 2, 86, 40},
    {2, 44, 86, 40},
    {89, 44, 86, 40},
    {176, 44, 86, 40},
    {263, 44, 86, 40},
    {89, 44, 86, 40},
};

// Group n: option k's register text in cell 3+k, comment in 5+k, enable flags in 7, the
// hide flags of the groups that share a place in 8. Tooltip text 7 is shown by none.
constexpr PageControl Group(int n, PageHandler handler)
{
    const PageRect frame = kGroupPlaces[n];
    PageControl group = Radiobox(n, frame, {frame.x + 4, frame.y + 12, frame.cx - 5, 9}, 13);
    const bool sharesPlace = n == 3 || n == 4 || n == 5 || n == 6 || n == 8 || n == 11;
    group.registerColumn = 3;
    group.commentColumn = 5;
    group.enableColumn = 7;
    group.showColumn = sharesPlace ? 8 : -1;
    group.tooltip = n <= 6 ? n - 1 : n;
    group.activeEntry = n - 1;
    const int ofGroups3To6 = n >= 3 && n <= 6 ? 2 * (n - 3) : -1;
    group.maskAt = {2 * (n - 1), ofGroups3To6, ofGroups3To6, n == 8 ? 0 : n == 11 ? 2 : -1};
    group.saved = Saved::ByState;
    group.handler = handler;
    return group;
}

constexpr PageControl List(int n, PageRect frame, int frameId, PageHandler handler)
{
    PageControl list = Combobox(n, {frame.x + 6, frame.y + 14, frame.cx - 12, 70}, frameId, frame);
    list.registerColumn = 5;
    list.commentColumn = 10;
    list.enableColumn = 15 + n;
    list.tooltip = 11 + n;
    list.activeEntry = 10 + n;
    list.maskAt[kEnableMask] = n == 2 ? 22 : -1;
    list.saved = Saved::ByState;
    list.saveRank = n;
    list.flagRank = n;
    list.handler = handler;
    return list;
}

// Box A shows the key's caption, its label and unit; box B its own label and unit from the
// key's third text on. Both are saved by their selected preset.
constexpr PageControl RateBox(bool a)
{
    PageControl box;
    box.kind = PageControlKind::ValueBox;
    box.number = 1;
    if (a) {
        box.frameId = 1285;
        box.frame = {2, 126, 347, 44};
    }
    box.ids = {a ? kBoxA : kBoxB};
    box.rects = {PageRect{a ? 64 : 242, 138, 70, 60}};
    box.extraIds = {a ? 1211 : 1216, a ? 1213 : 1218};
    box.extraRects = {PageRect{a ? 8 : 180, 140, a ? 54 : 60, 8},
                      PageRect{a ? 136 : 314, 140, 20, 8}};
    box.extrasBefore = 1;
    box.firstExtraText = a ? 0 : 2;
    // One flag cell for both boxes: its first character box A's, its second box B's.
    box.enableColumn = 9;
    box.enableFlag = a ? 0 : 1;
    box.tooltip = 14;
    box.activeEntry = a ? 13 : -1;
    box.maskAt[kEnableMask] = a ? 23 : 24;
    box.saved = Saved::ByState;
    box.saveRank = a ? 3 : 4;
    box.flagRank = 3;
    box.compute = a ? ComputeSciRateA : ComputeSciRateB;
    return box;
}

// What a pair mask makes of the target group's two radios.
struct PairState {
    const char* mask;
    int checked;
    bool firstEnabled;
    bool secondEnabled;
};
constexpr PairState kPairStates[] = {
    {"11", 0, true, true},
    {"00", 0, false, false},
    {"01", 1, false, true},
    {"10", 0, true, false},
};

} // namespace

const PageControl CSciPage::kControls[] = {
    Group(1, PageHandlerOf(&CSciPage::OnRadiobox1Clicked)),
    Group(2, PageHandlerOf(&CSciPage::OnRadiobox2Clicked)),
    Group(3, PageHandlerOf(&CSciPage::OnRadiobox3Clicked)),
    Group(4, PageHandlerOf(&CSciPage::OnRadiobox4Clicked)),
    Group(5, PageHandlerOf(&CSciPage::OnRadiobox5Clicked)),
    Group(6, PageHandlerOf(&CSciPage::OnRadiobox6Clicked)),
    Group(7, PageHandlerOf(&CSciPage::OnRadiobox7Clicked)),
    Group(8, PageHandlerOf(&CSciPage::OnRadiobox8Clicked)),
    Group(9, PageHandlerOf(&CSciPage::OnRadiobox9Clicked)),
    Group(10, PageHandlerOf(&CSciPage::OnRadiobox10Clicked)),
    Group(11, PageHandlerOf(&CSciPage::OnRadiobox11Clicked)),
    List(1, {2, 86, 173, 36}, kCombobox1Frame, PageHandlerOf(&CSciPage::OnCombobox1SelChange)),
    List(2, {176, 86, 173, 36}, 1183, PageHandlerOf(&CSciPage::OnCombobox2SelChange)),
    RateBox(true),
    RateBox(false),
};

CSciPage::CSciPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

void CSciPage::RunGroups(int first, int last)
{
    for (int n = first; n <= last; ++n)
        RunHandler(*FindControl(PageControlKind::RadioGroup, n));
}

void CSciPage::OnRadioboxClicked(int n)
{
    const PageControl& group = *FindControl(PageControlKind::RadioGroup, n);
    const auto idle = [this](int id) {
        const CWnd* radio = GetDlgItem(id);
        return !IsShown(id) && (!radio || !radio->IsWindowEnabled());
    };
    const int first = group.ids[0];
    const int second = group.ids[1];
    // Group 7 acts only while one of its radios is both visible and enabled.
    if (n == 7 ? !IsShownAndEnabled(first) && !IsShownAndEnabled(second)
               : idle(first) && idle(second))
        return;
    const int option = CheckedOptionOf(group);
    if (option < 0)
        return;
    const int row = FindControlRow(group);
    const auto cell = [&](int column) { return m_dbTable.Get(row, column); };
    switch (n) {
    case 1:
        ApplyRadioboxEnableMask(cell(8 + option), 2);
        ApplyShowHideMask(cell(10 + option));
        break;
    case 2:
        ApplyRadioboxEnableMask(cell(8 + option), 3);
        break;
    case 7:
        ApplyPairMask(8, cell(8 + option));
        break;
    case 8:
        ApplyPairMask(9, cell(9 + option));
        break;
    default:
        break;
    }
    ApplyRegisterSetting(option, n);
}

void CSciPage::ApplyRadioboxEnableMask(const std::string& mask, int firstHandler)
{
    // On the mode list's first item these masks only switch off.
    std::string applied = mask;
    const auto* mode = dynamic_cast<const CComboBox*>(GetDlgItem(kModeList));
    if (mode && mode->GetCurSel() == 0)
        std::replace(applied.begin(), applied.end(), '1', '-');
    SetEnableStates(MaskDependents(kGroupEnableMask), applied);
    RunGroups(firstHandler, 6);
}

void CSciPage::ApplyCombobox1EnableMask(const std::string& mask)
{
    // A '1' for the first radio of group 7 also puts the group on it; one for the first
    // radio of group 8 does so and enables the second radio as well. A replay keeps the
    // radio its line restored, which the user chose under this very mode.
    if (CharAt(mask, 12) == '1' && !IsRestoring())
        CheckOption(*FindControl(PageControlKind::RadioGroup, 7), 0);
    if (CharAt(mask, 14) == '1') {
        if (!IsRestoring())
            CheckOption(*FindControl(PageControlKind::RadioGroup, 8), 0);
        if (CWnd* radio = GetDlgItem(1107))
            radio->EnableWindow(TRUE);
    }
    ApplyEnableMask(mask);
}

void CSciPage::ApplyPairMask(int target, const std::string& mask)
{
    if (mask.empty())
        return;
    const PageControl& group = *FindControl(PageControlKind::RadioGroup, target);
    const auto state = std::find_if(std::begin(kPairStates), std::end(kPairStates),
                                    [&](const PairState& s) { return mask.starts_with(s.mask); });
    if (state != std::end(kPairStates)) {
        CheckOption(group, state->checked);
        for (int k = 0; k < 2; ++k)
            if (CWnd* radio = GetDlgItem(group.ids[k]))
                radio->EnableWindow(k == 0 ? state->firstEnabled : state->secondEnabled);
    }
    RunHandler(group);
}

void CSciPage::OnCombobox1SelChange()
{
    const PageControl& list = *FindControl(PageControlKind::List, 1);
    const CWnd* box = GetDlgItem(kModeList);
    if (!IsShown(kModeList) && !box->IsWindowEnabled())
        return;
    const int k = ItemColumnOf(list);
    if (k <= 0)
        return;
    if (k <= 5)
        m_useFunctionTexts = k == 1 ? 0 : 1;
    const int row = FindControlRow(list);
    const auto cell = [&](int column) { return m_dbTable.Get(row, column); };
    ApplyCombobox1EnableMask(cell(16 + k));
    ApplyPairMask(1, cell(21 + k));
    ApplyShowHideMask(kListShowMask, cell(26 + k));
    const std::string text = cell(5 + k);
    if (StoreStatement(text, cell(10 + k)) >= 0)
        RefreshParameterList(GetKeyPart(text));
}

void CSciPage::OnCombobox2SelChange()
{
    const PageControl& list = *FindControl(PageControlKind::List, 2);
    const CWnd* box = GetDlgItem(kClockList);
    if (!IsShown(kClockList) && !box->IsWindowEnabled())
        return;
    const int k = ItemColumnOf(list);
    if (k < 1 || k > 4)
        return;
    const int row = FindControlRow(list);
    const auto cell = [&](int column) { return m_dbTable.Get(row, column); };
    const std::string first = cell(2 * k + 3);
    const std::string second = cell(2 * k + 4);
    const std::string comment = cell(k + 12);
    const int slot = StoreStatement(first, comment);
    // The second text replaces the second text of any item of the list ("subdiv" after
    // "div"), so that the boxes never read a divider entry of an earlier choice.
    StoreSecondStatement(second, comment, slot, m_dbTable.GetEvery(row, 6, 2, 4));
    RunHandler(kControls[13]);
    RunHandler(kControls[14]);
    RefreshParameterList(GetKeyPart(first));
}

bool CSciPage::IsActiveControl(const PageControl& control) const
{
    const auto checked = [this](int id) { return IsDlgButtonChecked(id) == BST_CHECKED; };
    switch (control.kind) {
    case PageControlKind::RadioGroup:
        if (!IsAnyEnabled(control))
            return false;
        // Groups 3 and 4 belong to the first function, 5 and 6 to the second.
        if (control.number == 3 || control.number == 4)
            return checked(1008);
        if (control.number == 5 || control.number == 6)
            return checked(1009);
        return true;
    case PageControlKind::ValueBox:
        return IsAnyEnabled(kControls[13]) || IsAnyEnabled(kControls[14]);
    default:
        return IsAnyEnabled(control);
    }
}

bool CSciPage::HasTypedRate() const
{
    // A typed rate equal to a preset is that preset, which the line holds by its place;
    // blanks alone are an empty field, as the line saves them.
    for (int id : {kBoxA, kBoxB}) {
        std::string text;
        GetDlgItemText(id, text);
        if (!SettingsFieldText(text).empty() && EntryOfText(id) < 0)
            return true;
    }
    return false;
}

std::vector<SettingField> CSciPage::TypedRateFields() const
{
    std::vector<SettingField> fields(SettingFields().begin(), SettingFields().end());
    fields.push_back({SettingKind::Text, kBoxA, &kControls[13]});
    fields.push_back({SettingKind::Text, kBoxB, &kControls[14]});
    return fields;
}

void CSciPage::SaveSettingsLine(std::string& text)
{
    if (HasTypedRate())
        WriteSettingFields(text, TypedRateFields());
    else
        CPeripheralPage::SaveSettingsLine(text);
}

void CSciPage::RestoreSettingsLine(std::string text, int instance)
{
    // The second page shares its tag with the SCI1 page.
    if (instance == 1 && !ReadsSharedTagLine(text, "SCI1:", kSciFieldsUnderSci1Tag, true))
        return;
    const std::size_t fields =
        FindSettingsFields(text, GetSettingsTag(instance), TagOccurrence::First);
    if (fields == std::string::npos)
        return;
    // Every field ends with a blank: a line with more blanks than the page's fields keeps
    // the boxes' texts.
    const std::string line = text.substr(fields, text.find('\n', fields) - fields);
    const auto blanks = std::count(line.begin(), line.end(), ' ');
    if (blanks > static_cast<std::ptrdiff_t>(SettingFields().size()))
        ReadSettingFields(std::move(text), instance, TypedRateFields());
    else
        CPeripheralPage::RestoreSettingsLine(std::move(text), instance);
}
