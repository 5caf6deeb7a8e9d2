#pragma once

#include <string>
#include <string_view>

// Files a fuzz target hands to the code under test: a folder of its own, made on first
// use and removed when the target ends.

const std::string& FuzzFolder();

// Writes the bytes to the path inside the fuzz folder (folders made); returns the full
// path.
std::string WriteFuzzFile(const std::string& relativePath, std::string_view bytes);
