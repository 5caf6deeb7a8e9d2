#include "pages/timers/TimerYPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate148 = {148, "", 307, 150, DialogStyle::Child, 0, {}};

} // namespace

CTimerYPage::CTimerYPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate148, {}, pOwner) {}
