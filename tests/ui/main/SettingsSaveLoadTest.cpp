/*
 * Drives the whole program through saving and loading settings files. It checks the exact bytes
 * Save writes and how a fresh run or the Load button restores them. It checks what a changed,
 * truncated or unreadable file does, and how Save copes with failing writes, a folder another
 * instance holds, links, write-protected files and long names. Each test scripts the MCU selection
 * page and then the set-up page, and compares saved bytes with text built from MakeChecksumLine,
 * WithCrLf, Flags and ExtraSettingsText. Cases that kill, stop or restrict the process run in a
 * child through RunInChild or StoppedChild.
 */
#include "app/FamilyFlags.h"
#include "app/Helpers.h"
#include "driver/TestDriver.h"
#include "pages/frame/PeripheralPage.h"
#include "pages/system/InterruptPage.h"
#include "pages/system/KeyInputInterruptPage.h"
#include "pages/system/PortPage.h"
#include "pages/system/WkpPage.h"
#include "platform/Files.h"
#include "platform/WinApp.h"
#include "support/ChildProcess.h"
#include "support/GoldenFiles.h"
#include "support/SetupPages.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/SettingsProgram.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using Names = std::vector<std::string>;
using Rows = std::vector<Names>;

// These are control IDs. kPartList, kNext and kLoad belong to the selection page, kPeripheralList
// and kParamList are used on the set-up page, and the two kPanel IDs sit on its interrupt-level
// panel.
constexpr int kPartList = 1002;
constexpr int kNext = 1003;
constexpr int kLoad = 1004;
constexpr int kPeripheralList = 1006;
constexpr int kParamList = 1054;
constexpr int kPanelLevel1 = 1221;
constexpr int kPanelSource1 = 1040;

// The three selection lists as Selection reports them for the first and second part of the first
// group.
const Names kFirstPart = {"Tavrel/Set Series", "Tavrel/S1 Group", "VS1A"};
const Names kSecondPart = {"Tavrel/Set Series", "Tavrel/S1 Group", "VS1B"};

// The filter list that both the save dialog and the load dialog are expected to receive.
const std::vector<FileDialogFilter> kFilters = {{"Varnetto File (*.vto)", "*.vto"},
                                                {"All Files (*.*)", "*.*"}};

// The set-up saved here: part VS1B, whose group has no clock configuration and so no clock
// page and no "Clock:" line; the wake-up page used with its WKP0 pin; INT0 enabled at priority
// level 2, with level 3 and its wake-up source chosen on the panel; the timer visited (it has no
// page yet).
const std::string kSavedText = "Series/Group/PartNo:0 0 1 \n"
                               "Interrupt0:0 1 1 0 1 0 0 0 1 0 0 0 0 0 0 0 1 0 2 \n"
                               "WKP:0 1 0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0  \n" +
                               ExtraSettingsText({{0, 1, 3}, {0, 5, 1}}) +
                               "Selected_Peripherals:" + Flags("10011") + " \n";
// In kSavedText, Flags("10011") marks positions 0, 3 and 4, which are INT0, WKP and the timer. The
// table entries (0, 1, 3) and (0, 5, 1) are INT0's panel level 3 and its first source. The file is
// the checksum line followed by that text, with CRLF line ends.
const std::string kSavedFile = WithCrLf(MakeChecksumLine(kSavedText) + "\n" + kSavedText);

// The rows the parameter list shows for INT0 after the save test's own changes to its page.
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
// The wake-up rows the save test sees, and the same rows after a restore.
const Rows kWakeUpRows = {
    {"WKPCR.BIT.WKPE=1", "//Wake-up on"},
    {"WKPEN.BIT.WKP0=1", "//WKP0 on"},
    {"WKPEN.BIT.WKP1=0", "//WKP1 off"},
};

// Removes every '\r', giving the same file with bare line feeds.
std::string WithoutCrs(std::string bytes)
{
    std::erase(bytes, '\r');
    return bytes;
}

// The check state of a control, for comparing with BST_CHECKED and BST_UNCHECKED.
int Check(CWnd& page, int id)
{
    return TestDriver::ReadControl(page, id).check;
}

using SettingsSaveLoadTest = SettingsProgramTest;

TEST_F(SettingsSaveLoadTest, SaveWritesTheSelectionThePagesTheTableAndTheFlags)
{
    Run([&](CMcuSelectPage& page) {
        // VS1B is the group's second part, so the saved selection line reads "0 0 1".
        TestDriver::PickItem(page, kPartList, "VS1B");
        RunSetUpPage(page, [&](CPeripheralSetupPage& setup) {
            TestDriver::PickItem(setup, kPeripheralList, "WKP");
            TestDriver::Click(PageObjectOf<CWkpPage>(setup, PageType::Wkp), 1009);
            TestDriver::Click(PageObjectOf<CWkpPage>(setup, PageType::Wkp), 1064);
            EXPECT_EQ(TestDriver::ReadControl(setup, kParamList).rows, kWakeUpRows);
            // The timer's entry is picked only so that its position's flag is set.
            TestDriver::PickItem(setup, kPeripheralList, "TRD0");

            TestDriver::PickItem(setup, kPeripheralList, "INT0");
            CInterruptPage& interrupt = PageObjectOf<CInterruptPage>(setup, PageType::Interrupt, 0);
            TestDriver::Click(interrupt, 1009);
            TestDriver::PickItem(interrupt, 1080, "Level 2");
            EXPECT_EQ(TestDriver::ReadControl(setup, kParamList).rows, kInterruptRows);
            CIntLevelPanel& panel = *setup.m_pIntLevelPanel;
            panel.ShowPanel(1);
            // This pick and the source click below become entries (0, 1) and (0, 5) of the saved
            // table.
            TestDriver::PickItem(panel, kPanelLevel1, "Level 3");
            TestDriver::Click(panel, kPanelSource1);

            Save(setup, Path("a.vto"));
            // Save keeps the chosen path as the page's output path.
            EXPECT_EQ(setup.m_outputPath, Path("a.vto"));
        });
    });
    EXPECT_EQ(Host().m_messages, Names{});
    // This is a save dialog with an overwrite prompt. It starts in the Generated folder under the
    // program folder because no path had been chosen before.
    const FileDialogRequest request = {
        .open = false,
        .title = "",
        .filters = kFilters,
        .defaultExtension = "vto",
        .initialFolder = m_program.m_folder.Path() + "/Generated",
        .initialFile = "",
        .overwritePrompt = true,
    };
    // Only one dialog was asked for in the whole run.
    EXPECT_EQ(Host().m_fileDialogRequests, std::vector<FileDialogRequest>{request});
    EXPECT_EQ(ReadBytes(Path("a.vto")), kSavedFile);
}

