#include "layers/LayerCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>

namespace fs = std::filesystem;

const std::vector<LayerRule> kLayerRules = {
    {{"platform/"}, "", "platform/"},
    {{"app/", "definitions/", "generate/", "pages/"}, "ui/", ""},
    {{"pages/frame/"}, "pages/", "pages/frame/"},
};

namespace {

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The included file relative to the root, when it is one of the root's files.
std::optional<std::string> ResolveInclude(const fs::path& root, const fs::path& includer,
                                          bool quoted, const std::string& target)
{
    std::vector<fs::path> candidates;
    if (quoted)
        candidates.push_back(includer.parent_path() / target);
    candidates.push_back(fs::path(target));
    for (const fs::path& candidate : candidates) {
        const fs::path relative = candidate.lexically_normal();
        if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
            continue;
        if (fs::is_regular_file(root / relative))
            return relative.generic_string();
    }
    return std::nullopt;
}

bool Breaks(const LayerRule& rule, const std::string& file, const std::string& included)
{
    const bool covered =
        std::any_of(rule.from.begin(), rule.from.end(),
                    [&](const std::string& from) { return StartsWith(file, from); });
    return covered && StartsWith(included, rule.forbidden) &&
           (rule.allowed.empty() || !StartsWith(included, rule.allowed));
}

} // namespace

std::vector<std::string> LayerViolations(const std::string& root, std::span<const LayerRule> rules)
{
    const fs::path rootPath(root);
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(rootPath)) {
        const fs::path extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
            files.push_back(entry.path().lexically_relative(rootPath));
    }
    std::sort(files.begin(), files.end());

    static const std::regex kInclude(R"(^\s*#\s*include\s*(["<])([^">]+)[">])");
    std::vector<std::string> violations;
    for (const fs::path& file : files) {
        const std::string name = file.generic_string();
        std::ifstream in(rootPath / file);
        std::smatch match;
        for (std::string line; std::getline(in, line);) {
            if (line.find("include") == std::string::npos ||
                !std::regex_search(line, match, kInclude))
                continue;
            const auto included = ResolveInclude(rootPath, file, match[1] == "\"", match[2]);
            if (!included)
                continue;
            for (const LayerRule& rule : rules) {
                if (Breaks(rule, name, *included)) {
                    violations.push_back(name + " includes " + *included);
                    break;
                }
            }
        }
    }
    return violations;
}
