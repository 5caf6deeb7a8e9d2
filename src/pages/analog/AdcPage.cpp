#include "pages/analog/AdcPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate150 = {150, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CAdcPage::CAdcPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate150, {}, pOwner) {}
