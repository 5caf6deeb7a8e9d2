#include "ui/main/PeripheralSelection.h"

#include "definitions/AnalogBuilders.h"
#include "definitions/SerialBuilders.h"
#include "definitions/SystemBuilders.h"
#include "definitions/TimerBuilders.h"
#include "definitions/TimerRBuilders.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "ui/main/PeripheralSetupPage.h"
#include "ui/main/SettingsFile.h"

#include <algorithm>

namespace {

constexpr int kPeripheralList = 1006;

using enum PageType;

constexpr SelectionRule kSelectionRules[] = {
    {.type = Port, .build = BuildPortParamList},
    {.type = Interrupt, .build = BuildInterruptParamList, .refreshPage = true},
    {.type = KeyInputInterrupt, .build = BuildKeyInputInterruptParamList},
    {.type = Wkp, .build = BuildWkpParamList},
    {.type = TimerX, .build = BuildTimerXParamList, .refreshPage = true},
    {.type = TimerY, .build = BuildTimerYParamList, .refreshPage = true},
    {.type = TimerZ, .build = BuildTimerZParamList, .refreshPage = true},
    {.type = TimerC, .build = BuildTimerCParamList, .secondRefresh = true, .refreshPage = true},
    {.type = TimerA, .build = BuildTimerAParamList, .refreshPage = true},
    {.type = TimerS, .build = BuildTimerSParamList, .refreshPage = true},
    {.type = TimerA2, .build = BuildTimerA2ParamList},
    {.type = TimerF, .build = BuildTimerFParamList},
    {.type = Pwm, .build = BuildPwmParamList},
    {.type = TimerC2, .build = BuildTimerC2ParamList},
    {.type = TimerG, .build = BuildTimerGParamList},
    {.type = ThreePhaseMotorTimer,
     .build = BuildThreePhaseMotorTimerParamList,
     .secondRefresh = true},
    {.type = TimerRa, .build = BuildTimerRaParamList, .refreshPage = true},
    {.type = TimerRe, .build = BuildTimerReParamList, .refreshPage = true},
    {.type = TimerRd, .build = BuildTimerRdParamList, .refreshPage = true},
    {.type = TimerRc, .build = BuildTimerRcParamList, .refreshPage = true},
    {.type = TimerRf, .build = BuildTimerRfParamList, .refreshPage = true},
    {.type = Uart2, .build = BuildUart2ParamList, .refreshPage = true},
    {.type = Ssu,
     .build = BuildSsuParamList,
     .secondRefresh = true,
     .panelOnSelect = true,
     .beforeReselect = [](CPeripheralPage& page) { page.RefreshPage(); }},
    {.type = MultiMasterI2c,
     .build = BuildMultiMasterI2cParamList,
     .secondRefresh = true,
     .refreshPage = true},
    {.type = Can, .build = BuildCanParamList, .secondRefresh = true, .refreshPage = true},
    {.type = Sio, .build = BuildSioParamList, .refreshPage = true},
    {.type = Uart3, .build = BuildUart3ParamList, .secondRefresh = true, .refreshPage = true},
    {.type = Lin, .build = BuildLinParamList},
    {.type = Sci, .build = BuildSciParamList},
    {.type = Sci1, .build = BuildSci1ParamList},
    {.type = Adc, .build = BuildAdcParamList, .refreshPage = true},
    {.type = Adc2, .build = BuildAdc2ParamList, .secondRefresh = true, .refreshPage = true},
    {.type = Adc3, .build = BuildAdc3ParamList, .secondRefresh = true},
    {.type = Adc4, .build = BuildAdc4ParamList, .secondRefresh = true, .refreshPage = true},
    {.type = Dma, .build = BuildDmaParamList, .refreshPage = true},
    {.type = Aec, .build = BuildAecParamList},
    {.type = Dac, .build = BuildDacParamList, .secondRefresh = true},
    {.type = Comparator,
     .build = BuildComparatorParamList,
     .secondRefresh = true,
     .refreshPage = true},
    {.type = ComparatorVdc,
     .build = BuildComparatorVdcParamList,
     .secondRefresh = true,
     .refreshPage = true},
    {.type = ComparatorB,
     .build = BuildComparatorBParamList,
     .secondRefresh = true,
     .refreshPage = true},
    {.type = Dtc, .build = BuildDtcParamList, .secondRefresh = true, .refreshPage = true},
    {.type = Lcd, .build = BuildLcdParamList},
};

} // namespace

