/*
 * Replays sequences of user actions on pages of shipped groups and checks that what a page shows,
 * saves and generates depends only on its final state, not on the order of the clicks.
 * ExpectComesBack runs each order twice: first acting, noting the settings line, generating and
 * saving; then loading that file, comparing the line and the generated folders. The other tests
 * select a page away and back, reload, or read the parameter list 1054 and Config.c's init body.
 * They check that the last choice is what is listed, shown and written.
 */
#include "generate/ShippedGroupTest.h"

#include "driver/TestDriver.h"
#include "pages/frame/PeripheralPage.h"
#include "platform/Files.h"
#include "support/PageSteps.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A page of a shipped group set up by a sequence of user actions, in the order the user
// took them.
struct ClickOrder {
    // Label given to SCOPED_TRACE, so a failure names its case.
    std::string what;
    std::string group;
    // The text picked in the setup page's list 1006 to show the page.
    std::string entry;
    // Applied with Perform in this order; if any action fails, the run stops.
    std::vector<UserAction> actions;
};

// Whatever the order of the user's clicks, the saved set-up comes back: a fresh run that
// loads the file shows the page with the line the user saved and generates the same files.
class ClickOrderReplayTest : public GenerateProgramTest {
protected:
    // Each order gets folders named by its index (order0, order0Again, order0Saved), so no case's
    // files mix with another's.
    void ExpectComesBack(const std::vector<ClickOrder>& orders)
    {
        for (std::size_t n = 0; n < orders.size(); ++n) {
            const ClickOrder& order = orders[n];
            SCOPED_TRACE(order.what);
            // The group is set before both runs, so the acting run and the reloading run see the
            // same database.
            UseShippedGroup(order.group);
            const std::string name = "order" + std::to_string(n);
            const std::string out = Folder(name);
            const std::string reloaded = Folder(name + "Again");
            const std::string settings = Folder(name + "Saved") + "setup.vto";
            std::string saved;
            // A failed ASSERT inside the lambda only leaves the lambda, so the files are checked
            // to exist before the reloaded run is compared.
            Run([&](CPeripheralSetupPage& setup) {
                ASSERT_TRUE(TestDriver::PickItem(setup, 1006, order.entry));
                CPeripheralPage& page = *setup.PageOf(setup.m_curSel);
                for (const UserAction& action : order.actions)
                    ASSERT_TRUE(Perform(page, action)) << action.id << " " << action.text;
                // Taken before Generate and Save, so it is what the page held when the last action
                // ended.
                saved = SettingsLine(page);
                Generate(setup, out + "Config.c");
                Save(setup, settings);
            });
            ASSERT_TRUE(Exists(settings) && Exists(out + "Config.c"));
            std::string loaded;
            // The second run starts from the saved file; the entry is picked again on this run's
            // setup page before the line is read.
            RunWithSettingsFile(settings, [&](CPeripheralSetupPage& setup) {
                ASSERT_TRUE(TestDriver::PickItem(setup, 1006, order.entry));
                loaded = SettingsLine(*setup.PageOf(setup.m_curSel));
                Generate(setup, reloaded + "Config.c");
            });
            EXPECT_EQ(loaded, saved);
            // One fixture host serves every order, so its messages are checked and then cleared;
            // otherwise a message from one order would also fail every later one.
            EXPECT_EQ(Host().m_messages, Texts{});
            Host().m_messages.clear();
            // The first run's output folder must match the reloaded run's file for file, with the
            // case label in any failure.
            ExpectSameFiles(out, reloaded, order.what);
        }
    }

    // The init body's line of the statement, as Config.c holds it; empty when none.
    std::string ConfigLineOf(const std::string& configC, const std::string& statement)
    {
        // A line matches when it starts with a tab and the statement, and the next character is
        // ';' or a tab. For "U0MR.BIT.PRY=1", "\tU0MR.BIT.PRY=1;  //Even parity" matches, but
        // "\tU0MR.BIT.PRY=10;" does not, because its next character is '0'. The size check keeps
        // that index inside the line.
        for (const std::string& line : InitBodyLines(configC))
            if (line.compare(0, statement.size() + 1, "\t" + statement) == 0 &&
                line.size() > statement.size() + 1 &&
                (line[statement.size() + 1] == ';' || line[statement.size() + 1] == '\t'))
                return line;
        return {};
    }
};

