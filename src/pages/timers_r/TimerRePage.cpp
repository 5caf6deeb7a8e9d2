#include "pages/timers_r/TimerRePage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate241 = {241, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CTimerRePage::CTimerRePage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate241, {}, pOwner)
{
}
