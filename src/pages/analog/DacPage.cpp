#include "pages/analog/DacPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate268 = {268, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CDacPage::CDacPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate268, {}, pOwner) {}
