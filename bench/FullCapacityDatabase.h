#pragma once

#include "support/TempFolder.h"

#include <cstdint>
#include <string>
#include <vector>

// A program folder holding a database at the full capacity the loader allows: 64 files
// of 64 configurations with 149 stored definition lines each, and "Varnetto.ini"
// listing them with their sums. Group 1 ("Tavrel/1B Group") is built from the shipped
// sample's system blocks so that its pages can be set up and generated: the clock,
// 12 ports, 10 external interrupts, wake-up and key input, the sample's Timer X (a page
// with value boxes), then Timer A blocks up to 64 configurations; the other groups hold
// Timer A blocks only. Removed with the object.
class CFullCapacityDatabase {
public:
    static constexpr const char* kSeries = "Tavrel/Bench Series";
    static constexpr const char* kSystemGroup = "Tavrel/1B Group";
    // The positions of group 1 that have a system page, in list order.
    static constexpr int kSystemPositions = 24;
    // The list position of group 1's Timer X page, after the system pages.
    static constexpr int kTimerXPosition = kSystemPositions;

    // sampleFolder: the shipped "data" folder, whose Tavrel/2A blocks are reused.
    explicit CFullCapacityDatabase(const std::string& sampleFolder);
    CFullCapacityDatabase(const CFullCapacityDatabase&) = delete;
    CFullCapacityDatabase& operator=(const CFullCapacityDatabase&) = delete;

    const std::string& Folder() const { return m_folder.Path(); }
    // Every database file, in list order.
    const std::vector<std::string>& Files() const { return m_files; }
    std::uint64_t DatabaseBytes() const { return m_bytes; }

private:
    TempFolder m_folder;
    std::vector<std::string> m_files;
    std::uint64_t m_bytes = 0;
};
