/*
 * Backs CListBox with the QListWidget behind its window handle; the methods give LB_ERR, 0 or
 * empty text when the handle is not such a widget. Changes from code run under a QSignalBlocker,
 * so the itemSelectionChanged connection made in CreateControl passes only the user's selections
 * on as LBN_SELCHANGE.
 */
#include "platform/ListBox.h"

#include "platform/CurrentItem.h"
#include "platform/QtText.h"
#include "platform/Text.h"
#include "platform/WndSupport.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace {

class ListWidget final : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    // A click below the last item keeps the selection, as on Windows.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override
    {
        // An invalid index means the press hit no item; NoUpdate leaves the selection as it was.
        if (!index.isValid())
            return QItemSelectionModel::NoUpdate;
        return QListWidget::selectionCommand(index, event);
    }
};

QListWidget* ListOf(const CWnd* object)
{
    return qobject_cast<QListWidget*>(object->GetSafeHwnd());
}

std::string ItemText(const QListWidget* list, int index)
{
    return FromQString(list->item(index)->text());
}

} // namespace

int CListBox::AddString(const std::string& text)
{
    QListWidget* list = ListOf(this);
    if (!list)
        return LB_ERR;
    int index = list->count();
    if (ControlStyleOf(list) & kSort) {
        const std::string key = Lower(text);
        index = 0;
        // The scan stops after the last item whose lowered text is at most the key, so equal items
        // keep the order they were added in: with apple and Banana, banana lands at index 2.
        while (index < list->count() && Lower(ItemText(list, index)) <= key)
            ++index;
    }
    return InsertString(index, text);
}

int CListBox::InsertString(int nIndex, const std::string& text)
{
    QListWidget* list = ListOf(this);
    // nIndex equal to the count is allowed and appends, as any negative index does.
    if (!list || nIndex > list->count())
        return LB_ERR;
    const int index = nIndex < 0 ? list->count() : nIndex;
    const QSignalBlocker blocker(list);
    list->insertItem(index, ToQString(text));
    return index;
}

int CListBox::DeleteString(int nIndex)
{
    QListWidget* list = ListOf(this);
    if (!list || nIndex < 0 || nIndex >= list->count())
        return LB_ERR;
    const QSignalBlocker blocker(list);
    delete list->takeItem(nIndex);
    // takeItem hands the removed item to the caller, hence the delete.
    return list->count();
}

void CListBox::ResetContent()
{
    if (QListWidget* list = ListOf(this)) {
        const QSignalBlocker blocker(list);
        list->clear();
    }
}

int CListBox::GetCount() const
{
    const QListWidget* list = ListOf(this);
    return list ? list->count() : 0;
}

int CListBox::GetCurSel() const
{
    const QListWidget* list = ListOf(this);
    if (!list)
        return LB_ERR;
    // Single selection leaves at most one item here.
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? LB_ERR : list->row(selected.front());
}

int CListBox::SetCurSel(int nSelect)
{
    QListWidget* list = ListOf(this);
    if (!list)
        return LB_ERR;
    const QSignalBlocker blocker(list);
    if (nSelect < 0 || nSelect >= list->count()) {
        list->clearSelection();
        return nSelect == -1 ? -1 : LB_ERR;
    }
    // The item selected already: the list stays where the user scrolled it.
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // With focus and a current row elsewhere, the row is selected again below rather than returned
    // early.
    if (selected.size() == 1 && list->row(selected.front()) == nSelect &&
        (!list->hasFocus() || list->currentRow() == nSelect))
        return nSelect;
    SelectOnlyRow(list, nSelect);
    list->scrollToItem(list->item(nSelect));
    return nSelect;
}

void CListBox::GetText(int nIndex, std::string& text) const
{
    text = GetText(nIndex);
}

std::string CListBox::GetText(int nIndex) const
{
    const QListWidget* list = ListOf(this);
    if (!list || nIndex < 0 || nIndex >= list->count())
        return {};
    return ItemText(list, nIndex);
}

int CListBox::FindStringExact(int nStartAfter, const std::string& text) const
{
    const QListWidget* list = ListOf(this);
    if (!list)
        return LB_ERR;
    const int count = list->count();
    // A start outside the list searches from 0; otherwise from the next item, wrapping: with 4
    // items and nStartAfter 2 the rows tried are 3, 0, 1, 2. An empty list skips the loop.
    const int first = nStartAfter < 0 || nStartAfter >= count ? 0 : nStartAfter + 1;
    for (int step = 0; step < count; ++step) {
        const int index = (first + step) % count;
        if (EqualsNoCase(ItemText(list, index), text))
            return index;
    }
    return LB_ERR;
}

QWidget* CListBox::CreateControl(const ControlTemplate&, QWidget* parent)
{
    auto* list = new ListWidget(parent);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    KeepCurrentItemWithFocus(list);
    // The selection, not Qt's current row: focusing a list makes a row current
    // without selecting it.
    QObject::connect(list, &QListWidget::itemSelectionChanged, list,
                     [list] { NotifyParent(list, WM_COMMAND, LBN_SELCHANGE); });
    return list;
}
