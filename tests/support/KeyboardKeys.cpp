/*
 * Simulates the keyboard at the focused widget by sending press and release events through the
 * test driver's SendKey. Each event carries the text a real keyboard would give with that key.
 * TypeKeyAtFocus and TypeTextAtFocus build key sequences from PressKeyAtFocus and
 * ReleaseKeyAtFocus, holding modifier keys around the main key.
 */
#include "support/KeyboardKeys.h"

#include "driver/TestDriverTyping.h"
#include "platform/QtText.h"

#include <QTest>

#include <iterator>

namespace {

struct ModifierKey {
    Qt::KeyboardModifier modifier;
    Qt::Key key;
};

// Modifiers go down in this order and come up in reverse.
const ModifierKey kModifierKeys[] = {{Qt::ShiftModifier, Qt::Key_Shift},
                                     {Qt::ControlModifier, Qt::Key_Control},
                                     {Qt::AltModifier, Qt::Key_Alt},
                                     {Qt::MetaModifier, Qt::Key_Meta}};

// The text a keyboard gives with the key: a control character while Ctrl is held.
QString TextOf(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if ((modifiers & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(key - Qt::Key_A + 1));
    const char ascii = QTest::keyToAscii(key);
    // Keys with no ASCII character send empty text.
    return ascii ? QString(QChar::fromLatin1(ascii)) : QString();
}

bool SendKeyAtFocus(bool press, Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    return TestDriver::SendKey(press, key, modifiers.toInt(), FromQString(TextOf(key, modifiers)),
                               autoRepeat);
}

} // namespace

bool TypeKeyAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    Qt::KeyboardModifiers held;
    for (const ModifierKey& modifier : kModifierKeys) {
        if (!(modifiers & modifier.modifier))
            continue;
        // Each modifier's press carries every modifier down so far, itself included. With
        // Ctrl+Shift, Shift goes down with Shift, then Ctrl goes down with Shift|Ctrl.
        held |= modifier.modifier;
        if (!PressKeyAtFocus(modifier.key, held))
            return false;
    }
    if (!PressKeyAtFocus(key, modifiers) || !ReleaseKeyAtFocus(key, modifiers))
        return false;
    for (auto modifier = std::rbegin(kModifierKeys); modifier != std::rend(kModifierKeys);
         ++modifier) {
        if (!(modifiers & modifier->modifier))
            continue;
        // On release, the modifiers reported are those still held after it comes up.
        held &= ~modifier->modifier;
        if (!ReleaseKeyAtFocus(modifier->key, held))
            return false;
    }
    return true;
}

bool PressKeyAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    return SendKeyAtFocus(true, key, modifiers, autoRepeat);
}

bool ReleaseKeyAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    return SendKeyAtFocus(false, key, modifiers, false);
}

bool TapCtrlAtFocus()
{
    // The release carries no modifiers, because Ctrl is no longer held.
    return PressKeyAtFocus(Qt::Key_Control, Qt::ControlModifier) &&
           ReleaseKeyAtFocus(Qt::Key_Control);
}

bool TypeTextAtFocus(const std::string& text)
{
    for (const QChar character : ToQString(text)) {
        // A key names its character in upper case.
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        const bool capital = character.isUpper();
        const int held = capital ? Qt::ShiftModifier : Qt::NoModifier;
        const std::string typed = FromQString(QString(character));
        if ((capital && !PressKeyAtFocus(Qt::Key_Shift, Qt::ShiftModifier)) ||
            !TestDriver::SendKey(true, key, held, typed) ||
            !TestDriver::SendKey(false, key, held, typed) ||
            (capital && !ReleaseKeyAtFocus(Qt::Key_Shift)))
            return false;
    }
    return true;
}
