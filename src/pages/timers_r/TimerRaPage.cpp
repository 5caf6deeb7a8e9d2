#include "pages/timers_r/TimerRaPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate242 = {242, "", 306, 151, DialogStyle::Child, 0, {}};

} // namespace

CTimerRaPage::CTimerRaPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate242, {}, pOwner)
{
}
