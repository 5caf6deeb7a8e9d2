#include "pages/analog/Adc3Page.h"

CAdc3Page::CAdc3Page(CPageOwner* pOwner) : CPeripheralPage(kPolicy, {}, pOwner) {}
