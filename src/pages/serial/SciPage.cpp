#include "pages/serial/SciPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate246 = {246, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CSciPage::CSciPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate246, {}, pOwner) {}
