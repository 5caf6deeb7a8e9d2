/*
 * Checks the picture and icon resources the UI loads, driven by the kPictures table. Each listed
 * id must give a non-null image within its size bounds, black in all four corners, more than a
 * tenth drawn, and unlike every other listed picture. Replacing black with the face colour may
 * recolour only the black pixels, and those results are saved as PNGs. Ids outside the table give
 * null images. The program icon must offer exactly 32 and 64 pixel sizes, with a transparent
 * corner and an opaque centre. CountPixels is shared by the tests to count one exact colour.
 */
#include "ui/Resources.h"
#include "platform/Bitmap.h"

#include <QDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kFace = qRgb(224, 224, 224);

// Inclusive bounds, checked with GE and LE, on the width and height of the picture with this id.
struct SPictureSize {
    int id;
    int minWidth, maxWidth, minHeight, maxHeight;
};

const std::vector<SPictureSize> kPictures = {
    {151, 180, 240, 50, 80},  // program picture
    {156, 100, 140, 70, 110}, // group pictures
    {203, 100, 140, 70, 110}, {206, 100, 140, 70, 110}, {207, 100, 140, 70, 110},
    {209, 100, 140, 70, 110}, {238, 100, 140, 70, 110}, {239, 100, 140, 70, 110},
    {253, 100, 140, 70, 110}, {254, 100, 140, 70, 110}, {188, 24, 48, 24, 48}, // warning sign
};

// Converts to ARGB32 first, so pixel() yields full QRgb values to compare whatever the source
// format. Because qRgb sets alpha to 255, a pixel with any other alpha never matches.
int CountPixels(const QImage& image, QRgb colour)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            count += argb.pixel(x, y) == colour;
    return count;
}

TEST(ResourcesTest, EveryPictureLoadsAtItsSizeOnABlackBackground)
{
    std::vector<QImage> loaded;
    for (const SPictureSize& expected : kPictures) {
        SCOPED_TRACE(expected.id);
        const QImage image = LoadBitmapResource(expected.id);
        ASSERT_FALSE(image.isNull());
        EXPECT_GE(image.width(), expected.minWidth);
        EXPECT_LE(image.width(), expected.maxWidth);
        EXPECT_GE(image.height(), expected.minHeight);
        EXPECT_LE(image.height(), expected.maxHeight);
        // The corners are background, and the drawing covers a real part of the picture.
        const int right = image.width() - 1, bottom = image.height() - 1;
        EXPECT_EQ(image.pixel(0, 0), kBlack);
        EXPECT_EQ(image.pixel(right, 0), kBlack);
        EXPECT_EQ(image.pixel(0, bottom), kBlack);
        EXPECT_EQ(image.pixel(right, bottom), kBlack);
        // Every non-black pixel counts as drawn. For example, a 200x60 picture has 12000 pixels
        // and needs more than 1200 of them non-black.
        const int drawn = image.width() * image.height() - CountPixels(image, kBlack);
        EXPECT_GT(drawn, image.width() * image.height() / 10);
        loaded.push_back(image);
    }
    // Compares every pair of loaded images, so two ids that give the same picture fail with both
    // ids in the message.
    for (size_t i = 0; i < loaded.size(); ++i)
        for (size_t j = i + 1; j < loaded.size(); ++j)
            EXPECT_NE(loaded[i], loaded[j]) << kPictures[i].id << " and " << kPictures[j].id;
}

// The dialogs show each picture with its black turned into the window's colour: only the
// background may change. The results go to the build folder for a person to look at.
TEST(ResourcesTest, ReplacingBlackChangesOnlyTheBackground)
{
    const QDir folder(QStringLiteral(VARNETTO_BINARY_DIR "/pictures"));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    for (const SPictureSize& picture : kPictures) {
        SCOPED_TRACE(picture.id);
        // Converted to ARGB32 so its pixels compare with kBlack the same way CountPixels compares
        // them.
        const QImage image = LoadBitmapResource(picture.id).convertToFormat(QImage::Format_ARGB32);
        const QImage shown = ReplaceBitmapColor(image, kBlack, kFace);
        ASSERT_EQ(shown.size(), image.size());
        EXPECT_EQ(CountPixels(shown, kBlack), 0);
        int changed = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb before = image.pixel(x, y);
                const QRgb after = shown.pixel(x, y);
                // A black pixel must become exactly kFace. Any other pixel is counted if it
                // differs at all, and that count must stay zero.
                if (before == kBlack)
                    EXPECT_EQ(after, kFace);
                else
                    changed += after != before;
            }
        EXPECT_EQ(changed, 0);
        EXPECT_TRUE(shown.save(folder.filePath(QStringLiteral("bitmap%1.png").arg(picture.id))));
    }
}

TEST(ResourcesTest, AnIdWithoutAPictureGivesANullImage)
{
    // Zero, a negative id, a huge id and ids just next to listed ones (151 and 188) all have no
    // picture.
    for (int id : {0, -1, 128, 152, 187, 100000}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(LoadBitmapResource(id).isNull());
    }
}

TEST(ResourcesTest, ProgramIconHasBothSizesOnATransparentBackground)
{
    const QIcon icon = LoadProgramIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_EQ(sizes, (QList<QSize>{QSize(32, 32), QSize(64, 64)}));
    for (int size : {32, 64}) {
        SCOPED_TRACE(size);
        const QImage image = icon.pixmap(size, size).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        // Alpha 0 in the corner and 255 in the centre show a transparent background around an
        // opaque drawing at each size.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
    }
}

} // namespace
