#include "pages/system/KeyInputInterruptPage.h"

#include "app/Helpers.h"
#include "pages/system/RegisterByte.h"
#include "platform/ComboBox.h"
#include "platform/Text.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kOptionFrame = 1152;
constexpr int kList1Frame = 1168;
constexpr int kList2Frame = 1183;
constexpr int kList1 = 1148;
constexpr int kList2 = 1149;

// Dialog units: the eight options on the left, each list with its pair on the right.
const DialogTemplate kTemplate140 = {
    140,
    "",
    306,
    150,
    DialogStyle::Child,
    0,
    {
        {kOptionFrame, ControlKind::GroupBox, kGroupStart, "", 4, 2, 140, 112},
        {1008, ControlKind::RadioButton, kAutoCheck | kTabStop, "", 10, 14, 130, 9},
        {1009, ControlKind::RadioButton, kAutoCheck, "", 10, 26, 130, 9},
        {1016, ControlKind::RadioButton, kAutoCheck, "", 10, 38, 130, 9},
        {1020, ControlKind::RadioButton, kAutoCheck, "", 10, 50, 130, 9},
        {1144, ControlKind::RadioButton, kAutoCheck, "", 10, 62, 130, 9},
        {1145, ControlKind::RadioButton, kAutoCheck, "", 10, 74, 130, 9},
        {1146, ControlKind::RadioButton, kAutoCheck, "", 10, 86, 130, 9},
        {1147, ControlKind::RadioButton, kAutoCheck, "", 10, 98, 130, 9},
        {kList1Frame, ControlKind::GroupBox, kGroupStart, "", 150, 2, 152, 54},
        {kList1, ControlKind::ComboBox, kTabStop, "", 156, 14, 140, 60},
        {1062, ControlKind::RadioButton, kGroupStart | kAutoCheck | kTabStop, "", 156, 31, 140, 9},
        {1064, ControlKind::RadioButton, kAutoCheck, "", 156, 43, 140, 9},
        {kList2Frame, ControlKind::GroupBox, kGroupStart, "", 150, 60, 152, 54},
        {kList2, ControlKind::ComboBox, kTabStop, "", 156, 72, 140, 60},
        {1068, ControlKind::RadioButton, kGroupStart | kAutoCheck | kTabStop, "", 156, 89, 140, 9},
        {1070, ControlKind::RadioButton, kAutoCheck, "", 156, 101, 140, 9},
    }};

// The option row: statements of options 1 to 8 from column 9, comments from 17.
constexpr int kOptionStatementColumn = 9;
constexpr int kOptionCommentColumn = 17;
// A pair radio's row: mask statements of items 1 to 4 from column 1, comments from 5,
// the choice it records in 9, its enable character in 10.
constexpr int kMaskColumn = 1;
constexpr int kMaskCommentColumn = 5;
constexpr int kChoiceColumn = 9;
constexpr int kRadioEnableColumn = 10;
constexpr int kListEnableColumn = 6;
constexpr const char* kRegisterMark = "kien";

// The start flags, in the order the rows are compared: the control whose text is the
// caption, the flag's column, the control the flag applies to.
struct StartFlag {
    int captionId;
    int column;
    int targetId;
};

constexpr StartFlag kStartFlags[] = {
    {kList1Frame, kListEnableColumn, kList1}, {1062, kRadioEnableColumn, 1062},
    {1064, kRadioEnableColumn, 1064},         {kList2Frame, kListEnableColumn, kList2},
    {1068, kRadioEnableColumn, 1068},         {1070, kRadioEnableColumn, 1070},
};

} // namespace

const CKeyInputInterruptPage::Pair CKeyInputInterruptPage::kPairs[2] = {
    {kList1, 1062, 1064, &CKeyInputInterruptPage::m_pairChoice1,
     &CKeyInputInterruptPage::m_pairState1},
    {kList2, 1068, 1070, &CKeyInputInterruptPage::m_pairChoice2,
     &CKeyInputInterruptPage::m_pairState2},
};

