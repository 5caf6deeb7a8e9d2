#pragma once

#include "pages/frame/PeripheralPage.h"

// The comparator B page; it has no interrupt-level rows.
class CComparatorBPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 257,
        .tag = "ComparatorB",
        .slotCount = 10,
        .mirrorPanel = false,
        .backOnKillFocus = false,
        .emptyMaskReruns = false,
    };

    explicit CComparatorBPage(CPageOwner* pOwner = nullptr);
};
