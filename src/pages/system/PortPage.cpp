#include "pages/system/PortPage.h"

#include "app/FamilyFlags.h"
#include "app/Helpers.h"
#include "pages/frame/PageDeclaration.h"
#include "pages/frame/SettingsLine.h"
#include "pages/system/RegisterByte.h"
#include "platform/DataExchange.h"
#include "platform/Text.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace {

// The controls of one pin's line: its name static, its status pair and its drive pair.
struct PinIds {
    int name;
    int status1;
    int status2;
    int drive1;
    int drive2;
};

constexpr PinIds kPinIds[CPortPage::kPins] = {
    {1011, 1008, 1009, 1016, 1020}, {1066, 1062, 1064, 1073, 1074}, {1072, 1068, 1070, 1075, 1088},
    {1078, 1076, 1077, 1090, 1093}, {1085, 1081, 1083, 1111, 1112}, {1097, 1095, 1096, 1113, 1116},
    {1103, 1098, 1101, 1119, 1122}, {1109, 1105, 1107, 1125, 1128},
};

constexpr int kPinHeader = 1056;
constexpr int kStatusHeader = 1058;
constexpr int kDriveHeader = 1060;
constexpr int kListFrame = 1168;
constexpr int kList = 1080;

// A pin's row: masks of the status radios in 5 and 6 and of the drive radios in 7 and 8;
// comments of the status register in 9 and 10 and of the drive register in 11 and 12 (by
// the checked radio); the pin's start mask in 15; the drive pair's enable mask in 16
// while the second status radio is checked, in 17 otherwise.
constexpr int kStatusMaskColumn = 5;
constexpr int kDriveMaskColumn = 7;
// The pull-up bit a status change clears: 6 while the first drive radio is checked, 7
// while the second is.
constexpr int kPullUpMaskColumn = 6;
constexpr int kStatusCommentColumn = 9;
constexpr int kDriveCommentColumn = 11;
constexpr int kStartMaskColumn = 15;
constexpr int kDriveEnableSecondColumn = 16;
constexpr int kDriveEnableFirstColumn = 17;
// The list's statements stand three columns after their item, the comments six.
constexpr int kListStatementOffset = 3;
constexpr int kListCommentOffset = 6;
constexpr std::size_t kListSlot = 5;

// The status register is the last row containing one of these (letter case kept); the
// first one its text contains is its family, the name its slot is known by.
constexpr const char* kStatusFamilies[] = {"pd", "IO.PCR", "IENR1.BYTE"};
// The drive register is the last row containing one of these.
constexpr const char* kDriveMarks[] = {"drr", "p2drr", "IO.PUCR", "IO.PMR4.BYTE", "IEGR.BYTE"};

// The drive registers the page knows by name, the name of their slot, and whether a
// status change clears the pin's bit in them.
struct DriveRegister {
    const char* name;
    const char* slotName;
    bool pullUp;
};

constexpr DriveRegister kDriveRegisters[] = {
    {"drr", "drr", false},
    {"p1drr", "p1drr", false},
    {"p2drr", "p2drr", false},
    {"IO.PUCR1.BYTE", "IO.PUCR", true},
    {"IO.PUCR3.BYTE", "IO.PUCR", true},
    {"IO.PUCR5.BYTE", "IO.PUCR", true},
    {"IO.PUCR6.BYTE", "IO.PUCR", true},
    {"IO.PMR4.BYTE", "IO.PMR4.BYTE", false},
    {"IEGR.BYTE", "IEGR.BYTE", false},
};

// The slot (from 1) each check box writes, on the groups of the sixth first-family class
// and on the others.
struct CheckSlot {
    int subF;
    int other;
};

constexpr CheckSlot kCheckSlots[] = {{4, 3}, {5, 4}, {1, 5}};
constexpr int kInsertingCheckbox = 3;

// The number after a mask's operator character.
std::uint32_t MaskNumber(const std::string& mask)
{
    return mask.size() > 1 ? ParseNumber(mask.substr(1), 16) : 0;
}

bool IsOneBitOfAByte(std::uint32_t value)
{
    return value != 0 && value <= 0x80 && (value & (value - 1)) == 0;
}

const DriveRegister* FindDriveRegister(const std::string& name)
{
    for (const DriveRegister& known : kDriveRegisters)
        if (EqualsNoCase(name, known.name))
            return &known;
    return nullptr;
}

