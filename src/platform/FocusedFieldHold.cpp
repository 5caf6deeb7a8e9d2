#include "platform/FocusedFieldHold.h"

#include "platform/WndSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>

#include <memory>
#include <optional>
#include <utility>

namespace {

// The control that had the focus when the outermost hold began, and the records that take
// the program's changes to it, each made by the first change: a refresh that changes nothing
// of it costs nothing.
struct FieldHold {
    int depth = 0;
    unsigned era = 0;
    QPointer<QWidget> control;
    std::unique_ptr<QComboBox> standIn; // an editable drop-down's items, selection and text
    std::optional<ControlFlags> flags;
};

FieldHold& Held()
{
    static FieldHold hold;
    return hold;
}

// The control the focus widget is or belongs to (a drop-down's edit field belongs to the
// drop-down), if any.
QWidget* FocusedControl()
{
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (IsControl(widget))
            return widget;
        if (widget->isWindow())
            break;
    }
    return nullptr;
}

QComboBox* EditableBox(QWidget* control)
{
    auto* combo = qobject_cast<QComboBox*>(control);
    return combo && combo->isEditable() ? combo : nullptr;
}

ControlFlags OwnFlagsOf(const QWidget& control)
{
    return {control.isHidden(), control.testAttribute(Qt::WA_ForceDisabled), control.geometry()};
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

// The place first and the show flag last: a control that ends hidden or disabled passes the
// focus on from where it ends.
void TakeNetResult(QWidget& control, const ControlFlags& flags)
{
    if (control.geometry() != flags.geometry)
        control.setGeometry(flags.geometry);
    if (control.testAttribute(Qt::WA_ForceDisabled) != flags.disabled)
        control.setEnabled(!flags.disabled);
    if (control.isHidden() != flags.hidden)
        control.setVisible(!flags.hidden);
}

// The hold ends: the control takes what the program left in the records.
void EndHold(FieldHold& hold)
{
    const std::unique_ptr<QComboBox> standIn = std::move(hold.standIn);
    const std::optional<ControlFlags> flags = std::exchange(hold.flags, std::nullopt);
    const QPointer<QWidget> control = std::exchange(hold.control, nullptr);
    if (QComboBox* box = EditableBox(control); box && standIn)
        TakeNetResult(*box, *standIn);
    if (control && flags)
        TakeNetResult(*control, *flags);
}

} // namespace

CFocusedFieldHold::CFocusedFieldHold() : m_era(Held().era)
{
    FieldHold& hold = Held();
    if (hold.depth++ == 0)
        hold.control = FocusedControl();
}

CFocusedFieldHold::~CFocusedFieldHold()
{
    FieldHold& hold = Held();
    if (m_era == hold.era && --hold.depth == 0)
        EndHold(hold);
}

void CFocusedFieldHold::EndBeforeEventLoop()
{
    FieldHold& hold = Held();
    if (hold.depth == 0)
        return;
    ++hold.era;
    hold.depth = 0;
    EndHold(hold);
}

QWidget* ProgramViewOf(const QWidget* control)
{
    const FieldHold& hold = Held();
    if (control && hold.standIn && control == hold.control)
        return hold.standIn.get();
    return const_cast<QWidget*>(control); // the caller's own control
}

QWidget* ProgramTargetOf(const QWidget* control)
{
    FieldHold& hold = Held();
    if (!control || hold.depth == 0 || control != hold.control)
        return const_cast<QWidget*>(control); // the caller's own control
    QComboBox* box = EditableBox(hold.control);
    if (!box)
        return const_cast<QWidget*>(control);
    if (!hold.standIn)
        hold.standIn = MakeStandIn(*box);
    return hold.standIn.get();
}

const ControlFlags* HeldFlagsView(const QWidget* control)
{
    const FieldHold& hold = Held();
    return control && hold.flags && control == hold.control ? &*hold.flags : nullptr;
}

ControlFlags* HeldFlagsTarget(const QWidget* control)
{
    FieldHold& hold = Held();
    if (!control || hold.depth == 0 || control != hold.control)
        return nullptr;
    if (!hold.flags)
        hold.flags = OwnFlagsOf(*hold.control);
    return &*hold.flags;
}
