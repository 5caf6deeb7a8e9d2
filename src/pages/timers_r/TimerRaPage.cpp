#include "pages/timers_r/TimerRaPage.h"

CTimerRaPage::CTimerRaPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
