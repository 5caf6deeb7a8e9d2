#include "pages/analog/DmaPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate220 = {220, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CDmaPage::CDmaPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate220, {}, pOwner) {}
