/*
 * Tests the dialog-unit rule. MapDialogRect scales horizontal edges by base cx/4 and vertical
 * edges by base cy/8, rounding halves away from zero. GetDialogBaseUnits is derived from the
 * application font. A created dialog lays out its controls and client area by that rule.
 */
#include "platform/DialogUnits.h"

#include "driver/TestDriver.h"
#include "driver/TestUiHost.h"
#include "platform/Dialog.h"

#include <QApplication>
#include <QFontMetrics>

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(DialogUnitsTest, ScalesEachEdgeAndRoundsHalvesAway)
{
    struct Case {
        CRect units;
        CRect pixels;
    };
    // Base units 7 x 14: x * 7 / 4 and y * 14 / 8.
    const std::vector<Case> cases = {
        {{0, 0, 50, 14}, {0, 0, 88, 25}}, // 87.5 and 24.5 round up
        {{317, 321, 367, 335}, {555, 562, 642, 586}},
        {{1, 1, 2, 2}, {2, 2, 4, 4}}, // 1.75 and 1.75, 3.5 and 3.5
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    // Each edge is scaled on its own: 317 * 7 / 4 = 554.75 gives 555, and 367 * 7 / 4 = 642.25
    // gives 642.
    for (const Case& test : cases) {
        CRect rect = test.units;
        MapDialogRect(rect, {7, 14});
        EXPECT_EQ(rect, test.pixels) << test.units.left << "," << test.units.top;
    }
}

TEST(DialogUnitsTest, BaseUnitsComeFromTheDialogFont)
{
    const QFontMetrics metrics(QApplication::font());
    // The base width is the average advance of the 52 letters, rounded to the nearest integer; the
    // base height is the font's height.
    const double average = metrics.horizontalAdvance(QStringLiteral(
                               "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                           52.0;
    EXPECT_EQ(GetDialogBaseUnits(),
              (CSize{static_cast<int>(std::lround(average)), metrics.height()}));
}

const DialogTemplate kButtonDialog = {
    504,
    "Units",
    100,
    50,
    DialogStyle::Caption,
    0,
    {{1004, ControlKind::PushButton, kTabStop, "&Back", 10, 20, 50, 14}}};

TEST(DialogUnitsTest, ControlsAndDialogsGetThePixelsOfTheRule)
{
    TestUiHost host;
    CDialog dialog(kButtonDialog);
    ASSERT_TRUE(dialog.Create());
    const CSize base = GetDialogBaseUnits();
    // Adding 0.5 before flooring rounds halves up for the non-negative units used here. The
    // button's right and bottom edges come from 10 + 50 = 60 and 20 + 14 = 34 units.
    auto scale = [](int units, int baseUnit, int divisor) {
        return static_cast<int>(std::floor(units * baseUnit / double(divisor) + 0.5));
    };

    const CRect button = TestDriver::ReadControl(dialog, 1004).rect;
    EXPECT_EQ(button, CRect(scale(10, base.cx, 4), scale(20, base.cy, 8), scale(60, base.cx, 4),
                            scale(34, base.cy, 8)));
    CRect client;
    dialog.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, scale(100, base.cx, 4), scale(50, base.cy, 8)));
}

} // namespace
