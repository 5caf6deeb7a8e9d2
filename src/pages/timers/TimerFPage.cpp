#include "pages/timers/TimerFPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate248 = {248, "", 311, 150, DialogStyle::Child, 0, {}};

} // namespace

CTimerFPage::CTimerFPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate248, {}, pOwner) {}
