#include "pages/timers/TimerGPage.h"

CTimerGPage::CTimerGPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
