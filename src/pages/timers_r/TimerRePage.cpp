#include "pages/timers_r/TimerRePage.h"

CTimerRePage::CTimerRePage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
