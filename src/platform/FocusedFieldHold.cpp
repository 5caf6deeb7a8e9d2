#include "platform/FocusedFieldHold.h"

#include "platform/WndSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>

#include <memory>

namespace {

// The box whose field had the focus when the outermost hold began, and the stand-in that
// takes the program's changes to it, made by the first change: a refresh that writes nothing
// into the box costs nothing.
struct FieldHold {
    int depth = 0;
    QPointer<QComboBox> box;
    std::unique_ptr<QComboBox> standIn;
};

FieldHold& Held()
{
    static FieldHold hold;
    return hold;
}

// The editable drop-down whose edit field has the focus (the box's own, which it passes on
// to the field), if any.
QComboBox* FocusedEditableBox()
{
    QWidget* focus = QApplication::focusWidget();
    auto* combo = qobject_cast<QComboBox*>(focus);
    if (!combo && qobject_cast<QLineEdit*>(focus))
        combo = qobject_cast<QComboBox*>(focus->parentWidget());
    return combo && combo->isEditable() ? combo : nullptr;
}

bool OwnEnabledFlag(const QWidget& widget)
{
    return !widget.testAttribute(Qt::WA_ForceDisabled);
}

std::unique_ptr<QComboBox> MakeStandIn(const QComboBox& box)
{
    auto standIn = std::make_unique<QComboBox>();
    standIn->setEditable(true);
    standIn->setInsertPolicy(QComboBox::NoInsert);
    standIn->setCompleter(nullptr);
    for (int i = 0; i < box.count(); ++i)
        standIn->addItem(box.itemText(i));
    standIn->setCurrentIndex(box.currentIndex());
    standIn->setEditText(box.currentText());
    standIn->setEnabled(OwnEnabledFlag(box));
    return standIn;
}

bool SameItems(const QComboBox& one, const QComboBox& other)
{
    if (one.count() != other.count())
        return false;
    for (int i = 0; i < one.count(); ++i)
        if (one.itemText(i) != other.itemText(i))
            return false;
    return true;
}

// Each part of the box that differs from the stand-in takes the stand-in's state; a field
// that ends with the text it had keeps its caret and selection.
void TakeNetResult(QComboBox& box, const QComboBox& standIn)
{
    QLineEdit* edit = box.lineEdit();
    const QString shown = edit->text();
    const int cursor = edit->cursorPosition();
    const int selectionStart = edit->selectionStart();
    const int selectionLength = static_cast<int>(edit->selectedText().size());
    {
        const QSignalBlocker blocker(&box);
        const QSignalBlocker editBlocker(edit);
        if (!SameItems(box, standIn)) {
            box.clear();
            for (int i = 0; i < standIn.count(); ++i)
                box.addItem(standIn.itemText(i));
        }
        if (box.currentIndex() != standIn.currentIndex())
            box.setCurrentIndex(standIn.currentIndex());
        if (edit->text() != standIn.currentText())
            box.setEditText(standIn.currentText());
        if (edit->text() == shown &&
            (edit->cursorPosition() != cursor || edit->selectionStart() != selectionStart)) {
            if (selectionLength == 0)
                edit->setCursorPosition(cursor);
            else if (cursor == selectionStart)
                edit->setSelection(selectionStart + selectionLength, -selectionLength);
            else
                edit->setSelection(selectionStart, selectionLength);
        }
    }
    if (OwnEnabledFlag(box) != OwnEnabledFlag(standIn))
        box.setEnabled(OwnEnabledFlag(standIn));
}

} // namespace

CFocusedFieldHold::CFocusedFieldHold()
{
    FieldHold& hold = Held();
    if (hold.depth++ == 0)
        hold.box = FocusedEditableBox();
}

CFocusedFieldHold::~CFocusedFieldHold()
{
    FieldHold& hold = Held();
    if (--hold.depth > 0)
        return;
    const std::unique_ptr<QComboBox> standIn = std::move(hold.standIn);
    QComboBox* box = hold.box;
    hold.box = nullptr;
    if (box && standIn)
        TakeNetResult(*box, *standIn);
}

QWidget* ProgramViewOf(const QWidget* control)
{
    const FieldHold& hold = Held();
    if (control && hold.standIn && control == hold.box)
        return hold.standIn.get();
    return const_cast<QWidget*>(control); // the caller's own control
}

QWidget* ProgramTargetOf(const QWidget* control)
{
    FieldHold& hold = Held();
    if (!control || hold.depth == 0 || control != hold.box)
        return const_cast<QWidget*>(control); // the caller's own control
    if (!hold.standIn)
        hold.standIn = MakeStandIn(*hold.box);
    return hold.standIn.get();
}
