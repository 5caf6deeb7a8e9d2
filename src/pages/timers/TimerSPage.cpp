/*
 * Drives the Timer S page: a head radio group, list 1 and a divider box, a channel list, further
 * radio groups and lists whose registers depend on the selected channel, and three time lists
 * whose entries become registers. The head, group 3 and the mode list each apply an enable mask
 * and a show/hide mask from their definition row, then rerun the handlers of the controls they
 * govern so those rewrite their registers under the new state. Channel-dependent controls first
 * empty the slots of every channel's register, then store the selected channel's, at row columns
 * offset by Channel(). Stores that change the parameter lines, from list 1 or the divider box,
 * rerun the three time-list handlers, which compute from those lines and the clock pages. The
 * first and second time lists are computed together, because each checks its order against the
 * other.
 */
#include "pages/timers/TimerSPage.h"

#include "app/Helpers.h"
#include "pages/timers/TimerControls.h"
#include "pages/timers/TimerSValues.h"
#include "platform/ComboBox.h"
#include "platform/Text.h"

namespace {

// The ids that masks, reruns and handlers name directly; the divider box and the three time lists
// are also found by id through FindControlOf.
constexpr int kBaseList = 1080;
constexpr int kChannelList = 1086;
constexpr int kModeList = 1321;
constexpr int kDividerBox = 1222;
constexpr int kSingleTime = 1305;
constexpr int kFirstTime = 1297;
constexpr int kSecondTime = 1299;
// The mode items the builder keeps with the page.
constexpr int kModeItems = 5;
// The cap on the items MaskedItems returns when the mode list is refilled.
constexpr std::size_t kMaxModeItems = 20;

// Row columns: the head's masks, the channel registers of the radio groups, the lists'
// registers and masks, the time lists' registers, limits and texts.
constexpr int kHeadEnableMask = 8;
// Head option k reads its enable mask at column 8 + k and its show mask at 10 + k, so option 1
// uses columns 9 and 11.
constexpr int kHeadShowMask = 10;
// For channel s and option k, a channel radio group takes its register at 3 + 2s + k and the
// comment at 19 + 2s + k; channel 1, option 1 reads columns 6 and 22.
constexpr int kChannelRegister = 3;
constexpr int kChannelComment = 19;
// Group 3's option k: enable mask at 36 + k, show mask at 38 + k.
constexpr int kOutputEnableMask = 36;
constexpr int kOutputShowMask = 38;
// List 2's item k: register at 8 + k, comment at 16 + k, and the mask that filters the mode list
// at 25 + k.
constexpr int kChannelOfItem = 8;
constexpr int kChannelItemComment = 16;
constexpr int kChannelModeMask = 25;
// The mode list's item k: enable mask at 52 + k, show mask at 55 + k.
constexpr int kModeEnableMask = 52;
constexpr int kModeShowMask = 55;

// The head's dependents in the order its mask names them; the show list holds the same ids in the
// same order.
constexpr MaskDependent kHeadPositions[] = {
    {1062},      {1064},        {1068},        {1070},         {1076},       {1077},
    {1081},      {1083},        {kBaseList},   {kChannelList}, {1208},       {1319},
    {kModeList}, {kDividerBox}, {kSingleTime}, {kFirstTime},   {kSecondTime}};
constexpr int kHeadShows[] = {1062,      1064,        1068,        1070,         1076,       1077,
                              1081,      1083,        kBaseList,   kChannelList, 1208,       1319,
                              kModeList, kDividerBox, kSingleTime, kFirstTime,   kSecondTime};
// Handlers rerun after the head's masks, so these controls rewrite their registers under the new
// enabled state.
constexpr int kHeadReruns[] = {1062, kBaseList, kDividerBox, kChannelList};

constexpr MaskDependent kOutputPositions[] = {
    {1076}, {1077},      {1081},        {1083},       {1208},
    {1319}, {kModeList}, {kSingleTime}, {kFirstTime}, {kSecondTime}};
constexpr int kOutputShows[] = {1076, 1077,      1081,        1083,       1208,
                                1319, kModeList, kSingleTime, kFirstTime, kSecondTime};
constexpr int kOutputReruns[] = {1076, 1081, 1208, 1319, kModeList};

// The mode list's masks govern the three time lists only.
constexpr MaskDependent kModePositions[] = {{kSingleTime}, {kFirstTime}, {kSecondTime}};
constexpr int kModeShows[] = {kSingleTime, kFirstTime, kSecondTime};
constexpr int kModeReruns[] = {kSingleTime, kFirstTime, kSecondTime};

constexpr MaskOperation kHeadMask = {kHeadPositions, kHeadReruns, true};
constexpr MaskOperation kOutputMask = {kOutputPositions, kOutputReruns, true};
constexpr MaskOperation kModeMask = {kModePositions, kModeReruns, true};

// What the channel controls empty before they store: each holds its register for the
// selected channel only.
const char* ClearedPrefixOf(PageControlKind kind, int n)
{
    // Group 3 empties the "fsc" slots and list 5 the "mod0" slots; any n other than 3 or 4 falls
    // to the last prefix of its kind.
    if (kind == PageControlKind::RadioGroup)
        return n == 3 ? "fsc" : n == 4 ? "ivl" : "inv";
    return n == 3 ? "cts0" : n == 4 ? "df0" : "mod0";
}

// A register radio group with no enable column, and with the activeCount that RegisterGroup does
// not take.
constexpr PageControl Group(int n, PageRect frame, PageRect first, int tooltip, int activeEntry,
                            int activeCount, PageHandler handler)
{
    PageControl group = RegisterGroup(Radiobox(n, frame, first, 12), tooltip, activeEntry, handler);
    group.enableColumn = -1;
    group.activeCount = activeCount;
    return group;
}

// A timer list with its three TimerList column arguments at -1, saved in rank 1; the time lists
// take rank 2 and the divider box rank 3.
constexpr PageControl List(int n, PageRect place, int frameId, PageRect frame, int tooltip,
                           int activeEntry, int activeCount, PageHandler handler)
{
    PageControl list =
        TimerList(n, place, frameId, frame, -1, -1, -1, tooltip, activeEntry, handler);
    list.activeCount = activeCount;
    list.saveRank = 1;
    return list;
}

// A list-only value box, saved by its state; only ids[0] and rects[0] are set, and the unit and
// caption labels come through the extras.
constexpr PageControl TimeList(int n, int id, PageRect place, int frameId, PageRect frame,
                               int tooltip, int activeEntry, int activeCount, PageHandler handler)
{
    PageControl box;
    box.kind = PageControlKind::ValueBox;
    box.number = n;
    box.frameId = frameId;
    box.frame = frame;
    box.ids = {id};
    box.rects = {place};
    box.tooltip = tooltip;
    box.activeEntry = activeEntry;
    box.activeCount = activeCount;
    box.saved = Saved::ByState;
    box.saveRank = 2;
    box.boxRule = BoxRule::FirstText;
    box.listOnly = true;
    box.handler = handler;
    return box;
}

} // namespace

