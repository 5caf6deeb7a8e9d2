#include "platform/GroupBox.h"

#include "driver/TestUiHost.h"
#include "platform/Dialog.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// A box with a caption, one without, and a radio one text row (8 units) below the first
// box's top, where the page templates put a box's first control.
const DialogTemplate kFramesDialog = {
    506,
    "Frames",
    200,
    70,
    DialogStyle::Caption,
    0,
    {
        {1152, ControlKind::GroupBox, kGroupStart, "Group &1", 4, 4, 90, 50},
        {1008, ControlKind::RadioButton, kAutoCheck | kTabStop, "One", 8, 12, 70, 8},
        {1153, ControlKind::GroupBox, kGroupStart, "", 100, 4, 90, 50},
    }};

class GroupBoxTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dialog.Create()); }

    QWidget& Control(int id) { return *m_dialog.GetDlgItem(id)->GetSafeHwnd(); }

    TestUiHost m_host;
    CDialog m_dialog{kFramesDialog};
};

using Pixels = std::vector<std::pair<int, int>>;

// The pixels a box paints itself, without its window's background.
QImage PaintedBy(QWidget& box)
{
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    box.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The line runs round the box's rectangle, its top side through the caption, which shows
// its text whole; the template's first control, one text row down, clears both.
TEST_F(GroupBoxTest, TheFirstControlClearsTheCaptionAndTheLine)
{
    for (const int id : {1152, 1153}) {
        SCOPED_TRACE(id);
        const QWidget& box = Control(id);
        const GroupBoxPlaces places = GroupBoxPlacesOf(&box);
        EXPECT_EQ(places.line.left(), 0);
        EXPECT_EQ(places.line.right(), box.width() - 1);
        EXPECT_EQ(places.line.bottom(), box.height() - 1);
        if (id == 1153) {
            EXPECT_TRUE(places.caption.isNull());
            continue;
        }
        EXPECT_GT(places.line.top(), places.caption.top());
        EXPECT_LT(places.line.top(), places.caption.bottom());
        EXPECT_GT(places.caption.left(), places.line.left());
        EXPECT_GE(places.caption.width(), box.fontMetrics().horizontalAdvance("Group 1"));
    }
    const QRect radio = Control(1008).geometry().translated(-Control(1152).pos());
    const GroupBoxPlaces places = GroupBoxPlacesOf(&Control(1152));
    EXPECT_FALSE(radio.intersects(places.caption));
    EXPECT_TRUE(places.line.adjusted(1, 1, -1, -1).contains(radio));
}

// The box draws its line round `line`, broken only where the caption stands, and its
// caption's text in the caption's box; nothing else.
TEST_F(GroupBoxTest, TheBoxPaintsItsLineAndCaptionWhereItSaysAndNothingElse)
{
    for (const int id : {1152, 1153}) {
        QWidget& box = Control(id);
        const GroupBoxPlaces places = GroupBoxPlacesOf(&box);
        const QRegion outline = QRegion(places.line) - QRegion(places.line.adjusted(1, 1, -1, -1));
        const QImage painted = PaintedBy(box);
        Pixels stray;
        Pixels gaps;
        int captionPixels = 0;
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x) {
                const bool drawn = qAlpha(painted.pixel(x, y)) != 0;
                const bool inCaption = places.caption.contains(x, y);
                const bool onLine = outline.contains(QPoint(x, y));
                if (drawn && inCaption)
                    ++captionPixels;
                else if (drawn && !onLine)
                    stray.emplace_back(x, y);
                else if (!drawn && !inCaption && onLine)
                    gaps.emplace_back(x, y);
            }
        }
        EXPECT_EQ(stray, Pixels{}) << id;
        EXPECT_EQ(gaps, Pixels{}) << id;
        EXPECT_EQ(captionPixels > 0, id == 1152) << id;
    }
}

} // namespace
