#include "pages/timers_r/TimerRfPage.h"

CTimerRfPage::CTimerRfPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
