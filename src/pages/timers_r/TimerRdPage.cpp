#include "pages/timers_r/TimerRdPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate245 = {245, "", 359, 178, DialogStyle::Child, 0, {}};

} // namespace

CTimerRdPage::CTimerRdPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate245, {}, pOwner)
{
}
