#pragma once

#include "app/VarnettoApp.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// What the MCU selection page lists, from the group index (records 1 to 64; index 0
// unused). Plain functions so that the page's handlers only move texts into controls.

// The series names in record order, each once (letter case ignored), up to the first
// record without a series name.
std::vector<std::string> SeriesNames(const std::vector<SeriesRecord>& records);

// The family key of a series or group name: the text before its first "/"; a name
// without "/" gives the empty key.
std::string FamilyKeyOf(const std::string& name);

// The group names, up to the first record without one, whose family key equals the
// series' key (letter case ignored).
std::vector<std::string> GroupNames(const std::vector<SeriesRecord>& records,
                                    const std::string& seriesName);

// The record of a group name (letter case ignored, records without a group name
// skipped); 0 when no record has it.
int FindGroupRecord(const std::vector<SeriesRecord>& records, const std::string& groupName);

// The part names of a group: each entry's text before its first ";", up to the first
// empty entry; an entry without ";" ends the list unlisted.
std::vector<std::string> PartNames(const SeriesRecord& record);

// A part entry: name, then ROM, RAM and data-flash sizes (empty fields skipped).
struct PartEntry {
    std::string name;
    // ROM, RAM, data flash, each with a blank before "bytes"; none when missing.
    std::array<std::optional<std::string>, 3> sizes;
    bool operator==(const PartEntry&) const = default;
};
PartEntry SplitPartEntry(const std::string& entry);
