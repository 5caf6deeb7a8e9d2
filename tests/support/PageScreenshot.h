#pragma once

#include <QImage>

#include <string>

class CWnd;

// Saves a picture of the page under the build's screenshots folder (screenshots/pages/
// and the page family's folder) and returns how many different colours it holds: a page
// that drew nothing but its background holds one.
int SavePageScreenshot(CWnd& page, const std::string& name, const std::string& family = "system");

// Saves a picture of one window or control under the build's screenshots folder
// (screenshots/ and the folder given) and returns it; a null image when it failed.
QImage SaveControlScreenshot(CWnd& window, const std::string& folder, const std::string& name);