// Each pin's line serves both of its pairs: its four radios are the options 1 to 4 of its
// code rules, its status pair the first radio set and its drive pair the second, with
// the first and second tooltip texts. Its start mask's characters disable its radios.
// Pin 8 has no rules.
constexpr PageControl PinLine(int n, PageHandler status, PageHandler drive)
{
    const PinIds& pin = kPinIds[n - 1];
    const int y = 14 + 12 * (n - 1);
    return {.kind = PageControlKind::RadioGroup,
            .number = n,
            .frameId = pin.name,
            .frame = {10, y + 1, 36, 8},
            .frameKind = ControlKind::Static,
            .ids = {pin.status1, pin.status2, pin.drive1, pin.drive2},
            .rects = {PageRect{56, y, 47, 9}, PageRect{104, y, 47, 9}, PageRect{162, y, 69, 9},
                      PageRect{232, y, 69, 9}},
            .sets = 2,
            .enableColumn = kStartMaskColumn,
            .tooltip = 0,
            .inRules = n < CPortPage::kPins,
            .saved = Saved::ByState,
            .handler = status,
            .setHandler = drive};
}

// A check box's row: its statement while unchecked in 1 (checked 2), the comment in 3 (4),
// the enable character in 5. Its tooltip text follows the pins' two; box 3 has no rules.
constexpr PageControl CheckBox(int n, int id, PageHandler handler)
{
    return {.kind = PageControlKind::CheckBox,
            .number = n,
            .ids = {id},
            .rects = {PageRect{6, 116 + 11 * (n - 1), 148, 9}},
            .registerColumn = 1,
            .commentColumn = 3,
            .enableColumn = 5,
            .tooltip = n + 1,
            .inRules = n < kInsertingCheckbox,
            .saved = Saved::ByState,
            .handler = handler};
}

} // namespace

