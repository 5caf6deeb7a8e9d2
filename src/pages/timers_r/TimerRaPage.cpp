#include "pages/timers_r/TimerRaPage.h"

CTimerRaPage::CTimerRaPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}

void CTimerRaPage::ClearPageData()
{
    CPeripheralPage::ClearPageData();
    m_bV131Layout = 0;
}
