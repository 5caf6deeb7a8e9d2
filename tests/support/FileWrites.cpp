/*
 * Helpers for file-writing tests: a fixed old set of three files to write or replace, readers of
 * modes and hidden names, and settings for retries and rounds.
 */
#include "support/FileWrites.h"

#include "support/GoldenFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>

mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    // Only the permission bits of the path itself, not of a link's target; 0 when lstat fails.
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

const std::vector<std::pair<std::string, std::string>> kOldSet = {
    {"Config.h", "old h\n"}, {"Config.c", "old c\n"}, {"sfr.h", "old sfr\n"}};

// The same names as kOldSet, each given `bytes`. `at` is prefixed as it is, so it must end with
// its own separator.
std::vector<FileToWrite> OldSetWith(const std::string& at, const std::string& bytes)
{
    std::vector<FileToWrite> set;
    for (const auto& [name, old] : kOldSet)
        set.push_back({at + name, bytes});
    return set;
}

void WriteOldSet(const std::string& folder)
{
    for (const auto& [name, bytes] : kOldSet)
        ASSERT_TRUE(WriteFileAtomically(folder + "/" + name, bytes)) << name;
}

std::vector<std::string> HiddenFileNames(const std::string& folder)
{
    std::vector<std::string> hidden;
    // Dot names except the folder lock, in SortedFileNames order.
    for (const std::string& name : SortedFileNames(folder))
        if (name.starts_with('.') && name != kFolderLockName)
            hidden.push_back(name);
    return hidden;
}

bool RetryEachTime(const std::string&)
{
    return true;
}

int WriteRounds(int otherwise)
{
    const char* text = std::getenv("VARNETTO_WRITE_ROUNDS");
    // A value that is not a number gives 0 through atoi.
    return text && *text ? std::atoi(text) : otherwise;
}
