// Draws the program's pictures into the files of src/ui/resources: the program icon,
// the program picture, the group pictures and the warning sign. Run by hand
// (make_pictures <folder>); the build compiles the committed files.
//
// The bitmaps keep exactly black (0, 0, 0) for their background only, because the
// dialogs turn that colour into the window's. Edges are drawn antialiased on a
// transparent canvas and then laid on a light grey close to the usual button face, so
// that they blend into a dialog instead of showing a dark seam.
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Flatten blends every partly covered pixel onto this matte. It must not be black, since black is
// kept for the background.
const QColor kMatte(239, 239, 239);
// Near-black used for marks, and as the substitute for any drawn pixel that would come out exactly
// black.
const QColor kInk(20, 20, 20);
const QColor kCaption(45, 45, 52);
const QColor kAccent(0, 150, 170);
const QColor kBodyTop(66, 68, 75);
const QColor kBodyBottom(36, 37, 42);
const QColor kBodyEdge(96, 98, 108);
const QColor kMark(92, 94, 104);
const QColor kLeadLight(178, 181, 190);
const QColor kLeadDark(124, 127, 136);

// Starts fully transparent, so Flatten can tell untouched pixels (alpha 0) from drawn ones.
QImage Canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Transparent pixels become the black background; the rest is laid on the matte.
QImage Flatten(const QImage& drawn)
{
    // Non-premultiplied ARGB32 gives qRed and the others the straight colour, which the blend
    // below weights by alpha itself.
    const QImage source = drawn.convertToFormat(QImage::Format_ARGB32);
    QImage flat(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QRgb pixel = source.pixel(x, y);
            const int alpha = qAlpha(pixel);
            if (alpha == 0) {
                flat.setPixel(x, y, qRgb(0, 0, 0));
                continue;
            }
            // A rounded straight-alpha blend: kInk's red 20 at alpha 128 on matte 239 gives (2560
            // + 30353 + 127) / 255 = 129.
            auto mix = [alpha](int colour, int matte) {
                return (colour * alpha + matte * (255 - alpha) + 127) / 255;
            };
            QRgb out = qRgb(mix(qRed(pixel), kMatte.red()), mix(qGreen(pixel), kMatte.green()),
                            mix(qBlue(pixel), kMatte.blue()));
            // A drawn pixel can still blend to exact black. It is moved to kInk so that only the
            // background is turned into the window colour.
            if (out == qRgb(0, 0, 0))
                out = kInk.rgb();
            flat.setPixel(x, y, out);
        }
    return flat;
}

