#include "pages/timers_r/TimerRdPage.h"

CTimerRdPage::CTimerRdPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
