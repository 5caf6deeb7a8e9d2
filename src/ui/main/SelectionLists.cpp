/*
 * Turns the group index records into the texts of the MCU selection page's lists, and splits a
 * part entry into its fields. A chosen series name gives the family key that filters the group
 * list. A chosen group name is looked up to its record, whose part entries give the part list and,
 * once split, the sizes. Every scan over the records starts at record 1 and stops at kMaxDbFiles
 * or at the vector's end, whichever comes first.
 */
#include "ui/main/SelectionLists.h"

#include "platform/Text.h"

#include <algorithm>

namespace {

// "16Kbytes" is shown "16K bytes"; a size without "bytes" gets its blank in front.
std::string WithBlankBeforeBytes(std::string size)
{
    // Only the first "bytes" gets the blank, so "2Kbytes" becomes "2K bytes", while "8K" becomes "
    // 8K".
    const size_t bytes = size.find("bytes");
    size.insert(bytes == std::string::npos ? 0 : bytes, 1, ' ');
    return size;
}

} // namespace

std::vector<std::string> SeriesNames(const std::vector<SeriesRecord>& records)
{
    std::vector<std::string> names;
    for (size_t r = 1; r < records.size() && r <= size_t(kMaxDbFiles); ++r) {
        const std::string& series = records[r].szSeries;
        if (series.empty())
            break;
        // This linear search keeps the first spelling seen: "RX/a" followed by "rx/A" lists only
        // "RX/a".
        const bool listed = std::any_of(names.begin(), names.end(), [&series](const auto& name) {
            return EqualsNoCase(name, series);
        });
        if (!listed)
            names.push_back(series);
    }
    return names;
}

std::string FamilyKeyOf(const std::string& name)
{
    const size_t slash = name.find('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash);
}

std::vector<std::string> GroupNames(const std::vector<SeriesRecord>& records,
                                    const std::string& seriesName)
{
    const std::string key = FamilyKeyOf(seriesName);
    std::vector<std::string> names;
    for (size_t r = 1; r < records.size() && r <= size_t(kMaxDbFiles); ++r) {
        const std::string& group = records[r].szGroup;
        if (group.empty())
            break;
        // Two names without "/" share the empty key, so a series without "/" lists every group
        // that has no "/".
        if (EqualsNoCase(FamilyKeyOf(group), key))
            names.push_back(group);
    }
    return names;
}

int FindGroupRecord(const std::vector<SeriesRecord>& records, const std::string& groupName)
{
    for (size_t r = 1; r < records.size() && r <= size_t(kMaxDbFiles); ++r) {
        const std::string& group = records[r].szGroup;
        if (!group.empty() && EqualsNoCase(group, groupName))
            return static_cast<int>(r);
    }
    return 0;
}

std::vector<std::string> PartNames(const SeriesRecord& record)
{
    std::vector<std::string> names;
    for (size_t j = 1; j <= size_t(kMaxParts); ++j) {
        const std::string& entry = record.szPartNo[j];
        const size_t semicolon = entry.find(';');
        if (entry.empty() || semicolon == std::string::npos)
            break;
        names.push_back(entry.substr(0, semicolon));
    }
    return names;
}

PartEntry SplitPartEntry(const std::string& entry)
{
    std::vector<std::string> fields;
    // "start <= size" lets a last field after the final ";" be read. Empty fields are dropped,
    // which moves later sizes forward: "P1;;64Kbytes" gives "64K bytes" as the ROM size.
    for (size_t start = 0; start <= entry.size();) {
        size_t end = entry.find(';', start);
        if (end == std::string::npos)
            end = entry.size();
        if (end > start)
            fields.push_back(entry.substr(start, end - start));
        start = end + 1;
    }
    PartEntry part;
    if (!fields.empty())
        part.name = fields[0];
    // Fields past the fourth are ignored, and an entry holding only a name leaves all three sizes
    // empty.
    for (size_t i = 0; i < part.sizes.size() && i + 1 < fields.size(); ++i)
        part.sizes[i] = WithBlankBeforeBytes(fields[i + 1]);
    return part;
}
