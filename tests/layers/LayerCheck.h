#pragma once

#include <span>
#include <string>
#include <vector>

// Which source folders may include which, read from the #include lines themselves.
// Folders are written relative to the source root and end in "/".
struct LayerRule {
    std::vector<std::string> from; // the folders whose files the rule covers
    std::string forbidden;         // what their includes must not reach; "" any file of ours
    std::string allowed;           // the part of `forbidden` that stays open to them
};

// The layering of src/: the platform layer stands alone; the application object, the
// builders, Generate and the pages stay below the windows; the frame knows no page family.
extern const std::vector<LayerRule> kLayerRules;

// Every include of a ".h" or ".cpp" file under `root` that reaches a file of `root` a
// rule forbids, as "<file> includes <included file>" (both relative to the root), in
// path order. An include counts where the compiler would find it: beside the including
// file first for a quoted one, then from the root; one that is in neither place is not
// ours. A declaration does not get round a rule either: after a file's includes come the
// functions of forbidden files that its code names (free functions with external linkage
// that no file it may include defines too) and the members that forbidden files define
// of a class it defines, as "<file> names <name>, defined in <defining file>".
std::vector<std::string> LayerViolations(const std::string& root,
                                         std::span<const LayerRule> rules = kLayerRules);
