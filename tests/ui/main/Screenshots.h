#pragma once

#include <cstddef>
#include <string>

// Screenshots of the main pages go under the build folder, for a person to look at.
std::string MainPagesScreenshotPath(const std::string& name);

// The number of different colours of a PNG picture: a drawn window shows many, a blank
// one a few (0 when the file cannot be read).
std::size_t ScreenshotColourCount(const std::string& pngPath);
