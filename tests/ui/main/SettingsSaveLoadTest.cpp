#include "app/Helpers.h"
#include "platform/TestDriver.h"
#include "ui/main/FamilyFlags.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/SettingsProgram.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace {

using Names = std::vector<std::string>;
using Rows = std::vector<Names>;

constexpr int kPartList = 1002;
constexpr int kNext = 1003;
constexpr int kLoad = 1004;
constexpr int kPeripheralList = 1006;
constexpr int kParamList = 1054;
constexpr int kPanelLevel1 = 1221;
constexpr int kPanelSource1 = 1040;

const Names kFirstPart = {"Tavrel/Set Series", "Tavrel/S1 Group", "VS1A"};
const Names kSecondPart = {"Tavrel/Set Series", "Tavrel/S1 Group", "VS1B"};

const std::vector<FileDialogFilter> kFilters = {{"Varnetto File (*.vto)", "*.vto"},
                                                {"All Files (*.*)", "*.*"}};

// The interrupt-level table line of a set-up whose only panel choices are the given
// entries (row, column, value).
std::string ExtraSettingsText(const std::vector<std::array<int, 3>>& entries)
{
    std::vector<int> numbers(65 * 30, 0);
    for (const auto& [row, column, value] : entries)
        numbers[size_t(row * 30 + column)] = value;
    std::string line = "ExtraSettings:";
    for (const int number : numbers)
        line += std::to_string(number) + " ";
    return line + " \n";
}

// The set-up saved here: part VS1B, whose group has no clock configuration and so the
// empty Clock page; the wake-up page used with its WKP0 pin; INT0 enabled at priority level
// 2, with level 3 and its wake-up source chosen on the panel; the timer visited (it has no
// page yet).
const std::string kSavedText = "Series/Group/PartNo:0 0 1 \n"
                               "Clock:1 0 0 0 1 -1 -1 -1  \n"
                               "Interrupt0:0 1 1 0 1 0 0 0 1 0 0 0 0 0 0 0 1 0 2 \n"
                               "WKP:0 1 0 1 1 0 1 0 1 0 1 0 1 0 1 0  \n" +
                               ExtraSettingsText({{0, 1, 3}, {0, 5, 1}}) +
                               "Selected_Peripherals:" + Flags("10011") + " \n";
const std::string kSavedFile = WithCrLf(MakeChecksumLine(kSavedText) + "\n" + kSavedText);

const Rows kInterruptRows = {
    {"INTEN.BIT.INT0EN=1", "//INT0 pin enabled"},
    {"INT0CR=0x00", "//Falling edge"},
    {"INT0IC=0x02", "//Priority level 2"},
};
// Restoring replays every group's handler, so the untouched active edge gets its row.
const Rows kRestoredInterruptRows = {
    kInterruptRows[0],
    kInterruptRows[1],
    kInterruptRows[2],
    {"INTF.BIT.INT0PL=0", "//One edge"},
};
const Rows kWakeUpRows = {
    {"WKPCR.BIT.WKPE=1", "//Wake-up on"},
    {"WKPEN.BIT.WKP0=1", "//WKP0 on"},
    {"WKPEN.BIT.WKP1=0", "//WKP1 off"},
};

std::string WithoutCrs(std::string bytes)
{
    std::erase(bytes, '\r');
    return bytes;
}

int Check(CWnd& page, int id)
{
    return TestDriver::ReadControl(page, id).check;
}

using SettingsSaveLoadTest = SettingsProgramTest;

TEST_F(SettingsSaveLoadTest, SaveWritesTheSelectionThePagesTheTableAndTheFlags)
{
    Run([&](CMcuSelectPage& page) {
        TestDriver::PickItem(page, kPartList, "VS1B");
        RunSetUpPage(page, [&](CPeripheralSetupPage& setup) {
            TestDriver::PickItem(setup, kPeripheralList, "WKP");
            TestDriver::Click(setup.m_wkpPage, 1009);
            TestDriver::Click(setup.m_wkpPage, 1064);
            EXPECT_EQ(TestDriver::ReadControl(setup, kParamList).rows, kWakeUpRows);
            TestDriver::PickItem(setup, kPeripheralList, "TX0");

            TestDriver::PickItem(setup, kPeripheralList, "INT0");
            CInterruptPage& interrupt = setup.m_interruptPages[0];
            TestDriver::Click(interrupt, 1009);
            TestDriver::PickItem(interrupt, 1080, "Level 2");
            EXPECT_EQ(TestDriver::ReadControl(setup, kParamList).rows, kInterruptRows);
            CIntLevelPanel& panel = *setup.m_pIntLevelPanel;
            panel.ShowPanel(1);
            TestDriver::PickItem(panel, kPanelLevel1, "Level 3");
            TestDriver::Click(panel, kPanelSource1);

            Save(setup, Path("a.vto"));
            EXPECT_EQ(setup.m_outputPath, Path("a.vto"));
        });
    });
    EXPECT_EQ(Host().m_messages, Names{});
    const FileDialogRequest request = {
        .open = false,
        .title = "",
        .filters = kFilters,
        .defaultExtension = "vto",
        .initialFolder = m_program.m_folder.Path() + "/Generated",
        .initialFile = "",
        .overwritePrompt = true,
    };
    EXPECT_EQ(Host().m_fileDialogRequests, std::vector<FileDialogRequest>{request});
    EXPECT_EQ(ReadBytes(Path("a.vto")), kSavedFile);
}

