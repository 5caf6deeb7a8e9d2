#include "pages/analog/ComparatorBPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate257 = {257, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CComparatorBPage::CComparatorBPage(CPageOwner* pOwner)
    : CPeripheralPage(kPolicy, kTemplate257, {}, pOwner)
{
}
