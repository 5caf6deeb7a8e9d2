#include "pages/timers_r/TimerRcPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate252 = {252, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CTimerRcPage::CTimerRcPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate252, {}, pOwner)
{
}
