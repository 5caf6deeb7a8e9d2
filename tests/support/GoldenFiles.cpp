/*
 * Compares a folder of generated files with a folder of expected ones: first the sorted set of
 * names, then each file's bytes. Mismatches are reported through gtest's non-fatal checks, so
 * every difference shows in one run.
 */
#include "support/GoldenFiles.h"

#include "platform/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

std::string ReadBytes(const std::string& path)
{
    std::string bytes;
    // A failed read is a test failure. The bytes are still returned, so the caller's comparison
    // goes on and names the file too.
    EXPECT_TRUE(ReadFileBytes(path, bytes)) << path;
    return bytes;
}

} // namespace

std::vector<std::string> SortedFileNames(const std::string& folder)
{
    std::vector<std::string> names;
    // The directory iterator lists dot files as well.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void ExpectGoldenFiles(const std::string& out, const std::string& golden,
                       std::vector<std::string> names)
{
    // KEEP_GOLDEN_OUT names a folder that receives what was generated, to review a change
    // of the golden files by hand.
    if (const char* keep = std::getenv("KEEP_GOLDEN_OUT"))
        std::filesystem::copy(out, keep,
                              std::filesystem::copy_options::overwrite_existing |
                                  std::filesystem::copy_options::recursive);
    // names is taken by value so it can be sorted here, to match the sorted listing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(SortedFileNames(out), names);
    for (const std::string& name : names)
        EXPECT_EQ(ReadBytes(out + name), ReadBytes(golden + "/" + name)) << name;
}
