#include "pages/system/WkpPage.h"

namespace {

// Dialog units: three rows of three groups; every text comes from the database.
const DialogTemplate kTemplate263 = {
    263,
    "",
    306,
    150,
    DialogStyle::Child,
    0,
    {
        {1152, ControlKind::GroupBox, kGroupStart, "", 4, 2, 96, 44},
        {1008, ControlKind::RadioButton, kAutoCheck | kTabStop, "", 10, 14, 86, 9},
        {1009, ControlKind::RadioButton, kAutoCheck, "", 10, 28, 86, 9},
        {1153, ControlKind::GroupBox, kGroupStart, "", 105, 2, 96, 44},
        {1062, ControlKind::RadioButton, kAutoCheck | kTabStop, "", 111, 14, 86, 9},
        {1064, ControlKind::RadioButton, kAutoCheck, "", 111, 28, 86, 9},
        {1154, ControlKind::GroupBox, kGroupStart, "", 206, 2, 96, 44},
        {1068, ControlKind::RadioButton, kAutoCheck | kTabStop, "", 212, 14, 86, 9},
        {1070, ControlKind::RadioButton, kAutoCheck, "", 212, 28, 86, 9},
        {1151, ControlKind::GroupBox, kGroupStart, "", 4, 50, 96, 44},
        {1076, ControlKind::RadioButton, kAutoCheck | kTabStop, "", 10, 62, 86, 9},
        {1077, ControlKind::RadioButton, kAutoCheck, "", 10, 76, 86, 9},
        {1155, ControlKind::GroupBox, kGroupStart, "", 105, 50, 96, 44},
        {1081, ControlKind::RadioButton, kAutoCheck | kTabStop, "", 111, 62, 86, 9},
        {1083, ControlKind::RadioButton, kAutoCheck, "", 111, 76, 86, 9},
        {1172, ControlKind::GroupBox, kGroupStart, "", 206, 50, 96, 44},
        {1095, ControlKind::RadioButton, kAutoCheck | kTabStop, "", 212, 62, 86, 9},
        {1096, ControlKind::RadioButton, kAutoCheck, "", 212, 76, 86, 9},
        {1174, ControlKind::GroupBox, kGroupStart, "", 4, 98, 96, 44},
        {1098, ControlKind::RadioButton, kAutoCheck | kTabStop, "", 10, 110, 86, 9},
        {1101, ControlKind::RadioButton, kAutoCheck, "", 10, 124, 86, 9},
        {1531, ControlKind::GroupBox, kGroupStart, "", 105, 98, 96, 44},
        {1105, ControlKind::RadioButton, kAutoCheck | kTabStop, "", 111, 110, 86, 9},
        {1107, ControlKind::RadioButton, kAutoCheck, "", 111, 124, 86, 9},
        {1178, ControlKind::GroupBox, kGroupStart, "", 206, 98, 96, 44},
        {1176, ControlKind::RadioButton, kAutoCheck | kTabStop, "", 212, 110, 86, 9},
        {1177, ControlKind::RadioButton, kAutoCheck, "", 212, 124, 86, 9},
    }};

// Every group row: option captions in 1 and 2, register texts in 3 and 4, comments in
// 5 and 6, start flags in 7; the first group's row adds its options' masks in 8 and 9.
constexpr PageControl Group(int n, int frameId, int first, int second, PageHandler handler)
{
    return {.kind = PageControlKind::RadioGroup,
            .number = n,
            .frameId = frameId,
            .ids = {first, second},
            .registerColumn = 3,
            .commentColumn = 5,
            .enableColumn = 7,
            .maskColumn = n == 1 ? 8 : -1,
            .tooltip = n - 1,
            .activeEntry = n - 1,
            .handler = handler};
}

} // namespace

const PageControl CWkpPage::kControls[] = {
    Group(1, 1152, 1008, 1009, PageHandlerOf(&CWkpPage::OnRadiobox1Clicked)),
    Group(2, 1153, 1062, 1064, PageHandlerOf(&CWkpPage::OnRadiobox2Clicked)),
    Group(3, 1154, 1068, 1070, PageHandlerOf(&CWkpPage::OnRadiobox3Clicked)),
    Group(4, 1151, 1076, 1077, PageHandlerOf(&CWkpPage::OnRadiobox4Clicked)),
    Group(5, 1155, 1081, 1083, PageHandlerOf(&CWkpPage::OnRadiobox5Clicked)),
    Group(6, 1172, 1095, 1096, PageHandlerOf(&CWkpPage::OnRadiobox6Clicked)),
    Group(7, 1174, 1098, 1101, PageHandlerOf(&CWkpPage::OnRadiobox7Clicked)),
    Group(8, 1531, 1105, 1107, PageHandlerOf(&CWkpPage::OnRadiobox8Clicked)),
    Group(9, 1178, 1176, 1177, PageHandlerOf(&CWkpPage::OnRadiobox9Clicked)),
};