TEST_F(SettingsSaveLoadTest, AFreshRunRestoresTheSavedSetUpAndSavesItUnchanged)
{
    // A file written on Windows and the same file with line feeds alone load alike.
    for (const std::string& bytes : {kSavedFile, WithoutCrs(kSavedFile)}) {
        // The file is passed on the command line, so it is loaded before the selection page
        // appears.
        const std::string path = m_program.m_folder.Write("a.vto", bytes);
        Host().m_messages.clear();
        Run(
            [&](CMcuSelectPage& page) {
                // Part position 1 in the file selects VS1B.
                EXPECT_EQ(Selection(page), kSecondPart);
                // The loaded text is the file without its checksum line and with bare line feeds,
                // whichever line ends the file had.
                EXPECT_EQ(page.m_setupPage.m_loadedText, kSavedText);
                RunSetUpPage(page, [&](CPeripheralSetupPage& setup) {
                    // The recorded positions were built from the last to the first.
                    EXPECT_EQ(setup.m_curSel, 0);
                    EXPECT_EQ(setup.m_visitedFlags, Flags("10011"));
                    CInterruptPage& interrupt =
                        PageObjectOf<CInterruptPage>(setup, PageType::Interrupt, 0);
                    EXPECT_EQ(Check(interrupt, 1008), BST_UNCHECKED);
                    EXPECT_EQ(Check(interrupt, 1009), BST_CHECKED);
                    EXPECT_EQ(TestDriver::ReadControl(interrupt, 1080).selection, 2);
                    EXPECT_EQ(TestDriver::ReadControl(setup, kParamList).rows,
                              kRestoredInterruptRows);
                    EXPECT_EQ(Check(PageObjectOf<CWkpPage>(setup, PageType::Wkp), 1009),
                              BST_CHECKED);
                    EXPECT_EQ(Check(PageObjectOf<CWkpPage>(setup, PageType::Wkp), 1064),
                              BST_CHECKED);
                    // P0's flag is 0, so its page was never built and has no window.
                    EXPECT_EQ(PageObjectOf<CPortPage>(setup, PageType::Port, 0).GetSafeHwnd(),
                              nullptr);
                    // The table entries are back in the set-up page's extra settings.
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
                    // This click undoes the change made above, so the set-up being saved is the
                    // loaded one again.
                    TestDriver::Click(interrupt, 1009);

                    Save(setup, Path("b.vto"));
                });
            },
            {path});
        EXPECT_EQ(Host().m_messages, Names{});
        // Save writes CRLF again, so the CRLF input and the bare-LF input both give kSavedFile.
        EXPECT_EQ(ReadBytes(Path("b.vto")), kSavedFile);
    }
}

