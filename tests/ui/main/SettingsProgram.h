#pragma once

#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

class CMcuSelectPage;
class CPeripheralSetupPage;
class CWnd;

// The whole program on the saved-settings fixture database (tests/fixtures/settings)
// with the interrupt-level panel: series "Tavrel/Set Series" with the groups
// "Tavrel/S1 Group" (record 1; parts VS1A, VS1B; positions INT0, P0, KEYIN, WKP, TZ0 of a
// type not built yet, INT1) and "Tavrel/S2 Group" (record 3; part VS2A; INT0), and series
// "Morrik/Set Series" with "Morrik/M1 Group" (record 2; parts VM1A to VM1C; WKP).
class SettingsProgramTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Starts the program (a new application object) with the command line; the user does
    // what the script says on the MCU selection page and closes it.
    void Run(const std::function<void(CMcuSelectPage&)>& script,
             std::vector<std::string> arguments = {});
    // Next, then the script on the set-up page, then the set-up window's close box.
    void RunSetUpPage(CMcuSelectPage& page,
                      const std::function<void(CPeripheralSetupPage&)>& script);
    // Save, choosing the path in the file dialog.
    void Save(CPeripheralSetupPage& setup, const std::string& path);

    std::string Path(const std::string& name) const;
    // Writes a settings file of the text with its right checksum line; returns its path.
    std::string WriteSettings(const std::string& name, const std::string& text);
    TestUiHost& Host() { return m_program.m_host; }

    TestProgramFolder m_program;
};

// What the MCU selection page's three lists show as selected ("-" for none).
std::vector<std::string> Selection(CWnd& page);
// The flags of the visited positions, filled with "0" to the 50 a set-up page starts with.
std::string Flags(const std::string& visited);
// The interrupt-level table line of a set-up whose only panel choices are the given
// entries (row, column, value).
std::string ExtraSettingsText(const std::vector<std::array<int, 3>>& entries);
std::string ReadBytes(const std::string& path);
std::string WithCrLf(const std::string& text);
