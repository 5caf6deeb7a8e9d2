#pragma once

#include "platform/WinTypes.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <span>
#include <string>
#include <vector>

class CWnd;

// Tool tips of a window's controls: one text per control, shown while the control is
// active. Qt shows the tips by itself, so RelayEvent has nothing to do.
class CToolTipCtrl {
public:
    CToolTipCtrl() = default;
    ~CToolTipCtrl();
    CToolTipCtrl(const CToolTipCtrl&) = delete;
    CToolTipCtrl& operator=(const CToolTipCtrl&) = delete;

    BOOL Create(CWnd* pParentWnd);
    BOOL AddTool(CWnd* pWnd, const std::string& text);
    // Longer tips wrap at this width in pixels; -1 for no limit.
    int SetMaxTipWidth(int width);
    void Activate(BOOL bActivate);
    void RelayEvent(MSG* pMsg);

    // The plain text of the tool for the control, for the test driver.
    static std::string ToolTextOf(const QWidget* control);

private:
    struct Tool {
        QPointer<QWidget> control;
        std::string text;
    };
    void Apply(const Tool& tool) const;

    QPointer<QWidget> m_parent;
    std::vector<Tool> m_tools;
    int m_maxWidth = -1;
    bool m_active = false;
};

// One entry of a window's table of control tips.
struct ToolTipText {
    int id;
    const char* text;
};

// A new, active tool tip control for the window with one tool per entry of the table.
std::unique_ptr<CToolTipCtrl> MakeToolTips(CWnd& window, std::span<const ToolTipText> tips);
