#include "pages/timers/TimerC2Page.h"

CTimerC2Page::CTimerC2Page(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
