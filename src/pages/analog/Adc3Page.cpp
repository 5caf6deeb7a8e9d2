#include "pages/analog/Adc3Page.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate270 = {270, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CAdc3Page::CAdc3Page(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate270, {}, pOwner) {}
