/*
 * Tooltips carried by Qt's per-widget tooltip. Each added tool's text is written onto its control,
 * along with a property that ToolTextOf reads back. Each change of width or activation rewrites
 * every tool through Apply, and deactivation or destruction clears them again.
 */
#include "platform/ToolTipCtrl.h"

#include "platform/QtText.h"
#include "platform/Wnd.h"

namespace {
constexpr const char* kToolTextProperty = "varnettoToolText";
}

CToolTipCtrl::~CToolTipCtrl()
{
    // Clearing m_active first makes Apply erase each tool's tip and property.
    m_active = false;
    for (const Tool& tool : m_tools)
        Apply(tool);
}

BOOL CToolTipCtrl::Create(CWnd* pParentWnd)
{
    m_parent = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
    return m_parent ? TRUE : FALSE;
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, const std::string& text)
{
    QWidget* control = pWnd ? pWnd->GetSafeHwnd() : nullptr;
    if (!control)
        return FALSE;
    m_tools.push_back({control, text});
    Apply(m_tools.back());
    return TRUE;
}

int CToolTipCtrl::SetMaxTipWidth(int width)
{
    const int previous = m_maxWidth;
    m_maxWidth = width;
    for (const Tool& tool : m_tools)
        Apply(tool);
    return previous;
}

void CToolTipCtrl::Activate(BOOL bActivate)
{
    m_active = bActivate != FALSE;
    for (const Tool& tool : m_tools)
        Apply(tool);
}

// Qt shows tooltips without relayed mouse events, so this does nothing.
void CToolTipCtrl::RelayEvent(MSG*) {}

std::string CToolTipCtrl::ToolTextOf(const QWidget* control)
{
    return control->property(kToolTextProperty).toByteArray().toStdString();
}

void CToolTipCtrl::Apply(const Tool& tool) const
{
    QWidget* control = tool.control;
    if (!control)
        return;
    if (!m_active) {
        control->setToolTip({});
        control->setProperty(kToolTextProperty, QVariant());
        return;
    }
    control->setProperty(kToolTextProperty, QByteArray::fromStdString(tool.text));
    const QString text = ToQString(tool.text);
    // Rich text wraps within the table's width; plain text would stay on one line.
    control->setToolTip(m_maxWidth < 0
                            ? text
                            : QStringLiteral("<table width=\"%1\"><tr><td>%2</td></tr></table>")
                                  .arg(m_maxWidth)
                                  .arg(text.toHtmlEscaped()));
}

// An id whose GetDlgItem gives null is skipped by AddTool's null check; the tips become active
// once all are added.
std::unique_ptr<CToolTipCtrl> MakeToolTips(CWnd& window, std::span<const ToolTipText> tips)
{
    auto toolTip = std::make_unique<CToolTipCtrl>();
    toolTip->Create(&window);
    for (const ToolTipText& tip : tips)
        toolTip->AddTool(window.GetDlgItem(tip.id), tip.text);
    toolTip->Activate(TRUE);
    return toolTip;
}
