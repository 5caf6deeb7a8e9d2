#include "pages/timers_r/ThreePhaseMotorTimerPage.h"

CThreePhaseMotorTimerPage::CThreePhaseMotorTimerPage(CPageOwner* pOwner)
    : CPeripheralPage(kPolicy, {}, pOwner)
{
}
