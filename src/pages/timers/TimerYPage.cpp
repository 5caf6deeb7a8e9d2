#include "pages/timers/TimerYPage.h"

CTimerYPage::CTimerYPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
