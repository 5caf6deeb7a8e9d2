#include "generate/GenerateProgram.h"

#include "app/Helpers.h"
#include "driver/TestDriver.h"
#include "support/PageScreenshot.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
using Rows = std::vector<Texts>;

// The LIN page of the shipped 35A group as the user meets it, at the shipped clock.
class ShippedLinPageTest : public GenerateProgramTest {
protected:
    void SetUp() override
    {
        GenerateProgramTest::SetUp();
        UseShippedGroup("Tavrel_35A.ini");
    }

    // The LIN page selected, in the operation mode picked.
    static CPeripheralPage& LinPage(CPeripheralSetupPage& setup, const std::string& mode)
    {
        TestDriver::PickItem(setup, 1006, "LIN");
        CPeripheralPage& page = *setup.PageOf(setup.m_curSel);
        TestDriver::PickItem(page, 1080, mode);
        return page;
    }

    // The parameter list's row of the bit-rate register.
    static Texts RateRow(CPeripheralSetupPage& setup)
    {
        const Rows rows = TestDriver::ReadControl(setup, 1054).rows;
        const auto row = std::find_if(rows.begin(), rows.end(), [](const Texts& listed) {
            return listed.at(0).starts_with("u0brg=");
        });
        return row == rows.end() ? Texts{} : Texts{row->at(0), row->at(1)};
    }
};

// The shipped clock runs at 125 kHz, where no count reaches 7812.5 bps: of the rates the
// page offers, 9600 and 19200 are too high, and their comment names the highest rate this
// clock reaches.
TEST_F(ShippedLinPageTest, AtTheShippedClockTheRatesBeyondItsReachSaySo)
{
    const std::string reach = "//Bit rate between 1200 and 19200 bps; at this clock up to 7812 bps";
    Rows offered;
    Run([&](CPeripheralSetupPage& setup) {
        CPeripheralPage& page = LinPage(setup, "Master");
        for (const std::string& rate : TestDriver::ReadControl(page, 1305).items) {
            TestDriver::PickItem(page, 1305, rate);
            offered.push_back(RateRow(setup));
        }
        TestDriver::PickItem(page, 1305, "9600");
        EXPECT_FALSE(SaveControlScreenshot(setup, "shipped", "lin-master-9600bps").isNull());
    });
    EXPECT_EQ(offered, (Rows{{"u0brg=2", "//UART0 bit rate"},
                             {"u0brg=1", "//UART0 bit rate"},
                             {"u0brg=INVALID_MAX", reach},
                             {"u0brg=INVALID_MAX", reach}}));
    EXPECT_EQ(Host().m_messages, Texts{});
}

// The Error Report's row for a rate too high names the limit the clock reaches, as the
// rate's comment does: at the shipped 125 kHz the highest rate it reaches, on the 2 MHz
// main clock, where 19200 bps is reached, the range's own limit.
TEST_F(ShippedLinPageTest, TheTooHighRowNamesTheLimitTheClockReaches)
{
    struct Case {
        const char* clock;
        bool mainClock;
        const char* rate;
        std::string comment;
        std::string limitLine;
    };
    const Case cases[] = {
        {"shipped", false, "9600",
         "//Bit rate between 1200 and 19200 bps; at this clock up to 7812 bps",
         "Type 7812 bps or less"},
        {"shipped", false, "19200",
         "//Bit rate between 1200 and 19200 bps; at this clock up to 7812 bps",
         "Type 7812 bps or less"},
        {"main clock", true, "38400", "//Bit rate between 1200 and 19200 bps",
         "Type 19200 bps or less"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clock) + ", " + c.rate);
        Host().m_messages.clear();
        Texts rate;
        Rows report;
        Run(
            [&](CMcuSelectPage& select) {
                if (c.mainClock) {
                    EXPECT_TRUE(TestDriver::Click(select.m_clock2Page, 1009));
                }
            },
            [&](CPeripheralSetupPage& setup) {
                CPeripheralPage& page = LinPage(setup, "Master");
                EXPECT_TRUE(TestDriver::TypeText(page, 1305, c.rate));
                rate = RateRow(setup);
                TestDriver::Click(setup, CPeripheralSetupPage::kGenerateButton);
                report = TestDriver::ReadControl(setup.m_errorReportDlg, 1284).rows;
            });
        EXPECT_EQ(rate, (Texts{"u0brg=INVALID_MAX", c.comment}));
        EXPECT_EQ(report, (Rows{{"E604", "LIN bit rate too high", c.limitLine},
                                {"", "",
                                 "A slow clock reaches less: see the LIN Bit Rate line or choose "
                                 "a faster clock"}}));
        EXPECT_EQ(Host().m_messages, Texts{});
    }
}