// kControls[0] is read as the head by index; the other controls are found by kind and number or by
// id.
const PageControl CTimerSPage::kControls[] = {
    [] {
        PageControl head = SizedRadios(HeadRadios({7, 1, 98, 35}, {11, 12, 67, 8}, 12,
                                                  PageHandlerOf(&CTimerSPage::OnRadiobox1Clicked)),
                                       {{67, 8}, {69, 8}});
        // The head has no enable column and writes its register from column 3 with the comment
        // from column 5.
        head.enableColumn = -1;
        head.registerColumn = 3;
        head.commentColumn = 5;
        return head;
    }(),
    LayoutWindow(1500, ControlKind::GroupBox, "Base Timer Setting", {7, 36, 98, 113}),
    List(1, {19, 57, 74, 60}, 1168, {13, 45, 87, 34}, 5, 25, 1,
         PageHandlerOf(&CTimerSPage::OnCombobox1SelChange)),
    [] {
        // Group 2 has no handler of its own.
        PageControl group = Group(2, {13, 80, 87, 39}, {17, 90, 78, 11}, 1, 0, 1, nullptr);
        return group;
    }(),
    [] {
        PageControl box =
            UnitBox(1, 1285, {13, 120, 87, 27}, kDividerBox, {19, 130, 74, 60}, 0, {});
        // Unlike the time lists, the divider box is saved by its text.
        box.tooltip = 10;
        box.activeEntry = 51;
        box.saved = Saved::ByText;
        box.saveRank = 3;
        box.boxRule = BoxRule::FirstText;
        box.handler = PageHandlerOf(&CTimerSPage::OnComboEditbox1Changed);
        return box;
    }(),
    List(2, {119, 11, 79, 60}, 1183, {113, 1, 89, 29}, 6, 68, 1,
         PageHandlerOf(&CTimerSPage::OnCombobox2SelChange)),
    SizedRadios(Group(3, {113, 30, 89, 35}, {116, 41, 84, 8}, 2, 1, 8,
                      PageHandlerOf(&CTimerSPage::OnRadiobox3Clicked)),
                {{84, 8}, {82, 8}}),
    List(3, {119, 74, 79, 60}, 1209, {113, 65, 89, 28}, 7, 27, 8,
         PageHandlerOf(&CTimerSPage::OnCombobox3SelChange)),
    List(4, {119, 101, 79, 60}, 1320, {113, 93, 89, 28}, 8, 35, 8,
         PageHandlerOf(&CTimerSPage::OnCombobox4SelChange)),
    List(5, {119, 130, 79, 60}, 1322, {113, 121, 89, 28}, 9, 43, 8,
         PageHandlerOf(&CTimerSPage::OnCombobox5SelChange)),
    SizedRadios(Group(4, {211, 1, 82, 35}, {217, 12, 67, 8}, 3, 9, 8,
                      PageHandlerOf(&CTimerSPage::OnRadiobox4Clicked)),
                {{67, 8}, {69, 8}}),
    SizedRadios(Group(5, {211, 40, 83, 35}, {217, 50, 75, 8}, 4, 17, 8,
                      PageHandlerOf(&CTimerSPage::OnRadiobox5Clicked)),
                {{75, 8}, {72, 8}}),
    [] {
        // The single time list: extra 1196 is the unit text and frame 1290's text the caption that
        // ComputeChannelRegister reads.
        PageControl box = TimeList(2, kSingleTime, {219, 100, 57, 54}, 1290, {211, 77, 83, 72}, 11,
                                   52, 8, PageHandlerOf(&CTimerSPage::OnComboEditbox2Changed));
        box.extraIds = {1196};
        box.extraRects = {PageRect{277, 102, 11, 8}};
        return box;
    }(),
    [] {
        // The first and second time lists are both value box 3 and share frame 1253; the second
        // has no frame of its own. Extras 1331 and 1335 are the first list's caption and unit.
        PageControl box = TimeList(3, kFirstTime, {219, 100, 57, 54}, 1253, {211, 77, 83, 72}, 12,
                                   60, 4, PageHandlerOf(&CTimerSPage::OnComboEditbox3AChanged));
        box.extraIds = {1331, 1335};
        box.extraRects = {PageRect{219, 89, 72, 10}, PageRect{277, 102, 11, 8}};
        box.extrasBefore = 1;
        return box;
    }(),
    [] {
        PageControl box = TimeList(3, kSecondTime, {219, 130, 57, 50}, 0, {}, 13, 64, 4,
                                   PageHandlerOf(&CTimerSPage::OnComboEditbox3BChanged));
        box.extraIds = {1338, 1343};
        box.extraRects = {PageRect{219, 119, 69, 10}, PageRect{277, 132, 11, 8}};
        box.extrasBefore = 1;
        box.firstExtraText = 2;
        return box;
    }(),
};

