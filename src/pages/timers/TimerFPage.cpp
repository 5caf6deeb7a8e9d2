#include "pages/timers/TimerFPage.h"

CTimerFPage::CTimerFPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
