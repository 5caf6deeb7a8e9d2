#pragma once

#include "support/TestProgramFolder.h"

#include <string>
#include <vector>

// A small database for the main pages' tests: four families' worth of groups with
// the cases the pages must handle.
struct TestGroup {
    std::string file;
    std::string series;
    std::string group;
    std::vector<std::string> parts;
    std::vector<TestConfiguration> configurations;
};

// Tavrel/Tiny Series: "Tavrel/2A Group" (clock, P0, INT0 with panel lines, X of an unknown
// page type, P1) and "Tavrel/26 Group" (P0, clock, AD0, AD1); Morrik/Compact Series:
// "Morrik/13T Group" (no picture); Quend/Lite Series: "Quend/3X Group" (clock 2 page);
// "Lone/Series" whose only group belongs to no family.
std::vector<TestGroup> MainPagesGroups();

// Writes the groups and lists them in the program INI, with the "Display" section's
// "ExtraSetting" value when one is given.
void WriteMainPagesDatabase(TestProgramFolder& program, const std::vector<TestGroup>& groups,
                            const std::string& extraSetting = {});

// The application of the program folder, started as far as the MCU selection page
// needs: database verified, index and group 1 loaded.
CVarnettoApp& StartMainPagesApp(TestProgramFolder& program);
