/*
 * Checks that ReplaceBitmapColor returns a copy in which only pixels exactly equal to the given
 * colour take the new one, leaving the source untouched, and that a null image gives a null
 * result.
 */
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

namespace {

TEST(ReplaceBitmapColorTest, OnlyPixelsOfExactlyThatColourChange)
{
    QImage picture(3, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 0, 1)); // nearly black stays
    picture.setPixel(2, 0, qRgb(255, 0, 0));
    const QRgb face = qRgb(240, 240, 240);

    const QImage result = ReplaceBitmapColor(picture, qRgb(0, 0, 0), face);
    ASSERT_FALSE(result.isNull());
    EXPECT_EQ(result.pixel(0, 0), face);
    EXPECT_EQ(result.pixel(1, 0), qRgb(0, 0, 1));
    EXPECT_EQ(result.pixel(2, 0), qRgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(0, 0), qRgb(0, 0, 0)); // the source is left as it was

    EXPECT_TRUE(ReplaceBitmapColor(QImage(), qRgb(0, 0, 0), face).isNull());
}

} // namespace
