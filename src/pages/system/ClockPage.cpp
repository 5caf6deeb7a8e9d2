#include "pages/system/ClockPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate138 = {138, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CClockPage::CClockPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate138, {}, pOwner) {}