TEST_F(SettingsSaveLoadTest, AFreshRunRestoresTheSavedSetUpAndSavesItUnchanged)
{
    // A file written on Windows and the same file with line feeds alone load alike.
    for (const std::string& bytes : {kSavedFile, WithoutCrs(kSavedFile)}) {
        const std::string path = m_program.m_folder.Write("a.vto", bytes);
        Host().m_messages.clear();
        Run(
            [&](CMcuSelectPage& page) {
                EXPECT_EQ(Selection(page), kSecondPart);
                EXPECT_EQ(page.m_setupPage.m_loadedText, kSavedText);
                RunSetUpPage(page, [&](CPeripheralSetupPage& setup) {
                    // The recorded positions were built from the last to the first.
                    EXPECT_EQ(setup.m_curSel, 0);
                    EXPECT_EQ(setup.m_visitedFlags, Flags("10011"));
                    CInterruptPage& interrupt = setup.m_interruptPages[0];
                    EXPECT_EQ(Check(interrupt, 1008), BST_UNCHECKED);
                    EXPECT_EQ(Check(interrupt, 1009), BST_CHECKED);
                    EXPECT_EQ(TestDriver::ReadControl(interrupt, 1080).selection, 2);
                    EXPECT_EQ(TestDriver::ReadControl(setup, kParamList).rows,
                              kRestoredInterruptRows);
                    EXPECT_EQ(Check(setup.m_wkpPage, 1009), BST_CHECKED);
                    EXPECT_EQ(Check(setup.m_wkpPage, 1064), BST_CHECKED);
                    EXPECT_EQ(setup.m_portPages[0].GetSafeHwnd(), nullptr);
                    EXPECT_EQ(setup.m_extraSettings[0][1], 3);
                    EXPECT_EQ(setup.m_extraSettings[0][5], 1);

                    TestDriver::PickItem(setup, kPeripheralList, "WKP");
                    EXPECT_EQ(TestDriver::ReadControl(setup, kParamList).rows, kWakeUpRows);
                    // A page is replayed once, right after its build: the user's change
                    // stays when the position is selected again.
                    TestDriver::PickItem(setup, kPeripheralList, "INT0");
                    EXPECT_EQ(
                        TestDriver::ReadControl(*setup.m_pIntLevelPanel, kPanelLevel1).selection,
                        3);
                    EXPECT_EQ(Check(*setup.m_pIntLevelPanel, kPanelSource1), BST_CHECKED);
                    TestDriver::Click(interrupt, 1008);
                    TestDriver::PickItem(setup, kPeripheralList, "WKP");
                    TestDriver::PickItem(setup, kPeripheralList, "INT0");
                    EXPECT_EQ(Check(interrupt, 1008), BST_CHECKED);
                    TestDriver::Click(interrupt, 1009);

                    Save(setup, Path("b.vto"));
                });
            },
            {path});
        EXPECT_EQ(Host().m_messages, Names{});
        EXPECT_EQ(ReadBytes(Path("b.vto")), kSavedFile);
    }
}

