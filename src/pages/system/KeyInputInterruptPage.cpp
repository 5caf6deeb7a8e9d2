#include "pages/system/KeyInputInterruptPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate140 = {140, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CKeyInputInterruptPage::CKeyInputInterruptPage(CPageOwner* pOwner)
    : CPeripheralPage(kPolicy, kTemplate140, {}, pOwner)
{
}