QFont Font(qreal pixelSize, bool bold)
{
    // The size is rounded because setPixelSize takes whole pixels.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

enum class Side { Top, Bottom, Left, Right };
enum class Lead { ThroughHole, GullWing, Pad };

// Leads spread evenly along one edge of the body, centred on it.
void DrawLeads(QPainter& p, const QRectF& body, Side side, int count, qreal pitch, qreal width,
               qreal length, Lead lead)
{
    const bool horizontalEdge = side == Side::Top || side == Side::Bottom;
    // This is the distance from the first lead centre to the last. E.g. 10 leads at pitch 9 span
    // 81, so the first centre lies 40.5 before the body's centre.
    const qreal span = (count - 1) * pitch;
    const qreal first =
        horizontalEdge ? body.center().x() - span / 2 : body.center().y() - span / 2;
    for (int i = 0; i < count; ++i) {
        const qreal centre = first + i * pitch;
        // Each lead as a strip running outwards from the body (`from` at the body), on
        // whole pixels so that fine pitches stay crisp.
        auto strip = [&](qreal from, qreal to, qreal w) {
            // Both ends and the width are rounded, and the width is held to at least 1, so a lead
            // never vanishes at small sizes.
            const qreal a = std::round(qMin(from, to)), b = std::round(qMax(from, to));
            w = qMax<qreal>(1, std::round(w));
            const qreal start = std::round(centre - w / 2);
            return horizontalEdge ? QRectF(start, a, w, b - a) : QRectF(a, start, b - a, w);
        };
        // outward is -1 for the top and left edges, where leads grow towards smaller coordinates.
        qreal edge = 0, outward = 1;
        switch (side) {
        case Side::Top:
            edge = body.top(), outward = -1;
            break;
        case Side::Bottom:
            edge = body.bottom();
            break;
        case Side::Left:
            edge = body.left(), outward = -1;
            break;
        case Side::Right:
            edge = body.right();
            break;
        }
        switch (lead) {
        case Lead::ThroughHole:
            // A dark shoulder 1.6 times as wide covers the first 45% of the length. The full lead
            // is then drawn over it in the light colour, so the shoulder shows only at its sides.
            p.fillRect(strip(edge, edge + outward * length * 0.45, width * 1.6), kLeadDark);
            p.fillRect(strip(edge, edge + outward * length, width), kLeadLight);
            break;
        case Lead::GullWing:
            // The inner 45% is dark and the outer part light, each drawn as its own strip.
            p.fillRect(strip(edge, edge + outward * length * 0.45, width), kLeadDark);
            p.fillRect(strip(edge + outward * length * 0.45, edge + outward * length, width),
                       kLeadLight);
            break;
        case Lead::Pad:
            // Pads run inwards from the edge onto the body, so they must be drawn after it
            // (DrawQuad does so).
            p.fillRect(strip(edge, edge - outward * length, width), kLeadLight);
            break;
        }
    }
}

void DrawBody(QPainter& p, const QRectF& body, qreal radius)
{
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, kBodyTop);
    shade.setColorAt(1, kBodyBottom);
    // A 1-pixel pen on a rectangle pulled in by half a pixel lies on pixel centres inside the
    // body, which keeps the outline crisp.
    p.setPen(QPen(kBodyEdge, 1));
    p.setBrush(shade);
    p.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void DrawPinOneMark(QPainter& p, const QPointF& centre, qreal radius)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kMark);
    p.drawEllipse(centre, radius, radius);
}

void DrawCaption(QPainter& p, const QRectF& area, const QString& text)
{
    p.setPen(kCaption);
    p.setFont(Font(11, true));
    p.drawText(area, Qt::AlignCenter, text);
}

// --- group pictures: 120 x 90, the package above its name -------------------------------

const int kGroupWidth = 120;
const int kGroupHeight = 90;
const QRectF kChipArea(0, 0, kGroupWidth, 74);
const QRectF kCaptionArea(0, 74, kGroupWidth, 15);

// E.g. a 94 x 30 body in the 120 x 74 chip area gets left round(60 - 47) = 13 and top round(37 -
// 15) = 22.
QRectF Centred(qreal width, qreal height)
{
    // Whole pixels keep the leads crisp.
    const qreal left = qRound(kChipArea.center().x() - width / 2);
    const qreal top = qRound(kChipArea.center().y() - height / 2);
    return {left, top, width, height};
}

struct SDualPackage {
    bool vertical; // leads on the left and right edges instead of top and bottom
    int perSide;
    qreal pitch, leadWidth, leadLength;
    // bodyLength runs along the lead edges and bodyWidth across them; DrawDual swaps them for
    // vertical packages.
    qreal bodyLength, bodyWidth;
    Lead lead;
};