TEST_F(SettingsSaveLoadTest, LoadAsksForAFileAndChoosesItsPartAtOnce)
{
    const std::string path = WriteSettings("m.vto", "Series/Group/PartNo:1 0 2 \n");
    Run([&](CMcuSelectPage& page) {
        Host().ScriptFileDialog(std::nullopt);
        TestDriver::Click(page, kLoad);
        EXPECT_EQ(Selection(page), kFirstPart);
        EXPECT_EQ(TestDriver::FocusedControlId(), kNext);

        Host().ScriptFileDialog(path);
        TestDriver::Click(page, kLoad);
        EXPECT_EQ(Selection(page), (Names{"Morrik/Set Series", "Morrik/M1 Group", "VM1C"}));
        EXPECT_EQ(g_bMorrikGroup, 1);
        EXPECT_EQ(theApp().m_nSeries, 2);
        EXPECT_EQ(page.m_setupPage.m_loadedText, "Series/Group/PartNo:1 0 2 \n");
        EXPECT_EQ(TestDriver::FocusedControlId(), kNext);
        RunSetUpPage(page, [&](CPeripheralSetupPage& setup) {
            EXPECT_EQ(TestDriver::ReadControl(setup, kPeripheralList).items, Names{"WKP"});
        });
    });
    EXPECT_EQ(Host().m_messages, Names{});
    const FileDialogRequest request = {
        .open = true,
        .title = "",
        .filters = kFilters,
        .defaultExtension = "vto",
        .initialFolder = "",
        .initialFile = "",
        .overwritePrompt = false,
    };
    EXPECT_EQ(Host().m_fileDialogRequests, (std::vector<FileDialogRequest>{request, request}));
}

TEST_F(SettingsSaveLoadTest, WhatALoadedFileChangesAndWhatItShows)
{
    const std::string notFound = "Settings not found!\n File may be corrupted.";
    const Names secondGroup = {"Tavrel/Set Series", "Tavrel/S2 Group", "VS2A"};
    const Names morrik = {"Morrik/Set Series", "Morrik/M1 Group", "VM1B"};
    std::string changed = kSavedFile;
    changed[changed.find("Interrupt0:0 1") + 12] = '0';
    std::string withoutLine = kSavedFile;
    withoutLine.erase(withoutLine.find("WKP:"),
                      withoutLine.find("Extra") - withoutLine.find("WKP:"));
    std::string trailingBlank = kSavedFile;
    trailingBlank.erase(trailingBlank.find(" \r\nWKP:"), 1);
    const auto file = [](const std::string& text) {
        return WithCrLf(MakeChecksumLine(text) + "\n" + text);
    };
    const struct {
        const char* what;
        std::optional<std::string> bytes; // none: no such file
        Names messages;
        Names selection;    // after the user had chosen part VM1B
        std::string loaded; // the set-up page's loaded text
    } cases[] = {
        {"a saved file", kSavedFile, {}, kSecondPart, kSavedText},
        {"a changed character", changed, {"Checksum failed!"}, morrik, ""},
        {"a missing line", withoutLine, {"Checksum failed!"}, morrik, ""},
        {"a removed trailing blank", trailingBlank, {"Checksum failed!"}, morrik, ""},
        {"a wrong checksum", "Checksum:1\r\n" + kSavedText, {"Checksum failed!"}, morrik, ""},
        {"an empty file", "", {"Checksum failed!"}, morrik, ""},
        {"only the checksum line", "Checksum:0\r\n", {notFound}, morrik, ""},
        {"no selection line", file("WKP:0 1 \n"), {notFound}, morrik, "WKP:0 1 \n"},
        // The second group of the series is the group list's second entry, the third record.
        {"the series' second group",
         file("Series/Group/PartNo:0 1 0 \n"),
         {},
         secondGroup,
         "Series/Group/PartNo:0 1 0 \n"},
        {"no such series", file("Series/Group/PartNo:2 0 0 \n"), {notFound}, morrik, ""},
        {"no such group", file("Series/Group/PartNo:0 2 0 \n"), {notFound}, morrik, ""},
        {"no such part", file("Series/Group/PartNo:0 1 1 \n"), {notFound}, morrik, ""},
        {"no part", file("Series/Group/PartNo:0 0 -1 \n"), {notFound}, morrik, ""},
        {"a position that is no number",
         file("Series/Group/PartNo:0 x 0 \n"),
         {notFound},
         morrik,
         ""},
        {"a missing position", file("Series/Group/PartNo:0 0 \n"), {notFound}, morrik, ""},
        {"no file", std::nullopt, {"Unable to open file: \n" + Path("none.vto")}, morrik, ""},
    };
    for (const auto& c : cases) {
        std::string path = Path("none.vto");
        if (c.bytes)
            path = m_program.m_folder.Write("case.vto", *c.bytes);
        Host().m_messages.clear();
        Run([&](CMcuSelectPage& page) {
            TestDriver::PickItem(page, 1000, "Morrik/Set Series");
            TestDriver::PickItem(page, kPartList, "VM1B");
            Host().ScriptFileDialog(path);
            TestDriver::Click(page, kLoad);
            EXPECT_EQ(Selection(page), c.selection) << c.what;
            EXPECT_EQ(page.m_setupPage.m_loadedText, c.loaded) << c.what;
        });
        EXPECT_EQ(Host().m_messages, c.messages) << c.what;
    }
}

} // namespace
