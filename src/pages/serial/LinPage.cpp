#include "pages/serial/LinPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate244 = {244, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CLinPage::CLinPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kTemplate244, {}, pOwner) {}
