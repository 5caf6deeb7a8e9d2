#include "pages/serial/Uart2Page.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate172 = {172, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CUart2Page::CUart2Page(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate172, {}, pOwner) {}
