#include "support/KeyboardKeys.h"

#include "platform/TestDriver.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

bool TypeKeyAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    TestDriver::ProcessEvents();
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    QTest::keyClick(focus, key, modifiers);
    TestDriver::ProcessEvents();
    return true;
}
