#include "pages/timers/TimerAPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate215 = {215, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CTimerAPage::CTimerAPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate215, {}, pOwner) {}
