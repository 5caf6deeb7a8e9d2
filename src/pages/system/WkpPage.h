#pragma once

#include "pages/frame/PeripheralPage.h"

// The wake-up page: nine two-way choices, each writing one register statement. The
// first also decides whether the page's file texts are generated, and its options'
// masks enable, disable and reset the other eight.
class CWkpPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 263,
        .tag = "WKP",
        .rows = 20,
        .columns = 20,
        .slotCount = 20,
        .tooltipCount = 20,
        .ruleItems = 20,
        .fullSlots = FullSlots::TakeSlot0,
        .lineEnd = "  \n",
    };

    explicit CWkpPage(CPageOwner* pOwner = nullptr);

    // The page has no head handler to replay: its statements after a build are the
    // initial values until the user or a restore runs a handler.
    void RefreshPage() override {}

private:
    void OnRadiobox1Clicked();
    void OnRadiobox2Clicked() { ApplyEnabledChoice(2); }
    void OnRadiobox3Clicked() { ApplyEnabledChoice(3); }
    void OnRadiobox4Clicked() { ApplyEnabledChoice(4); }
    void OnRadiobox5Clicked() { ApplyEnabledChoice(5); }
    void OnRadiobox6Clicked() { ApplyEnabledChoice(6); }
    void OnRadiobox7Clicked() { ApplyEnabledChoice(7); }
    void OnRadiobox8Clicked() { ApplyEnabledChoice(8); }
    void OnRadiobox9Clicked() { ApplyEnabledChoice(9); }
    // The checked radio of group g applies its option while it is enabled.
    void ApplyEnabledChoice(int g);

    static const PageControl kControls[];
    static const SettingField kSettings[];
    // The radios of groups 2 to 9, in the order of the masks' characters.
    static constexpr int kEnableDependents[] = {1062, 1064, 1068, 1070, 1076, 1077, 1081, 1083,
                                                1095, 1096, 1098, 1101, 1105, 1107, 1176, 1177};

    DECLARE_MESSAGE_MAP()
};
