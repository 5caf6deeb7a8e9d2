#include "platform/Button.h"

#include "platform/GroupBox.h"
#include "platform/QtText.h"
#include "platform/WndSupport.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

void UncheckOtherRadiosOfGroup(QAbstractButton* radio)
{
    for (QWidget* control : GroupOf(radio)) {
        if (control != radio && ControlKindOf(control) == ControlKind::RadioButton) {
            auto* other = static_cast<QAbstractButton*>(control);
            const QSignalBlocker blocker(other);
            other->setChecked(false);
        }
    }
}

// Qt has already toggled a radio or check box when `clicked` arrives; give it the state
// a Windows button of its style has after a click, then tell the parent.
void OnUserClick(QAbstractButton* button)
{
    const ControlKind kind = ControlKindOf(button);
    if (kind == ControlKind::RadioButton || kind == ControlKind::CheckBox) {
        const QSignalBlocker blocker(button);
        if (!(ControlStyleOf(button) & kAutoCheck)) {
            button->setChecked(!button->isChecked());
        } else if (kind == ControlKind::RadioButton) {
            button->setChecked(true);
            UncheckOtherRadiosOfGroup(button);
        }
    }
    NotifyParent(button, WM_COMMAND, BN_CLICKED);
}

// A radio or check box whose state something outside the layer sets, as assistive
// technology does through its "toggle" action, is clicked as far as the program can
// tell: Qt raises no `clicked` then. The layer's own changes block the signals, and a
// click changes the state through nextCheckState.
template <typename Base> class LayerButton final : public Base {
public:
    using Base::Base;

protected:
    void nextCheckState() override
    {
        m_clicking = true;
        Base::nextCheckState();
        m_clicking = false;
    }

    void checkStateSet() override
    {
        Base::checkStateSet();
        if (m_clicking || this->signalsBlocked())
            return;
        // After the toggle has returned, as a click's notification follows its change.
        QMetaObject::invokeMethod(
            this, [this] { OnUserClick(this); }, Qt::QueuedConnection);
    }

private:
    bool m_clicking = false;
};

// Qt reports a checkable button without auto-exclusivity as a check box; the layer's
// radios keep independent states, but a user still reads them as radio buttons.
class AccessibleRadio final : public QAccessibleWidget {
public:
    explicit AccessibleRadio(QAbstractButton* radio)
        : QAccessibleWidget(radio, QAccessible::RadioButton)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Radio()->isChecked();
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QString(Radio()->text()).remove(u'&');
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (Radio()->isEnabled())
            names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override
    {
        if (!Radio()->isEnabled())
            return;
        // The state changes as assistive technology sets it; LayerButton turns the change
        // into the click the program hears.
        if (actionName == toggleAction())
            Radio()->toggle();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    QAbstractButton* Radio() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* LayerRadioAccessible(const QString&, QObject* object)
{
    // Every radio of the program is the layer's; its kind is not yet recorded when Qt
    // first asks, as the radio is made.
    auto* radio = qobject_cast<QRadioButton*>(object);
    return radio ? new AccessibleRadio(radio) : nullptr;
}

} // namespace

int CButton::GetCheck() const
{
    const auto* button = qobject_cast<const QAbstractButton*>(GetSafeHwnd());
    return button && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int nCheck)
{
    if (auto* button = qobject_cast<QAbstractButton*>(GetSafeHwnd())) {
        const QSignalBlocker blocker(button);
        button->setChecked(nCheck != BST_UNCHECKED);
    }
}

QWidget* CButton::CreateControl(const ControlTemplate& control, QWidget* parent)
{
    const QString text = ToQString(control.text);
    if (control.kind == ControlKind::GroupBox) {
        QWidget* box = CreateGroupBoxWidget(text, parent);
        // A frame drawn behind its controls; it must not catch their clicks.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        return box;
    }
    QAbstractButton* button = nullptr;
    if (control.kind == ControlKind::RadioButton) {
        static const bool accessibleRadios =
            (QAccessible::installFactory(LayerRadioAccessible), true);
        (void)accessibleRadios;
        auto* radio = new LayerButton<QRadioButton>(text, parent);
        radio->setAutoExclusive(false);
        button = radio;
    } else if (control.kind == ControlKind::CheckBox) {
        button = new LayerButton<QCheckBox>(text, parent);
    } else {
        auto* push = new QPushButton(text, parent);
        push->setAutoDefault(false);
        push->setDefault((control.style & kDefaultButton) != 0);
        button = push;
    }
    QObject::connect(button, &QAbstractButton::clicked, button, [button] {
        // A clicked button has the focus, also a radio that was checked already.
        if ((button->focusPolicy() & Qt::ClickFocus) && !button->hasFocus()) {
            if (CWnd* object = BoundObjectOf(button))
                object->SetFocus();
        }
        OnUserClick(button);
    });
    return button;
}