CTimerSPage::CTimerSPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

void CTimerSPage::ClearPageData()
{
    CPeripheralPage::ClearPageData();
    // A new part's first channel always fills the mode list from its own mask, and from
    // its own mode items only.
    m_strModeMask.clear();
    m_strComboItems.erase(kModeItems);
}

bool CTimerSPage::IsActiveControl(const PageControl& control) const
{
    // The time lists are listed only while they show.
    if (control.kind == PageControlKind::ValueBox && control.number >= 2)
        return IsShownAndEnabled(control.ids[0]);
    // Other controls, including value box 1 (the divider), follow the base rule.
    return CPeripheralPage::IsActiveControl(control);
}

int CTimerSPage::Channel() const
{
    // The place of the channel list's selected item; every channel-dependent column offset is
    // computed from it.
    return SelectedItemPlace(kChannelList);
}

std::string CTimerSPage::TextOf(int id) const
{
    // Empty when the page has no item with this id.
    const CWnd* item = GetDlgItem(id);
    return item ? item->GetWindowText() : std::string();
}

std::string CTimerSPage::EntryOf(int id) const
{
    // Empty when the id is not a combo box or nothing is selected (GetCurSel gives -1).
    const auto* list = dynamic_cast<const CComboBox*>(GetDlgItem(id));
    const int selection = list ? list->GetCurSel() : -1;
    return selection >= 0 ? list->GetLBText(selection) : std::string();
}

