#include "pages/serial/Uart3Page.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate227 = {227, "", 340, 186, DialogStyle::Child, 0, {}};

} // namespace

CUart3Page::CUart3Page(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate227, {}, pOwner) {}
