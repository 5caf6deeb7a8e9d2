/*
 * Works out pixels from dialog units using the base units of the application font. The font is
 * measured once and measured again only when the font changes, and then each side of a rectangle
 * is scaled.
 */
#include "platform/DialogUnits.h"

#include <QApplication>
#include <QFontMetrics>

namespace {

// value * numerator / denominator, rounded half away from zero.
int MulDiv(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    // For example, 2 * 7 / 4: the product 14 plus half of 4 gives 16, and 16 / 4 = 4, so 3.5
    // rounds to 4. A negative value gives -4, the mirror image.
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : -((-product + half) / denominator));
}

} // namespace

CSize GetDialogBaseUnits()
{
    // Measured once per font: every control of every dialog maps its rectangle.
    static QString measured;
    static CSize units;
    const QFont font = QApplication::font();
    if (const QString key = font.key(); key != measured) {
        const QFontMetrics metrics(font);
        const int width52 = metrics.horizontalAdvance(
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        // Adding 26 rounds the average to the nearest pixel. For example, a width of 364 gives 390
        // / 52 = 7.
        units = {(width52 + 26) / 52, metrics.height()};
        measured = key;
    }
    return units;
}

void MapDialogRect(CRect& rect)
{
    MapDialogRect(rect, GetDialogBaseUnits());
}

void MapDialogRect(CRect& rect, CSize baseUnits)
{
    // With baseX 7, a left edge of 10 units gives 70 / 4 = 17.5, which rounds to 18 pixels.
    rect.left = MulDiv(rect.left, baseUnits.cx, 4);
    rect.right = MulDiv(rect.right, baseUnits.cx, 4);
    rect.top = MulDiv(rect.top, baseUnits.cy, 8);
    rect.bottom = MulDiv(rect.bottom, baseUnits.cy, 8);
}
