#include "pages/serial/Uart3Page.h"

CUart3Page::CUart3Page(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
