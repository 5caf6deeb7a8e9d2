/*
 * Builds the SIO page's controls from the definition table: radio groups, the clock list and two
 * value boxes, each tied to columns of its row for register texts, comments, enable flags, masks
 * and save order. A click becomes register statements: group 1 goes through the panel head, group
 * 2 first applies its option's enable mask from column 12 + option, groups 3 to 5 store only while
 * enabled, and the list stores two texts and reruns the cycle box. Each storing path ends by
 * refreshing the parameter list for the first stored register.
 */
#include "pages/serial/SioPage.h"

#include "app/Helpers.h"
#include "pages/serial/SerialDeclarations.h"
#include "pages/serial/SerialValues.h"

namespace {

// The second choice's masks over the clock list and the cycle box.
constexpr int kRadiobox2Mask = 2;

// Group n: its frame, its first radio and the step to the second. Start flags in cell 7,
// or 11 for the groups of two register texts per option.
constexpr PageControl Group(int n, PageRect frame, PageRect firstRadio, int dy, PageHandler handler)
{
    PageControl group = Radiobox(n, frame, firstRadio, dy);
    group.rects[1].cx = 61;
    group.registerColumn = 3;
    group.commentColumn = 5;
    group.enableColumn = n == 2 || n == 5 ? 11 : 7;
    group.maskColumn = n == 1 ? 8 : -1;
    group.tooltip = n - 1;
    // Entries run 0 and 1 for group 2, 2 for group 3, 3 for group 4, 4 and 5 for group 5; group 1
    // has none.
    group.activeEntry = n == 1 ? -1 : n == 2 ? 0 : n == 5 ? 4 : n - 1;
    group.activeCount = n == 2 || n == 5 ? 2 : 1;
    // Group 2 takes enable-mask position 0, group 3 position 2, group 4 position 4, group 5
    // position 6.
    group.maskAt[kEnableMask] = n == 1 ? -1 : 2 * (n - 2);
    group.saved = Saved::ByState;
    group.flagRank = n;
    group.handler = handler;
    return group;
}

// Value box n: its frame, the box, its unit static beside it.
constexpr PageControl Box(int n, int frameId, PageRect frame, int boxId, PageRect place, int unitId,
                          PageRect unit, ValueCompute compute)
{
    PageControl box = UnitBox(n, frameId, frame, boxId, place, unitId, unit, compute);
    box.enableColumn = 4;
    box.tooltip = 5 + n;
    box.activeEntry = 6 + n;
    // Box 1 answers position 9 of the first mask and 1 of the third; box 2 answers position 10 of
    // the first only.
    box.maskAt = {8 + n, -1, n == 1 ? 1 : -1, -1};
    box.saved = Saved::ByText;
    box.saveRank = 1 + n;
    box.flagRank = 6 + n;
    return box;
}

} // namespace

const PageControl CSioPage::kControls[] = {
    Group(1, {5, 2, 83, 44}, {9, 16, 60, 9}, 17, PageHandlerOf(&CSioPage::OnRadiobox1Clicked)),
    Box(1, 1285, {5, 50, 83, 44}, 1222, {9, 64, 57, 54}, 1192, {68, 65, 11, 9}, ComputeSioCycle),
    Box(2, 1290, {5, 97, 83, 44}, 1305, {9, 109, 57, 54}, 1194, {68, 111, 11, 9}, ComputeSioData),
    Group(2, {95, 2, 86, 44}, {99, 16, 60, 9}, 17, PageHandlerOf(&CSioPage::OnRadiobox2Clicked)),
    [] {
        PageControl list = Combobox(1, {99, 66, 79, 62}, kCombobox1Frame, {95, 50, 86, 91});
        list.enableColumn = 17;
        list.tooltip = 5;
        list.activeEntry = 6;
        list.maskAt = {8, -1, 0, -1};
        list.saved = Saved::ByState;
        list.saveRank = 1;
        list.flagRank = 6;
        list.handler = PageHandlerOf(&CSioPage::OnCombobox1SelChange);
        return list;
    }(),
    Group(3, {188, 2, 83, 44}, {194, 16, 60, 9}, 17, PageHandlerOf(&CSioPage::OnRadiobox3Clicked)),
    Group(4, {188, 50, 83, 44}, {194, 64, 60, 9}, 16, PageHandlerOf(&CSioPage::OnRadiobox4Clicked)),
    Group(5, {188, 97, 83, 44}, {194, 109, 60, 9}, 15,
          PageHandlerOf(&CSioPage::OnRadiobox5Clicked)),
};

CSioPage::CSioPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

void CSioPage::OnRadiobox1Clicked()
{
    PanelHeadClicked(1);
}

void CSioPage::OnRadiobox2Clicked()
{
    const PageControl& group = *FindControl(PageControlKind::RadioGroup, 2);
    const int option = CheckedOptionOf(group);
    if (!IsAnyEnabled(group) || option < 0)
        return;
    const int row = FindControlRow(group);
    // Without a row the mask is empty rather than skipped, so the register setting still follows.
    ApplyEnableMask(kRadiobox2Mask, row < 0 ? std::string() : m_dbTable.Get(row, 12 + option));
    ApplyRegisterSetting(option, 2);
}

void CSioPage::ApplyWhileEnabled(int g)
{
    const PageControl& group = *FindControl(PageControlKind::RadioGroup, g);
    const int option = CheckedOptionOf(group);
    if (IsAnyEnabled(group) && option >= 0)
        ApplyRegisterSetting(option, g);
}

void CSioPage::ApplyRegisterSetting(int k, int g)
{
    const int row = OwnGroupOptionRow(k, g, {2, 5});
    if (row < 0)
        return;
    // Group 2: first texts in 3 and 4, second texts in 5 and 6, comments 7 to 10 alike;
    // group 5: option 1 in 3 and 4, option 2 in 5 and 6, each text with its own comment.
    const int first = g == 2 ? 3 + k : 3 + 2 * k;
    // For k = 1, group 2 reads texts 4 and 6 with comments 8 and 10; group 5 reads texts 5 and 6
    // with comments 9 and 10.
    const int second = g == 2 ? 5 + k : 4 + 2 * k;
    const std::string text = m_dbTable.Get(row, first);
    StoreStatement(text, m_dbTable.Get(row, first + 4));
    StoreStatement(m_dbTable.Get(row, second), m_dbTable.Get(row, second + 4));
    RefreshParameterList(GetKeyPart(text));
}

void CSioPage::OnCombobox1SelChange()
{
    const auto choice = EnabledChoiceOf(*FindControl(PageControlKind::List, 1));
    if (!choice)
        return;
    const auto [row, k] = *choice;
    // Option k's two texts sit in columns 3 + 2k and 4 + 2k and share comment 12 + k; for k = 1
    // that is columns 5, 6 and comment 13.
    const std::string first = m_dbTable.Get(row, 2 * k + 3);
    const std::string comment = m_dbTable.Get(row, 12 + k);
    const int slot = StoreStatement(first, comment);
    StoreSecondStatement(m_dbTable.Get(row, 2 * k + 4), comment, slot);
    // The cycle box's value depends on the clock just chosen, so it is computed again before the
    // list refresh.
    RunHandler(*FindControl(PageControlKind::ValueBox, 1));
    RefreshParameterList(GetKeyPart(first));
}
