#include "platform/ComboBox.h"

#include "platform/QtText.h"
#include "platform/Text.h"
#include "platform/WndSupport.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// The selections of a list's drop-down part. Assistive technology chooses an item by
// selecting it there ("toggle" on the item), which Qt does not take as a pick; the
// view's own selections come through setCurrentIndex or a whole selection instead.
class PickingSelectionModel final : public QItemSelectionModel {
public:
    PickingSelectionModel(QComboBox* combo)
        : QItemSelectionModel(combo->model(), combo), m_combo(combo)
    {
    }

    void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override
    {
        m_moving = true;
        QItemSelectionModel::setCurrentIndex(index, command);
        m_moving = false;
    }

    void select(const QModelIndex& index, SelectionFlags command) override
    {
        QItemSelectionModel::select(index, command);
        if (m_moving || !(command & Select) || !index.isValid())
            return;
        const int row = index.row();
        QComboBox* combo = m_combo;
        // Once the accessible action has returned, as a pick follows the click.
        QMetaObject::invokeMethod(
            combo, [combo, row] { CComboBox::PickFromList(combo, row); }, Qt::QueuedConnection);
    }
    using QItemSelectionModel::select;

private:
    QComboBox* m_combo;
    bool m_moving = false;
};

// The drop-down part is built when first needed: most lists are never opened, and it
// costs more to build than the box itself.
class ComboWidget final : public QComboBox {
public:
    explicit ComboWidget(QWidget* parent) : QComboBox(parent) {}

    // Before anything can choose an item through the drop-down part: it opens, or
    // assistive technology reaches it.
    void PickThroughSelections()
    {
        if (m_picking)
            return;
        m_picking = true;
        QItemSelectionModel* old = view()->selectionModel();
        view()->setSelectionModel(new PickingSelectionModel(this));
        delete old;
    }

    bool IsDropped() const { return m_picking && view()->isVisible(); }

    void showPopup() override
    {
        PickThroughSelections();
        QComboBox::showPopup();
    }

    void hidePopup() override
    {
        // Qt also calls this when the box is hidden; only a closing list notifies.
        const bool wasDropped = IsDropped();
        QComboBox::hidePopup();
        if (!wasDropped)
            return;
        // After the pick's CBN_SELCHANGE, which Qt raises once the list has closed.
        QMetaObject::invokeMethod(
            this, [this] { NotifyParent(this, WM_COMMAND, CBN_CLOSEUP); }, Qt::QueuedConnection);
    }

protected:
    // A drop-down list has no menu of its own: a right click or a menu key on it opens its
    // window's menu, as Windows hands the request on to the list's parent.
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        if (isEditable())
            QComboBox::contextMenuEvent(event);
        else
            event->ignore();
    }

private:
    bool m_picking = false;
};

// Assistive technology reaches a list's items through its drop-down part, which the
// box builds for it; the box then picks through its selections before the first action.
QAccessibleInterface* PickThroughSelectionsOnAccess(const QString&, QObject* object)
{
    for (QObject* owner = object->parent(); owner; owner = owner->parent()) {
        auto* combo = dynamic_cast<ComboWidget*>(owner);
        if (!combo)
            continue;
        // Asked while Qt still builds the part, the box waits until it is whole: actions
        // of assistive technology come through the event loop, after that.
        const auto* view = combo->findChild<QAbstractItemView*>();
        if (view && view->model() == combo->model())
            combo->PickThroughSelections();
        else
            QMetaObject::invokeMethod(
                combo, [combo] { combo->PickThroughSelections(); }, Qt::QueuedConnection);
        break;
    }
    return nullptr;
}

void WatchAccessibleLists()
{
    static const bool installed = [] {
        QAccessible::installFactory(&PickThroughSelectionsOnAccess);
        return true;
    }();
    (void)installed;
}

// The box as the program reads it, and the box its changes go to (CFocusedFieldHold).
QComboBox* ComboOf(const CWnd* object)
{
    return qobject_cast<QComboBox*>(ProgramViewOf(object->GetSafeHwnd()));
}

QComboBox* ComboToChange(const CWnd* object)
{
    return qobject_cast<QComboBox*>(ProgramTargetOf(object->GetSafeHwnd()));
}

// Typing into the edit field leaves no item selected, as on Windows. Qt empties the field
// when it drops the selection: the field gets the item's text back and the user's edit is
// made again as an edit, so that it stays a step the user can undo.
void OnUserEdit(QComboBox* combo)
{
    if (combo->currentIndex() >= 0) {
        QLineEdit* edit = combo->lineEdit();
        const QString before = combo->itemText(combo->currentIndex());
        const QString after = edit->text();
        const int cursor = edit->cursorPosition();
        const QSignalBlocker blocker(combo);
        const QSignalBlocker editBlocker(edit);
        combo->setCurrentIndex(-1);
        edit->setText(before);
        // The edit replaced what lies between the parts the two texts share at both ends.
        qsizetype head = 0;
        while (head < before.size() && head < after.size() && before[head] == after[head])
            ++head;
        qsizetype tail = 0;
        while (tail < before.size() - head && tail < after.size() - head &&
               before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
            ++tail;
        edit->setSelection(static_cast<int>(head), static_cast<int>(before.size() - head - tail));
        edit->insert(after.mid(head, after.size() - head - tail));
        edit->setCursorPosition(cursor);
    }
    NotifyParent(combo, WM_COMMAND, CBN_EDITCHANGE);
}

template <typename Match> int FindItem(const QComboBox* combo, int startAfter, Match match)
{
    const int count = combo->count();
    const int first = startAfter < 0 || startAfter >= count ? 0 : startAfter + 1;
    for (int step = 0; step < count; ++step) {
        const int index = (first + step) % count;
        if (match(FromQString(combo->itemText(index))))
            return index;
    }
    return CB_ERR;
}

} // namespace

