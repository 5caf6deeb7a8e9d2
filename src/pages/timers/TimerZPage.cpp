#include "pages/timers/TimerZPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate149 = {149, "", 314, 150, DialogStyle::Child, 0, {}};

} // namespace

CTimerZPage::CTimerZPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate149, {}, pOwner) {}
