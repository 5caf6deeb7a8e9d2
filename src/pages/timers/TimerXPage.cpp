#include "pages/timers/TimerXPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate142 = {142, "", 307, 150, DialogStyle::Child, 0, {}};

} // namespace

CTimerXPage::CTimerXPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate142, {}, pOwner) {}
