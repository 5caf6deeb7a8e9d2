/*
 * Saves screenshots of pages and controls as PNG files under the build folder through the test
 * driver, then loads each file back for the caller.
 */
#include "support/PageScreenshot.h"

#include "driver/TestDriver.h"

#include <QImage>

#include <filesystem>
#include <set>

int SavePageScreenshot(CWnd& page, const std::string& name, const std::string& family)
{
    const std::string folder = std::string(VARNETTO_BINARY_DIR) + "/screenshots/pages/" + family;
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/" + name + ".png";
    QImage image;
    // Loading the saved file back checks that a readable picture was written. Either failure gives
    // 0 colours.
    if (!TestDriver::SaveScreenshot(page, path) || !image.load(QString::fromStdString(path)))
        return 0;
    // Counts the distinct ARGB values over every pixel; the set keeps each value once.
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

QImage SaveControlScreenshot(CWnd& window, const std::string& folder, const std::string& name)
{
    const std::string path = std::string(VARNETTO_BINARY_DIR) + "/screenshots/" + folder;
    std::filesystem::create_directories(path);
    const std::string file = path + "/" + name + ".png";
    QImage image;
    // A default QImage is null, which the caller can test with isNull.
    if (!TestDriver::SaveScreenshot(window, file) || !image.load(QString::fromStdString(file)))
        return {};
    return image;
}
