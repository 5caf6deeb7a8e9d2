#include "pages/timers/TimerCPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate147 = {147, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CTimerCPage::CTimerCPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate147, {}, pOwner) {}