TEST_F(SettingsSaveLoadTest, LoadAsksForAFileAndChoosesItsPartAtOnce)
{
    const std::string path = WriteSettings("m.vto", "Series/Group/PartNo:1 0 2 \n");
    Run([&](CMcuSelectPage& page) {
        // A cancelled dialog leaves the first part selected, and focus still goes to Next.
        Host().ScriptFileDialog(std::nullopt);
        TestDriver::Click(page, kLoad);
        EXPECT_EQ(Selection(page), kFirstPart);
        EXPECT_EQ(TestDriver::FocusedControlId(), kNext);

        Host().ScriptFileDialog(path);
        // Positions 1 0 2 mean the second series, its first group and its third part.
        TestDriver::Click(page, kLoad);
        EXPECT_EQ(Selection(page), (Names{"Morrik/Set Series", "Morrik/M1 Group", "VM1C"}));
        // Loading also updates the family flag and the application's series number, which becomes
        // 2, the group's record number.
        EXPECT_EQ(g_bMorrikGroup, 1);
        EXPECT_EQ(theApp().m_nSeries, 2);
        EXPECT_EQ(page.m_setupPage.m_loadedText, "Series/Group/PartNo:1 0 2 \n");
        EXPECT_EQ(TestDriver::FocusedControlId(), kNext);
        RunSetUpPage(page, [&](CPeripheralSetupPage& setup) {
            // The set-up page lists only the positions of the loaded group.
            EXPECT_EQ(TestDriver::ReadControl(setup, kPeripheralList).items, Names{"WKP"});
        });
    });
    EXPECT_EQ(Host().m_messages, Names{});
    // An open dialog with no initial folder and no overwrite prompt. Both Load clicks sent this
    // same request.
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
    // One character of the "Interrupt0:" line is replaced while the checksum line is kept.
    changed[changed.find("Interrupt0:0 1") + 12] = '0';
    std::string withoutLine = kSavedFile;
    // The whole "WKP:" line, up to the table line, is cut out.
    withoutLine.erase(withoutLine.find("WKP:"),
                      withoutLine.find("Extra") - withoutLine.find("WKP:"));
    std::string trailingBlank = kSavedFile;
    // The blank before the CRLF that ends the Interrupt0 line is removed.
    trailingBlank.erase(trailingBlank.find(" \r\nWKP:"), 1);
    // Builds a file with the right checksum, so these cases fail only on their content.
    const auto file = [](const std::string& text) {
        return WithCrLf(MakeChecksumLine(text) + "\n" + text);
    };
    // A checksum failure leaves the user's choice and an empty loaded text. A right checksum
    // without a usable selection line gives "Settings not found!". A file with no selection line
    // at all still keeps its text as loaded, while a bad selection line clears it.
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
        // When there are no bytes, the path names a file that is never written, so the load cannot
        // open it.
        std::string path = Path("none.vto");
        if (c.bytes)
            path = m_program.m_folder.Write("case.vto", *c.bytes);
        Host().m_messages.clear();
        Run([&](CMcuSelectPage& page) {
            // The user first picks VM1B in the second series, so every failed load shows that
            // choice unchanged.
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

// A loaded set-up belongs to the group its file chose: the user's choice of another group
// leaves it behind, so that none of its page lines or interrupt-level rows reach the pages
// that group has at those positions. Another part of the group keeps it.
TEST_F(SettingsSaveLoadTest, AnotherGroupChosenAfterALoadLeavesTheLoadedSetUpBehind)
{
    const std::string path = m_program.m_folder.Write("a.vto", kSavedFile);
    // Another part, or the same group picked again, keeps the loaded text. A pass through another
    // group or another series clears it, even when the file's group is chosen again afterwards.
    const struct {
        const char* what;
        std::vector<std::pair<int, std::string>> picks; // list, item
        Names selection;
        std::string loaded;
    } cases[] = {
        {"nothing chosen", {}, kSecondPart, kSavedText},
        {"another part", {{kPartList, "VS1A"}}, kFirstPart, kSavedText},
        {"the same group again", {{1001, "Tavrel/S1 Group"}}, kFirstPart, kSavedText},
        {"another group",
         {{1001, "Tavrel/S2 Group"}},
         {"Tavrel/Set Series", "Tavrel/S2 Group", "VS2A"},
         ""},
        {"another group, then the file's again",
         {{1001, "Tavrel/S2 Group"}, {1001, "Tavrel/S1 Group"}},
         kFirstPart,
         ""},
        {"another series, then the file's again",
         {{1000, "Morrik/Set Series"}, {1000, "Tavrel/Set Series"}},
         kFirstPart,
         ""},
    };
    // Each case is a fresh run: Load first, then the user's picks.
    for (const auto& c : cases) {
        Run([&](CMcuSelectPage& page) {
            Host().ScriptFileDialog(path);
            TestDriver::Click(page, kLoad);
            for (const auto& [list, item] : c.picks)
                TestDriver::PickItem(page, list, item);
            EXPECT_EQ(Selection(page), c.selection) << c.what;
            EXPECT_EQ(page.m_setupPage.m_loadedText, c.loaded) << c.what;
        });
    }
    // On the other group's INT0 page, at the position of the file's INT0: neither the file's
    // "Interrupt0:" line nor its level 3 row.
    Run([&](CMcuSelectPage& page) {
        Host().ScriptFileDialog(path);
        TestDriver::Click(page, kLoad);
        TestDriver::PickItem(page, 1001, "Tavrel/S2 Group");
        RunSetUpPage(page, [&](CPeripheralSetupPage& setup) {
            // Only position 0 is marked visited, because the file's flags left with its text.
            EXPECT_EQ(setup.m_visitedFlags, Flags("1"));
            // Row 0 is all zeros, without the file's level 3 or its source.
            EXPECT_EQ(setup.m_extraSettings[0], ExtraSettingsRow{});
            CInterruptPage& interrupt = PageObjectOf<CInterruptPage>(setup, PageType::Interrupt, 0);
            EXPECT_EQ(Check(interrupt, 1008), BST_CHECKED);
            EXPECT_EQ(Check(interrupt, 1009), BST_UNCHECKED);
            EXPECT_EQ(TestDriver::ReadControl(setup, kParamList).rows,
                      (Rows{{"INTEN.BIT.INT0EN=0", "//INT0 off"}}));
        });
    });
    EXPECT_EQ(Host().m_messages, Names{});
}

TEST_F(SettingsSaveLoadTest, PortsAndKeyInputAreSavedByInstanceAndComeBack)
{
    const Rows portRows = {
        {"pd0=0x01", "//P00 output"},
        {"drr0=0x00", "//P00 low drive"},
        {"PUR0.BIT.PU00=1", "//P0 pull-up on"},
    };
    const Rows keyRows = {
        {"KIMR=0x03", "//KI0 and KI1 used"},
        {"kien=0x24", "//KI1 rising edge"},
    };
    Run([&](CMcuSelectPage& page) {
        RunSetUpPage(page, [&](CPeripheralSetupPage& setup) {
            TestDriver::PickItem(setup, kPeripheralList, "P0");
            TestDriver::Click(PageObjectOf<CPortPage>(setup, PageType::Port, 0), 1009);
            TestDriver::Click(PageObjectOf<CPortPage>(setup, PageType::Port, 0), 1013);
            EXPECT_EQ(TestDriver::ReadControl(setup, kParamList).rows, portRows);

            TestDriver::PickItem(setup, kPeripheralList, "KEYIN");
            CKeyInputInterruptPage& keys =
                PageObjectOf<CKeyInputInterruptPage>(setup, PageType::KeyInputInterrupt);
            TestDriver::Click(keys, 1016);
            TestDriver::PickItem(keys, 1148, "KI2");
            TestDriver::Click(keys, 1064);
            TestDriver::PickItem(keys, 1149, "KI1");
            TestDriver::Click(keys, 1070);
            EXPECT_EQ(TestDriver::ReadControl(setup, kParamList).rows, keyRows);

            // P2 is the third port object: its line is "Port2:", and unvisited P1 has none.
            TestDriver::PickItem(setup, kPeripheralList, "P2");
            Save(setup, Path("p.vto"));
        });
    });
    // The 28 numbers both port lines share after their first four.
    const std::string unchangedPins = "1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 ";
    // Flags("11100001") marks positions 0, 1, 2 and 7, which are INT0, P0, KEYIN and P2. WKP was
    // never visited and has no line.
    const std::string text =
        "Series/Group/PartNo:0 0 0 \n"
        "Port0:0 1 1 0 " +
        unchangedPins +
        "1 0 0 -1 1 0 1 1 0 0 0 0 0 0 0 0 0   \n"
        "Port2:1 0 1 0 " +
        unchangedPins +
        "0 0 0 -1 0 0 0 0 0 0 0 0 0 0 0 0 0   \n"
        "Interrupt0:1 0 1 0 1 0 0 0 1 0 0 0 0 0 0 0 1 0 0 \n"
        "KeyInputInterrupt:0 0 1 0 0 0 0 0 2 1 0 1 0 1 0 0 1 0 0 1 0 0 36 3 1 \n" +
        ExtraSettingsText({}) + "Selected_Peripherals:" + Flags("11100001") + " \n";
    EXPECT_EQ(ReadBytes(Path("p.vto")), WithCrLf(MakeChecksumLine(text) + "\n" + text));

    Run([&](CMcuSelectPage& page) {
        Host().ScriptFileDialog(Path("p.vto"));
        TestDriver::Click(page, kLoad);
        RunSetUpPage(page, [&](CPeripheralSetupPage& setup) {
            // P1 was not visited, so loading leaves its page unbuilt, while P2's page is built.
            EXPECT_EQ(PageObjectOf<CPortPage>(setup, PageType::Port, 1).GetSafeHwnd(), nullptr);
            EXPECT_NE(PageObjectOf<CPortPage>(setup, PageType::Port, 2).GetSafeHwnd(), nullptr);
            TestDriver::PickItem(setup, kPeripheralList, "P0");
            EXPECT_EQ(Check(PageObjectOf<CPortPage>(setup, PageType::Port, 0), 1009), BST_CHECKED);
            EXPECT_EQ(Check(PageObjectOf<CPortPage>(setup, PageType::Port, 0), 1013), BST_CHECKED);
            EXPECT_EQ(TestDriver::ReadControl(setup, kParamList).rows, portRows);
            TestDriver::PickItem(setup, kPeripheralList, "KEYIN");
            CKeyInputInterruptPage& keys =
                PageObjectOf<CKeyInputInterruptPage>(setup, PageType::KeyInputInterrupt);
            EXPECT_EQ(Check(keys, 1016), BST_CHECKED);
            EXPECT_EQ(TestDriver::ReadControl(keys, 1148).selection, 2);
            EXPECT_EQ(TestDriver::ReadControl(keys, 1149).selection, 1);
            EXPECT_EQ(TestDriver::ReadControl(setup, kParamList).rows, keyRows);
            Save(setup, Path("q.vto"));
        });
    });
    EXPECT_EQ(Host().m_messages, Names{});
    // Restoring and saving again without changes writes the same bytes as the first save.
    EXPECT_EQ(ReadBytes(Path("q.vto")), ReadBytes(Path("p.vto")));
}

TEST_F(SettingsSaveLoadTest, TheSetUpPageReplaysTheRecordedPositionsOrElseEveryPosition)
{
    // There is no "Interrupt0:" line, so INT0 keeps its defaults. INT1 and WKP get the lines given
    // here.
    const std::string lines = "Series/Group/PartNo:0 0 0 \n"
                              "Interrupt1:0 1 1 0 1 0 0 0 1 0 0 0 0 0 0 0 1 0 1 \n"
                              "WKP:0 1 0 1 1 0 1 0 1 0 1 0 1 0 1 0  \n";
    const struct {
        const char* what;
        std::string flags;
        std::string visited;
        int current;
        std::vector<bool> built; // INT0, P0, KEYIN, WKP, INT1, P1, P2
    } cases[] = {
        {"no recorded positions", "", Flags("11111111"), 0, {1, 1, 1, 1, 1, 1, 1}},
        {"positions 3 and 5 recorded",
         "Selected_Peripherals:00010100 \n",
         "00010100",
         3,
         {0, 0, 0, 1, 1, 0, 0}},
        // Flags beyond the list are kept as they are, and saved again.
        {"a flag beyond the list",
         "Selected_Peripherals:" + Flags("0001") + "1 \n",
         Flags("0001") + "1",
         3,
         {0, 0, 0, 1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const std::string path = WriteSettings("r.vto", lines + c.flags);
        Run(
            [&](CMcuSelectPage& page) {
                RunSetUpPage(page, [&](CPeripheralSetupPage& setup) {
                    EXPECT_EQ(setup.m_visitedFlags, c.visited) << c.what;
                    EXPECT_EQ(setup.m_curSel, c.current) << c.what;
                    EXPECT_EQ(TestDriver::ReadControl(setup, kPeripheralList).selection, c.current)
                        << c.what;
                    const CPeripheralPage* pages[] = {
                        &PageObjectOf<CInterruptPage>(setup, PageType::Interrupt, 0),
                        &PageObjectOf<CPortPage>(setup, PageType::Port, 0),
                        &PageObjectOf<CKeyInputInterruptPage>(setup, PageType::KeyInputInterrupt),
                        &PageObjectOf<CWkpPage>(setup, PageType::Wkp),
                        &PageObjectOf<CInterruptPage>(setup, PageType::Interrupt, 1),
                        &PageObjectOf<CPortPage>(setup, PageType::Port, 1),
                        &PageObjectOf<CPortPage>(setup, PageType::Port, 2)};
                    std::vector<bool> built;
                    for (const CPeripheralPage* shown : pages)
                        built.push_back(shown->GetSafeHwnd() != nullptr);
                    EXPECT_EQ(built, c.built) << c.what;
                    // The WKP line is replayed in every case, because WKP's position is visited in
                    // all three.
                    EXPECT_EQ(Check(PageObjectOf<CWkpPage>(setup, PageType::Wkp), 1009),
                              BST_CHECKED)
                        << c.what;
                    // INT1's state is checked only where its page was built.
                    if (c.built[4]) {
                        EXPECT_EQ(Check(PageObjectOf<CInterruptPage>(setup, PageType::Interrupt, 1),
                                        1009),
                                  BST_CHECKED)
                            << c.what;
                        // Selection 1 matches the last number of the "Interrupt1:" line, just as
                        // kSavedText's INT0 line ending in 2 gave selection 2.
                        EXPECT_EQ(
                            TestDriver::ReadControl(
                                PageObjectOf<CInterruptPage>(setup, PageType::Interrupt, 1), 1080)
                                .selection,
                            1)
                            << c.what;
                    }
                });
            },
            {path});
    }
    EXPECT_EQ(Host().m_messages, Names{});
}

// Lowers the size of the largest file this process may write, as a full disk stops a
// write part of the way.
class FileSizeLimit {
public:
    // Saves the current limits and lowers only the soft limit. The hard limit stays, so the
    // destructor is allowed to raise the soft limit back.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    // The limits that were in force before, restored by the destructor.
    rlimit m_saved{};
};

TEST_F(SettingsSaveLoadTest, AFailedSaveShowsItsMessageAndKeepsTheOldFile)
{
    // The old file's content must survive every failed save below.
    const std::string old = m_program.m_folder.Write("saves/a.vto", "Checksum:0\r\n");
    Run([&](CMcuSelectPage& page) {
        RunSetUpPage(page, [&](CPeripheralSetupPage& setup) {
            Host().ScriptFileDialog(std::nullopt);
            // A cancelled save dialog writes nothing, yet the output path becomes the Generated
            // folder with a trailing '/'.
            TestDriver::Click(setup, 1008);
            EXPECT_EQ(setup.m_outputPath, Path("Generated/"));

            // A folder that does not exist fails the save with the system's error text, and the
            // chosen path is still kept.
            Save(setup, Path("missing/a.vto"));
            EXPECT_EQ(setup.m_outputPath, Path("missing/a.vto"));
            const std::string missing = "Unable to open file!\n\"" + Path("missing/a.vto") +
                                        "\"\nNo such file or directory.";
            EXPECT_EQ(Host().m_messages, Names{missing});
            // The write beyond the limit, in a process set up as the program sets itself up.
            const std::string ended = RunInChild([&] {
                // The default action comes first so that ConfigureProcess's own SIGXFSZ setting
                // wins. The write that is too large then returns "File too large" instead of
                // ending the child.
                std::signal(SIGXFSZ, SIG_DFL);
                ConfigureProcess();
                // 64 bytes is far less than the file Save writes, so the write stops part of the
                // way.
                FileSizeLimit fullDisk(64);
                Save(setup, old);
                EXPECT_EQ(Host().m_messages, (Names{missing, "Unable to open file!\n\"" + old +
                                                                 "\"\nFile too large."}));
                // Each dialog starts in the folder of the path chosen last.
                Names folders;
                for (const FileDialogRequest& request : Host().m_fileDialogRequests)
                    folders.push_back(request.initialFolder);
                EXPECT_EQ(folders, (Names{Path("Generated"), Path("Generated"), Path("missing")}));
            });
            // exit 0 means the child's expectations held and the limit did not kill it.
            EXPECT_EQ(ended, "exit 0");
        });
    });
    // The old bytes stay, saves holds nothing else, and the failed save did not create the missing
    // folder.
    EXPECT_EQ(ReadBytes(old), "Checksum:0\r\n");
    EXPECT_EQ(SortedFileNames(Path("saves")), Names{"a.vto"});
    EXPECT_FALSE(std::filesystem::exists(Path("missing")));
}

// A save killed before its rename leaves its temporary; the next save of the file
// removes it, and leaves every other file of the folder.
TEST_F(SettingsSaveLoadTest, TheNextSaveRemovesTheTemporaryOfAKilledOne)
{
    const std::string old = m_program.m_folder.Write("saves/a.vto", "Checksum:0\r\n");
    // One name is a.vto plus a suffix and the other is a temporary name for b.vto. The clean-up
    // must remove neither.
    const Names others = {"a.vto.Ab12cd", TemporaryNameFor("b.vto", "Ab12cd")};
    for (const std::string& name : others)
        m_program.m_folder.Write("saves/" + name, "kept");
    // fresh receives a save made with no leftovers around it, for comparing bytes.
    std::filesystem::create_directory(Path("fresh"));
    Run([&](CMcuSelectPage& page) {
        RunSetUpPage(page, [&](CPeripheralSetupPage& setup) {
            const std::string ended = RunInChild([&] {
                ConfigureProcess();
                // Here the default is set after ConfigureProcess, so the write that is too large
                // kills the child with SIGXFSZ before its rename.
                std::signal(SIGXFSZ, SIG_DFL);
                FileSizeLimit fullDisk(64);
                Save(setup, old);
            });
            EXPECT_EQ(ended, "signal " + std::to_string(SIGXFSZ));
            // The old file, the temporary and the folder's lock file, which the write held.
            EXPECT_EQ(SortedFileNames(Path("saves")).size(), others.size() + 3u);
            // This save of the same file removes the killed save's temporary, and the lock file is
            // gone afterwards too.
            Save(setup, old);
            Save(setup, Path("fresh/a.vto"));
        });
    });
    EXPECT_EQ(Host().m_messages, Names{});
    // The recovered file has the same bytes as the fresh save.
    EXPECT_EQ(ReadBytes(old), ReadBytes(Path("fresh/a.vto")));
    EXPECT_EQ(SortedFileNames(Path("saves")),
              (Names{TemporaryNameFor("b.vto", "Ab12cd"), "a.vto", "a.vto.Ab12cd"}));
}

// Another instance holds the folder, stopped while it writes there: Save does not wait
// for it without end but tells so, naming the folder, with Retry and Cancel; Cancel leaves
// the file as it was.
TEST_F(SettingsSaveLoadTest, AFolderAnotherInstanceHoldsIsToldOfAndCancelSavesNothing)
{
    const std::string old = m_program.m_folder.Write("saves/a.vto", "Checksum:0\r\n");
    // The child starts an atomic write in saves and stops itself at the rename step, still holding
    // the folder.
    StoppedChild other([&] {
        SetFileStepHookForTest([](FileStep step, const std::string&, const std::string&) {
            if (step == FileStep::Rename)
                ::raise(SIGSTOP);
            return 0;
        });
        EXPECT_TRUE(WriteFileAtomically(Path("saves/b.vto"), "another instance's"));
    });
    ASSERT_EQ(other.State(), "stopped");
    // The folder's entries while the other writer holds it, used to check that Cancel leaves every
    // one of them.
    const Names names = SortedFileNames(Path("saves"));
    // The first busy message is answered Retry, which meets the same hold again, and the second is
    // answered Cancel.
    Host().ScriptAnswers({IDRETRY, IDCANCEL});
    Run([&](CMcuSelectPage& page) {
        RunSetUpPage(page, [&](CPeripheralSetupPage& setup) { Save(setup, old); });
    });
    const std::string busy = "Another Varnetto is writing in the folder \"" + Path("saves") +
                             "\".\nRetry to try again, or Cancel to leave every file as it is.";
    EXPECT_EQ(Host().m_messages, (Names{busy, busy}));
    EXPECT_EQ(ReadBytes(old), "Checksum:0\r\n");
    EXPECT_EQ(SortedFileNames(Path("saves")), names);
    // Once resumed, the other write completes its rename and exits cleanly, and only a.vto and
    // b.vto remain.
    EXPECT_EQ(other.Resume(), "exit 0");
    EXPECT_EQ(SortedFileNames(Path("saves")), (Names{"a.vto", "b.vto"}));
}

// A Save whose removals fail names every hidden file it leaves: below its "Unable to open
// file!" when its rename failed too, and after a save that succeeded as well.
TEST_F(SettingsSaveLoadTest, HiddenFilesASaveLeavesAreTold)
{
    for (const bool renameFails : {true, false}) {
        SCOPED_TRACE(renameFails ? "the rename fails" : "the file is saved");
        const std::string old = m_program.m_folder.Write("saves/a.vto", "Checksum:0\r\n");
        Host().m_messages.clear();
        Names notRemoved;
        Run([&](CMcuSelectPage& page) {
            RunSetUpPage(page, [&](CPeripheralSetupPage& setup) {
                // The hook fails every removal with EIO, and also the rename when renameFails is
                // set. It records the path of each removal that is tried.
                SetFileStepHookForTest(
                    [&](FileStep step, const std::string& from, const std::string&) {
                        if (step == FileStep::Rename)
                            return renameFails ? EIO : 0;
                        if (step == FileStep::Remove)
                            notRemoved.push_back(from);
                        return step == FileStep::Remove ? EIO : 0;
                    });
                Save(setup, old);
                // The hook is cleared before the run ends, so later file steps go through.
                SetFileStepHookForTest({});
            });
        });
        // The temporary and the kept old file; the old file alone once the save succeeded.
        ASSERT_EQ(notRemoved.size(), renameFails ? 2u : 1u);
        // The message starts with the save's result, then lists each path the hook refused to
        // remove.
        std::string message = renameFails
                                  ? "Unable to open file!\n\"" + old + "\"\nInput/output error."
                                  : "The file was saved.";
        message += "\n\nThese temporary files could not be removed; the next Save of the same "
                   "file removes them:";
        for (const std::string& path : notRemoved)
            message += "\n\"" + path + "\"";
        EXPECT_EQ(Host().m_messages, Names{message});
        // The old file keeps its bytes only when the rename failed.
        EXPECT_EQ(ReadBytes(old) == "Checksum:0\r\n", renameFails);
        EXPECT_EQ(SortedFileNames(Path("saves")).size(), 1u + notRemoved.size());
        // The leftovers are removed by hand, so the next round starts from saves holding the old
        // file alone.
        for (const std::string& path : notRemoved)
            std::filesystem::remove(path);
    }
}

TEST_F(SettingsSaveLoadTest, SavingThroughALinkWritesItsTargetAndTheLinkStays)
{
    m_program.m_folder.Write("project/target.vto", "Checksum:0\r\n");
    // A relative link, with a.vto pointing to project/target.vto.
    std::filesystem::create_symlink("project/target.vto", Path("a.vto"));
    Run([&](CMcuSelectPage& page) {
        RunSetUpPage(page, [&](CPeripheralSetupPage& setup) {
            Save(setup, Path("a.vto"));
            EXPECT_EQ(setup.m_outputPath, Path("a.vto"));
        });
    });
    EXPECT_EQ(Host().m_messages, Names{});
    // The link itself is still a link with the same relative target.
    EXPECT_EQ(std::filesystem::read_symlink(Path("a.vto")).string(), "project/target.vto");
    // The fixture group has no clock configuration, so no "Clock:" line.
    const std::string text = "Series/Group/PartNo:0 0 0 \n"
                             "Interrupt0:1 0 1 0 1 0 0 0 1 0 0 0 0 0 0 0 1 0 0 \n" +
                             ExtraSettingsText({}) + "Selected_Peripherals:" + Flags("1") + " \n";
    // The bytes go to the target. The default run saves part VS1A with only position 0 visited, so
    // only INT0's line appears.
    EXPECT_EQ(ReadBytes(Path("project/target.vto")),
              WithCrLf(MakeChecksumLine(text) + "\n" + text));
}

TEST_F(SettingsSaveLoadTest, AWriteProtectedFileIsNotReplacedForAnOrdinaryUser)
{
    // Skipped where the test cannot act as an ordinary user, since only such a user is bound by
    // the file's 0444 mode.
    if (!CanActAsOrdinaryUser())
        GTEST_SKIP() << kNoOrdinaryUser;
    const std::string path = m_program.m_folder.Write("p.vto", "Checksum:0\r\n");
    ::chmod(path.c_str(), 0444);
    Run([&](CMcuSelectPage& page) {
        RunSetUpPage(page, [&](CPeripheralSetupPage& setup) {
            // The save runs in a child that gives up its rights, so the test process keeps its
            // own.
            const std::string ended = RunInChild([&] {
                ASSERT_TRUE(BecomeOrdinaryUser(m_program.m_folder.Path()));
                Save(setup, path);
                EXPECT_EQ(Host().m_messages,
                          Names{"Unable to open file!\n\"" + path + "\"\nPermission denied."});
            });
            EXPECT_EQ(ended, "exit 0");
        });
    });
    EXPECT_EQ(ReadBytes(path), "Checksum:0\r\n");
    // No temporary or lock file is left beside p.vto.
    EXPECT_EQ(SortedFileNames(m_program.m_folder.Path()),
              (Names{"IO Files", "Varnetto.ini", "p.vto"}));
}

// Another user planted the file the user saves to as a link in a sticky folder every
// user may write to: nothing is written, and the message names the file.
TEST_F(SettingsSaveLoadTest, ALinkAnotherUserPlantedInASharedFolderIsNotFollowed)
{
    if (!CanActAsSecondUser())
        GTEST_SKIP() << kNoSecondUser;
    const std::string shared = Path("shared/");
    // Mode 01777 gives the shared folder the sticky bit and write access for every user.
    OpenFolderToEveryone(m_program.m_folder.Path(), shared, 01777);
    const std::string notes = m_program.m_folder.Write("victim/notes.txt", "my notes\n");
    // The second user makes shared/a.vto a link to the other user's notes.
    ASSERT_EQ(PlantLinkAsSecondUser(notes, shared + "a.vto"), "exit 0");
    Run([&](CMcuSelectPage& page) {
        RunSetUpPage(page, [&](CPeripheralSetupPage& setup) { Save(setup, shared + "a.vto"); });
    });
    EXPECT_EQ(Host().m_messages,
              Names{"Unable to write \"" + shared +
                    "a.vto\":\nit is a link that another user placed in a shared folder; "
                    "nothing was written."});
    // The link's target is untouched, and the link is still the folder's only entry.
    EXPECT_EQ(ReadBytes(notes), "my notes\n");
    EXPECT_EQ(SortedFileNames(shared), Names{"a.vto"});
}

// A name of 255 bytes, the most a folder takes, saves and loads again.
TEST_F(SettingsSaveLoadTest, AFileWhoseNameReachesTheLimitIsSaved)
{
    // 251 's' characters plus ".vto" make 255 bytes.
    const std::string name = std::string(251, 's') + ".vto";
    std::filesystem::create_directory(Path("saves"));
    Run([&](CMcuSelectPage& page) {
        RunSetUpPage(page,
                     [&](CPeripheralSetupPage& setup) { Save(setup, Path("saves/" + name)); });
    });
    EXPECT_EQ(Host().m_messages, Names{});
    // Only the saved file remains, with no temporary or lock file beside it.
    EXPECT_EQ(SortedFileNames(Path("saves")), Names{name});
    // Loading it from the command line gives no message, and the part it restores is the default
    // part that was saved.
    Run([&](CMcuSelectPage& page) { EXPECT_EQ(Selection(page), kFirstPart); },
        {Path("saves/" + name)});
    EXPECT_EQ(Host().m_messages, Names{});
}

TEST_F(SettingsSaveLoadTest, OnlyARegularFileLoads)
{
    const std::string fifo = Path("fifo.vto");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    // A terabyte, sparse: no disk is used.
    const std::string huge = m_program.m_folder.Write("huge.vto", "Checksum:0\r\n");
    // Extending the file to 2^40 bytes leaves a hole, so no disk space is used.
    std::filesystem::resize_file(huge, std::uintmax_t(1) << 40);
    // A FIFO, an endless device, a folder and a file too big: each is refused with the open
    // message and leaves the default selection.
    for (const std::string& path : {fifo, std::string("/dev/zero"), Path("IO Files"), huge}) {
        // A FIFO waits for a writer and /dev/zero never ends: the child's guard ends either.
        const std::string ended = RunInChild([&] {
            Run(
                [&](CMcuSelectPage& page) {
                    EXPECT_EQ(Selection(page), kFirstPart);
                    EXPECT_EQ(page.m_setupPage.m_loadedText, "");
                },
                {path});
            EXPECT_EQ(Host().m_messages, Names{"Unable to open file: \n" + path});
        });
        // exit 0 means the run finished on its own and its expectations held.
        EXPECT_EQ(ended, "exit 0") << path;
    }
}

// A file of a group without a clock configuration that still carries a "Clock:" line (as
// files written before did): loaded over a group with a clock page, the line reaches no page,
// that page is hidden with its choices, and a new Save writes no "Clock:" line.
TEST_F(SettingsSaveLoadTest, AClockLineOfAGroupWithoutClockReachesNoPage)
{
    const std::string tail = ExtraSettingsText({}) + "Selected_Peripherals:" + Flags("") + " \n";
    // The "Clock:" line sits in a file with the right checksum, for the first series' group, which
    // has no clock configuration.
    const std::string path =
        WriteSettings("old.vto", "Series/Group/PartNo:0 0 0 \nClock:0 1 0 0 1 2 -1 -1  \n" + tail);
    Run([&](CMcuSelectPage& page) {
        // The second series is picked first, so its clock page is in use when the load switches
        // groups.
        TestDriver::PickItem(page, 1000, "Morrik/Set Series");
        Host().ScriptFileDialog(path);
        TestDriver::Click(page, kLoad);
        EXPECT_EQ(Selection(page), kFirstPart);
        // The set-up page has no clock page, the selection page's clock page is hidden and
        // unchecked, and the parameter list is empty.
        EXPECT_EQ(page.m_setupPage.m_pClockPage, nullptr);
        EXPECT_FALSE(page.m_clockPage.IsWindowVisible());
        EXPECT_EQ(Check(page.m_clockPage, 1009), BST_UNCHECKED);
        EXPECT_EQ(TestDriver::ReadControl(page, kParamList).rows, Rows{});
        RunSetUpPage(page, [&](CPeripheralSetupPage& setup) { Save(setup, Path("new.vto")); });
    });
    EXPECT_EQ(Host().m_messages, Names{});
    const std::string text = "Series/Group/PartNo:0 0 0 \n" + tail;
    EXPECT_EQ(ReadBytes(Path("new.vto")), WithCrLf(MakeChecksumLine(text) + "\n" + text));
}

TEST_F(SettingsSaveLoadTest, LoadingSetsTheClockPageAtOnce)
{
    const Rows clockRows = {
        {"CKSEL.BIT.SRC=1", "//Sub clock selected"},
        {"CKSTP.BIT.MSTP=1", "//Main oscillator stopped"},
        {"CKDIV.BIT.CDIV=2", "//CPU clock = f/4"},
    };
    Run([&](CMcuSelectPage& page) {
        TestDriver::PickItem(page, 1000, "Morrik/Set Series");
        // Changes on the clock page of the second series' group, before any set-up page opens.
        TestDriver::Click(page.m_clockPage, 1009);
        TestDriver::PickItem(page.m_clockPage, 1080, "Divide by 4");
        EXPECT_EQ(TestDriver::ReadControl(page, kParamList).rows, clockRows);
        RunSetUpPage(page, [&](CPeripheralSetupPage& setup) { Save(setup, Path("c.vto")); });
    });
    // The clock line comes right after the selection line. WKP, the group's only position, is
    // saved as the first one visited.
    const std::string text = "Series/Group/PartNo:1 0 0 \n"
                             "Clock:0 1 0 0 1 2 -1 -1  \n"
                             "WKP:1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0  \n" +
                             ExtraSettingsText({}) + "Selected_Peripherals:" + Flags("1") + " \n";
    EXPECT_EQ(ReadBytes(Path("c.vto")), WithCrLf(MakeChecksumLine(text) + "\n" + text));

    Run(
        [&](CMcuSelectPage& page) {
            // Loading from the command line sets the clock page's controls and its rows before any
            // set-up page opens.
            EXPECT_EQ(Selection(page), (Names{"Morrik/Set Series", "Morrik/M1 Group", "VM1A"}));
            EXPECT_EQ(Check(page.m_clockPage, 1009), BST_CHECKED);
            EXPECT_EQ(TestDriver::ReadControl(page.m_clockPage, 1080).selection, 2);
            EXPECT_EQ(TestDriver::ReadControl(page, kParamList).rows, clockRows);
        },
        {Path("c.vto")});
    EXPECT_EQ(Host().m_messages, Names{});
}

TEST_F(SettingsSaveLoadTest, ALoadedInterruptLevelTableKeepsWhatThePanelCanShow)
{
    // INT0 (row 0) has a level list of four items, INT1 (row 5) one of three; the key
    // input page (row 2) has no panel lines.
    const std::string text = "Series/Group/PartNo:0 0 0 \n" +
                             ExtraSettingsText({{0, 0, 9},
                                                {0, 1, 3},
                                                {0, 2, 1},
                                                {0, 3, -1},
                                                {0, 5, 2},
                                                {0, 6, 1},
                                                {2, 1, 1},
                                                {5, 1, 3},
                                                {5, 20, 1},
                                                {5, 21, 1}}) +
                             "Selected_Peripherals:" + Flags("1") + " \n";
    Run(
        [&](CMcuSelectPage& page) {
            RunSetUpPage(page, [&](CPeripheralSetupPage& setup) {
                // Kept in row 0 are level 1 = 3, level 3 = -1 and 1 at column 6. Dropped are
                // column 0's 9, level 2's 1 where there is no list, and column 5's 2. Row 2's
                // value, row 5's level 1 = 3 (past its three items) and row 5's column 21 are
                // dropped too.
                ExtraSettingsRow row0{};
                row0[1] = 3;
                row0[3] = -1;
                row0[6] = 1;
                ExtraSettingsRow row5{};
                row5[20] = 1;
                EXPECT_EQ(setup.m_extraSettings[0], row0);
                EXPECT_EQ(setup.m_extraSettings[2], ExtraSettingsRow{});
                EXPECT_EQ(setup.m_extraSettings[5], row5);
            });
        },
        {WriteSettings("x.vto", text)});
}

} // namespace
