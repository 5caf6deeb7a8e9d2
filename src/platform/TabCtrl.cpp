/*
 * Builds the tab control from a Qt tab bar inside a container widget. The container draws the
 * tab-widget frame and holds a page area stacked under the tabs. The CTabCtrl methods reach the
 * bar through the window's widget and give -1, 0, FALSE or an empty string when that widget is no
 * tab control. Changes made from code run with the bar's signals blocked, so only a choice made by
 * the user reaches currentChanged and goes to the parent as TCN_SELCHANGE. An accessibility
 * factory, installed once, gives these bars a tab list whose tab entries are made on first
 * request.
 */
#include "platform/TabCtrl.h"

#include "platform/DialogUnits.h"
#include "platform/QtText.h"
#include "platform/WndSupport.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace {

// The tab control's pages stand in its page area, its client area: the page templates
// place frames at their left edge, so the area starts one dialog unit inside the frame's
// border; a page reaches right and down as far as its size takes it, up to the border.
class TabCtrlWidget final : public QWidget {
public:
    // Both children are owned through Qt's parent. Their geometry is set only by Relayout, which
    // each resize and each tab change call.
    TabCtrlWidget(QWidget* parent, bool tabsAtBottom)
        : QWidget(parent), m_bar(new QTabBar(this)), m_pageArea(new QWidget(this)),
          m_tabsAtBottom(tabsAtBottom)
    {
        m_bar->setShape(tabsAtBottom ? QTabBar::RoundedSouth : QTabBar::RoundedNorth);
        // The bar's own base line is left off, because the pane frame from paintEvent runs under
        // the tabs instead; the tabs keep their natural width rather than stretching across the
        // bar.
        m_bar->setDrawBase(false);
        m_bar->setExpanding(false);
        MakeClientArea(m_pageArea);
        // Pages never cover the tabs.
        m_pageArea->stackUnder(m_bar);
    }

    QTabBar* Bar() const { return m_bar; }

    // The tabs' height depends on the tabs there are.
    void Relayout()
    {
        const int height = m_bar->sizeHint().height();
        // The bar spans the full width, at the top or against the bottom edge.
        m_bar->setGeometry(0, m_tabsAtBottom ? this->height() - height : 0, width(), height);
        const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
        // A one-by-one dialog-unit rectangle mapped to pixels gives one dialog unit in each
        // direction. If it maps to 0,0,2,2 and the frame border is 2 pixels, the page area starts
        // 4 pixels inside the pane at left and top and 2 pixels inside at right and bottom.
        CRect margin(0, 0, 1, 1);
        MapDialogRect(margin);
        m_pageArea->setGeometry(PaneRect().adjusted(border + margin.Width(),
                                                    border + margin.Height(), -border, -border));
        update();
    }

protected:
    void resizeEvent(QResizeEvent*) override { Relayout(); }

    void paintEvent(QPaintEvent*) override
    {
        // Only the frame is painted here; the tab bar paints itself as a child.
        QPainter painter(this);
        QStyleOptionTabWidgetFrame frame;
        frame.initFrom(this);
        frame.shape = m_bar->shape();
        frame.rect = PaneRect();
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
    }

private:
    // Where the frame round the pages is drawn: all but the tabs, which overlap its side.
    QRect PaneRect() const
    {
        const int height = m_bar->sizeHint().height();
        // The pane overlaps the bar by two pixels so the tabs sit over the frame's edge. For a
        // widget 300 high with a bar 24 high, top tabs give a pane from y 22 with height 278.
        // Bottom tabs give a pane from y 0 with height 278, whose last rows lie under the bar,
        // which starts at 276.
        return m_tabsAtBottom ? QRect(0, 0, width(), this->height() - height + 2)
                              : QRect(0, height - 2, width(), this->height() - height + 2);
    }

    QTabBar* m_bar;
    QWidget* m_pageArea;
    bool m_tabsAtBottom;
};

