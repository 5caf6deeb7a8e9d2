#include "pages/serial/Uart2Page.h"

CUart2Page::CUart2Page(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
