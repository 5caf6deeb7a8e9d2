/*
 * Test helpers for screenshots: one returns a path in the build tree's screenshots folder,
 * creating that folder first, and one counts the distinct pixel values of a saved picture.
 */
#include "ui/main/Screenshots.h"

#include <QImage>
#include <QString>

#include <filesystem>
#include <set>

std::string MainPagesScreenshotPath(const std::string& name)
{
    const std::string folder = std::string(VARNETTO_BINARY_DIR) + "/screenshots/ui/main";
    std::filesystem::create_directories(folder);
    return folder + "/" + name;
}

std::size_t ScreenshotColourCount(const std::string& pngPath)
{
    QImage image;
    if (!image.load(QString::fromStdString(pngPath)))
        return 0;
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return colours.size();
}