// The operation mode decides the node: a slave's lines and code say so and name no master;
// the slave may turn on the synch break detection, which is off for the master, the node
// that sends the break.
TEST_F(ShippedLinPageTest, TheModeDecidesTheNode)
{
    const std::string out = Folder("out");
    Rows slave;
    Rows master;
    ControlState detectionOn;
    Run([&](CPeripheralSetupPage& setup) {
        CPeripheralPage& page = LinPage(setup, "Slave");
        slave = TestDriver::ReadControl(setup, 1054).rows;
        TestDriver::Click(page, 1009);
        EXPECT_FALSE(SaveControlScreenshot(setup, "shipped", "lin-slave").isNull());
        Generate(setup, out + "Config.c");
        TestDriver::PickItem(page, 1080, "Master");
        master = TestDriver::ReadControl(setup, 1054).rows;
        detectionOn = TestDriver::ReadControl(page, 1009);
        EXPECT_FALSE(SaveControlScreenshot(setup, "shipped", "lin-master").isNull());
    });
    const Rows options = {{"LINCT.BIT.BL=0", "//Synch break of 13 bits"},
                          {"LINCR.BIT.WKE=0", "//Bus wake-up off"},
                          {"LINCR.BIT.PE=0", "//No identifier parity check"},
                          {"LINCR.BIT.RSP=0", "//Response not sent"},
                          {"LINCR.BIT.TO=0", "//No bus timeout"}};
    Rows expected = {{"LINCR.BIT.SBE=0", "//Synch break detection off"}};
    expected.insert(expected.end(), options.begin(), options.end());
    expected.insert(expected.end(), {{"LINCR.BIT.EN=1,LINCR.BIT.MST=0", "//LIN on as a slave node"},
                                     {"TRAMR=0x13", "//Timer RA measures the synch break"},
                                     {"TRBMR=0x13", "//Timer RB measures the synch field"},
                                     {"U0MR=0x05", "//UART0 8 data bits, no parity"},
                                     {"U0C0=0x11", "//UART0 counts f1"},
                                     {"u0brg=2", "//UART0 bit rate"}});
    EXPECT_EQ(slave, expected);
    expected = {{"LINCR.BIT.SBE=0", "//Synch break detection off"}};
    expected.insert(expected.end(), options.begin(), options.end());
    expected.insert(expected.end(),
                    {{"LINCR.BIT.EN=1,LINCR.BIT.MST=1", "//LIN on as the master node"},
                     {"TRAMR=0x12", "//Timer RA times the synch break"},
                     {"TRBMR=0x12", "//Timer RB times the synch break"},
                     {"U0MR=0x05", "//UART0 8 data bits, no parity"},
                     {"U0C0=0x10", "//UART0 counts f1"},
                     {"tlin0pre=124", "//Synch break prescalers"},
                     {"tlin1pre=0", "//Synch break prescalers"},
                     {"u0brg=2", "//UART0 bit rate"}});
    EXPECT_EQ(master, expected);
    EXPECT_EQ(detectionOn.check, BST_UNCHECKED);
    EXPECT_FALSE(detectionOn.enabled);

    // The slave's section of Config.c, from its heading to the line that ends it.
    Texts section;
    std::istringstream configC(Read(out + "Config.c"));
    bool in = false;
    for (std::string line; std::getline(configC, line) && !(in && line == "\t");) {
        in = in || line == "\t// LIN interface";
        if (in)
            section.push_back(line);
    }
    EXPECT_EQ(
        section,
        (Texts{"\t// LIN interface", "\t//**************************************",
               "\tLINCR.BIT.SBE=1;                         //Synch break detection on",
               "\tLINCT.BIT.BL=0;                          //Synch break of 13 bits",
               "\tLINCR.BIT.WKE=0;                         //Bus wake-up off",
               "\tLINCR.BIT.PE=0;                          //No identifier parity check",
               "\tLINCR.BIT.RSP=0;                         //Response not sent",
               "\tLINCR.BIT.TO=0;                          //No bus timeout",
               "\tLINCR.BIT.EN=1;LINCR.BIT.MST=0;          //LIN on as a slave node",
               "\tTRAMR=0x13;                              //Timer RA measures the synch break",
               "\tTRBMR=0x13;                              //Timer RB measures the synch field",
               "\tU0MR=0x05;                               //UART0 8 data bits, no parity",
               "\tU0C0=0x11;                               //UART0 counts f1",
               "\tu0brg=2;                                 //UART0 bit rate",
               "\tLINST.BYTE=0x00;                         //No LIN status flag set"}));
    EXPECT_EQ(Host().m_messages, Texts{});
}

