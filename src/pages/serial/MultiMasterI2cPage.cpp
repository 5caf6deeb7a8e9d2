#include "pages/serial/MultiMasterI2cPage.h"

CMultiMasterI2cPage::CMultiMasterI2cPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner)
{
}