void CTimerSPage::StoreAndRefresh(const RegisterStatement& statement)
{
    // The parameter list moves to the register only when the store found a slot (a non-negative
    // result).
    if (StoreRegisterStatement(statement) >= 0)
        RefreshParameterList(GetKeyPart(statement.text));
}

void CTimerSPage::OnRadiobox1Clicked()
{
    const PageControl& head = kControls[0];
    // Nothing changes while no head option is checked.
    const int k = CheckedOptionOf(head);
    if (k < 0)
        return;
    FollowPanel(k);
    m_useFunctionTexts = k;
    const int row = FindControlRow(head);
    // Masks come before the reruns: the rerun handlers check IsWindowEnabled or IsShownAndEnabled,
    // so they must see the new state.
    ApplyMask(kHeadMask, m_dbTable.Get(row, kHeadEnableMask + k));
    // The radio pairs' frames only ever hide, and so does the pair's frame here.
    ApplyShowHideMask(kHeadShows, m_dbTable.Get(row, kHeadShowMask + k), FrameShow::OnlyHides);
    for (int id : kHeadReruns)
        RunHandlerOf(id);
    // The head's own register is written after the dependents' reruns.
    ApplyRegisterSetting(k, 1);
}

void CTimerSPage::OnRadiobox3Clicked()
{
    const PageControl& group = *FindControl(PageControlKind::RadioGroup, 3);
    // Takes the first option that is both checked and enabled; a checked option that a mask has
    // disabled counts as none, and nothing changes.
    int k = -1;
    for (int option = 0; option < 2 && k < 0; ++option)
        if (IsDlgButtonChecked(group.ids[option]) &&
            GetDlgItem(group.ids[option])->IsWindowEnabled())
            k = option;
    if (k < 0)
        return;
    const int row = FindControlRow(group);
    ApplyMask(kOutputMask, m_dbTable.Get(row, kOutputEnableMask + k));
    ApplyShowHideMask(kOutputShows, m_dbTable.Get(row, kOutputShowMask + k), FrameShow::OnlyHides);
    for (int id : kOutputReruns)
        RunHandlerOf(id);
    ApplyChannelRegisterSetting(3, k);
}

void CTimerSPage::ApplyChannelRegisterSetting(int n, int option)
{
    const PageControl& group = *FindControl(PageControlKind::RadioGroup, n);
    // A negative option means the group's checked option is read; with none checked the slots stay
    // as they are.
    const int k = option >= 0 ? option : CheckedOptionOf(group);
    if (k < 0)
        return;
    // Emptying the prefix first removes the other channels' registers of this group, so only the
    // selected channel's line remains.
    EmptySlots(ClearedPrefixOf(group.kind, n), SlotName::Prefix);
    const int row = FindControlRow(group, 0);
    const int s = Channel();
    const std::string text = m_dbTable.Get(row, kChannelRegister + 2 * s + k);
    // A channel with no register for this option keeps its slots empty and clears the parameter
    // list's key.
    if (text.empty()) {
        RefreshParameterList("");
        return;
    }
    StoreStatement(text, m_dbTable.Get(row, kChannelComment + 2 * s + k));
    RefreshParameterList(GetKeyPart(text));
}

void CTimerSPage::OnCombobox1SelChange()
{
    const auto choice = EnabledChoiceOf(*FindControl(PageControlKind::List, 1));
    // Only items 0 to 2 write registers; a later item changes nothing.
    if (!choice || choice->item > 2)
        return;
    const auto [row, k] = *choice;
    // Item k's registers sit at 2k + 1 and 2k + 2 and its comment at 6 + k; item 2 reads columns
    // 5, 6 and 8.
    const std::string first = m_dbTable.Get(row, 2 * k + 1);
    const std::string second = m_dbTable.Get(row, 2 * k + 2);
    StoreStatement(first, m_dbTable.Get(row, 6 + k));
    // The second register keeps the comment its slot has.
    if (const int slot = second.empty() ? -1 : FindSlot(GetKeyPart(second)); slot >= 0)
        m_paramLines[slot] = second;
    // The time lists compute from m_paramLines, which these stores just changed, so their handlers
    // rerun.
    RecomputeTimes();
    RefreshParameterList(GetKeyPart(second));
}