void DrawDual(QPainter& p, const SDualPackage& pkg)
{
    // A vertical package stands the body on end, so its length runs down between the left and
    // right lead rows.
    const QRectF body = pkg.vertical ? Centred(pkg.bodyWidth, pkg.bodyLength)
                                     : Centred(pkg.bodyLength, pkg.bodyWidth);
    const Side a = pkg.vertical ? Side::Left : Side::Top;
    const Side b = pkg.vertical ? Side::Right : Side::Bottom;
    DrawLeads(p, body, a, pkg.perSide, pkg.pitch, pkg.leadWidth, pkg.leadLength, pkg.lead);
    DrawLeads(p, body, b, pkg.perSide, pkg.pitch, pkg.leadWidth, pkg.leadLength, pkg.lead);
    // Leads go first so that the body is painted over any overlap at their inner ends.
    DrawBody(p, body, pkg.lead == Lead::ThroughHole ? 1.5 : 2);
    if (pkg.lead == Lead::ThroughHole) {
        // The notch at the pin-1 end.
        const qreal r = pkg.bodyWidth * 0.13;
        p.setPen(Qt::NoPen);
        p.setBrush(kBodyBottom.darker(130));
        // Qt angles are in sixteenths of a degree. Going from -90° through 0° to 90° draws the
        // right half of a circle of radius 3.9 for a 30-wide body, the half inside the body's left
        // edge.
        p.drawChord(QRectF(body.left() - r, body.center().y() - r, 2 * r, 2 * r), -90 * 16,
                    180 * 16);
    }
    // E.g. a 30-wide horizontal body puts the dot 8.4 pixels in from its bottom-left corner;
    // vertical bodies put it at the top left.
    const qreal inset = pkg.vertical ? pkg.bodyWidth * 0.25 : pkg.bodyWidth * 0.28;
    const QPointF mark = pkg.vertical ? QPointF(body.left() + inset, body.top() + inset)
                                      : QPointF(body.left() + inset, body.bottom() - inset);
    DrawPinOneMark(p, mark, pkg.lead == Lead::ThroughHole ? 2.6 : 2.2);
}

struct SQuadPackage {
    // perLongSide is used on the top and bottom edges, perShortSide on the left and right.
    int perLongSide, perShortSide;
    qreal pitch, leadWidth, leadLength;
    qreal bodyLength, bodyWidth; // length along the top edge
    Lead lead;
};

void DrawQuad(QPainter& p, const SQuadPackage& pkg)
{
    const QRectF body = Centred(pkg.bodyLength, pkg.bodyWidth);
    // Leaded packages draw the leads and then the body. Pad packages draw the body first, because
    // their pads lie on it. The pads use a body shrunk by 1 pixel so they stay inside its outline.
    if (pkg.lead != Lead::Pad) {
        for (Side side : {Side::Top, Side::Bottom})
            DrawLeads(p, body, side, pkg.perLongSide, pkg.pitch, pkg.leadWidth, pkg.leadLength,
                      pkg.lead);
        for (Side side : {Side::Left, Side::Right})
            DrawLeads(p, body, side, pkg.perShortSide, pkg.pitch, pkg.leadWidth, pkg.leadLength,
                      pkg.lead);
        DrawBody(p, body, 2);
        DrawPinOneMark(p, body.topLeft() + QPointF(8, 8), 3);
        return;
    }
    DrawBody(p, body, 3);
    for (Side side : {Side::Top, Side::Bottom})
        DrawLeads(p, body.adjusted(1, 1, -1, -1), side, pkg.perLongSide, pkg.pitch, pkg.leadWidth,
                  pkg.leadLength, pkg.lead);
    for (Side side : {Side::Left, Side::Right})
        DrawLeads(p, body.adjusted(1, 1, -1, -1), side, pkg.perShortSide, pkg.pitch, pkg.leadWidth,
                  pkg.leadLength, pkg.lead);
    DrawPinOneMark(p, body.topLeft() + QPointF(11, 11), 2.6);
}

