/*
 * Backs CListCtrl with the QTableWidget behind its window handle, rows standing for items and
 * columns for subitems; the methods return -1, 0, FALSE or empty text when the handle is not such
 * a table. The extended style lives in a dynamic property on the table, and of its bits only
 * LVS_EX_GRIDLINES changes the look. CreateControl installs a plain header, a delegate that asks
 * GetRowColors whenever a cell is drawn, and one shared event filter that sends left presses on
 * the viewport to the virtual OnLButtonDown, whose default selects the hit row and notifies the
 * parent with NM_CLICK.
 */
#include "platform/ListCtrl.h"

#include "platform/CurrentItem.h"
#include "platform/QtText.h"
#include "platform/Text.h"
#include "platform/WndSupport.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

// The extended style is kept on the table itself; an unset property reads back as 0.
constexpr const char* kExtendedStyleProperty = "varnettoListExStyle";

QTableWidget* TableOf(const CWnd* object)
{
    return qobject_cast<QTableWidget*>(object->GetSafeHwnd());
}

CListCtrl* ListCtrlOf(const QWidget* table)
{
    // Null when the bound object is no CListCtrl; the delegate and the click filter then leave the
    // event to Qt's defaults.
    return dynamic_cast<CListCtrl*>(BoundObjectOf(table));
}

QColor ToColor(COLORREF color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

// Measures each heading in the header's own font. Qt measures them in bold, and loading
// that font costs more than the rest of the list; the headings are drawn plain.
class PlainHeader final : public QHeaderView {
public:
    explicit PlainHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.section = logicalIndex;
        // Without a model the section is sized with no text.
        if (model())
            option.text = model()->headerData(logicalIndex, orientation()).toString();
        return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
    }
};

// Draws each row in the colours its list control gives, whatever the selection.
class RowColorDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        CListCtrl* list = ListCtrlOf(option->widget);
        COLORREF text = 0;
        COLORREF background = 0;
        // The colour variables are read only when GetRowColors returns TRUE.
        if (!list || !list->GetRowColors(index.row(), text, background))
            return;
        // Clearing the selected and focus states keeps the style from painting its highlight over
        // the row's own colours.
        option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        option->backgroundBrush = ToColor(background);
        option->palette.setColor(QPalette::Text, ToColor(text));
    }
};

// Gives the list control the clicks on its rows.
class ClickFilter final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress &&
            event->type() != QEvent::MouseButtonDblClick)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* viewport = static_cast<QWidget*>(watched);
        QWidget* table = viewport->parentWidget();
        CListCtrl* list = ListCtrlOf(table);
        // Presses of other buttons and all other events pass on to Qt unchanged.
        if (!list || mouse->button() != Qt::LeftButton)
            return false;
        // The press arrives in viewport coordinates; OnLButtonDown takes the table's client
        // coordinates, and HitTest maps them back.
        const QPoint point = viewport->mapTo(table, mouse->position().toPoint());
        list->OnLButtonDown(0, {point.x(), point.y()});
        // Consuming the press keeps Qt from selecting on its own, so a click selects only through
        // OnLButtonDown; a double click is handled as one more press.
        return true;
    }
};

QTableWidgetItem* MakeItem(const std::string& text)
{
    auto* item = new QTableWidgetItem(ToQString(text));
    // Without ItemIsEditable, cells cannot be edited in place.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

int CListCtrl::InsertColumn(int nCol, const std::string& heading, int, int nWidth)
{
    QTableWidget* table = TableOf(this);
    if (!table || nCol < 0)
        return -1;
    // An index past the end appends: with 2 columns, nCol 5 inserts at column 2 and returns 2.
    const int column = std::min(nCol, table->columnCount());
    table->insertColumn(column);
    table->setHorizontalHeaderItem(column, new QTableWidgetItem(ToQString(heading)));
    // A negative width, the default, keeps the header's own width.
    if (nWidth >= 0)
        table->setColumnWidth(column, nWidth);
    return column;
}

int CListCtrl::GetColumnWidth(int nCol) const
{
    const QTableWidget* table = TableOf(this);
    return table && nCol >= 0 && nCol < table->columnCount() ? table->columnWidth(nCol) : 0;
}

DWORD CListCtrl::GetExtendedStyle() const
{
    const QTableWidget* table = TableOf(this);
    return table ? table->property(kExtendedStyleProperty).toUInt() : 0;
}

DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle)
{
    QTableWidget* table = TableOf(this);
    if (!table)
        return 0;
    const DWORD previous = GetExtendedStyle();
    table->setProperty(kExtendedStyleProperty, dwNewStyle);
    table->setShowGrid((dwNewStyle & LVS_EX_GRIDLINES) != 0);
    return previous;
}

