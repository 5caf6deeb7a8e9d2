#pragma once

#include "ui/main/PeripheralSetupPage.h"

// Page object k of a type on the set-up page, as its class; made now if no configuration
// has needed it yet.
template <class Page> Page& PageObjectOf(CPeripheralSetupPage& setup, PageType type, int k = 0)
{
    return dynamic_cast<Page&>(*setup.MakePageObject(type, k));
}