TEST_F(ClickOrderReplayTest, ThreePhaseTimerBytesComeBackInAnyClickOrder)
{
    const std::string group = "Tavrel_35A.ini";
    const std::string entry = "Three-phase timer";
    // The orders reach the byte settings by different routes, including a bit set and set back and
    // the page dropped from use and taken again; each must reload to the same line and files.
    ExpectComesBack({
        {"the second byte's item, then the first pair's second button",
         group,
         entry,
         {Click(1009), Pick(1086, "W positive"), Click(1096)}},
        {"one click on the first pair's second button", group, entry, {Click(1009), Click(1096)}},
        {"two bits of the first byte and one of the second",
         group,
         entry,
         {Click(1009), Click(1096), Pick(1080, "V positive"), Click(1096),
          Pick(1086, "Carrier output"), Click(1101), Pick(1080, "U positive")}},
        {"a bit set and set back, then the other pair",
         group,
         entry,
         {Click(1009), Click(1096), Click(1095), Pick(1086, "W negative"), Click(1101), Click(1098),
          Click(1101)}},
        {"used, not used and used again",
         group,
         entry,
         {Click(1009), Click(1096), Click(1008), Click(1101), Click(1009)}},
    });
}

TEST_F(ClickOrderReplayTest, UartParityComesBackInEveryMode)
{
    // Three UART pages of one group and one of another, with parity chosen before and after the
    // mode changes, and the mode turned off and back on.
    ExpectComesBack({
        {"UART0, clock sync, even parity",
         "Tavrel_26.ini",
         "UART0",
         {Pick(1080, "Clock sync"), Click(1077), Click(1083)}},
        {"UART0, parity chosen in 8 bits, then clock sync",
         "Tavrel_26.ini",
         "UART0",
         {Pick(1080, "UART 8 bits"), Click(1077), Click(1083), Pick(1080, "Clock sync")}},
        {"UART2, clock sync, even parity, then parity off and on again",
         "Tavrel_26.ini",
         "UART2",
         {Pick(1080, "Clock sync"), Click(1077), Click(1083), Click(1076), Click(1077)}},
        {"UART1, clock sync with every second option, then off and clock sync again",
         "Tavrel_26.ini",
         "UART1",
         {Pick(1080, "Clock sync"), Click(1077), Click(1083), Click(1009), Click(1070), Click(1096),
          Click(1101), Pick(1080, "Off"), Pick(1080, "Clock sync")}},
        {"UART1 of the 35A group, clock sync, even parity",
         "Tavrel_35A.ini",
         "UART1",
         {Pick(1080, "Clock sync"), Click(1077), Click(1083)}},
    });
}

// The UART0 page in clock sync with even parity: the generated line names the parity the
// page shows, and a page selected again shows and generates it still.
TEST_F(ClickOrderReplayTest, AUartPageSelectedAgainKeepsItsParity)
{
    UseShippedGroup("Tavrel_26.ini");
    const std::string out = Folder("out");
    std::vector<int> checks;
    Run([&](CPeripheralSetupPage& setup) {
        ASSERT_TRUE(TestDriver::PickItem(setup, 1006, "UART0"));
        CPeripheralPage& page = *setup.PageOf(setup.m_curSel);
        for (const UserAction& action : {Pick(1080, "Clock sync"), Click(1077), Click(1083)})
            ASSERT_TRUE(Perform(page, action));
        // Another entry is shown and UART0 picked again; the page reference taken before leaving
        // is then read again.
        ASSERT_TRUE(TestDriver::PickItem(setup, 1006, "UART1"));
        ASSERT_TRUE(TestDriver::PickItem(setup, 1006, "UART0"));
        // The check states are read after the return: 1083, the button clicked, must be checked
        // and 1081 not.
        for (const int id : {1081, 1083})
            checks.push_back(TestDriver::ReadControl(page, id).check);
        Generate(setup, out + "Config.c");
    });
    EXPECT_EQ(checks, (std::vector<int>{BST_UNCHECKED, BST_CHECKED}));
    // ConfigLineOf finds the line by its full statement, so if PRY is written with any other value
    // it returns empty and this check fails.
    EXPECT_EQ(ConfigLineOf(Read(out + "Config.c"), "U0MR.BIT.PRY=1"),
              "\tU0MR.BIT.PRY=1;                          //Even parity");
}