void CTimerSPage::OnCombobox2SelChange()
{
    const auto choice = EnabledChoiceOf(*FindControl(PageControlKind::List, 2));
    if (!choice)
        return;
    const auto [row, k] = *choice;
    const std::string text = m_dbTable.Get(row, k + kChannelOfItem);
    StoreStatement(text, m_dbTable.Get(row, k + kChannelItemComment));
    // The mode list is refilled before group 3 is reapplied, because group 3's reruns include the
    // mode list's handler, and its register is read for the new channel.
    SyncComboSelection(m_dbTable.Get(row, k + kChannelModeMask));
    OnRadiobox3Clicked();
    RefreshParameterList(GetKeyPart(text));
}

void CTimerSPage::SyncComboSelection(const std::string& mask)
{
    // An empty mask or the one already applied keeps the list and its selection, so choosing an
    // item with the same mask does not reset the chosen mode.
    if (mask.empty() || mask == m_strModeMask)
        return;
    auto* list = dynamic_cast<CComboBox*>(GetDlgItem(kModeList));
    if (!list)
        return;
    list->ResetContent();
    // The items are filtered by the mask from the page's stored mode items, at most 20 of them,
    // and the first is selected.
    for (const std::string& text : MaskedItems(m_strComboItems[kModeItems], mask, kMaxModeItems))
        list->AddString(text);
    list->SetCurSel(0);
    m_strModeMask = mask;
}

void CTimerSPage::ChannelListSelChange(int n)
{
    const PageControl& list = *FindControl(PageControlKind::List, n);
    // A disabled list writes nothing and leaves its slots as they are.
    if (!GetDlgItem(list.ids[0])->IsWindowEnabled())
        return;
    EmptySlots(ClearedPrefixOf(list.kind, n), SlotName::Prefix);
    const int row = FindControlRow(list);
    const int k = ItemColumnOf(list);
    const int s = Channel();
    const bool mode = n == 5;
    // The mode list (n 5) has three items per channel, with the comment 24 columns on; other lists
    // have four, with the comment 32 on. Channel 2, item 1 of the mode list reads columns 10 and
    // 34; channel 1, item 2 of another list reads 10 and 42.
    const int column = mode ? 3 + 3 * s + k : 4 + 4 * s + k;
    const std::string text = m_dbTable.Get(row, column);
    StoreStatement(text, m_dbTable.Get(row, column + (mode ? 24 : 32)));
    // Mode item 0 leaves the time lists' masks as they were; for later items the show mask decides
    // frames both ways, unlike the radio groups' masks.
    if (mode && k > 0) {
        ApplyMask(kModeMask, m_dbTable.Get(row, kModeEnableMask + k));
        ApplyShowHideMask(kModeShows, m_dbTable.Get(row, kModeShowMask + k), FrameShow::AllDecide);
        for (int id : kModeReruns)
            RunHandlerOf(id);
    }
    RefreshParameterList(GetKeyPart(text));
}

void CTimerSPage::OnComboEditbox1Changed()
{
    const PageControl& box = *FindControlOf(kDividerBox);
    // A disabled divider box writes nothing.
    if (!GetDlgItem(kDividerBox)->IsWindowEnabled())
        return;
    const auto statement = ComputeTimerSDivider(DefinitionRow(m_dbTable, FindControlRow(box, 0)),
                                                JudgedBoxText(BoxValue(kDividerBox)));
    // Without a statement or a slot for it, the time lists keep their values.
    if (!statement || StoreRegisterStatement(*statement) < 0)
        return;
    // The times depend on the divider through the stored parameter lines, so they are recomputed
    // only after the divider is stored.
    RecomputeTimes();
    RefreshParameterList(GetKeyPart(statement->text));
}

