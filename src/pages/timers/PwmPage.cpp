#include "pages/timers/PwmPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate267 = {267, "", 301, 150, DialogStyle::Child, 0, {}};

} // namespace

CPwmPage::CPwmPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate267, {}, pOwner) {}
