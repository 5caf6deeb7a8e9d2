#include "pages/system/InterruptPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate139 = {139, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CInterruptPage::CInterruptPage(CPageOwner* pOwner)
    : CPeripheralPage(kPolicy, kTemplate139, {}, pOwner)
{
}