// A UART page with a preset transmit buffer: what the user typed in the buffer box is
// generated, still after the page is selected again and after a reload, valid or not.
TEST_F(ClickOrderReplayTest, AUartTransmitBufferKeepsItsTextSelectedAgainAndLoaded)
{
    const struct {
        const char* what;
        const char* group;
        const char* entry;
        const char* other; // the entry selected in between
        const char* mode;
        // Typed into box 1305; the box must read it back unchanged at all three generations.
        std::string typed;
        std::string registers; // the start of the buffer registers' names
        // The buffer registers' init-body lines expected at every generation; empty when
        // validation rejects the text.
        Texts configLines;
        // The error report's rows (control 1284) expected at every generation, or empty when the
        // report stays hidden.
        Rows report;
    } cases[] = {
        {"UART2, nine binary digits",
         "Tavrel_26.ini",
         "UART2",
         "UART1",
         "UART 9 bits",
         "100000001",
         "u2tb",
         {"\tu2tbh=0B00000001;                        //UART2 transmit buffer",
          "\tu2tbl=0B00000001;                        //UART2 transmit buffer"},
         {}},
        {"UART2, no binary digits",
         "Tavrel_26.ini",
         "UART2",
         "UART1",
         "UART 9 bits",
         "0.0001",
         "u2tb",
         {},
         {{"E422", "The UART2 transmit buffer is not binary", "Type 7 to 9 binary digits"},
          {"", "", ""},
          {"E472", "No low byte for the UART2 transmit buffer", "Type 7 to 9 binary digits"}}},
        {"UART1 of the 35A group, no binary digits",
         "Tavrel_35A.ini",
         "UART1",
         "UART2",
         "UART 8 bits",
         "0.0001",
         "u1tb",
         {},
         {{"E420", "The UART1 transmit buffer is not binary", "Type 7 to 9 binary digits"},
          {"", "", ""},
          {"E470", "No low byte for the UART1 transmit buffer", "Type 7 to 9 binary digits"}}},
    };
    // Each case gets folders named buffer<n>...; generate numbers its output folders by the
    // generations already made: Out0 as typed, Out1 after selecting again, Out2 after the reload.
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        const auto& c = cases[n];
        SCOPED_TRACE(c.what);
        UseShippedGroup(c.group);
        const std::string name = "buffer" + std::to_string(n);
        const std::string settings = Folder(name + "Saved") + "setup.vto";
        // Generate on the page as typed, on the page selected again, after the reload.
        std::vector<std::string> boxes;
        std::vector<Texts> written;
        std::vector<Rows> reports;
        // Each call adds exactly one entry to boxes, written and reports, so each vector must end
        // with three entries equal to the case's expectation.
        const auto generate = [&](CPeripheralSetupPage& setup, CPeripheralPage& page) {
            boxes.push_back(TestDriver::ReadControl(page, 1305).text);
            const std::string out = Folder(name + "Out" + std::to_string(written.size()));
            Generate(setup, out + "Config.c");
            Texts lines;
            // When validation fails, Config.c may be absent; a missing file then counts as no
            // lines instead of a read failure.
            if (Exists(out + "Config.c"))
                for (const std::string& line : InitBodyLines(Read(out + "Config.c")))
                    if (line.rfind("\t" + c.registers, 0) == 0)
                        lines.push_back(line);
            written.push_back(lines);
            const ControlState report = TestDriver::ReadControl(setup.m_errorReportDlg, 1284);
            // A hidden report is recorded as no rows, whatever rows the control holds.
            reports.push_back(report.visible ? report.rows : Rows{});
            // A failed validation asks for no path.
            if (report.visible)
                Host().FileDialog({});
        };
        std::string saved;
        Run([&](CPeripheralSetupPage& setup) {
            ASSERT_TRUE(TestDriver::PickItem(setup, 1006, c.entry));
            CPeripheralPage& page = *setup.PageOf(setup.m_curSel);
            for (const UserAction& action : {Pick(1080, c.mode), Click(1530), Type(1305, c.typed)})
                ASSERT_TRUE(Perform(page, action)) << action.id << " " << action.text;
            generate(setup, page);
            // Another UART entry is shown and this one picked again before the second generation,
            // using the same page reference.
            ASSERT_TRUE(TestDriver::PickItem(setup, 1006, c.other));
            ASSERT_TRUE(TestDriver::PickItem(setup, 1006, c.entry));
            generate(setup, page);
            saved = SettingsLine(page);
            Save(setup, settings);
        });
        std::string loaded;
        RunWithSettingsFile(settings, [&](CPeripheralSetupPage& setup) {
            ASSERT_TRUE(TestDriver::PickItem(setup, 1006, c.entry));
            CPeripheralPage& page = *setup.PageOf(setup.m_curSel);
            loaded = SettingsLine(page);
            generate(setup, page);
        });
        // std::vector(3, x) holds x three times, once per generation: as typed, selected again,
        // reloaded.
        EXPECT_EQ(boxes, std::vector<std::string>(3, c.typed));
        EXPECT_EQ(written, std::vector<Texts>(3, c.configLines));
        EXPECT_EQ(reports, std::vector<Rows>(3, c.report));
        // The typed text must appear in the saved line as a field between spaces, even when it is
        // not binary.
        EXPECT_NE(saved.find(" " + c.typed + " "), std::string::npos) << saved;
        EXPECT_EQ(loaded, saved);
        EXPECT_EQ(Host().m_messages, Texts{});
        Host().m_messages.clear();
    }
}

