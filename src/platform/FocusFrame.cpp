#include "platform/FocusFrame.h"

#include "platform/WndSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>

namespace {

class FocusFrameStyle final : public QProxyStyle {
public:
    explicit FocusFrameStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (!(option->state & State_HasFocus))
            return;
        if (element == CE_ShapedFrame && qobject_cast<const QAbstractItemView*>(widget))
            DrawFrame(option->palette.color(QPalette::Highlight), Qt::SolidLine,
                      option->rect.adjusted(0, 0, -1, -1), painter);
        // The default button looks the same with and without the focus: a dotted frame
        // inside tells them apart.
        if (element == CE_PushButton && qobject_cast<const QPushButton*>(widget))
            DrawFrame(option->palette.color(QPalette::ButtonText), Qt::DotLine,
                      option->rect.adjusted(3, 3, -4, -4), painter);
    }

private:
    static void DrawFrame(const QColor& colour, Qt::PenStyle style, const QRect& rect,
                          QPainter* painter)
    {
        painter->save();
        QPen pen(colour);
        pen.setStyle(style);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect);
        painter->restore();
    }
};

} // namespace

void InstallFocusFrames()
{
    static QPointer<QStyle> installed;
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (installed || !application)
        return;
    installed = new FocusFrameStyle(QApplication::style()->name());
    QApplication::setStyle(installed);
    // The style draws the focus frames of buttons, check boxes and lists only in a window
    // whose focus the keyboard moved; the layer moves it itself, by every key and call.
    QObject::connect(application, &QApplication::focusChanged, installed,
                     [](QWidget*, QWidget* now) {
                         if (now && BoundObjectOf(now->window()))
                             now->window()->setAttribute(Qt::WA_KeyboardFocusChange);
                     });
}
