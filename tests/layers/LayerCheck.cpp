#include "layers/LayerCheck.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

// The page families share one layer: the three-phase motor timer page composes its
// register bytes as the port and key-input pages do. The page types' rows stand above the
// builders and Generate, which they name, and below the windows, which read them.
const std::vector<std::string> kLayers = {
    "platform/", "app/", "pages/frame/", "pages/", "definitions/", "generate/", "pagetypes/", "ui/",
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

// The layer of a file: the place in `layers` of the longest folder that holds it, past the
// last layer for a file in none.
size_t LayerOf(const std::string& file, std::span<const std::string> layers)
{
    size_t layer = layers.size();
    for (size_t i = 0; i < layers.size(); ++i)
        if (StartsWith(file, layers[i]) &&
            (layer == layers.size() || layers[i].size() > layers[layer].size()))
            layer = i;
    return layer;
}

// The text with comments, string and character literals blanked out, lines kept.
std::string CodeOf(const std::string& text)
{
    std::string code = text;
    const auto blank = [&code](size_t from, size_t to) {
        for (size_t i = from; i < to && i < code.size(); ++i)
            if (code[i] != '\n')
                code[i] = ' ';
    };
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "//") == 0) {
            const size_t end = std::min(text.find('\n', i), text.size());
            blank(i, end);
            i = end;
        } else if (text.compare(i, 2, "/*") == 0) {
            const size_t end = std::min(text.find("*/", i + 2), text.size() - 2) + 2;
            blank(i, end);
            i = end;
        } else if (text.compare(i, 2, "R\"") == 0 &&
                   (i == 0 || !(std::isalnum(static_cast<unsigned char>(text[i - 1])) ||
                                text[i - 1] == '_'))) {
            const size_t open = text.find('(', i + 2);
            std::string close = ")";
            if (open != std::string::npos)
                close.append(text, i + 2, open - i - 2);
            close += '"';
            const size_t end =
                std::min(text.find(close, open), text.size() - close.size()) + close.size();
            blank(i, end);
            i = end;
        } else if (text[i] == '"' ||
                   (text[i] == '\'' &&
                    (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1]))))) {
            // A quote after a digit separates digits.
            size_t end = i + 1;
            while (end < text.size() && text[end] != text[i] && text[end] != '\n')
                end += text[end] == '\\' ? 2 : 1;
            blank(i, end + 1);
            i = end + 1;
        } else {
            ++i;
        }
    }
    return code;
}

// The code with its preprocessor lines, continued ones too, blanked out.
std::string WithoutDirectives(std::string code)
{
    bool directive = false;
    for (size_t start = 0; start < code.size();) {
        const size_t end = std::min(code.find('\n', start), code.size());
        const size_t first = code.find_first_not_of(" \t", start);
        if (!directive)
            directive = first < end && code[first] == '#';
        if (directive) {
            const bool continued = end > start && code[end - 1] == '\\';
            std::fill(code.begin() + long(start), code.begin() + long(end), ' ');
            directive = continued;
        }
        start = end + 1;
    }
    return code;
}

// A name in capitals is a macro's: the message-map macros stand before the definitions.
bool IsMacroName(const std::string& name)
{
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return std::islower(static_cast<unsigned char>(c)); });
}

// What a file defines where other files can reach it, and the names its code uses.
struct FileNames {
    std::set<std::string> functions;  // free functions with external linkage
    std::set<std::string> locals;     // free functions it keeps to itself
    std::vector<std::string> members; // "Class::member" definitions
    std::set<std::string> classes;    // classes and structs defined at namespace scope
    std::set<std::string> used;       // every identifier of its code
};

FileNames NamesOf(const std::string& text)
{
    static const std::regex kFunction(R"(([A-Za-z_~][\w:~]*)\s*$)");
    static const std::regex kClass(
        R"(^\s*(?:template\s*<[^{]*>\s*)?(?:class|struct|union)\s+(\w+))");
    static const std::regex kIdentifier(R"([A-Za-z_]\w*)");
    static const std::regex kStatic(R"(^\s*static\b)");
    const std::string code = WithoutDirectives(CodeOf(text));
    FileNames names;
    for (std::sregex_iterator it(code.begin(), code.end(), kIdentifier), end; it != end; ++it)
        names.used.insert(it->str());

    // Each open brace: a namespace, named or not (whose insides count as namespace scope),
    // or another brace.
    enum class Brace { Named, Unnamed, Other };
    std::vector<Brace> braces;
    std::string head; // the text since the last ";", "{" or "}"
    const auto atNamespaceScope = [&braces] {
        return std::none_of(braces.begin(), braces.end(),
                            [](Brace b) { return b == Brace::Other; });
    };
    const auto inUnnamed = [&braces] {
        return std::find(braces.begin(), braces.end(), Brace::Unnamed) != braces.end();
    };
    for (const char c : code) {
        if (c == ';' || c == '}') {
            if (c == '}' && !braces.empty())
                braces.pop_back();
            head.clear();
            continue;
        }
        if (c != '{') {
            head += c;
            continue;
        }
        std::string declaration = head;
        head.clear();
        std::replace(declaration.begin(), declaration.end(), '\n', ' ');
        static const std::regex kNamespace(R"(^\s*(?:inline\s+)?namespace\s*(\w*)\s*$)");
        std::smatch match;
        if (std::regex_match(declaration, match, kNamespace)) {
            braces.push_back(match[1].length() > 0 ? Brace::Named : Brace::Unnamed);
            continue;
        }
        if (atNamespaceScope() && inUnnamed()) {
            // Its own step may share a name with another layer's function.
            const std::string before = declaration.substr(0, declaration.find('('));
            if (declaration.find('(') != std::string::npos &&
                std::regex_search(before, match, kFunction))
                names.locals.insert(match[1]);
        } else if (atNamespaceScope()) {
            const size_t paren = declaration.find('(');
            const std::string before = declaration.substr(0, paren);
            if (std::regex_search(declaration, match, kClass) &&
                (paren == std::string::npos || match.position(0) < long(paren))) {
                names.classes.insert(match[1]);
            } else if (paren != std::string::npos && before.find('=') == std::string::npos &&
                       before.find("operator") == std::string::npos &&
                       std::regex_search(before, match, kFunction) && !IsMacroName(match[1])) {
                const std::string name = match[1];
                if (std::regex_search(before, kStatic))
                    names.locals.insert(name);
                else if (name.find("::") != std::string::npos)
                    names.members.push_back(name);
                else
                    names.functions.insert(name);
            }
        }
        braces.push_back(Brace::Other);
    }
    return names;
}

