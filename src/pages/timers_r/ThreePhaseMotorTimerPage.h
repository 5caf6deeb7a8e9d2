#pragma once

#include "pages/frame/PeripheralPage.h"

#include <array>

// The three-phase motor control timer: five radio groups, two lists each framed with a
// pair of single buttons, and six value boxes. A list picks a part of a register byte
// ("idb0", "idb1"), its button pair the operation on that part.
class CThreePhaseMotorTimerPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 221,
        .width = 304,
        .height = 152,
        .tag = "3PMotorCtrlTimer",
        .slotCount = 35,
        .tooltipCount = 30,
        .ruleTexts = 5,
        .namePartLength = 39,
        .highlightWithEquals = true,
        .statementNeedsEquals = true,
        .boxesOnlyEnabled = true,
        .boxStatementsBySlotRule = true,
        .parenlessCondition = ParenlessCondition::OptionZero,
        .panelGroup = 1,
    };

    explicit CThreePhaseMotorTimerPage(CPageOwner* pOwner = nullptr);

    void ClearPageData() override;

    void OnRadiobox1Clicked();
    void OnRadiobox2Clicked();
    void OnRadiobox3Clicked();
    void OnRadiobox6Clicked();
    void OnRadiobox7Clicked();
    void OnCombobox1SelChange();
    void OnCombobox2SelChange();

    // One list with its button pair and the register byte they compose.
    struct IdbPair {
        int list;
        int first;
        int second;
        const char* name;
    };

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    int ValueBoxRow(const PageControl& box) const override;
    void ApplyStartFlags(const PageControl& control, int row) override;
    void ApplyRegisterSetting(int k, int g) override;
    bool IsActiveControl(const PageControl& control) const override;
    std::string ActiveNameOf(const PageControl& control) const override;
    void EvaluateExtraCommentItem(std::size_t equals, const std::string& item,
                                  std::string& result) override;
    bool EvaluateBoxRule(const PageControl& control, const std::vector<std::string>& texts,
                         std::string& candidate) override;

private:
    void MaskedGroupClicked(int n);
    void PairClicked(const IdbPair& pair);
    void ItemPicked(const IdbPair& pair, std::array<int, 10>& memory);
    void ComposeIdb(const IdbPair& pair, int button, std::array<int, 10>& memory);
    std::array<int, 10>& MemoryOf(const IdbPair& pair);

    bool IsBox3Enabled() const;

    // Which button of a pair the last composition applied; one for both pairs.
    int m_lastIdbButton = 0;
    // Per item of list 1080 and 1086: the button checked when the item is picked again.
    std::array<int, 10> m_itemButton1{};
    std::array<int, 10> m_itemButton2{};
    bool m_ruleHasCondition = false;
};