#define PORT_PIN(n)                                                                                \
    PinLine(n, PageHandlerOf(&CPortPage::OnPin##n##StatusClicked),                                 \
            PageHandlerOf(&CPortPage::OnPin##n##DriveClicked))

// Dialog units: a column of pin names, the status pairs and the drive pairs under their
// headers, then the check boxes and the list.
const PageControl CPortPage::kControls[] = {
    LayoutWindow(kPinHeader, ControlKind::GroupBox, "Pin", {4, 2, 44, 110}),
    LayoutWindow(kStatusHeader, ControlKind::GroupBox, "Pin Status", {50, 2, 104, 110}),
    LayoutWindow(kDriveHeader, ControlKind::GroupBox, "", {156, 2, 146, 110}),
    PORT_PIN(1),
    PORT_PIN(2),
    PORT_PIN(3),
    PORT_PIN(4),
    PORT_PIN(5),
    PORT_PIN(6),
    PORT_PIN(7),
    PORT_PIN(8),
    CheckBox(1, 1013, PageHandlerOf(&CPortPage::OnCheckbox1Clicked)),
    CheckBox(2, 1114, PageHandlerOf(&CPortPage::OnCheckbox2Clicked)),
    CheckBox(3, 1117, PageHandlerOf(&CPortPage::OnCheckbox3Clicked)),
    {.kind = PageControlKind::List,
     .number = 1,
     .frameId = kListFrame,
     .frame = {156, 113, 146, 34},
     .ids = {kList},
     .rects = {PageRect{162, 126, 134, 60}},
     .enableColumn = 10,
     .tooltip = 5,
     .inRules = false,
     .saved = Saved::ByState,
     .handler = PageHandlerOf(&CPortPage::OnCombobox1SelChange)},
};

#undef PORT_PIN

CPortPage::CPortPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

void CPortPage::DoDataExchange(CDataExchange* pDX)
{
    m_strDriveHeader = g_bQuendGroup ? "MOS Input Pull Up" : "Drive Capacity";
    CPeripheralPage::DoDataExchange(pDX);
    DDX_Text(pDX, kDriveHeader, m_strDriveHeader);
}

BOOL CPortPage::OnInitDialog()
{
    m_statusState.fill(0);
    m_driveState.fill(0);
    m_slotCommentPin = 0;
    m_slotCommentStatus = 0;
    m_slotCommentDrive = 0;
    CPeripheralPage::OnInitDialog();
    // The interrupt variant names its headers; a second-family port whose pin 2 has no
    // second drive option drives data.
    for (int row = 1; row < m_dbTable.GetRowCount(); ++row) {
        const std::string& name = m_dbTable.Get(row, 0);
        if (EqualsNoCase(name, "IRQ0")) {
            SetDlgItemText(kPinHeader, "IRQ");
            SetDlgItemText(kStatusHeader, "Interrupt Enable");
            SetDlgItemText(kDriveHeader, "Active Edge");
        } else if (EqualsNoCase(name, "Pin2") &&
                   CharAt(m_dbTable.Get(row, kStartMaskColumn), 3) == '0' && g_bQuendGroup) {
            SetDlgItemText(kDriveHeader, "Data Output");
        }
    }
    return TRUE;
}

const PageControl* CPortPage::ControlOfRow(int row) const
{
    const std::string& name = m_dbTable.Get(row, 0);
    if (name.empty())
        return nullptr;
    for (int i = 0; i < kPins; ++i)
        if (EqualsNoCase(name, "IRQ" + std::to_string(i)))
            return &Pin(i + 1);
    for (int i = 0; i <= kPins; ++i)
        if (EqualsNoCase(name, "Pin" + std::to_string(i)))
            return &Pin(std::min(i + 1, kPins));
    return ControlCaptioned(name, false);
}

void CPortPage::ApplyStartFlags(const PageControl& control, int row)
{
    CPeripheralPage::ApplyStartFlags(control, row);
    if (control.kind != PageControlKind::RadioGroup && control.frameId &&
        CharAt(m_dbTable.Get(row, control.enableColumn), 0) == '0')
        GetDlgItem(control.frameId)->EnableWindow(FALSE);
}

int CPortPage::RowOf(const PageControl& control) const
{
    return CaptionOf(control).empty() ? -1 : FindControlRow(control);
}

void CPortPage::OnPinStatusClicked(int pin)
{
    const PinIds& ids = kPinIds[pin - 1];
    UpdateDriveEnable(pin);
    if (IsChecked(ids.status1) && m_statusState[pin] == 1) {
        // The drive pair goes back to its first radio under the status still in force,
        // then the new status is applied.
        CheckDlgButton(ids.status1, BST_UNCHECKED);
        CheckDlgButton(ids.status2, BST_CHECKED);
        CheckDlgButton(ids.drive1, BST_CHECKED);
        CheckDlgButton(ids.drive2, BST_UNCHECKED);
        if (m_driveState[pin] == 1) {
            ApplyRegisterSetting(pin, 2);
            m_driveState[pin] = 0;
        }
        CheckDlgButton(ids.status1, BST_CHECKED);
        CheckDlgButton(ids.status2, BST_UNCHECKED);
        ApplyRegisterSetting(pin, 1);
        m_statusState[pin] = 0;
    } else if (IsChecked(ids.status2) && m_statusState[pin] == 0) {
        ApplyRegisterSetting(pin, 1);
        m_statusState[pin] = 1;
        if (!GetDlgItem(ids.drive1)->IsWindowEnabled() &&
            !GetDlgItem(ids.drive2)->IsWindowEnabled()) {
            CheckDlgButton(ids.drive1, BST_CHECKED);
            CheckDlgButton(ids.drive2, BST_UNCHECKED);
        }
    }
}

void CPortPage::OnPinDriveClicked(int pin)
{
    const PinIds& ids = kPinIds[pin - 1];
    UpdateDriveEnable(pin);
    if (IsChecked(ids.drive1) && m_driveState[pin] == 1) {
        ApplyRegisterSetting(pin, 2);
        m_driveState[pin] = 0;
    } else if (IsChecked(ids.drive2) && m_driveState[pin] == 0) {
        ApplyRegisterSetting(pin, 2);
        m_driveState[pin] = 1;
    }
}

void CPortPage::UpdateDriveEnable(int pin)
{
    const PinIds& ids = kPinIds[pin - 1];
    const int row = RowOf(Pin(pin));
    if (row < 0)
        return;
    const std::string& mask = m_dbTable.Get(row, IsChecked(ids.status2) ? kDriveEnableSecondColumn
                                                                        : kDriveEnableFirstColumn);
    const char first = CharAt(mask, 1);
    const char second = CharAt(mask, 2);
    if (first == second && (first == '0' || first == '1')) {
        GetDlgItem(ids.drive1)->EnableWindow(first == '1');
        GetDlgItem(ids.drive2)->EnableWindow(first == '1');
    }
}

void CPortPage::ApplyRegisterSetting(int pin, int kind)
{
    if (pin < 1 || pin > kPins || (kind != 1 && kind != 2))
        return;
    const int row = RowOf(Pin(pin));
    if (row < 0)
        return;
    const PinIds& ids = kPinIds[pin - 1];
    const int status = IsChecked(ids.status2) ? 1 : 0;
    const int drive = IsChecked(ids.drive2) ? 1 : 0;

    // A register row: its statement's name and value, read with base 16.
    struct Register {
        int row = -1;
        std::string name;
        std::uint32_t value = 0;
    };
    const auto read = [this](int r) {
        Register reg;
        reg.row = r;
        if (r >= 0) {
            reg.name = GetKeyPart(m_dbTable.Get(r, 0));
            reg.value = RegisterByteValue(m_dbTable.Get(r, 0));
        }
        return reg;
    };
    const auto write = [this](const Register& reg) {
        m_dbTable.Set(reg.row, 0, FormatRegisterByte(reg.name, reg.value));
    };
    Register statusReg = read(LastRowContaining(kStatusFamilies));
    Register driveReg = read(LastRowContaining(kDriveMarks));
    const DriveRegister* known = FindDriveRegister(driveReg.name);

    std::string changed;
    if (kind == 1) {
        if (statusReg.row < 0)
            return;
        const std::string& mask = m_dbTable.Get(row, kStatusMaskColumn + status);
        statusReg.value = ComposeRegisterValue(CharAt(mask, 0), statusReg.value, MaskNumber(mask),
                                               XorAtZero::Toggles);
        write(statusReg);
        changed = statusReg.name;
        if (driveReg.row >= 0 && known && known->pullUp) {
            const std::uint32_t bit = MaskNumber(m_dbTable.Get(row, kPullUpMaskColumn + drive));
            if (driveReg.value != 0 && IsOneBitOfAByte(bit & driveReg.value))
                driveReg.value ^= bit;
            write(driveReg);
            changed = driveReg.name;
        }
    } else {
        if (driveReg.row < 0)
            return;
        const std::string& mask = m_dbTable.Get(row, kDriveMaskColumn + drive);
        driveReg.value = ComposeRegisterValue(CharAt(mask, 0), driveReg.value, MaskNumber(mask),
                                              XorAtZero::StaysZero);
        write(driveReg);
        changed = driveReg.name;
    }

    StoreRegisterSlots(pin, status, drive);
    RefreshParameterList(changed);
}

int CPortPage::LastRowContaining(std::span<const char* const> marks) const
{
    for (int r = m_dbTable.GetRowCount() - 1; r >= 0; --r)
        for (const char* mark : marks)
            if (m_dbTable.Get(r, 0).find(mark) != std::string::npos)
                return r;
    return -1;
}

void CPortPage::StoreRegisterSlots(int pin, int status, int drive)
{
    const int row = RowOf(Pin(pin));
    if (row < 0)
        return;
    const auto storeSlot = [this](const std::string& slotName, int registerRow,
                                  const std::string& comment) {
        const int slot = FindSlot(slotName);
        if (slot < 0)
            return;
        m_paramLines[slot] = m_dbTable.Get(registerRow, 0);
        m_paramComments[slot] = comment;
    };
    if (const int statusRow = LastRowContaining(kStatusFamilies); statusRow >= 0) {
        const std::string& text = m_dbTable.Get(statusRow, 0);
        for (const char* family : kStatusFamilies)
            if (text.find(family) != std::string::npos) {
                storeSlot(family, statusRow, m_dbTable.Get(row, kStatusCommentColumn + status));
                break;
            }
    }
    // A drive register of another name is known by its own.
    if (const int driveRow = LastRowContaining(kDriveMarks); driveRow >= 0) {
        const std::string name = GetKeyPart(m_dbTable.Get(driveRow, 0));
        const DriveRegister* known = FindDriveRegister(name);
        storeSlot(known ? known->slotName : name, driveRow,
                  m_dbTable.Get(row, kDriveCommentColumn + drive));
    }
    m_slotCommentPin = pin;
    m_slotCommentStatus = status;
    m_slotCommentDrive = drive;
}

void CPortPage::OnCheckboxClicked(int n)
{
    const PageControl* box = FindControl(PageControlKind::CheckBox, n);
    const int row = box ? RowOf(*box) : -1;
    if (row < 0)
        return;
    const int state = IsChecked(box->ids[0]) ? 1 : 0;
    const std::string statement = m_dbTable.Get(row, box->registerColumn + state);
    const std::string comment = m_dbTable.Get(row, box->commentColumn + state);
    const std::string name = GetKeyPart(statement);
    const CheckSlot& place = kCheckSlots[n - 1];
    const auto slot = static_cast<std::size_t>((g_bTavrelSubF ? place.subF : place.other) - 1);
    // Check box 3 makes room for a statement of another register; the last slot's
    // statement is lost. An empty slot needs no room.
    if (n == kInsertingCheckbox && !m_paramLines[slot].empty() &&
        m_paramLines[slot].find(name) == std::string::npos)
        for (std::size_t i = m_paramLines.size() - 1; i > slot; --i) {
            m_paramLines[i] = m_paramLines[i - 1];
            m_paramComments[i] = m_paramComments[i - 1];
        }
    m_paramLines[slot] = statement;
    m_paramComments[slot] = comment;
    RefreshParameterList(name);
}

void CPortPage::OnCombobox1SelChange()
{
    const CWnd* list = GetDlgItem(kList);
    const PageControl* control = FindControl(PageControlKind::List, 1);
    // A hidden list counts only on a shown page: a settings text is replayed before the
    // set-up page first shows.
    if (!list || !control || (IsWindowVisible() && !list->IsWindowVisible()) ||
        !list->IsWindowEnabled())
        return;
    const int row = RowOf(*control);
    const int column = ItemColumnOf(*control);
    if (row < 0 || column <= 0)
        return;
    m_paramLines[kListSlot] = m_dbTable.Get(row, column + kListStatementOffset);
    m_paramComments[kListSlot] = m_dbTable.Get(row, column + kListCommentOffset);
    RefreshParameterList(GetKeyPart(m_paramLines[kListSlot]));
}

bool CPortPage::EvaluateBoxRule(const PageControl& control, const std::vector<std::string>& texts,
                                std::string& candidate)
{
    if (control.kind != PageControlKind::CheckBox || !IsAnyEnabled(control) || texts.empty())
        return false;
    candidate = texts[0] + "\n" + texts[0];
    return true;
}

bool CPortPage::IsBoxOptionSelected(const PageControl& control, int)
{
    return control.kind == PageControlKind::CheckBox && IsAnyEnabled(control);
}

void CPortPage::SaveSettingsLine(std::string& text)
{
    CPeripheralPage::SaveSettingsLine(text);
    std::vector<std::string> kept = {
        std::to_string(RegisterByteValue(m_dbTable.Get(LastRowContaining(kStatusFamilies), 0))),
        std::to_string(RegisterByteValue(m_dbTable.Get(LastRowContaining(kDriveMarks), 0))),
        std::to_string(m_slotCommentPin), std::to_string(m_slotCommentStatus),
        std::to_string(m_slotCommentDrive)};
    for (int pin = 1; pin <= kPins; ++pin)
        kept.push_back(std::to_string(m_driveState[pin]));
    AppendKeptSettingsFields(text, GetPolicy().lineEnd, kept);
}

void CPortPage::RestoreSettingsLine(std::string text, int instance)
{
    const std::span<const SettingField> fields = SettingFields();
    const std::vector<std::string> kept = KeptSettingsFields(
        text, GetSettingsTag(instance), TagOccurrence::First, fields.size(), 5 + kPins);
    // Check box 1117 and the list are the controls' last two fields.
    ReadSettingFields(std::move(text), instance,
                      g_bTavrelSubF ? fields : fields.first(fields.size() - 2));
    // The replay runs the pins in line order, while the registers' values and the slots'
    // comments follow the order of the user's changes: both come back as saved.
    if (kept.empty())
        return;
    const int pin = ToInt(kept[2]);
    if (pin < 1 || pin > kPins)
        return;
    for (int p = 1; p <= kPins; ++p)
        m_driveState[p] = ToInt(kept[4 + static_cast<std::size_t>(p)]) ? 1 : 0;
    const int registerRows[] = {LastRowContaining(kStatusFamilies), LastRowContaining(kDriveMarks)};
    for (std::size_t k = 0; k < 2; ++k)
        if (registerRows[k] >= 0)
            m_dbTable.Set(registerRows[k], 0,
                          FormatRegisterByte(GetKeyPart(m_dbTable.Get(registerRows[k], 0)),
                                             ParseNumber(kept[k], 10)));
    StoreRegisterSlots(pin, ToInt(kept[3]) ? 1 : 0, ToInt(kept[4]) ? 1 : 0);
    RefreshParameterList("");
}
