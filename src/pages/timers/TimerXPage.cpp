#include "pages/timers/TimerXPage.h"

CTimerXPage::CTimerXPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
