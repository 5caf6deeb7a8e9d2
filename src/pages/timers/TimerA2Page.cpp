#include "pages/timers/TimerA2Page.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate247 = {247, "", 311, 150, DialogStyle::Child, 0, {}};

} // namespace

CTimerA2Page::CTimerA2Page(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate247, {}, pOwner)
{
}
