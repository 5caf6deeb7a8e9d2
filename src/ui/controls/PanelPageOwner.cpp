/*
 * Answers the pages' questions about the interrupt-level panel from whatever panel
 * GetIntLevelPanel returns, with neutral answers when there is none.
 */
#include "ui/controls/PanelPageOwner.h"

#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "ui/controls/IntLevelPanel.h"

int CPanelPageOwner::GetPanelActiveControl()
{
    const CIntLevelPanel* panel = GetIntLevelPanel();
    return panel ? panel->m_nActiveControl : -1;
}

void CPanelPageOwner::ShowPanelForPage(int mode)
{
    if (CIntLevelPanel* panel = GetIntLevelPanel())
        panel->ShowPanel(mode);
}

CWnd* CPanelPageOwner::GetPanelFocusTarget()
{
    CIntLevelPanel* panel = GetIntLevelPanel();
    if (!panel || !panel->IsWindowVisible())
        return nullptr;
    CWnd* level = panel->GetLevelCombo(1);
    // Level list 1 is the target when it is shown; otherwise it is source box 1.
    return level && level->IsWindowVisible() ? level : panel->GetSourceCheck(1);
}
