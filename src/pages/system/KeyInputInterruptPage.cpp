#include "pages/system/KeyInputInterruptPage.h"

#include "app/Helpers.h"
#include "pages/frame/PageDeclaration.h"
#include "pages/frame/SettingsLine.h"
#include "pages/system/RegisterByte.h"
#include "platform/ComboBox.h"
#include "platform/Text.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace {

constexpr int kList1 = 1148;
constexpr int kList2 = 1149;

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

// A list with its pair of radios below it: the list's caption in its group box, the
// radios' captions in their own rows, whose start flags the page reads itself. The
// settings line keeps the lists before the pairs.
constexpr PageControl PairList(int n, int id, int frameId, int y, PageHandler handler)
{
    return {.kind = PageControlKind::List,
            .number = n,
            .frameId = frameId,
            .frame = {150, y, 152, 54},
            .ids = {id},
            .rects = {PageRect{156, y + 12, 140, 60}},
            .tooltip = 2 * n - 1,
            .saved = Saved::ByState,
            .handler = handler};
}

constexpr PageControl PairRadios(int n, int y, PageHandler handler)
{
    PageControl pair = Radiobox(n, {}, {156, y + 29, 140, 9}, 12);
    pair.frameId = 0;
    pair.tooltip = 2 * n - 2;
    pair.saved = Saved::ByState;
    pair.saveRank = 1;
    pair.handler = handler;
    return pair;
}

} // namespace

const CKeyInputInterruptPage::Pair CKeyInputInterruptPage::kPairs[2] = {
    {kList1, kRadioboxIds[2].first, kRadioboxIds[2].second, &CKeyInputInterruptPage::m_pairChoice1,
     &CKeyInputInterruptPage::m_pairState1},
    {kList2, kRadioboxIds[3].first, kRadioboxIds[3].second, &CKeyInputInterruptPage::m_pairChoice2,
     &CKeyInputInterruptPage::m_pairState2},
};

// Dialog units: the eight options on the left, each list with its pair on the right. The
// pairs are the rule keys "Radiobox_2" and "Radiobox_3"; their radios' captions come from
// the lines "Radiobox_2" to "Radiobox_5".
const PageControl CKeyInputInterruptPage::kControls[] = {
    [] {
        PageControl options = Radiobox(1, {4, 2, 140, 112}, {10, 14, 130, 9}, 12,
                                       {1016, 1020, 1144, 1145, 1146, 1147});
        options.registerColumn = kOptionStatementColumn;
        options.commentColumn = kOptionCommentColumn;
        options.tooltip = 0;
        options.saved = Saved::ByState;
        options.handler = PageHandlerOf(&CKeyInputInterruptPage::OnRadiobox1Clicked);
        return options;
    }(),
    PairList(1, kList1, kCombobox1Frame, 2,
             PageHandlerOf(&CKeyInputInterruptPage::OnCombobox1SelChange)),
    PairRadios(2, 2, PageHandlerOf(&CKeyInputInterruptPage::OnRadiobox2Clicked)),
    PairList(2, kList2, 1183, 60, PageHandlerOf(&CKeyInputInterruptPage::OnCombobox2SelChange)),
    PairRadios(3, 60, PageHandlerOf(&CKeyInputInterruptPage::OnRadiobox3Clicked)),
};

CKeyInputInterruptPage::CKeyInputInterruptPage(CPageOwner* pOwner)
    : CPeripheralPage(kPolicy, kControls, pOwner)
{
}

