/*
 * Builds and reads the text of the saved-settings file. For saving, the pages assemble the
 * selection, extra-settings and visited-flags lines, and MakeSettingsFileBytes then puts the
 * checksum line on top and turns LF into CR LF. For loading, the text-mode reading is split into
 * the checksum line and the settings, and the sum is checked. Then the selection positions are
 * read and checked against the database lists, and the visited flags and level table are read;
 * each is found by searching for its key anywhere in the settings.
 */
#include "ui/main/SettingsFile.h"

#include "app/Helpers.h"
#include "ui/main/SelectionLists.h"

#include <algorithm>
#include <charconv>

namespace {

// Columns 1 to 4 of a row are level entries and columns 5 to 20 are source entries. Column 0 and
// any column past 20 are never accepted.
constexpr int kFirstLevelEntry = 1;
constexpr int kLastLevelEntry = 4;
constexpr int kFirstSourceEntry = 5;
constexpr int kLastSourceEntry = 20;

// A whole decimal number with an optional sign and nothing else.
std::optional<int> WholeNumber(const std::string& token)
{
    const char* first = token.data();
    const char* last = first + token.size();
    // A leading "+" is skipped by hand because from_chars accepts only "-". A token of "+" alone
    // is then empty and refused.
    if (first != last && *first == '+')
        ++first;
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (first == last || error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

bool EntryAccepted(int column, int value, const LevelListLimits* limits)
{
    if (column >= kFirstLevelEntry && column <= kLastLevelEntry) {
        const int lastItem = limits ? (*limits)[size_t(column)] : -1;
        // Without limits, or with a last item of -1, the range is -1 to 0. With a last item of 3,
        // values from -1 to 3 stand and 4 is refused.
        return value >= -1 && value <= std::max(lastItem, 0);
    }
    if (column >= kFirstSourceEntry && column <= kLastSourceEntry)
        return value == 0 || value == 1;
    return false;
}

} // namespace

std::string SelectionLine(const SelectionPositions& positions)
{
    return kSelectionKey + std::to_string(positions[0]) + " " + std::to_string(positions[1]) + " " +
           std::to_string(positions[2]) + " \n";
}

std::string ExtraSettingsLine(std::span<const ExtraSettingsRow> rows)
{
    std::string line = kExtraSettingsKey;
    for (const ExtraSettingsRow& row : rows) {
        for (const int entry : row)
            line += std::to_string(entry) + " ";
    }
    return line + " \n";
}

std::string SelectedPeripheralsLine(const std::string& visitedFlags)
{
    return std::string(kSelectedPeripheralsKey) + ":" + visitedFlags + " \n";
}

std::string MakeSettingsFileBytes(const std::string& settingsText)
{
    // The sum is taken over the LF-only text before any CR is added, which is the form
    // SplitSettingsFile hands back after a text-mode read.
    const std::string text = MakeChecksumLine(settingsText) + "\n" + settingsText;
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
}

SettingsFileText SplitSettingsFile(const std::string& fileText)
{
    SettingsFileText file;
    const size_t lineFeed = fileText.find('\n');
    // With no LF, the whole text becomes the checksum line and the settings stay empty.
    file.checksumLine = fileText.substr(0, lineFeed);
    if (lineFeed == std::string::npos)
        return file;
    file.settings = fileText.substr(lineFeed + 1);
    // The added LF lets a file whose last line lost its LF sum the same as the saved text, in
    // which every line ends in LF.
    if (!file.settings.empty() && file.settings.back() != '\n')
        file.settings += '\n';
    return file;
}

bool HasValidChecksum(const SettingsFileText& file)
{
    return file.checksumLine == MakeChecksumLine(file.settings);
}

bool HasSavedSelection(const std::string& settings)
{
    return settings.find(kSelectionKey) != std::string::npos;
}

std::optional<SelectionPositions> ReadSavedSelection(const std::string& settings)
{
    const size_t key = settings.find(kSelectionKey);
    if (key == std::string::npos)
        return std::nullopt;
    std::string rest = settings.substr(key + std::string_view(kSelectionKey).size());
    SelectionPositions positions{};
    // A token that is not a whole number, as in "1 x 2", gives none rather than a partial
    // selection.
    for (int& position : positions) {
        const std::optional<int> number = WholeNumber(CutToken(rest));
        if (!number)
            return std::nullopt;
        position = *number;
    }
    return positions;
}

int SavedSelectionRecord(const std::vector<SeriesRecord>& records,
                         const std::vector<std::string>& seriesItems,
                         const SelectionPositions& positions)
{
    const auto exists = [](int position, size_t count) {
        return position >= 0 && size_t(position) < count;
    };
    // Each position must fall inside its list. With positions {1, 0, 2}, series item 1 must exist,
    // its groups must have a first entry, and that group's record must list at least three parts.
    if (!exists(positions[0], seriesItems.size()))
        return 0;
    const std::vector<std::string> groups = GroupNames(records, seriesItems[size_t(positions[0])]);
    if (!exists(positions[1], groups.size()))
        return 0;
    const int record = FindGroupRecord(records, groups[size_t(positions[1])]);
    if (record <= 0 || !exists(positions[2], PartNames(records[size_t(record)]).size()))
        return 0;
    return record;
}

std::optional<std::string> ReadVisitedFlags(const std::string& settings)
{
    const size_t key = settings.find(kSelectedPeripheralsKey);
    if (key == std::string::npos)
        return std::nullopt;
    // The +1 skips the character after the key, which is the ":" that SelectedPeripheralsLine
    // writes, without checking it. From "...:0110 \n" the run "0110" is returned.
    const size_t first = key + std::string_view(kSelectedPeripheralsKey).size() + 1;
    if (first >= settings.size())
        return std::string();
    const size_t end = settings.find_first_not_of("01", first);
    return settings.substr(first, end == std::string::npos ? std::string::npos : end - first);
}

void ReadExtraSettings(const std::string& settings, std::span<ExtraSettingsRow> rows,
                       std::span<const LevelListLimits> limits)
{
    const size_t key = settings.find(kExtraSettingsKey);
    if (key == std::string::npos)
        return;
    // Only the key's own line: a short line never reads numbers of the lines after it.
    const size_t lineFeed = settings.find('\n', key);
    std::string line =
        settings.substr(key, lineFeed == std::string::npos ? std::string::npos : lineFeed - key);
    CutToken(line);
    for (size_t p = 0; p < rows.size(); ++p) {
        // Rows past the end of the limits get a null pointer, so their level entries fall back to
        // the range -1 to 0.
        const LevelListLimits* rowLimits = p < limits.size() ? &limits[p] : nullptr;
        for (size_t column = 0; column < rows[p].size(); ++column) {
            const std::optional<int> value = WholeNumber(CutToken(line));
            // A refused or unreadable token still uses up its place, so the entries after it keep
            // their columns.
            if (value && EntryAccepted(int(column), *value, rowLimits))
                rows[p][column] = *value;
        }
    }
}
