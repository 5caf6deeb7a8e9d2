#include "pages/timers_r/ThreePhaseMotorTimerPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate221 = {221, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CThreePhaseMotorTimerPage::CThreePhaseMotorTimerPage(CPageOwner* pOwner)
    : CPeripheralPage(kPolicy, kTemplate221, {}, pOwner)
{
}
