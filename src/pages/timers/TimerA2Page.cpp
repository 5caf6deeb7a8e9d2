#include "pages/timers/TimerA2Page.h"

CTimerA2Page::CTimerA2Page(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
