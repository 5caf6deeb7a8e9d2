#include "pages/timers/TimerSPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate216 = {216, "", 300, 152, DialogStyle::Child, 0, {}};

} // namespace

CTimerSPage::CTimerSPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate216, {}, pOwner) {}
