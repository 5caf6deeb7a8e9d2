#include "pages/timers/TimerCPage.h"

CTimerCPage::CTimerCPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
