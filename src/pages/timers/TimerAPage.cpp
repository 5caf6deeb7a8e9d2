#include "pages/timers/TimerAPage.h"

CTimerAPage::CTimerAPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
