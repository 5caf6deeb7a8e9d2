#include "platform/TabCtrl.h"

#include "platform/QtText.h"
#include "platform/WndSupport.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace {

class TabCtrlWidget final : public QWidget {
public:
    TabCtrlWidget(QWidget* parent, bool tabsAtBottom)
        : QWidget(parent), m_bar(new QTabBar(this)), m_tabsAtBottom(tabsAtBottom)
    {
        m_bar->setShape(tabsAtBottom ? QTabBar::RoundedSouth : QTabBar::RoundedNorth);
        m_bar->setDrawBase(false);
        m_bar->setExpanding(false);
    }

    QTabBar* Bar() const { return m_bar; }

    // The tabs' height depends on the tabs there are.
    void Relayout()
    {
        const int height = m_bar->sizeHint().height();
        m_bar->setGeometry(0, m_tabsAtBottom ? this->height() - height : 0, width(), height);
        update();
    }

protected:
    void resizeEvent(QResizeEvent*) override { Relayout(); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QStyleOptionTabWidgetFrame frame;
        frame.initFrom(this);
        frame.shape = m_bar->shape();
        const int height = m_bar->sizeHint().height();
        frame.rect = m_tabsAtBottom ? QRect(0, 0, width(), this->height() - height + 2)
                                    : QRect(0, height - 2, width(), this->height() - height + 2);
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
    }

private:
    QTabBar* m_bar;
    bool m_tabsAtBottom;
};

TabCtrlWidget* TabsOf(const CWnd* object)
{
    return dynamic_cast<TabCtrlWidget*>(object->GetSafeHwnd());
}

QTabBar* BarOf(const CWnd* object)
{
    const TabCtrlWidget* tabs = TabsOf(object);
    return tabs ? tabs->Bar() : nullptr;
}

} // namespace

int CTabCtrl::InsertItem(int nItem, const std::string& text)
{
    QTabBar* bar = BarOf(this);
    if (!bar || nItem < 0)
        return -1;
    const QSignalBlocker blocker(bar);
    const int index = bar->insertTab(std::min(nItem, bar->count()), ToQString(text));
    TabsOf(this)->Relayout();
    return index;
}

BOOL CTabCtrl::DeleteItem(int nItem)
{
    QTabBar* bar = BarOf(this);
    if (!bar || nItem < 0 || nItem >= bar->count())
        return FALSE;
    const QSignalBlocker blocker(bar);
    bar->removeTab(nItem);
    TabsOf(this)->Relayout();
    return TRUE;
}

BOOL CTabCtrl::DeleteAllItems()
{
    QTabBar* bar = BarOf(this);
    if (!bar)
        return FALSE;
    const QSignalBlocker blocker(bar);
    while (bar->count() > 0)
        bar->removeTab(bar->count() - 1);
    TabsOf(this)->Relayout();
    return TRUE;
}

int CTabCtrl::GetItemCount() const
{
    const QTabBar* bar = BarOf(this);
    return bar ? bar->count() : 0;
}

int CTabCtrl::GetCurSel() const
{
    const QTabBar* bar = BarOf(this);
    return bar ? bar->currentIndex() : -1;
}

int CTabCtrl::SetCurSel(int nItem)
{
    QTabBar* bar = BarOf(this);
    if (!bar || nItem < 0 || nItem >= bar->count())
        return -1;
    const int previous = bar->currentIndex();
    const QSignalBlocker blocker(bar);
    bar->setCurrentIndex(nItem);
    return previous;
}

std::string CTabCtrl::GetItemText(int nItem) const
{
    const QTabBar* bar = BarOf(this);
    return bar && nItem >= 0 && nItem < bar->count() ? FromQString(bar->tabText(nItem))
                                                     : std::string();
}

QWidget* CTabCtrl::CreateControl(const ControlTemplate& control, QWidget* parent)
{
    auto* tabs = new TabCtrlWidget(parent, (control.style & kTabsAtBottom) != 0);
    QTabBar* bar = tabs->Bar();
    bar->setFocusPolicy((control.style & kTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
    QObject::connect(bar, &QTabBar::currentChanged, tabs,
                     [tabs] { NotifyParent(tabs, WM_NOTIFY, TCN_SELCHANGE); });
    return tabs;
}