// An older line checks the second radio of the synch break detection under "Master", whose
// mask disables it: the line gives back no choice the mode takes away. The page loads as a
// fresh one the user set up under "Master" does: the detection off and disabled, its rows,
// its line and its part of Config.c.
TEST_F(ShippedLinPageTest, AnOlderLineGivesBackNoChoiceTheMasterModeDisables)
{
    struct Loaded {
        ControlState off;
        ControlState on;
        Rows listed;
        std::string saved;
        Texts section;
    };
    const auto load = [&](const std::string& line) {
        const std::string text = "Series/Group/PartNo:0 0 0 \n" + line + "\n";
        const std::string folder = Folder("lin");
        const std::string file =
            m_program.m_folder.Write("lin/older.vto", MakeChecksumLine(text) + "\n" + text);
        Loaded loaded;
        RunWithSettingsFile(file, [&](CPeripheralSetupPage& setup) {
            TestDriver::PickItem(setup, 1006, "LIN");
            CPeripheralPage& page = *setup.PageOf(setup.m_curSel);
            loaded.off = TestDriver::ReadControl(page, 1008);
            loaded.on = TestDriver::ReadControl(page, 1009);
            loaded.listed = TestDriver::ReadControl(setup, 1054).rows;
            Save(setup, folder + "saved.vto");
            Generate(setup, folder + "Config.c");
        });
        for (const std::string& saved : LinesOf(Read(folder + "saved.vto")))
            if (saved.starts_with("LIN:"))
                loaded.saved = saved.substr(0, saved.find('\r'));
        std::istringstream configC(Read(folder + "Config.c"));
        bool in = false;
        for (std::string row; std::getline(configC, row) && !(in && row == "\t");) {
            in = in || row == "\t// LIN interface";
            if (in)
                loaded.section.push_back(row);
        }
        return loaded;
    };
    const std::string fresh = "LIN:1 1 0 1 0 0 1 0 1 0 1 0 1 0 0 2400 ";
    const Loaded older = load("LIN:1 0 1 1 0 0 1 0 1 0 1 0 1 0 0 2400 ");
    const Loaded reference = load(fresh);
    EXPECT_EQ(older.off.check, BST_CHECKED);
    EXPECT_EQ(older.on.check, BST_UNCHECKED);
    EXPECT_FALSE(older.on.enabled);
    EXPECT_EQ(older.listed.at(0), (Texts{"LINCR.BIT.SBE=0", "//Synch break detection off"}));
    EXPECT_EQ(older.listed, reference.listed);
    EXPECT_EQ(older.saved, fresh);
    EXPECT_EQ(reference.saved, fresh);
    EXPECT_EQ(older.section.at(2),
              "\tLINCR.BIT.SBE=0;                         //Synch break detection off");
    EXPECT_EQ(older.section, reference.section);
    EXPECT_EQ(Host().m_messages, Texts{});
}

} // namespace