// A three-phase page put to use shows, under each list, the button whose operation the
// byte it lists has taken.
TEST_F(ClickOrderReplayTest, AFreshThreePhasePageShowsWhatItsBytesSay)
{
    UseShippedGroup("Tavrel_35A.ini");
    std::vector<Texts> shown;
    Run([&](CPeripheralSetupPage& setup) {
        // The check below reads the page in the state PageInUse leaves it, with no further action.
        CPeripheralPage& page = PageInUse(setup, "Three-phase timer");
        const Rows rows = TestDriver::ReadControl(setup, 1054).rows;
        const struct {
            int first;
            int second;
            const char* name;
        } pairs[] = {{1095, 1096, "idb0="}, {1098, 1101, "idb1="}};
        for (const auto& pair : pairs) {
            // When the first button is not checked, the second counts as checked; its text becomes
            // the first item of seen, followed by every cell of each row that starts with the
            // byte's name.
            const int checked = TestDriver::ReadControl(page, pair.first).check == BST_CHECKED
                                    ? pair.first
                                    : pair.second;
            Texts seen = {TestDriver::ReadControl(page, checked).text};
            for (const Texts& row : rows)
                if (row[0].rfind(pair.name, 0) == 0)
                    seen.insert(seen.end(), row.begin(), row.end());
            shown.push_back(seen);
        }
    });
    // Per byte: the checked button's text, then that byte's row; for idb0, "Inactive", "idb0=0x00"
    // and its comment.
    EXPECT_EQ(shown,
              (std::vector<Texts>{{"Inactive", "idb0=0x00", "//U and V outputs inactive"},
                                  {"Inactive", "idb1=0x00", "//W and carrier outputs inactive"}}));
}