BOOL CKeyInputInterruptPage::OnInitDialog()
{
    m_pairChoice1.fill(0);
    m_pairChoice2.fill(0);
    m_pairState1 = 0;
    m_pairState2 = 0;
    m_composedRadio = -1;
    m_composedItem = -1;
    // Checks the first radio of the options and of both pairs, and makes the tooltips.
    CPeripheralPage::OnInitDialog();
    // The start flags, in the order the rows are compared: a list's row by the caption in
    // its group box, each pair radio's row by its own caption.
    struct StartFlag {
        int captionId;
        int column;
        int targetId;
    };
    std::vector<StartFlag> flags;
    for (const PageControl& control : std::span(kControls).subspan(1)) {
        if (control.kind == PageControlKind::List)
            flags.push_back({control.frameId, kListEnableColumn, control.ids[0]});
        else
            for (int k = 0; k < OptionCount(control); ++k)
                flags.push_back({control.ids[k], kRadioEnableColumn, control.ids[k]});
    }
    for (int row = 1; row < m_dbTable.GetRowCount(); ++row) {
        const std::string& caption = m_dbTable.Get(row, 0);
        if (caption.empty())
            continue;
        for (const StartFlag& flag : flags) {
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

int CKeyInputInterruptPage::FindSlot(const std::string& name) const
{
    return CPeripheralPage::FindSlot(name, SlotName::Register);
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
    const int item = SelectedItemPlace(p.list);
    if (item < 0 || item >= kItems)
        return;
    // The pair shows the radio chosen for the item; the register keeps its value.
    const int choice = (this->*p.choice)[static_cast<std::size_t>(item)];
    CheckDlgButton(p.first, choice == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(p.second, choice == 0 ? BST_UNCHECKED : BST_CHECKED);
    this->*p.state = choice == 0 ? 0 : 1;
}

int CKeyInputInterruptPage::LastRowContaining(const std::string& text) const
{
    for (int r = m_dbTable.GetRowCount() - 1; r >= 1; --r)
        if (m_dbTable.Get(r, 0).find(text) != std::string::npos)
            return r;
    return -1;
}

std::string CKeyInputInterruptPage::PairRadioCaption(int radio)
{
    const Pair& p = kPairs[radio / 2];
    std::string caption;
    GetDlgItemText(radio % 2 == 0 ? p.first : p.second, caption);
    return caption;
}

void CKeyInputInterruptPage::ApplyRegisterSetting(int pair, const std::string& caption)
{
    if (pair < 1 || pair > 2 || caption.empty())
        return;
    const int radioRow = LastRowContaining(caption);
    const int registerRow = LastRowContaining(kRegisterMark);
    if (radioRow < 0 || registerRow < 0)
        return;
    const std::uint32_t value = RegisterByteValue(m_dbTable.Get(registerRow, 0));

    const Pair& p = kPairs[pair - 1];
    const int item = SelectedItemPlace(p.list);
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
    m_composedRadio = 2 * (pair - 1) + (caption == PairRadioCaption(2 * (pair - 1)) ? 0 : 1);
    m_composedItem = item;
    WriteRegister(
        caption, item,
        ComposeRegisterValue(CharAt(mask, maskEquals + 1), value, number, XorAtZero::StaysZero));
}

void CKeyInputInterruptPage::WriteRegister(const std::string& radioCaption, int item,
                                           std::uint32_t value)
{
    const int radioRow = LastRowContaining(radioCaption);
    const int registerRow = LastRowContaining(kRegisterMark);
    if (radioCaption.empty() || radioRow < 0 || registerRow < 0)
        return;
    const std::string name = GetKeyPart(m_dbTable.Get(registerRow, 0));
    const std::string statement = FormatRegisterByte(name, value);
    m_dbTable.Set(registerRow, 0, statement);
    if (const int slot = FindSlot(name); slot >= 0) {
        m_paramLines[static_cast<std::size_t>(slot)] = statement;
        m_paramComments[static_cast<std::size_t>(slot)] =
            m_dbTable.Get(radioRow, kMaskCommentColumn + item);
    }
    RefreshParameterList(name);
}

void CKeyInputInterruptPage::SaveSettingsLine(std::string& text)
{
    CPeripheralPage::SaveSettingsLine(text);
    std::vector<std::string> kept;
    for (const auto& choices : {m_pairChoice1, m_pairChoice2})
        for (const int choice : choices)
            kept.push_back(std::to_string(choice));
    kept.push_back(
        std::to_string(RegisterByteValue(m_dbTable.Get(LastRowContaining(kRegisterMark), 0))));
    kept.push_back(std::to_string(m_composedRadio));
    kept.push_back(std::to_string(m_composedItem));
    AppendKeptSettingsFields(text, GetPolicy().lineEnd, kept);
}

void CKeyInputInterruptPage::RestoreSettingsLine(std::string text, int instance)
{
    const std::vector<std::string> kept =
        KeptSettingsFields(text, GetSettingsTag(instance), TagOccurrence::Last,
                           SettingFields().size(), 2 * kItems + 3);
    // The choices first, so that each list's handler shows its item's radio as saved and
    // the restored radios find their pair already in force.
    if (!kept.empty())
        for (std::size_t k = 0; k < 2 * kItems; ++k)
            (k < kItems ? m_pairChoice1 : m_pairChoice2)[k % kItems] = ToInt(kept[k]) ? 1 : 0;
    CPeripheralPage::RestoreSettingsLine(std::move(text), instance);
    if (kept.empty())
        return;
    const int radio = ToInt(kept[2 * kItems + 1]);
    const int item = ToInt(kept[2 * kItems + 2]);
    if (radio < 0 || radio > 3 || item < 0 || item >= kItems)
        return;
    m_composedRadio = radio;
    m_composedItem = item;
    WriteRegister(PairRadioCaption(radio), item, ParseNumber(kept[2 * kItems], 10));
}