std::span<const SelectionRule> SelectionRules()
{
    return kSelectionRules;
}

const SelectionRule* FindSelectionRule(PageType type)
{
    const auto rule = std::find_if(std::begin(kSelectionRules), std::end(kSelectionRules),
                                   [type](const SelectionRule& r) { return r.type == type; });
    return rule == std::end(kSelectionRules) ? nullptr : &*rule;
}

void CPeripheralSetupPage::OnSelchangePeripheralList()
{
    m_panelForPage = 0;
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(kPeripheralList));
    const int selection = list ? list->GetCurSel() : LB_ERR;
    if (selection < 0)
        return;
    m_curSel = selection;
    // A position beyond the flags grows them rather than go unrecorded.
    if (m_visitedFlags.size() <= size_t(m_curSel))
        m_visitedFlags.resize(size_t(m_curSel) + 1, '0');
    m_visitedFlags[size_t(m_curSel)] = '1';

    RestorePanelFromRow();

    CPeripheralPage* page = PageOf(m_curSel);
    const std::optional<PageType> type = PageTypeAt(m_curSel);
    const SelectionRule* rule = type ? FindSelectionRule(*type) : nullptr;
    if (HasWindow(page)) {
        if (rule && rule->panelOnSelect) {
            m_panelForPage = 1;
            if (rule->beforeReselect)
                rule->beforeReselect(*page);
        }
        page->RefreshParameterList("");
        ShowPeripheralPage(m_curSel);
        if (rule && rule->secondRefresh)
            page->RefreshParameterList("");
    } else {
        BuildSelectedPage(m_curSel);
    }
    FillIntLevelPanel(ConfigurationOf(m_curSel), m_panelVariant);
    if (rule && rule->refreshPage && HasWindow(page))
        page->RefreshPage();
    if (list)
        list->SetFocus();
}

void CPeripheralSetupPage::RestorePanelFromRow()
{
    const ExtraSettingsRow* row = GetExtraSettingsRow();
    if (!m_pIntLevelPanel || !m_pIntLevelPanel->GetSafeHwnd() || !row)
        return;
    // The lists may still hold another page's items: the filling that follows selects the
    // row's items again once they are this page's.
    for (int n = 1; n <= CIntLevelPanel::kLevelCount; ++n) {
        if ((*row)[size_t(n)] >= 0)
            m_pIntLevelPanel->GetLevelCombo(n)->SetCurSel((*row)[size_t(n)]);
    }
    for (int n = 1; n <= CIntLevelPanel::kSourceCount; ++n)
        m_pIntLevelPanel->GetSourceCheck(n)->SetCheck((*row)[size_t(n + 4)]);
}

void CPeripheralSetupPage::BuildSelectedPage(int position)
{
    CPeripheralPage* page = PageOf(position);
    const std::optional<PageType> type = PageTypeAt(position);
    const SelectionRule* rule = type ? FindSelectionRule(*type) : nullptr;
    if (!page || !rule || !rule->build)
        return;
    rule->build(*page, ConfigurationOf(position), *this);
    if (rule->panelOnSelect)
        m_panelForPage = 1;
    page->RestoreSettingsLine(m_loadedText, InstanceOf(position));
}

void CPeripheralSetupPage::BuildFirstPages()
{
    if (m_loadedText.empty()) {
        OnSelchangePeripheralList();
        return;
    }
    const std::optional<std::string> recorded = ReadVisitedFlags(m_loadedText);
    if (recorded)
        m_visitedFlags = *recorded;
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(kPeripheralList));
    LockWindowUpdate();
    // The table first: each page lists its loaded levels and sources from its first build.
    LoadExtraSettings(m_loadedText);
    for (int p = GetPositionCount() - 1; p >= 0; --p) {
        if (recorded && (size_t(p) >= m_visitedFlags.size() || m_visitedFlags[size_t(p)] != '1'))
            continue;
        if (list)
            list->SetCurSel(p);
        OnSelchangePeripheralList();
    }
    UnlockWindowUpdate();
}
