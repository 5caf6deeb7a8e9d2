#pragma once

#include <string>
#include <vector>

// The names of the files in the folder, sorted, hidden ones too.
std::vector<std::string> SortedFileNames(const std::string& folder);

// The folder `out` (with its final "/") holds exactly the files `names`, each equal byte for
// byte to the file of the same name in the folder `golden`.
void ExpectGoldenFiles(const std::string& out, const std::string& golden,
                       std::vector<std::string> names);
