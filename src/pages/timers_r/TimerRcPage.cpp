#include "pages/timers_r/TimerRcPage.h"

CTimerRcPage::CTimerRcPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
