#pragma once

#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class CMcuSelectPage;
class CPeripheralPage;
class CPeripheralSetupPage;

// The whole program on a database of the test's own: the user picks the series and the
// group on the MCU selection page, presses Next, works on the set-up page and presses
// Generate, choosing the C file's path in the file dialog.
class GenerateProgramTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Writes the group files (name, bytes) and lists them in the program INI, with the
    // interrupt-level panel and the given "EnhancedGenerate" value.
    void WriteDatabase(const std::vector<std::pair<std::string, std::string>>& files,
                       const std::string& enhancedGenerate = "0");
    // Writes one group file of the shipped sample database, as WriteDatabase does.
    void UseShippedGroup(const std::string& file);
    // Writes group files of the shipped sample database, in this order, as WriteDatabase does.
    void UseShippedGroups(const std::vector<std::string>& files);

    // Starts the program on its first group; the user chooses that group (which sets the
    // family flags), works on the MCU selection page's clock page as `beforeNext` says,
    // presses Next and works on the set-up page as `script` says; then the two windows are
    // closed.
    void Run(const std::function<void(CPeripheralSetupPage&)>& script);
    void Run(const std::function<void(CMcuSelectPage&)>& beforeNext,
             const std::function<void(CPeripheralSetupPage&)>& script);
    // A fresh run with the settings file on the command line: the file chooses the part,
    // the user presses Next and works on the set-up page as `script` says.
    void RunWithSettingsFile(const std::string& path,
                             const std::function<void(CPeripheralSetupPage&)>& script);
    // The same, with the user working on the MCU selection page before Next.
    void RunWithSettingsFile(const std::string& path,
                             const std::function<void(CMcuSelectPage&)>& beforeNext,
                             const std::function<void(CPeripheralSetupPage&)>& script);
    // A fresh run with the saved set-up on the command line generates into the folder.
    void GenerateFromSettingsFile(const std::string& settings, const std::string& folder);
    // The page the list entry names, selected and put to use ("Used").
    CPeripheralPage& PageInUse(CPeripheralSetupPage& setup, const std::string& entry);
    // Save with the path chosen in the file dialog.
    void Save(CPeripheralSetupPage& setup, const std::string& path);
    // Generate with the path chosen in the Save As dialog (nothing: Cancel).
    void Generate(CPeripheralSetupPage& setup, std::optional<std::string> path);
    // Selects the list position as the user does.
    void Select(CPeripheralSetupPage& setup, int position);
    // Generate into the folder (as Folder gives it, with its final "/"): Config.c when the
    // set-up is valid, else an empty text and the Error Report's rows that hold a text.
    std::pair<std::string, std::vector<std::vector<std::string>>>
    GenerateOrReport(CPeripheralSetupPage& setup, const std::string& folder);

    // A folder inside the test's folder (made when missing), with its final "/".
    std::string Folder(const std::string& name) const;
    std::string Read(const std::string& path) const;
    bool Exists(const std::string& path) const;
    TestUiHost& Host() { return m_program.m_host; }

    TestProgramFolder m_program;

private:
    // The program with the command line's arguments; without any, the user first chooses
    // the group shown at start-up.
    void RunProgram(std::vector<std::string> arguments,
                    const std::function<void(CMcuSelectPage&)>& beforeNext,
                    const std::function<void(CPeripheralSetupPage&)>& script);
};

// The path of a file or folder of tests/fixtures/generate, and a file's bytes.
std::string FixturePath(const std::string& name);
std::string FixtureText(const std::string& name);

// A group file: the database section, the configurations (name, page type, block) and
// the five code sections.
struct CodeSections {
    std::string header1;
    std::string defaultText;
    std::string header2;
    std::string header3;
    std::string sfrHeader;
};
std::string MakeGeneratedGroupFile(const std::string& group,
                                   const std::vector<TestConfiguration>& configs,
                                   const CodeSections& sections);

// The C compiler of the system, found through the PATH, checks a generated file. Its
// messages, empty when the file is clean.
std::string CompilerMessages(const std::string& path);
// The C compiler builds the folder's C files as a firmware project would, together with a
// main that calls init and takes the address of each of the functions. Its messages when
// the build failed, else empty. Warnings are allowed, but for a constant that the register it
// is assigned to cannot hold (overflow and conversion warnings): that fails the build.
std::string LinkMessages(const std::string& folder, const std::vector<std::string>& functions);
// The folder's C files built the same way for this machine, each register of its headers
// ("#define name (*(volatile type *)address)") backed by memory instead, and run: init, then
// each register read back, a line "name=0x..." (hexadecimal) each. The compiler's messages
// instead when the build fails.
std::string RegistersAfterInit(const std::string& folder,
                               const std::vector<std::string>& registers);
std::vector<std::string> LinesOf(const std::string& text);
// The lines of the init function's body.
std::vector<std::string> InitBodyLines(const std::string& configC);
