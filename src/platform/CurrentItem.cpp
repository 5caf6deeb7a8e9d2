/*
 * Ties a list view's current index to keyboard focus. One shared event filter clears the current
 * index when the focus leaves and, when the focus arrives with none, makes the first selected row
 * current before the view's own focus-in handling runs. SelectOnlyRow moves the current index with
 * the selection only when the view already has the focus, so no current item appears on an
 * unfocused list.
 */
#include "platform/CurrentItem.h"

#include <QAbstractItemView>
#include <QEvent>

namespace {

// ClearAndSelect with Rows replaces the whole selection with every column of the one row.
constexpr QItemSelectionModel::SelectionFlags kRowAlone =
    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;

QModelIndex FirstSelectedRow(const QAbstractItemView* view)
{
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    return rows.isEmpty() ? QModelIndex() : rows.front();
}

class CurrentItemFilter final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Before the view's own handling: on focus-in it makes a first item current
        // unless one already is.
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
            return false;
        auto* view = static_cast<QAbstractItemView*>(watched);
        QItemSelectionModel* selection = view->selectionModel();
        if (!selection)
            return false;
        // NoUpdate moves only the current index and leaves the selection as it is; with no
        // selected row, an invalid index lets the view make its own choice.
        if (event->type() == QEvent::FocusOut)
            selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        else if (!selection->currentIndex().isValid())
            selection->setCurrentIndex(FirstSelectedRow(view), QItemSelectionModel::NoUpdate);
        return false;
    }
};

} // namespace

void KeepCurrentItemWithFocus(QAbstractItemView* view)
{
    // A single filter serves every view; it is created on the first call and never deleted.
    static auto* filter = new CurrentItemFilter;
    view->installEventFilter(filter);
}

void SelectOnlyRow(QAbstractItemView* view, int row)
{
    QItemSelectionModel* selection = view->selectionModel();
    const QModelIndex index = view->model()->index(row, 0);
    if (view->hasFocus())
        selection->setCurrentIndex(index, kRowAlone);
    else
        selection->select(index, kRowAlone);
}