void DrawBallGrid(QPainter& p, int perRow, qreal pitch, qreal ballRadius, qreal size)
{
    const QRectF body = Centred(size, size);
    QLinearGradient shade(body.topLeft(), body.bottomRight());
    shade.setColorAt(0, QColor(52, 88, 66));
    shade.setColorAt(1, QColor(30, 58, 42));
    p.setPen(QPen(QColor(78, 116, 92), 1));
    p.setBrush(shade);
    p.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);

    // Pin-1 corner marker.
    QPainterPath corner;
    // A triangle with 9-pixel legs, set 2 pixels in from the top-left corner.
    corner.moveTo(body.topLeft() + QPointF(2, 2));
    corner.lineTo(body.topLeft() + QPointF(11, 2));
    corner.lineTo(body.topLeft() + QPointF(2, 11));
    corner.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 170, 70));
    p.drawPath(corner);

    // E.g. 8 balls at pitch 7 span 49, so the first ball centre is 24.5 up and left of the body's
    // centre.
    const qreal span = (perRow - 1) * pitch;
    const QPointF first = body.center() - QPointF(span / 2, span / 2);
    for (int row = 0; row < perRow; ++row)
        for (int column = 0; column < perRow; ++column) {
            const QPointF centre = first + QPointF(column * pitch, row * pitch);
            // The highlight sits up and left of each centre and spreads over 1.4 radii, so the
            // balls look lit from the top left.
            QRadialGradient ball(centre - QPointF(ballRadius * 0.35, ballRadius * 0.35),
                                 ballRadius * 1.4);
            ball.setColorAt(0, QColor(246, 246, 250));
            ball.setColorAt(1, QColor(140, 142, 150));
            p.setBrush(ball);
            p.drawEllipse(centre, ballRadius, ballRadius);
        }
}

struct SGroupPicture {
    // The number main writes into the file name, as bitmap<id>.bmp.
    int id;
    const char* caption;
    std::function<void(QPainter&)> draw;
};

std::vector<SGroupPicture> GroupPictures()
{
    using L = Lead;
    return {
        {156, "DIP-20",
         [](QPainter& p) {
             // In SDualPackage order: horizontal, 10 leads a side, pitch 9, lead width 4, lead
             // length 8, and a body of 94 by 30. The 81-pixel lead span fits inside the 94-pixel
             // body.
             DrawDual(p, {false, 10, 9, 4, 8, 94, 30, L::ThroughHole});
         }},
        {203, "SDIP-42",
         [](QPainter& p) {
             DrawDual(p, {false, 21, 5, 2, 8, 110, 40, L::ThroughHole});
         }},
        {206, "SOP-24",
         [](QPainter& p) {
             DrawDual(p, {false, 12, 7, 3, 9, 86, 30, L::GullWing});
         }},
        {207, "TSSOP-20",
         [](QPainter& p) {
             DrawDual(p, {true, 10, 6, 2, 9, 62, 30, L::GullWing});
         }},
        {209, "QFP-44",
         [](QPainter& p) {
             DrawQuad(p, {11, 11, 4, 2, 8, 50, 50, L::GullWing});
         }},
        {238, "QFP-80",
         [](QPainter& p) {
             DrawQuad(p, {24, 16, 3, 2, 7, 78, 54, L::GullWing});
         }},
        {239, "LQFP-100",
         [](QPainter& p) {
             DrawQuad(p, {25, 25, 2, 1, 7, 56, 56, L::GullWing});
         }},
        {253, "QFN-32",
         [](QPainter& p) {
             DrawQuad(p, {8, 8, 6, 3, 5, 58, 58, L::Pad});
         }},
        {254, "BGA-64", [](QPainter& p) { DrawBallGrid(p, 8, 7, 2.4, 62); }},
    };
}

