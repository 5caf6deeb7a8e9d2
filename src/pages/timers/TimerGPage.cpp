#include "pages/timers/TimerGPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate264 = {264, "", 305, 150, DialogStyle::Child, 0, {}};

} // namespace

CTimerGPage::CTimerGPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate264, {}, pOwner) {}
