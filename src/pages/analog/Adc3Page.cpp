/*
 * Declares the third A/D page's four controls and its two behaviours. Group 1's click goes to the
 * shared mask-head handling, and group 2's option comments gain the conversion time at the main
 * clock. Group 2 sits at enable-mask position 0, and list n at position n+1, so group 1's mask
 * decides which of the lower controls stay usable.
 */
#include "pages/analog/Adc3Page.h"

#include "app/Helpers.h"
#include "pages/analog/AnalogControls.h"
#include "pages/analog/AnalogValues.h"
#include "pages/frame/ClockValue.h"
#include "pages/frame/PageDeclaration.h"

namespace {

// Column where group 1's masks begin in its row, one column per option.
constexpr int kMaskColumn = 8;
constexpr int kConversionClockGroup = 2;

// List n follows the two groups in the tooltips, the active names and the mask.
PageControl List(int n, int items, PageRect place, int frameId, PageRect frame)
{
    PageControl list = AnalogList(n, items, place, frameId, frame);
    // Group 2 holds tooltip 1 and active entry 0, so list 1 follows with tooltip 2 and entry 1,
    // and list 2 with tooltip 3 and entry 2.
    list.tooltip = n + 1;
    list.activeEntry = n;
    list.maskAt[kEnableMask] = n + 1;
    return list;
}

} // namespace

// Dialog units.
const PageControl CAdc3Page::kControls[] = {
    [] {
        PageControl head = AnalogGroup(1, {4, 2, 100, 34});
        head.maskColumn = kMaskColumn;
        head.handler = PageHandlerOf(&CAdc3Page::OnRadiobox1Clicked);
        return head;
    }(),
    [] {
        PageControl group = AnalogGroup(2, {4, 40, 100, 34});
        group.apply = RadioApply::WhileEnabled;
        group.activeEntry = 0;
        group.maskAt[kEnableMask] = 0;
        return group;
    }(),
    List(1, 3, {114, 14, 88, 60}, kCombobox1Frame, {108, 2, 100, 32}),
    List(2, 12, {114, 52, 88, 90}, 1183, {108, 40, 100, 32}),
};

CAdc3Page::CAdc3Page(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

// Opens no panel and writes no register of its own.
void CAdc3Page::OnRadiobox1Clicked()
{
    MaskHeadClicked(1);
}

std::string CAdc3Page::OptionComment(int g, const std::string& text, std::string comment) const
{
    // Only group 2 gets the conversion time; for any other group, such as g == 1, the comment
    // passes through unchanged.
    return g == kConversionClockGroup ? ConversionTimeComment(text, comment, MainClockHz())
                                      : comment;
}