int CListCtrl::InsertItem(int nItem, const std::string& text)
{
    QTableWidget* table = TableOf(this);
    if (!table || nItem < 0)
        return -1;
    // Column 0 must exist before an item can be set in it.
    if (table->columnCount() == 0)
        table->setColumnCount(1);
    // As with columns, an index past the end appends.
    const int row = std::min(nItem, table->rowCount());
    table->insertRow(row);
    table->setItem(row, 0, MakeItem(text));
    return row;
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, const std::string& text)
{
    QTableWidget* table = TableOf(this);
    if (!table || nItem < 0 || nItem >= table->rowCount() || nSubItem < 0 ||
        nSubItem >= table->columnCount())
        return FALSE;
    // Replaces any item already in the cell.
    table->setItem(nItem, nSubItem, MakeItem(text));
    return TRUE;
}

std::string CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    const QTableWidget* table = TableOf(this);
    // item() yields null for an out-of-range or never-set cell, which reads as empty text.
    const QTableWidgetItem* item = table ? table->item(nItem, nSubItem) : nullptr;
    return item ? FromQString(item->text()) : std::string();
}

BOOL CListCtrl::DeleteItem(int nItem)
{
    QTableWidget* table = TableOf(this);
    if (!table || nItem < 0 || nItem >= table->rowCount())
        return FALSE;
    table->removeRow(nItem);
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
    QTableWidget* table = TableOf(this);
    if (!table)
        return FALSE;
    // Only rows go; columns and their headings stay.
    table->setRowCount(0);
    return TRUE;
}

int CListCtrl::GetItemCount() const
{
    const QTableWidget* table = TableOf(this);
    return table ? table->rowCount() : 0;
}

BOOL CListCtrl::EnsureVisible(int nItem, BOOL)
{
    QTableWidget* table = TableOf(this);
    if (!table || nItem < 0 || nItem >= table->rowCount())
        return FALSE;
    table->scrollTo(table->model()->index(nItem, 0), QAbstractItemView::EnsureVisible);
    return TRUE;
}

int CListCtrl::FindItem(const LVFINDINFO* pFindInfo, int nStart) const
{
    const QTableWidget* table = TableOf(this);
    if (!table || !(pFindInfo->flags & LVFI_STRING))
        return -1;
    // The search starts after nStart and does not wrap; any nStart below -1 also starts at row 0.
    for (int row = std::max(nStart + 1, 0); row < table->rowCount(); ++row) {
        const std::string text = GetItemText(row, 0);
        if ((pFindInfo->flags & LVFI_PARTIAL) ? StartsWithNoCase(text, pFindInfo->psz)
                                              : EqualsNoCase(text, pFindInfo->psz))
            return row;
    }
    return -1;
}

int CListCtrl::HitTest(CPoint point) const
{
    const QTableWidget* table = TableOf(this);
    if (!table)
        return -1;
    // Points over the header fall outside the viewport and give -1; rowAt gives -1 below the last
    // row as well.
    const QPoint inView = table->viewport()->mapFrom(table, QPoint(point.x, point.y));
    if (!table->viewport()->rect().contains(inView))
        return -1;
    return table->rowAt(inView.y());
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    QTableWidget* table = TableOf(this);
    // A mask without LVIS_SELECTED changes nothing and reports FALSE.
    if (!table || !(nMask & LVIS_SELECTED) || nItem < 0 || nItem >= table->rowCount())
        return FALSE;
    // Deselecting with the Rows flag clears the whole row, not just column 0.
    if (nState & LVIS_SELECTED)
        SelectOnlyRow(table, nItem);
    else
        table->selectionModel()->select(table->model()->index(nItem, 0),
                                        QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    return TRUE;
}

int CListCtrl::GetNextItem(int nItem, int nFlags) const
{
    const QTableWidget* table = TableOf(this);
    if (!table || !(nFlags & LVNI_SELECTED))
        return -1;
    for (int row = std::max(nItem + 1, 0); row < table->rowCount(); ++row) {
        if (table->selectionModel()->isRowSelected(row, QModelIndex()))
            return row;
    }
    return -1;
}

BOOL CListCtrl::GetRowColors(int, COLORREF&, COLORREF&)
{
    return FALSE;
}

void CListCtrl::OnLButtonDown(UINT, CPoint point)
{
    // SetFocus and the selection may run handlers that destroy the table; the QPointer turns null
    // then, and the notification below is skipped.
    QPointer<QWidget> table = GetSafeHwnd();
    if (!table)
        return;
    SetFocus();
    const int row = HitTest(point);
    // A click on no row keeps the selection but still raises NM_CLICK.
    if (row >= 0)
        SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    if (table)
        NotifyParent(table, WM_NOTIFY, NM_CLICK);
}

QWidget* CListCtrl::CreateControl(const ControlTemplate&, QWidget* parent)
{
    auto* table = new QTableWidget(parent);
    table->setHorizontalHeader(new PlainHeader(table));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setShowGrid(false);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are fixed at the font's height plus 4 pixels.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->horizontalHeader()->setHighlightSections(false);
    table->setItemDelegate(new RowColorDelegate(table));
    KeepCurrentItemWithFocus(table);
    // One filter, created once and never freed, serves every table: it finds its table from the
    // watched viewport and keeps no state.
    static auto* clickFilter = new ClickFilter;
    table->viewport()->installEventFilter(clickFilter);
    return table;
}