// The ".h" and ".cpp" files under the root, relative to it, in path order.
std::vector<fs::path> SourceFiles(const fs::path& root)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const fs::path extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
            files.push_back(entry.path().lexically_relative(root));
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string TextOf(const fs::path& file)
{
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Include {
    bool quoted = false;
    std::string target;
};

// The includes of a file's text, in their order.
std::vector<Include> IncludesIn(const std::string& text)
{
    static const std::regex kInclude(R"(^\s*#\s*include\s*(["<])([^">]+)[">])");
    std::vector<Include> includes;
    std::istringstream in(text);
    std::smatch match;
    for (std::string line; std::getline(in, line);)
        if (line.find("include") != std::string::npos && std::regex_search(line, match, kInclude))
            includes.push_back({match[1] == "\"", match[2]});
    return includes;
}

} // namespace

std::vector<std::string> LayerViolations(const std::string& root,
                                         std::span<const std::string> layers)
{
    const fs::path rootPath(root);
    const std::vector<fs::path> files = SourceFiles(rootPath);
    std::vector<std::string> paths;
    std::vector<size_t> layerOf;
    std::vector<std::string> texts;
    for (const fs::path& file : files) {
        paths.push_back(file.generic_string());
        layerOf.push_back(LayerOf(paths.back(), layers));
        texts.push_back(TextOf(rootPath / file));
    }
    std::vector<FileNames> names;
    for (const std::string& text : texts)
        names.push_back(NamesOf(text));
    std::map<std::string, std::vector<size_t>> definedIn; // free function, its files
    for (size_t f = 0; f < files.size(); ++f)
        for (const std::string& function : names[f].functions)
            definedIn[function].push_back(f);
    const auto forbids = [&](size_t file, size_t other) { return layerOf[file] < layerOf[other]; };

    std::vector<std::string> violations;
    for (size_t f = 0; f < files.size(); ++f) {
        const std::string& name = paths[f];
        for (const Include& include : IncludesIn(texts[f])) {
            const auto included =
                ResolveInclude(rootPath, files[f], include.quoted, include.target);
            if (included && layerOf[f] < LayerOf(*included, layers))
                violations.push_back(name + " includes " + *included);
        }

        // A declaration lets a file reach what a layer it may not include defines, without
        // an include: a function of that layer it names (unless its own layers define one
        // of that name too), or a class of its own whose members that layer defines.
        std::set<std::string> reached;
        for (size_t other = 0; other < files.size(); ++other) {
            if (!forbids(f, other))
                continue;
            for (const std::string& function : names[other].functions) {
                const std::vector<size_t>& definers = definedIn[function];
                const bool ownToo = std::any_of(definers.begin(), definers.end(),
                                                [&](size_t g) { return !forbids(f, g); });
                // Nothing calls the program's entry.
                if (function != "main" && names[f].used.contains(function) && !ownToo &&
                    !names[f].locals.contains(function) && reached.insert(function).second)
                    violations.push_back(name + " names " + function + ", defined in " +
                                         paths[other]);
            }
            for (const std::string& member : names[other].members) {
                if (names[f].classes.contains(member.substr(0, member.find("::"))) &&
                    reached.insert(member).second)
                    violations.push_back(name + " names " + member + ", defined in " +
                                         paths[other]);
            }
        }
    }
    return violations;
}

std::vector<std::string> IncludesInto(const std::string& root, const std::string& folder)
{
    const fs::path rootPath = fs::weakly_canonical(root);
    const fs::path folderPath = fs::weakly_canonical(folder);
    std::vector<std::string> found;
    for (const fs::path& file : SourceFiles(rootPath)) {
        for (const Include& include : IncludesIn(TextOf(rootPath / file))) {
            std::vector<fs::path> candidates;
            if (include.quoted)
                candidates.push_back((rootPath / file).parent_path() / include.target);
            candidates.push_back(rootPath / include.target);
            candidates.push_back(folderPath / include.target);
            const auto first =
                std::find_if(candidates.begin(), candidates.end(),
                             [](const fs::path& c) { return fs::is_regular_file(c); });
            if (first == candidates.end())
                continue;
            const fs::path reached = fs::weakly_canonical(*first).lexically_relative(folderPath);
            if (!reached.empty() && *reached.begin() != "..")
                found.push_back(file.generic_string() + " includes " + reached.generic_string());
        }
    }
    return found;
}
