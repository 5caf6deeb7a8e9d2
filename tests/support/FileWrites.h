#pragma once

#include "platform/Files.h"

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

// Helpers of the tests of writes (tests/platform/FilesTest.cpp, FolderLockTest.cpp).

// The permission bits of what the path names (a link's own); 0 when nothing is there.
mode_t ModeOf(const std::string& path);

// The files of a set as a folder holds them before the set is written again.
extern const std::vector<std::pair<std::string, std::string>> kOldSet;

// The files of kOldSet in the folder `at` (with its final "/"), with the bytes given.
std::vector<FileToWrite> OldSetWith(const std::string& at, const std::string& bytes);

// The folder written with kOldSet.
void WriteOldSet(const std::string& folder);

// The hidden files of a folder but its lock file: the temporaries and kept old files of a
// write.
std::vector<std::string> HiddenFileNames(const std::string& folder);

// What Save and Generate do when another instance holds their folder for a while and the
// user answers Retry each time: the writes of a test of writers at once wait however
// long the machine takes.
bool RetryEachTime(const std::string& folder);

// How many times each process of a test of writers at once writes:
// VARNETTO_WRITE_ROUNDS, else the suite's count.
int WriteRounds(int otherwise);
