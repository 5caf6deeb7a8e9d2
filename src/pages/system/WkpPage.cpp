#include "pages/system/WkpPage.h"

#include "pages/frame/PageDeclaration.h"
#include "pages/frame/SettingsLine.h"

#include <algorithm>

namespace {

// Group n in three rows of three, 101 by 48 dialog units apart. Its row: option captions
// in 1 and 2, register texts in 3 and 4, comments in 5 and 6, start flags in 7; the first
// group's row adds its options' masks in 8 and 9, which enable groups 2 to 9 in order.
// Groups 2 to 9 apply their choice only while it is enabled. Every group is saved, group 9
// last, so that a monitor output the user switched on comes back from the file.
constexpr PageControl Group(int n, PageHandler handler = nullptr)
{
    const int x = 4 + 101 * ((n - 1) % 3);
    const int y = 2 + 48 * ((n - 1) / 3);
    PageControl group = Radiobox(n, {x, y, 96, 44}, {x + 6, y + 12, 86, 9}, 14);
    group.registerColumn = 3;
    group.commentColumn = 5;
    group.enableColumn = 7;
    group.maskColumn = n == 1 ? 8 : -1;
    group.tooltip = n - 1;
    group.activeEntry = n - 1;
    group.maskAt[kEnableMask] = n == 1 ? -1 : 2 * (n - 2);
    group.apply = n == 1 ? RadioApply::Checked : RadioApply::WhileEnabled;
    group.saved = Saved::ByState;
    group.handler = handler;
    return group;
}

} // namespace

const PageControl CWkpPage::kControls[] = {
    Group(1, PageHandlerOf(&CWkpPage::OnRadiobox1Clicked)),
    Group(2),
    Group(3),
    Group(4),
    Group(5),
    Group(6),
    Group(7),
    Group(8),
    Group(9),
};

CWkpPage::CWkpPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

void CWkpPage::OnRadiobox1Clicked()
{
    // The second option puts the page's file texts into the generated files.
    const int option = CheckedOptionOf(kControls[0]);
    if (option < 0)
        return;
    m_useFunctionTexts = option;
    RadioboxClicked(1);
}

void CWkpPage::RestoreSettingsLine(std::string text, int instance)
{
    // A line saved before group 9 was kept brings back its first radio.
    constexpr std::size_t kOlderFields = 16;
    const std::string tag = GetSettingsTag(instance);
    if (SettingsFieldCount(text, tag, TagOccurrence::Last) == kOlderFields) {
        const std::size_t fields = FindSettingsFields(text, tag, TagOccurrence::Last);
        const std::size_t lineEnd = std::min(text.find('\n', fields), text.size());
        const std::size_t last = text.find_last_not_of(" \r", lineEnd - 1);
        text.insert(last + 1, " 1 0");
    }
    CPeripheralPage::RestoreSettingsLine(std::move(text), instance);
}
