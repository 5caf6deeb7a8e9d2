#include "pages/timers_r/TimerRfPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate251 = {251, "", 311, 150, DialogStyle::Child, 0, {}};

} // namespace

CTimerRfPage::CTimerRfPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate251, {}, pOwner)
{
}
