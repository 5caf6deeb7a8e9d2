#include "pages/serial/SioPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate212 = {212, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CSioPage::CSioPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate212, {}, pOwner) {}
