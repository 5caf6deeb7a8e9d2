#include "pages/analog/ComparatorPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate273 = {273, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CComparatorPage::CComparatorPage(CPageOwner* pOwner)
    : CPeripheralPage(kPolicy, kTemplate273, {}, pOwner)
{
}