// What a page lists after a run of choices is what its last choice says, not what an
// earlier one left: the rows of the named registers, in the parameter list.
TEST_F(ClickOrderReplayTest, APageListsWhatItsLastChoiceSays)
{
    const struct {
        const char* what;
        const char* group;
        const char* entry;
        std::vector<UserAction> actions;
        // Register names without '='; the '=' is added when matching, so a name matches only a
        // whole register name.
        Texts registers;
        // Expected rows of list 1054 for these registers, in list order; a register the last
        // choice drops must have no row.
        Rows rows;
        // Expected init-body lines for the same registers; no other line of theirs may appear.
        Texts configLines;
    } cases[] = {
        // 125,000 Hz x 1 ms x 0.001 - 1: the interrupt period counts with the scale of the
        // operation the page shows, 1064's, not 1062's (61.5, written 62).
        {"three-phase timer used, then the second operation",
         "Tavrel_35A.ini",
         "Three-phase timer",
         {Click(1009), Click(1064)},
         {"tmcip"},
         {{"tmcip=124", "//Interrupt period count"}},
         {"\ttmcip=124;                               //Interrupt period count"}},
        {"three-phase timer used, second operation, then the first again",
         "Tavrel_35A.ini",
         "Three-phase timer",
         {Click(1009), Click(1064), Click(1062)},
         {"tmcip"},
         {{"tmcip=62", "//Interrupt period count"}},
         {"\ttmcip=62;                                //Interrupt period count"}},
        // Flow control off leaves no RTS or CTS line behind, and RTS none of "Off".
        {"UART1 flow control RTS, then off",
         "Tavrel_26.ini",
         "UART1",
         {Pick(1080, "Clock sync"), Pick(1319, "RTS"), Pick(1319, "Off")},
         {"U1C0.BIT.CRS", "U1C0.BIT.CRD"},
         {{"U1C0.BIT.CRD=1", "//No flow control"}},
         {"\tU1C0.BIT.CRD=1;                          //No flow control"}},
        {"UART0 flow control off, then RTS",
         "Tavrel_26.ini",
         "UART0",
         {Pick(1080, "Clock sync"), Pick(1319, "Off"), Pick(1319, "RTS")},
         {"U0C0.BIT.CRS", "U0C0.BIT.CRD"},
         {{"U0C0.BIT.CRS=1", "//RTS output"}},
         {"\tU0C0.BIT.CRS=1;                          //RTS output"}},
        // A mode the user changes to applies its mask: clock sync puts the parity kind
        // back on its first option.
        {"UART0 parity chosen in 8 bits, then clock sync",
         "Tavrel_26.ini",
         "UART0",
         {Pick(1080, "UART 8 bits"), Click(1077), Click(1083), Pick(1080, "Clock sync")},
         {"U0MR.BIT.PRY"},
         {{"U0MR.BIT.PRY=0", "//Odd parity"}},
         {"\tU0MR.BIT.PRY=0;                          //Odd parity"}},
        {"UART1 of the 35A group, flow control CTS, then off",
         "Tavrel_35A.ini",
         "UART1",
         {Pick(1080, "Clock sync"), Pick(1319, "CTS"), Pick(1319, "Off")},
         {"U1C0.BIT.CRS", "U1C0.BIT.CRD"},
         {{"U1C0.BIT.CRD=1", "//No flow control"}},
         {"\tU1C0.BIT.CRD=1;                          //No flow control"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UseShippedGroup(c.group);
        const std::string out = Folder("out");
        Rows listed;
        Run([&](CPeripheralSetupPage& setup) {
            ASSERT_TRUE(TestDriver::PickItem(setup, 1006, c.entry));
            CPeripheralPage& page = *setup.PageOf(setup.m_curSel);
            for (const UserAction& action : c.actions)
                ASSERT_TRUE(Perform(page, action)) << action.id << " " << action.text;
            // Read after the last action and before Generate, so the list shows what that last
            // choice left. Rows are the outer loop, so listed follows the list's order, not the
            // order of c.registers.
            for (const Texts& row : TestDriver::ReadControl(setup, 1054).rows)
                for (const std::string& name : c.registers)
                    if (row[0].rfind(name + "=", 0) == 0)
                        listed.push_back(row);
            Generate(setup, out + "Config.c");
        });
        EXPECT_EQ(listed, c.rows);
        // Config.c writes the listed lines and none of the other registers.
        Texts written;
        // Lines are the outer loop, so written follows Config.c's order; the leading tab limits
        // matches to statements of the init body.
        for (const std::string& line : InitBodyLines(Read(out + "Config.c")))
            for (const std::string& name : c.registers)
                if (line.rfind("\t" + name + "=", 0) == 0)
                    written.push_back(line);
        EXPECT_EQ(written, c.configLines);
    }
}

} // namespace