// The pairs are the rule keys "Radiobox_2" and "Radiobox_3"; their radios' captions come
// from the lines "Radiobox_2" to "Radiobox_5".
const PageControl CKeyInputInterruptPage::kControls[] = {
    {.kind = PageControlKind::RadioGroup,
     .number = 1,
     .frameId = kOptionFrame,
     .ids = {1008, 1009, 1016, 1020, 1144, 1145, 1146, 1147},
     .registerColumn = kOptionStatementColumn,
     .commentColumn = kOptionCommentColumn,
     .tooltip = 0,
     .handler = PageHandlerOf(&CKeyInputInterruptPage::OnRadiobox1Clicked)},
    {.kind = PageControlKind::List,
     .number = 1,
     .frameId = kList1Frame,
     .ids = {kList1},
     .tooltip = 1,
     .handler = PageHandlerOf(&CKeyInputInterruptPage::OnCombobox1SelChange)},
    {.kind = PageControlKind::RadioGroup,
     .number = 2,
     .ids = {1062, 1064},
     .tooltip = 2,
     .handler = PageHandlerOf(&CKeyInputInterruptPage::OnRadiobox2Clicked)},
    {.kind = PageControlKind::List,
     .number = 2,
     .frameId = kList2Frame,
     .ids = {kList2},
     .tooltip = 3,
     .handler = PageHandlerOf(&CKeyInputInterruptPage::OnCombobox2SelChange)},
    {.kind = PageControlKind::RadioGroup,
     .number = 3,
     .ids = {1068, 1070},
     .tooltip = 4,
     .handler = PageHandlerOf(&CKeyInputInterruptPage::OnRadiobox3Clicked)},
};

const SettingField CKeyInputInterruptPage::kSettings[] = {
    {SettingKind::Check, 1008},
    {SettingKind::Check, 1009},
    {SettingKind::Check, 1016},
    {SettingKind::Check, 1020},
    {SettingKind::Check, 1144},
    {SettingKind::Check, 1145},
    {SettingKind::Check, 1146},
    {SettingKind::Check, 1147, PageHandlerOf(&CKeyInputInterruptPage::OnRadiobox1Clicked)},
    {SettingKind::Selection, kList1, PageHandlerOf(&CKeyInputInterruptPage::OnCombobox1SelChange)},
    {SettingKind::Selection, kList2, PageHandlerOf(&CKeyInputInterruptPage::OnCombobox2SelChange)},
    {SettingKind::Check, 1062},
    {SettingKind::Check, 1064, PageHandlerOf(&CKeyInputInterruptPage::OnRadiobox2Clicked)},
    {SettingKind::Check, 1068},
    {SettingKind::Check, 1070, PageHandlerOf(&CKeyInputInterruptPage::OnRadiobox3Clicked)},
};

BEGIN_MESSAGE_MAP(CKeyInputInterruptPage, CPeripheralPage)
ON_BN_CLICKED(1008, &CKeyInputInterruptPage::OnRadiobox1Clicked)
ON_BN_CLICKED(1009, &CKeyInputInterruptPage::OnRadiobox1Clicked)
ON_BN_CLICKED(1016, &CKeyInputInterruptPage::OnRadiobox1Clicked)
ON_BN_CLICKED(1020, &CKeyInputInterruptPage::OnRadiobox1Clicked)
ON_BN_CLICKED(1144, &CKeyInputInterruptPage::OnRadiobox1Clicked)
ON_BN_CLICKED(1145, &CKeyInputInterruptPage::OnRadiobox1Clicked)
ON_BN_CLICKED(1146, &CKeyInputInterruptPage::OnRadiobox1Clicked)
ON_BN_CLICKED(1147, &CKeyInputInterruptPage::OnRadiobox1Clicked)
ON_BN_CLICKED(1062, &CKeyInputInterruptPage::OnRadiobox2Clicked)
ON_BN_CLICKED(1064, &CKeyInputInterruptPage::OnRadiobox2Clicked)
ON_BN_CLICKED(1068, &CKeyInputInterruptPage::OnRadiobox3Clicked)
ON_BN_CLICKED(1070, &CKeyInputInterruptPage::OnRadiobox3Clicked)
ON_CBN_SELCHANGE(kList1, &CKeyInputInterruptPage::OnCombobox1SelChange)
ON_CBN_SELCHANGE(kList2, &CKeyInputInterruptPage::OnCombobox2SelChange)
ON_CBN_CLOSEUP(kList1, &CKeyInputInterruptPage::EmptyHandler)
ON_CBN_CLOSEUP(kList2, &CKeyInputInterruptPage::EmptyHandler)
END_MESSAGE_MAP()

CKeyInputInterruptPage::CKeyInputInterruptPage(CPageOwner* pOwner)
    : CPeripheralPage(kPolicy, kTemplate140, {kControls, kSettings, {}, {}}, pOwner)
{
}

BOOL CKeyInputInterruptPage::OnInitDialog()
{
    m_pairChoice1.fill(0);
    m_pairChoice2.fill(0);
    m_pairState1 = 0;
    m_pairState2 = 0;
    // Checks the first radio of the options and of both pairs, and makes the tooltips.
    CPeripheralPage::OnInitDialog();
    for (int row = 1; row < m_dbTable.GetRowCount(); ++row) {
        const std::string& caption = m_dbTable.Get(row, 0);
        if (caption.empty())
            continue;
        for (const StartFlag& flag : kStartFlags) {
            std::string text;
            GetDlgItemText(flag.captionId, text);
            if (text.empty() || !EqualsNoCase(caption, text))
                continue;
            const char state = CharAt(m_dbTable.Get(row, flag.column), 0);
            if (state == '0' || state == '1')
                GetDlgItem(flag.targetId)->EnableWindow(state == '1');
            break;
        }
    }
    return TRUE;
}

