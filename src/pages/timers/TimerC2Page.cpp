#include "pages/timers/TimerC2Page.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate265 = {265, "", 306, 151, DialogStyle::Child, 0, {}};

} // namespace

CTimerC2Page::CTimerC2Page(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate265, {}, pOwner)
{
}