int CComboBox::AddString(const std::string& text)
{
    QComboBox* combo = ComboOf(this);
    if (!combo)
        return CB_ERR;
    int index = combo->count();
    if (ControlStyleOf(GetSafeHwnd()) & kSort) {
        const std::string key = Lower(text);
        index = 0;
        while (index < combo->count() && Lower(FromQString(combo->itemText(index))) <= key)
            ++index;
    }
    return InsertString(index, text);
}

int CComboBox::InsertString(int nIndex, const std::string& text)
{
    QComboBox* combo = ComboToChange(this);
    if (!combo || nIndex > combo->count())
        return CB_ERR;
    const int index = nIndex < 0 ? combo->count() : nIndex;
    const QSignalBlocker blocker(combo);
    const QString editText = combo->isEditable() ? combo->currentText() : QString();
    combo->insertItem(index, ToQString(text));
    // Qt selects the first item of an empty list by itself; Windows selects nothing.
    if (combo->count() == 1)
        combo->setCurrentIndex(-1);
    if (combo->isEditable() && combo->currentText() != editText)
        combo->setEditText(editText);
    return index;
}

int CComboBox::DeleteString(int nIndex)
{
    QComboBox* combo = ComboToChange(this);
    if (!combo || nIndex < 0 || nIndex >= combo->count())
        return CB_ERR;
    const QSignalBlocker blocker(combo);
    combo->removeItem(nIndex);
    return combo->count();
}

void CComboBox::ResetContent()
{
    if (QComboBox* combo = ComboToChange(this)) {
        const QSignalBlocker blocker(combo);
        combo->clear();
    }
}

int CComboBox::GetCount() const
{
    const QComboBox* combo = ComboOf(this);
    return combo ? combo->count() : 0;
}

int CComboBox::GetCurSel() const
{
    const QComboBox* combo = ComboOf(this);
    return combo && combo->currentIndex() >= 0 ? combo->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int nSelect)
{
    const QComboBox* shown = ComboOf(this);
    if (!shown)
        return CB_ERR;
    const bool inList = nSelect >= 0 && nSelect < shown->count();
    const int result = inList || nSelect == -1 ? nSelect : CB_ERR;
    const int index = inList ? nSelect : -1;
    // No selection empties the field; a box that shows the selection's text already is left
    // alone.
    if (shown->currentIndex() == index &&
        shown->currentText() == (inList ? shown->itemText(index) : QString()))
        return result;
    QComboBox* combo = ComboToChange(this);
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
    return result;
}

void CComboBox::GetLBText(int nIndex, std::string& text) const
{
    text = GetLBText(nIndex);
}

std::string CComboBox::GetLBText(int nIndex) const
{
    const QComboBox* combo = ComboOf(this);
    if (!combo || nIndex < 0 || nIndex >= combo->count())
        return {};
    return FromQString(combo->itemText(nIndex));
}

int CComboBox::FindStringExact(int nStartAfter, const std::string& text) const
{
    const QComboBox* combo = ComboOf(this);
    if (!combo)
        return CB_ERR;
    return FindItem(combo, nStartAfter,
                    [&text](const std::string& item) { return EqualsNoCase(item, text); });
}

void CComboBox::PickFromList(QWidget* widget, int index)
{
    auto* combo = qobject_cast<QComboBox*>(widget);
    if (!combo || index < 0 || index >= combo->count())
        return;
    // A list that is dropped down closes and tells so itself, after the pick.
    auto* own = dynamic_cast<ComboWidget*>(combo);
    const bool dropped = own ? own->IsDropped() : combo->view()->isVisible();
    if (dropped)
        combo->hidePopup();
    {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(index);
    }
    QPointer<QWidget> guard = combo;
    NotifyParent(combo, WM_COMMAND, CBN_SELCHANGE);
    if (guard && !dropped)
        NotifyParent(combo, WM_COMMAND, CBN_CLOSEUP);
}

QWidget* CComboBox::CreateControl(const ControlTemplate& control, QWidget* parent)
{
    WatchAccessibleLists();
    auto* combo = new ComboWidget(parent);
    KeepWheelToFocus(combo);
    QObject::connect(combo, &QComboBox::activated, combo,
                     [combo] { NotifyParent(combo, WM_COMMAND, CBN_SELCHANGE); });
    if (control.style & kEditable) {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        // Qt selects the item equal to the typed text when the field loses the focus or
        // takes Enter, and reports it as a pick; Windows leaves the selection alone.
        QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                         [combo] { OnUserEdit(combo); });
    }
    return combo;
}
