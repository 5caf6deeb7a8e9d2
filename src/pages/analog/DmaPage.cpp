/*
 * Builds the DMA page's controls and the hooks it adds to the peripheral page. The head group's
 * row holds the masks that enable the other groups, the list and the three boxes by their mask
 * positions 0 to 10. Each box's compute function turns its text into register statements only
 * while the box is enabled. The two hexadecimal boxes share one key: rule evaluation takes the
 * text of whichever box is enabled, and the active-name lookup gives the second box the key's
 * second default register.
 */
#include "pages/analog/DmaPage.h"

#include "app/FamilyFlags.h"
#include "app/Helpers.h"
#include "pages/analog/AnalogControls.h"
#include "pages/analog/AnalogValues.h"
#include "pages/frame/ClockValue.h"
#include "pages/frame/PageValues.h"

namespace {

constexpr int kMaskColumn = 8;
// Only this group's option comments get a conversion time, and only in the family flagged by
// g_bQuendGroup.
constexpr int kConversionClockGroup = 2;
constexpr int kCountBox = 1222;
constexpr int kFirstHexBox = 1286;
constexpr int kSecondHexBox = 1288;

RegisterStatements ComputeCount(const PageValues& values)
{
    return values.enabled ? ComputeDmaCount(values.text, values.Row()) : RegisterStatements{};
}

// The box index is a template argument, so each hexadecimal box gets its own plain function for
// the compute slot; a text that ComputeDmaHexBox rejects yields no statement.
template <int box> RegisterStatements ComputeHexBox(const PageValues& values)
{
    if (!values.enabled)
        return {};
    const auto statement = ComputeDmaHexBox(box, values.text, values.Row());
    return statement ? RegisterStatements{*statement} : RegisterStatements{};
}

// Groups 2 to 4 and the list follow the head group's mask and act while enabled.
PageControl Group(int n, PageRect frame, int options = 2,
                  std::array<int, PageControl::kMaxIds - 2> more = {})
{
    PageControl group = AnalogGroup(n, frame, options, more);
    group.apply = RadioApply::WhileGroupEnabled;
    group.activeEntry = n - 2;
    // Mask positions lie two apart: group 2 reads position 0, group 3 position 2 and group 4
    // position 4.
    group.maskAt[kEnableMask] = 2 * (n - 2);
    return group;
}

// One of the two hexadecimal boxes under "ComboEditbox_2": the first shows the key's
// caption, each its label before and its unit after, from the key's texts.
PageControl HexBox(int box, int y)
{
    PageControl hex;
    hex.kind = PageControlKind::ValueBox;
    hex.number = 2;
    // Only the first box owns the group box frame and its caption; the second sits in the same
    // frame, 16 units lower.
    if (box == 0) {
        hex.frameId = 1290;
        hex.frame = {108, 96, 204, 46};
    }
    hex.ids = {box == 0 ? kFirstHexBox : kSecondHexBox};
    hex.rects = {PageRect{166, y, 70, 60}};
    hex.extraIds = {box == 0 ? 1138 : 1451, box == 0 ? 1142 : 1452};
    hex.extraRects = {PageRect{114, y + 2, 50, 8}, PageRect{240, y + 2, 66, 8}};
    hex.extrasBefore = 1;
    // Box 0 takes the key's texts 0 and 1 and box 1 texts 2 and 3; with one extra placed before
    // the box, the first of each pair is its label and the second its unit.
    hex.firstExtraText = 2 * box;
    hex.enableColumn = 9;
    hex.enableFlag = box;
    hex.tooltip = 6 + box;
    hex.activeEntry = 6 + box;
    hex.maskAt[kEnableMask] = 9 + box;
    hex.saved = Saved::ByText;
    hex.boxRule = BoxRule::FirstText;
    hex.compute = box == 0 ? ComputeHexBox<0> : ComputeHexBox<1>;
    return hex;
}

} // namespace

// Dialog units.
const PageControl CDmaPage::kControls[] = {
    [] {
        PageControl head = AnalogGroup(1, {4, 4, 100, 36});
        head.maskColumn = kMaskColumn;
        head.handler = PageHandlerOf(&CDmaPage::OnRadiobox1Clicked);
        return head;
    }(),
    Group(2, {108, 4, 100, 36}),
    Group(3, {212, 4, 100, 36}),
    Group(4, {4, 44, 100, 48}, 3, {1090}),
    [] {
        PageControl list =
            AnalogList(1, 28, {114, 58, 192, 100}, kCombobox1Frame, {108, 44, 204, 32});
        list.tooltip = 4;
        list.activeEntry = 3;
        list.maskAt[kEnableMask] = 7;
        return list;
    }(),
    [] {
        PageControl count =
            UnitBox(1, 1285, {4, 96, 100, 30}, kCountBox, {10, 109, 88, 60}, 0, {}, ComputeCount);
        count.enableColumn = 7;
        count.tooltip = 5;
        count.activeEntry = 4;
        // Two active entries, 4 and 5, cover the count register and its companion.
        count.activeCount = 2;
        count.maskAt[kEnableMask] = 8;
        count.saved = Saved::ByText;
        count.boxRule = BoxRule::FirstText;
        return count;
    }(),
    HexBox(0, 108),
    HexBox(1, 124),
};

CDmaPage::CDmaPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

std::string CDmaPage::OptionComment(int g, const std::string& text, std::string comment) const
{
    return g == kConversionClockGroup && g_bQuendGroup
               ? ConversionTimeComment(text, comment, MainClockHz())
               : comment;
}

bool CDmaPage::EvaluateBoxRule(const PageControl& control, const std::vector<std::string>& texts,
                               std::string& candidate)
{
    if (control.number != 2)
        return CPeripheralPage::EvaluateBoxRule(control, texts, candidate);
    const auto enabled = [this](int id) {
        const CWnd* box = GetDlgItem(id);
        return box && box->IsWindowEnabled();
    };
    // The first box enabled picks texts[0]; otherwise the second box enabled picks texts[1]. With
    // neither enabled, or too few texts, there is no candidate: first disabled, second enabled and
    // two texts give texts[1].
    const std::size_t text = enabled(kFirstHexBox) ? 1 : enabled(kSecondHexBox) ? 2 : 0;
    if (text == 0 || text > texts.size())
        return false;
    candidate = texts[text - 1];
    return true;
}

std::string CDmaPage::ActiveNameOf(const PageControl& control) const
{
    const std::string caption = CPeripheralPage::ActiveNameOf(control);
    if (control.ids[0] != kSecondHexBox)
        return caption;
    // Counts the defaults whose key equals the shared caption and returns the value after '=' of
    // the second match; with fewer than two matches the caption stands.
    int pairs = 0;
    for (const std::string& pair : m_defaultParams)
        if (!pair.empty() && GetKeyPart(pair) == caption && ++pairs == 2)
            return pair.substr(pair.find('=') + 1);
    return caption;
}