// Groups 1 to 8, each pair followed by its handler; group 9 is not kept.
const SettingField CWkpPage::kSettings[] = {
    {SettingKind::Check, 1008},
    {SettingKind::Check, 1009, PageHandlerOf(&CWkpPage::OnRadiobox1Clicked)},
    {SettingKind::Check, 1062},
    {SettingKind::Check, 1064, PageHandlerOf(&CWkpPage::OnRadiobox2Clicked)},
    {SettingKind::Check, 1068},
    {SettingKind::Check, 1070, PageHandlerOf(&CWkpPage::OnRadiobox3Clicked)},
    {SettingKind::Check, 1076},
    {SettingKind::Check, 1077, PageHandlerOf(&CWkpPage::OnRadiobox4Clicked)},
    {SettingKind::Check, 1081},
    {SettingKind::Check, 1083, PageHandlerOf(&CWkpPage::OnRadiobox5Clicked)},
    {SettingKind::Check, 1095},
    {SettingKind::Check, 1096, PageHandlerOf(&CWkpPage::OnRadiobox6Clicked)},
    {SettingKind::Check, 1098},
    {SettingKind::Check, 1101, PageHandlerOf(&CWkpPage::OnRadiobox7Clicked)},
    {SettingKind::Check, 1105},
    {SettingKind::Check, 1107, PageHandlerOf(&CWkpPage::OnRadiobox8Clicked)},
};

BEGIN_MESSAGE_MAP(CWkpPage, CPeripheralPage)
ON_BN_CLICKED(1008, &CWkpPage::OnRadiobox1Clicked)
ON_BN_CLICKED(1009, &CWkpPage::OnRadiobox1Clicked)
ON_BN_CLICKED(1062, &CWkpPage::OnRadiobox2Clicked)
ON_BN_CLICKED(1064, &CWkpPage::OnRadiobox2Clicked)
ON_BN_CLICKED(1068, &CWkpPage::OnRadiobox3Clicked)
ON_BN_CLICKED(1070, &CWkpPage::OnRadiobox3Clicked)
ON_BN_CLICKED(1076, &CWkpPage::OnRadiobox4Clicked)
ON_BN_CLICKED(1077, &CWkpPage::OnRadiobox4Clicked)
ON_BN_CLICKED(1081, &CWkpPage::OnRadiobox5Clicked)
ON_BN_CLICKED(1083, &CWkpPage::OnRadiobox5Clicked)
ON_BN_CLICKED(1095, &CWkpPage::OnRadiobox6Clicked)
ON_BN_CLICKED(1096, &CWkpPage::OnRadiobox6Clicked)
ON_BN_CLICKED(1098, &CWkpPage::OnRadiobox7Clicked)
ON_BN_CLICKED(1101, &CWkpPage::OnRadiobox7Clicked)
ON_BN_CLICKED(1105, &CWkpPage::OnRadiobox8Clicked)
ON_BN_CLICKED(1107, &CWkpPage::OnRadiobox8Clicked)
ON_BN_CLICKED(1176, &CWkpPage::OnRadiobox9Clicked)
ON_BN_CLICKED(1177, &CWkpPage::OnRadiobox9Clicked)
END_MESSAGE_MAP()

CWkpPage::CWkpPage(CPageOwner* pOwner)
    : CPeripheralPage(kPolicy, kTemplate263, {kControls, kSettings, kEnableDependents, {}}, pOwner)
{
}

void CWkpPage::OnRadiobox1Clicked()
{
    // The second option puts the page's file texts into the generated files.
    const PageControl& group = kControls[0];
    const int option = CheckedOptionOf(group);
    if (option < 0)
        return;
    m_useFunctionTexts = option;
    RadioboxClicked(1);
}

void CWkpPage::ApplyEnabledChoice(int g)
{
    const PageControl* group = FindControl(PageControlKind::RadioGroup, g);
    if (!group)
        return;
    for (int k = 0; k < 2; ++k) {
        const CWnd* radio = GetDlgItem(group->ids[k]);
        if (IsDlgButtonChecked(group->ids[k]) == BST_CHECKED && radio && radio->IsWindowEnabled()) {
            ApplyRegisterSetting(k, g);
            return;
        }
    }
}
