#include "platform/FocusFrame.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

#include <memory>

namespace {

class FocusFrameStyle final : public QProxyStyle {
public:
    explicit FocusFrameStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        QProxyStyle::drawPrimitive(element, WithFocus(option).get(), painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, WithFocus(option).get(), painter, widget);
        if (!(option->state & State_HasFocus))
            return;
        if (element == CE_ShapedFrame && qobject_cast<const QAbstractItemView*>(widget))
            DrawViewFrame(option, painter);
        // The default button looks the same with and without the focus: a dotted frame
        // inside tells them apart.
        if (element == CE_PushButton)
            DrawButtonFocus(option, painter);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override
    {
        if (!(option->state & State_HasFocus)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        std::unique_ptr<QStyleOption> copy(Copy(option));
        copy->state |= State_KeyboardFocusChange;
        QProxyStyle::drawComplexControl(control, static_cast<QStyleOptionComplex*>(copy.get()),
                                        painter, widget);
    }

private:
    // The base style draws a focus frame only after the keyboard moved the focus.
    static std::unique_ptr<const QStyleOption, void (*)(const QStyleOption*)>
    WithFocus(const QStyleOption* option)
    {
        const auto keep = [](const QStyleOption*) {};
        const auto drop = [](const QStyleOption* copy) { delete copy; };
        if (!option || !(option->state & State_HasFocus) ||
            (option->state & State_KeyboardFocusChange))
            return {option, keep};
        QStyleOption* copy = Copy(option);
        copy->state |= State_KeyboardFocusChange;
        return {copy, drop};
    }

    // A copy of the option of its own type, so the base style reads every field.
    static QStyleOption* Copy(const QStyleOption* option)
    {
        if (const auto* o = qstyleoption_cast<const QStyleOptionButton*>(option))
            return new QStyleOptionButton(*o);
        if (const auto* o = qstyleoption_cast<const QStyleOptionComboBox*>(option))
            return new QStyleOptionComboBox(*o);
        if (const auto* o = qstyleoption_cast<const QStyleOptionFocusRect*>(option))
            return new QStyleOptionFocusRect(*o);
        if (const auto* o = qstyleoption_cast<const QStyleOptionFrame*>(option))
            return new QStyleOptionFrame(*o);
        if (const auto* o = qstyleoption_cast<const QStyleOptionViewItem*>(option))
            return new QStyleOptionViewItem(*o);
        if (const auto* o = qstyleoption_cast<const QStyleOptionSlider*>(option))
            return new QStyleOptionSlider(*o);
        if (const auto* o = qstyleoption_cast<const QStyleOptionComplex*>(option))
            return new QStyleOptionComplex(*o);
        return new QStyleOption(*option);
    }

    static void DrawButtonFocus(const QStyleOption* option, QPainter* painter)
    {
        painter->save();
        QPen pen(option->palette.color(QPalette::ButtonText));
        pen.setStyle(Qt::DotLine);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(3, 3, -4, -4));
        painter->restore();
    }

    static void DrawViewFrame(const QStyleOption* option, QPainter* painter)
    {
        painter->save();
        QPen pen(option->palette.color(QPalette::Highlight));
        pen.setWidth(1);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

} // namespace

void InstallFocusFrames()
{
    static QPointer<QStyle> installed;
    if (installed || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    installed = new FocusFrameStyle(QApplication::style()->name());
    QApplication::setStyle(installed);
}
