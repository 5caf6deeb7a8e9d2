#pragma once

#include "app/VarnettoApp.h"
#include "ui/controls/IntLevelPanelOwner.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The saved-settings file (".vto"). On disk: a checksum line, then the settings text,
// every line ended by CR LF. In memory, and for the sum, lines end with LF alone. The
// settings text holds the selection line, one line per page, the interrupt-level table
// and the visited flags; the pages write and read their own lines.

inline constexpr const char* kSelectionKey = "Series/Group/PartNo:";
inline constexpr const char* kExtraSettingsKey = "ExtraSettings:";
inline constexpr const char* kSelectedPeripheralsKey = "Selected_Peripherals";

// The positions of the series, group and part lists' selections, -1 for none.
using SelectionPositions = std::array<int, 3>;

// "Series/Group/PartNo:%d %d %d \n".
std::string SelectionLine(const SelectionPositions& positions);
// "ExtraSettings:", every entry of the rows as "%d ", then " \n".
std::string ExtraSettingsLine(std::span<const ExtraSettingsRow> rows);
// "Selected_Peripherals:", the flags, then " \n".
std::string SelectedPeripheralsLine(const std::string& visitedFlags);

// The file's bytes: the checksum line of the text, then the text, with CR LF line ends.
std::string MakeSettingsFileBytes(const std::string& settingsText);

// A file's text (read in text mode) split into its first line, without its line feed,
// and the rest, every line ended by a line feed (a last line without one gets one).
struct SettingsFileText {
    std::string checksumLine;
    std::string settings;
};
SettingsFileText SplitSettingsFile(const std::string& fileText);
// The first line is the checksum line of the rest, exactly.
bool HasValidChecksum(const SettingsFileText& file);

bool HasSavedSelection(const std::string& settings);
// The three positions after the selection key, each a whole decimal number; none when
// the key is absent or a position is missing or not a number.
std::optional<SelectionPositions> ReadSavedSelection(const std::string& settings);
// The group record the positions choose: series `positions[0]` of the series list's
// items, group `positions[1]` of that series' groups, and a part `positions[2]` that
// the group has; 0 when any of them does not exist.
int SavedSelectionRecord(const std::vector<SeriesRecord>& records,
                         const std::vector<std::string>& seriesItems,
                         const SelectionPositions& positions);

// The visited flags recorded in the text: the run of "0" and "1" that follows the first
// "Selected_Peripherals" and the one character after it; none without the key.
std::optional<std::string> ReadVisitedFlags(const std::string& settings);

// The last item of level lists 1 to 4 of each list position (entry 0 unused); a
// position without such a list has -1.
using LevelListLimits = std::array<int, 5>;

// Reads the numbers of the "ExtraSettings:" line into the rows, row by row: a level
// entry (1 to 4) is taken from -1 up to its list's last item (0 is always taken), a
// source entry (5 to 20) when it is 0 or 1. Anything else (other values, entries that
// are not the panel's, a missing or non-numeric token) leaves the entry as it was.
// Nothing happens without the key.
void ReadExtraSettings(const std::string& settings, std::span<ExtraSettingsRow> rows,
                       std::span<const LevelListLimits> limits);
