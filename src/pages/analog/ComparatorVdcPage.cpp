#include "pages/analog/ComparatorVdcPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate256 = {256, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CComparatorVdcPage::CComparatorVdcPage(CPageOwner* pOwner)
    : CPeripheralPage(kPolicy, kTemplate256, {}, pOwner)
{
}
