#include "pages/timers/TimerSPage.h"

CTimerSPage::CTimerSPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
