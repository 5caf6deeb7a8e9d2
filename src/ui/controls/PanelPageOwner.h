#pragma once

#include "pages/frame/PageOwner.h"
#include "ui/controls/IntLevelPanelOwner.h"

class CIntLevelPanel;

// The owner of pages that slides the interrupt-level panel out beside them: the pages'
// questions about the panel are answered from its panel here, once for every such owner.
class CPanelPageOwner : public CPageOwner, public CIntLevelPanelOwner {
public:
    // The panel, null while the owner has none.
    virtual CIntLevelPanel* GetIntLevelPanel() = 0;

    int GetPanelActiveControl() override;
    void ShowPanelForPage(int mode) override;
    CWnd* GetPanelFocusTarget() override;

protected:
    ~CPanelPageOwner() = default;
};