void CKeyInputInterruptPage::OnRadiobox1Clicked()
{
    const int k = CheckedOptionOf(kControls[0]);
    if (k >= 0)
        ApplyOptionSetting(k);
}

void CKeyInputInterruptPage::ApplyOptionSetting(int k)
{
    const PageControl& options = kControls[0];
    const int row = CaptionOf(options).empty() ? -1 : FindControlRow(options);
    if (row < 0)
        return;
    const std::string statement = m_dbTable.Get(row, options.registerColumn + k);
    if (StoreStatement(statement, m_dbTable.Get(row, options.commentColumn + k)) >= 0)
        RefreshParameterList(GetKeyPart(statement));
}

void CKeyInputInterruptPage::OnPairClicked(int pair)
{
    const Pair& p = kPairs[pair - 1];
    int& state = this->*p.state;
    std::string caption;
    if (IsDlgButtonChecked(p.first) == BST_CHECKED && state == 1) {
        GetDlgItemText(p.first, caption);
        ApplyRegisterSetting(pair, caption);
        state = 0;
    } else if (IsDlgButtonChecked(p.second) == BST_CHECKED && state == 0) {
        GetDlgItemText(p.second, caption);
        ApplyRegisterSetting(pair, caption);
        state = 1;
    }
}

void CKeyInputInterruptPage::OnPairListSelChange(int pair)
{
    const Pair& p = kPairs[pair - 1];
    const auto* list = dynamic_cast<const CComboBox*>(GetDlgItem(p.list));
    const int item = list ? list->GetCurSel() : CB_ERR;
    if (item < 0 || item >= kItems)
        return;
    // The pair shows the radio chosen for the item; the register keeps its value.
    const int choice = (this->*p.choice)[static_cast<std::size_t>(item)];
    CheckDlgButton(p.first, choice == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(p.second, choice == 0 ? BST_UNCHECKED : BST_CHECKED);
    this->*p.state = choice == 0 ? 0 : 1;
}

void CKeyInputInterruptPage::ApplyRegisterSetting(int pair, const std::string& caption)
{
    const auto lastRowContaining = [this](const std::string& text) {
        for (int r = m_dbTable.GetRowCount() - 1; r >= 1; --r)
            if (m_dbTable.Get(r, 0).find(text) != std::string::npos)
                return r;
        return -1;
    };
    if (pair < 1 || pair > 2 || caption.empty())
        return;
    const int radioRow = lastRowContaining(caption);
    const int registerRow = lastRowContaining(kRegisterMark);
    if (radioRow < 0 || registerRow < 0)
        return;
    const std::string current = m_dbTable.Get(registerRow, 0);
    const std::size_t equals = current.find('=');
    const std::string name = GetKeyPart(current);
    const std::uint32_t value =
        equals == std::string::npos ? 0 : ParseNumber(current.substr(equals + 1), 16);

    const Pair& p = kPairs[pair - 1];
    const auto* list = dynamic_cast<const CComboBox*>(GetDlgItem(p.list));
    const int item = list ? list->GetCurSel() : CB_ERR;
    if (item < 0 || item >= kItems)
        return;
    const std::string& choice = m_dbTable.Get(radioRow, kChoiceColumn);
    if (choice == "0")
        (this->*p.choice)[static_cast<std::size_t>(item)] = 0;
    else if (CharAt(choice, 0) == '1')
        (this->*p.choice)[static_cast<std::size_t>(item)] = 1;

    // The item's mask statement: a name, "=", the operator and the number. An item
    // without one composes nothing.
    const std::string& mask = m_dbTable.Get(radioRow, kMaskColumn + item);
    const std::size_t maskEquals = mask.find('=');
    if (maskEquals == std::string::npos)
        return;
    const std::uint32_t number =
        ParseNumber(mask.substr(std::min(maskEquals + 2, mask.size())), 16);
    const std::string statement =
        FormatRegisterByte(name, ComposeRegisterValue(CharAt(mask, maskEquals + 1), value, number,
                                                      XorAtZero::StaysZero));
    m_dbTable.Set(registerRow, 0, statement);
    if (const int slot = FindSlot(name); slot >= 0) {
        m_paramLines[static_cast<std::size_t>(slot)] = statement;
        m_paramComments[static_cast<std::size_t>(slot)] =
            m_dbTable.Get(radioRow, kMaskCommentColumn + item);
    }
    RefreshParameterList(name);
}
