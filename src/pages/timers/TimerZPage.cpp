#include "pages/timers/TimerZPage.h"

CTimerZPage::CTimerZPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