void CTimerSPage::RecomputeTimes()
{
    // The lock is held while the three handlers run; the first and second time handlers each
    // compute both lists of the pair.
    RefreshLock lock(*this);
    for (int id : {kSingleTime, kFirstTime, kSecondTime})
        RunHandlerOf(id);
}

void CTimerSPage::OnComboEditbox2Changed()
{
    ComputeChannelRegister(EntryOf(kSingleTime));
}

void CTimerSPage::ComputeChannelRegister(const std::string& text)
{
    // A hidden or disabled list, or an ignored text, writes nothing and empties no slot.
    if (!IsShownAndEnabled(kSingleTime) || IsValueTextIgnored(text))
        return;
    // Slots named with the "g1po" prefix are emptied before the selected channel's register is
    // stored.
    EmptySlots("g1po", SlotName::Prefix);
    const DefinitionRow row(m_dbTable, FindControlRow(*FindControlOf(kSingleTime), 0));
    const int s = Channel();
    // Row 0's columns: 2 + s names the channel's register, 12 and 13 hold the limits, 10 the valid
    // comment and 14 the hint's lead.
    const auto statement =
        ComputeTimerSTime({.text = text,
                           .name = row[2 + s],
                           .lo = double(ParseNumber(row[12], 10)),
                           .hi = double(ParseNumber(row[13], 10)),
                           .paramLines = m_paramLines,
                           .clockHz = TimerSCountClock(ReadClockPages(m_pClockPage, m_pClock2Page)),
                           .validComment = row[10],
                           .lead = row[14],
                           .unit = TextOf(1196),
                           .caption = TextOf(1290)});
    if (statement)
        StoreAndRefresh(*statement);
}

void CTimerSPage::OnComboEditbox3AChanged()
{
    // The changed list is computed last, so its store and parameter-list refresh come after the
    // other's; the other is redone because the order between the two may have changed.
    ComputePairRegister(true, EntryOf(kSecondTime));
    ComputePairRegister(false, EntryOf(kFirstTime));
}

void CTimerSPage::OnComboEditbox3BChanged()
{
    // The mirror of the first list's handler: the changed second list is computed last.
    ComputePairRegister(false, EntryOf(kFirstTime));
    ComputePairRegister(true, EntryOf(kSecondTime));
}

void CTimerSPage::ComputePairRegister(bool second, const std::string& text)
{
    const int id = second ? kSecondTime : kFirstTime;
    if (!IsShownAndEnabled(id) || IsValueTextIgnored(text))
        return;
    const DefinitionRow row(m_dbTable, FindControlRow(*FindControlOf(id), 0));
    // An offset of 1 selects the second list's columns.
    const int offset = second ? 1 : 0;
    // Empties the slots named exactly by the register texts in columns 5 + offset, 7 + offset, 9 +
    // offset and 11 + offset, skipping empty cells.
    for (int pair = 0; pair < 8; pair += 2)
        if (!row[5 + offset + pair].empty())
            EmptySlots(GetKeyPart(row[5 + offset + pair]), SlotName::Equal);
    const std::string name = row[5 + offset + Channel()];
    const std::string other = EntryOf(second ? kFirstTime : kSecondTime);
    // When the order check fails, the register gets the null marker with the comment at 20 +
    // offset, and no time is computed.
    if (second ? TimerSOrderBroken(other, text, true) : TimerSOrderBroken(text, other, false)) {
        StoreAndRefresh(MakeStatement(name, kNullMarker, row[20 + offset]));
        return;
    }
    // The limits are at columns 16 and 17 for the first list or 18 and 19 for the second, the
    // valid comment at 13 + offset, and both share the lead at 22.
    const auto statement =
        ComputeTimerSTime({.text = text,
                           .name = name,
                           .lo = double(ParseNumber(row[16 + 2 * offset], 10)),
                           .hi = double(ParseNumber(row[17 + 2 * offset], 10)),
                           .paramLines = m_paramLines,
                           .clockHz = TimerSCountClock(ReadClockPages(m_pClockPage, m_pClock2Page)),
                           .validComment = row[13 + offset],
                           .lead = row[22],
                           .unit = TextOf(second ? 1343 : 1335),
                           .caption = TextOf(second ? 1338 : 1331)});
    if (statement)
        StoreAndRefresh(*statement);
}