// A tab as assistive technology reads it. Qt reports the current tab as focused whatever
// control has the focus; here it is focused only while its tab control has the focus.
class AccessibleTab final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The bar is held through a QPointer, so once the bar is deleted the pointer is null and
    // isValid turns false.
    AccessibleTab(QTabBar* bar, int index) : m_bar(bar), m_index(index) {}

    // A tab removed after this entry was made leaves its index at or past count, which also makes
    // it invalid.
    bool isValid() const override { return m_bar && m_index < m_bar->count(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_bar);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        // Ampersands are stripped from the name, so "&General" reads as "General".
        return QString(m_bar->tabText(m_index)).remove(u'&');
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect tab = m_bar->tabRect(m_index);
        // Reported in screen coordinates, the tab's top-left mapped from the bar.
        return {m_bar->mapToGlobal(tab.topLeft()), tab.size()};
    }

    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const bool current = m_index == m_bar->currentIndex();
        state.selectable = true;
        state.selected = current;
        state.focusable = m_bar->focusPolicy() != Qt::NoFocus;
        // The tab counts as focused only when it is the current tab and the bar itself holds the
        // keyboard focus.
        state.focused = current && m_bar->hasFocus();
        state.invisible = !m_bar->isVisible();
        state.disabled = !m_bar->isEnabled();
        return state;
    }

    // Only the action interface is offered; every other interface type gives null.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    // Unlike SetCurSel, this runs with signals unblocked, so currentChanged fires and the
    // connection made in CreateControl sends TCN_SELCHANGE. Only "press" on a tab still present
    // has an effect.
    void doAction(const QString& actionName) override
    {
        // Choosing a tab is the user's choice: the owner hears it as a click.
        if (actionName == pressAction() && isValid())
            m_bar->setCurrentIndex(m_index);
    }

private:
    QPointer<QTabBar> m_bar;
    int m_index;
};

// The tabs of a tab control, made when assistive technology first asks for them.
class AccessibleTabBar final : public QAccessibleWidget {
public:
    explicit AccessibleTabBar(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    // Deletes each tab interface this list registered; tabs never asked for have none.
    ~AccessibleTabBar() override
    {
        for (const QAccessible::Id id : std::as_const(m_tabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    // Named after its current tab, as Qt's own tab list is.
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        return QString(Bar()->tabText(Bar()->currentIndex())).remove(u'&');
    }

    int childCount() const override { return Bar()->count(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= Bar()->count())
            return nullptr;
        // Each index gets one registered interface, made on first request and reused after that.
        // The cache keeps ids, which the accessibility registry turns back into interfaces.
        if (!m_tabs.contains(index))
            m_tabs.insert(
                index, QAccessible::registerAccessibleInterface(new AccessibleTab(Bar(), index)));
        return QAccessible::accessibleInterface(m_tabs.value(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Linear search over the cached entries only; a tab never requested has no entry and gives
        // -1.
        for (auto tab = m_tabs.cbegin(); tab != m_tabs.cend(); ++tab) {
            if (QAccessible::accessibleInterface(tab.value()) == child)
                return tab.key();
        }
        return -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        // Gives null when the bar lacks focus; with no current tab, index -1 fails child's range
        // check and also gives null.
        return Bar()->hasFocus() ? child(Bar()->currentIndex()) : nullptr;
    }

private:
    QTabBar* Bar() const { return static_cast<QTabBar*>(widget()); }

    // Mutable because the const child() fills it.
    mutable QHash<int, QAccessible::Id> m_tabs;
};

// Answers only for bars whose parent is a TabCtrlWidget; for any other object it returns null.
QAccessibleInterface* LayerTabBarAccessible(const QString&, QObject* object)
{
    auto* bar = qobject_cast<QTabBar*>(object);
    return bar && dynamic_cast<TabCtrlWidget*>(bar->parentWidget()) ? new AccessibleTabBar(bar)
                                                                    : nullptr;
}

TabCtrlWidget* TabsOf(const CWnd* object)
{
    // Null when the window's widget is not a tab control.
    return dynamic_cast<TabCtrlWidget*>(object->GetSafeHwnd());
}

QTabBar* BarOf(const CWnd* object)
{
    const TabCtrlWidget* tabs = TabsOf(object);
    return tabs ? tabs->Bar() : nullptr;
}

} // namespace

// An index past the end appends: with 3 tabs, nItem 7 inserts at 3 and returns 3. A negative index
// fails. Signals are blocked because inserting into an empty bar makes the new tab current.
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
    // Removing the current tab moves the selection without a notification.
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
    // Tabs are removed from the last one down until none remain.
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

// Returns the previous current index, which is -1 when there was none; out-of-range input changes
// nothing and returns -1.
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
    // The local static installs the factory once, when the first tab control is made.
    static const bool accessibleTabs = (QAccessible::installFactory(LayerTabBarAccessible), true);
    (void)accessibleTabs;
    auto* tabs = new TabCtrlWidget(parent, (control.style & kTabsAtBottom) != 0);
    QTabBar* bar = tabs->Bar();
    // With the tab-stop style the bar takes focus by Tab and by click; without it, only by click.
    bar->setFocusPolicy((control.style & kTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
    KeepWheelToFocus(bar);
    // The connection's context is the container, so it ends when the container is destroyed.
    QObject::connect(bar, &QTabBar::currentChanged, tabs,
                     [tabs] { NotifyParent(tabs, WM_NOTIFY, TCN_SELCHANGE); });
    return tabs;
}
