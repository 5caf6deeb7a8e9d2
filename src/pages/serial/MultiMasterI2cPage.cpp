#include "pages/serial/MultiMasterI2cPage.h"

namespace {

// The layout's controls come with the page's own handlers.
const DialogTemplate kTemplate205 = {205, "", 306, 150, DialogStyle::Child, 0, {}};

} // namespace

CMultiMasterI2cPage::CMultiMasterI2cPage(CPageOwner* pOwner)
    : CPeripheralPage(kPolicy, kTemplate205, {}, pOwner)
{
}