QImage GroupPicture(const SGroupPicture& picture)
{
    // The caption goes after the package, into the 15-pixel strip below the 74-pixel chip area.
    QImage image = Canvas(kGroupWidth, kGroupHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    picture.draw(p);
    DrawCaption(p, kCaptionArea, QString::fromLatin1(picture.caption));
    p.end();
    return Flatten(image);
}

// --- the chip with the program's mark, for the icon and the program picture -------------

void DrawMarkedChip(QPainter& p, const QRectF& area, int perSide)
{
    // The lead length is 12% of the area, rounded. E.g. a 32-pixel icon gets leads of 4 and a
    // 24-pixel body.
    const qreal lead = std::round(area.width() * 0.12);
    const QRectF body = area.adjusted(lead, lead, -lead, -lead);
    // perSide must be at least 2, since the pitch divides by perSide - 1. For 4 leads on a
    // 24-pixel body this gives floor(24 * 0.7 / 3) = 5, and a lead width of round(2.5) = 3.
    const qreal pitch = std::floor(body.width() * 0.7 / (perSide - 1));
    const qreal leadWidth = std::round(pitch * 0.5);
    for (Side side : {Side::Top, Side::Bottom, Side::Left, Side::Right})
        DrawLeads(p, body, side, perSide, pitch, leadWidth, lead, Lead::GullWing);
    DrawBody(p, body, body.width() * 0.08);

    // The mark: a broad "V" across the body.
    const qreal w = body.width();
    QPainterPath v;
    // The V starts 26% in and 27% down, dips to the centre at 74% down, and rises again 26% from
    // the right. Round caps and joins soften its ends.
    v.moveTo(body.left() + w * 0.26, body.top() + w * 0.27);
    v.lineTo(body.center().x(), body.top() + w * 0.74);
    v.lineTo(body.right() - w * 0.26, body.top() + w * 0.27);
    p.setPen(QPen(kAccent, w * 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(v);
}

// The icon keeps a transparent background: it is shown as it is, never recoloured.
QImage Icon(int size)
{
    // Drawn premultiplied, then converted to straight-alpha ARGB32 so the saved PNG keeps its
    // transparency.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Icons of 64 pixels or more get 6 leads a side, smaller ones 4.
    DrawMarkedChip(p, QRectF(0, 0, size, size), size >= 64 ? 6 : 4);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage ProgramPicture()
{
    const int width = 200, height = 60;
    QImage image = Canvas(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    DrawMarkedChip(p, QRectF(4, 4, 52, 52), 6);

    const QString word = QStringLiteral("Varnetto");
    // The text area starts right of the 52-pixel chip and is 132 pixels wide.
    const QRectF textArea(64, 8, width - 64 - 4, 40);
    QFont font = Font(30, true);
    // Shrinks the bold font one pixel at a time from 30 until the word fits the area's width.
    while (QFontMetricsF(font).horizontalAdvance(word) > textArea.width())
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    p.setPen(QColor(28, 58, 110));
    p.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, word);
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(word);
    // A 3-pixel accent underline, 1 pixel shorter at each end than the measured word.
    p.fillRect(QRectF(textArea.left() + 1, 47, textWidth - 2, 3), kAccent);
    p.end();
    return Flatten(image);
}

QImage WarningSign()
{
    QImage image = Canvas(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(16, 2.5);
    triangle.lineTo(30, 28);
    triangle.lineTo(2, 28);
    triangle.closeSubpath();
    QLinearGradient fill(QPointF(0, 2), QPointF(0, 28));
    fill.setColorAt(0, QColor(255, 221, 84));
    fill.setColorAt(1, QColor(242, 176, 22));
    p.setPen(QPen(QColor(150, 96, 0), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(triangle);

    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // A rounded bar and then a dot, in kInk, which Flatten never turns into background.
    p.drawRoundedRect(QRectF(14.4, 10, 3.2, 10.5), 1.6, 1.6);
    p.drawEllipse(QPointF(16, 24), 1.9, 1.9);
    p.end();
    return Flatten(image);
}

bool Save(const QImage& image, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    // The icons are PNG, with their transparency; the bitmaps BMP, which the program
    // reads without decompressing.
    if (!image.save(path, nullptr, name.endsWith(QStringLiteral(".png")) ? 9 : -1)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    // Each written path is printed to stdout, so a run lists every file it made.
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <folder>\n");
        return 2;
    }
    // This must be set before the QGuiApplication is built so that no display is needed. The
    // application object itself is still required for fonts and painting.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    // && stops at the first file that cannot be written. The loop below also saves nothing more
    // once ok is false, and the exit code is then 1.
    bool ok = Save(Icon(32), folder, QStringLiteral("icon128-32.png")) &&
              Save(Icon(64), folder, QStringLiteral("icon128-64.png")) &&
              Save(ProgramPicture(), folder, QStringLiteral("bitmap151.bmp")) &&
              Save(WarningSign(), folder, QStringLiteral("bitmap188.bmp"));
    for (const SGroupPicture& picture : GroupPictures())
        ok = ok &&
             Save(GroupPicture(picture), folder, QStringLiteral("bitmap%1.bmp").arg(picture.id));
    return ok ? 0 : 1;
}
