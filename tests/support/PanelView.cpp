/*
 * Describes what the set-up page's interrupt-level panel shows, as strings a test can compare.
 */
#include "support/PanelView.h"

#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/Static.h"
#include "ui/controls/IntLevelPanel.h"
#include "ui/main/PeripheralSetupPage.h"

std::vector<std::string> PanelShown(CPeripheralSetupPage& setup)
{
    CIntLevelPanel& panel = *setup.m_pIntLevelPanel;
    std::vector<std::string> shown = {
        panel.ShowPanel(-1) == 1 && panel.IsWindowVisible() ? "open" : "closed"};
    // Levels and sources are numbered from 1 up to their counts. Only visible ones are listed,
    // each by the text its label or box shows.
    for (int n = 1; n <= CIntLevelPanel::kLevelCount; ++n)
        if (panel.GetLevelCombo(n)->IsWindowVisible())
            shown.push_back("level " + panel.GetLevelLabel(n)->GetWindowText());
    for (int n = 1; n <= CIntLevelPanel::kSourceCount; ++n)
        if (panel.GetSourceCheck(n)->IsWindowVisible())
            shown.push_back("source " + panel.GetSourceCheck(n)->GetWindowText());
    return shown;
}
