#pragma once

#include <span>
#include <string>
#include <vector>

// The layers of src/, lowest first, as folders relative to the source root ending in "/".
// A file belongs to the layer of the longest of them that holds it; a file in none
// (main.cpp) stands above them all. A file may reach its own layer and those below it.
extern const std::vector<std::string> kLayers;

// Every include of a ".h" or ".cpp" file under `root` that reaches a file of `root` in a
// higher layer, as "<file> includes <included file>" (both relative to the root), in
// path order. An include counts where the compiler would find it: beside the including
// file first for a quoted one, then from the root; one that is in neither place is not
// ours. A declaration does not get round the layers either: after a file's includes come
// the functions of higher layers' files that its code names (free functions with external
// linkage that no file it may include defines too) and the members that higher layers'
// files define of a class it defines, as "<file> names <name>, defined in <defining file>".
std::vector<std::string> LayerViolations(const std::string& root,
                                         std::span<const std::string> layers = kLayers);

// Every include of a ".h" or ".cpp" file under `root` that reaches a file under `folder`, as
// "<file> includes <included file>" (relative to `root` and to `folder`). An include counts
// where a build that searches both would find it: beside the including file first for a quoted
// one, then from `root`, then from `folder`.
std::vector<std::string> IncludesInto(const std::string& root, const std::string& folder);
