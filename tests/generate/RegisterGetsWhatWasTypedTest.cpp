#include "generate/GenerateProgram.h"

#include "driver/TestDriver.h"
#include "support/PageSteps.h"
#include "support/TempFolder.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A firmware developer's check of what Generate writes: a text typed into a value box, the
// files generated and built as firmware, init run with each register backed by memory, and the
// box's registers read back. A text the box takes puts the typed number there (or the count the
// page computes from it); a text it refuses generates nothing, and the Error Report says so in
// the box's own words.
class RegisterGetsWhatWasTypedTest : public GenerateProgramTest {};

struct TypedCase {
    std::string kind; // of value box
    std::string group;
    std::string entry;              // the page's entry in the peripheral list
    std::vector<UserAction> before; // what offers the box
    int box = 0;
    std::string text;
    // A text taken: its statements in Config.c, and its registers read back after init (as
    // RegistersAfterInit gives them).
    Texts statements;
    std::string registers;
    // A text refused: the Error Report, and no files.
    Rows report = {};
};

const std::vector<TypedCase> kCases = {
    // Timer RE's time registers count in BCD: each decimal digit typed is one hexadecimal digit.
    {"BCD", "Morrik_13T.ini", "Timer RE", {}, 1222, "59", {"tresec=0x59"}, "tresec=0x59\n"},
    {"BCD", "Morrik_13T.ini", "Timer RE", {}, 1222, "07", {"tresec=0x07"}, "tresec=0x7\n"},
    {"BCD", "Morrik_13T.ini", "Timer RE", {}, 1305, "0", {"tremin=0x0"}, "tremin=0x0\n"},
    {"BCD", "Morrik_13T.ini", "Timer RE", {}, 1309, "11", {"trehr=0x11"}, "trehr=0x11\n"},
    {"BCD",
     "Morrik_13T.ini",
     "Timer RE",
     {},
     1222,
     "60",
     {},
     {},
     {{"E230", "The seconds are above the maximum", "Type the seconds again"}}},
    // Their leading decimal digits are inside the limits; written behind "0x" they are no time:
    // 0x15F is no byte (C keeps 0x5F), 0x1F and 0x0B101 no BCD, 0x1E1 no hour.
    {"BCD",
     "Morrik_13T.ini",
     "Timer RE",
     {},
     1222,
     "15F",
     {},
     {},
     {{"E210", "No seconds given in decimal digits", "Type the seconds in decimal digits"}}},
    {"BCD",
     "Morrik_13T.ini",
     "Timer RE",
     {},
     1222,
     "1F",
     {},
     {},
     {{"E210", "No seconds given in decimal digits", "Type the seconds in decimal digits"}}},
    {"BCD",
     "Morrik_13T.ini",
     "Timer RE",
     {},
     1305,
     "0b101",
     {},
     {},
     {{"E211", "No minutes given in decimal digits", "Type the minutes in decimal digits"}}},
    {"BCD",
     "Morrik_13T.ini",
     "Timer RE",
     {},
     1309,
     "1e1",
     {},
     {},
     {{"E212", "No hours given in decimal digits", "Type the hours in decimal digits"}}},
    // The compare register takes hexadecimal digits.
    {"hexadecimal digits",
     "Morrik_13T.ini",
     "Timer RE",
     {Click(1064)},
     1312,
     "FF",
     {"trecm=0xFF"},
     "trecm=0xFF\n"},
    {"hexadecimal digits",
     "Morrik_13T.ini",
     "Timer RE",
     {Click(1064)},
     1312,
     "100",
     {},
     {},
     {{"E233", "The compare value are above the maximum", "Type the compare value again"}}},
    {"hexadecimal digits",
     "Tavrel_35A.ini",
     "DMA0",
     {Click(1009)},
     1286,
     "FFFF",
     {"sar0=0xFFFF"},
     "sar0=0xFFFF\n"},
    {"hexadecimal digits",
     "Tavrel_35A.ini",
     "DMA0",
     {Click(1009)},
     1286,
     "10000",
     {},
     {},
     {{"E9302", "The source address is above FFFF", "Type up to four hexadecimal digits"}}},
    // A whole number typed is written in decimal.
    {"typed decimal",
     "Morrik_10K.ini",
     "Timer RA",
     {Pick(1080, "Event counter")},
     1288,
     "255",
     {"TRA=255"},
     "TRA=0xFF\n"},
    {"typed decimal",
     "Morrik_10K.ini",
     "Timer RA",
     {Pick(1080, "Event counter")},
     1288,
     "256",
     {},
     {},
     {{"E332", "The counter is above the maximum", "Type the counter again"}}},
    {"typed decimal",
     "Morrik_10K.ini",
     "Timer RC",
     {Click(1009)},
     1222,
     "9999",
     {"TRCCNTA=9999"},
     "TRCCNTA=0x270F\n"},
    {"typed decimal",
     "Morrik_10K.ini",
     "Timer RC",
     {Click(1009)},
     1222,
     "10000",
     {},
     {},
     {{"E741", "The count A is above the maximum", "Type the count A again"}}},
    // A non-breaking space is no blank around the digits; 2147483648 is one past the int range.
    {"typed decimal",
     "Morrik_10K.ini",
     "Timer RC",
     {Click(1009)},
     1222,
     "\xC2\xA0"
     "5",
     {},
     {},
     {{"E701", "No count A given", "Type the count A again"}}},
    {"typed decimal",
     "Morrik_10K.ini",
     "Timer RC",
     {Click(1009)},
     1222,
     "2147483648",
     {},
     {},
     {{"E741", "The count A is above the maximum", "Type the count A again"}}},
    // The divider slows the count clock of the compare time, 0.5 ms: at 125 kHz the count of
    // the ratio 62 is 1, and the ratio 63 counts less than one.
    {"typed decimal",
     "Tavrel_35A.ini",
     "Timer S",
     {Click(1009)},
     1222,
     "61",
     {"g1dv=61", "g1po0=1"},
     "g1dv=0x3D\ng1po0=0x1\n"},
    {"computed count",
     "Tavrel_35A.ini",
     "Timer S",
     {Click(1009)},
     1222,
     "62",
     {},
     {},
     {{"E3711", "The compare time of channel 0 is too short for the clock and divider",
       "Pick a longer time or type a smaller divider"}}},
    // A transmit buffer of 7 to 9 binary digits: the ninth in the high register's last bit.
    {"binary",
     "Tavrel_35A.ini",
     "UART2",
     {Pick(1080, "I2C")},
     1305,
     "111111111",
     {"u2tbh=0B00000001", "u2tbl=0B11111111"},
     "u2tbh=0x1\nu2tbl=0xFF\n"},
    {"binary",
     "Tavrel_35A.ini",
     "UART2",
     {Pick(1080, "I2C")},
     1305,
     "1111111111",
     {},
     {},
     {{"E620", "The UART2 transmit buffer is not binary", "Type 7 to 9 binary digits"},
      {"E670", "No low byte for the UART2 transmit buffer", "Type 7 to 9 binary digits"}}},
    {"binary",
     "Morrik_13T.ini",
     "SSU",
     {Pick(1080, "I2C bus")},
     1305,
     "11111111",
     {"icdrt=0B11111111"},
     "icdrt=0xFF\n"},
    // A time the page turns into a count at the 20 MHz clock.
    {"computed count",
     "Morrik_10K.ini",
     "Timer RC",
     {Pick(1080, "PWM")},
     1315,
     "3.2768",
     {"TRCGRA=65535"},
     "TRCGRA=0xFFFF\n"},
    {"computed count",
     "Morrik_10K.ini",
     "Timer RC",
     {Pick(1080, "PWM")},
     1315,
     "3.277",
     {},
     {},
     {{"E745", "The PWM period is above the maximum", "Type the PWM period again"}}},
    // The largest value with leading zeros is the value; a text that is the number written
    // another way (a sign, a prefix, a comma, blanks or a tab inside, digits of other
    // scripts, a non-breaking space, an exponent, a suffix) is refused, never read in part.
    {"BCD",
     "Morrik_13T.ini",
     "Timer RE",
     {},
     1222,
     "0000059",
     {"tresec=0x0000059"},
     "tresec=0x59\n"},
    {"BCD",
     "Morrik_13T.ini",
     "Timer RE",
     {},
     1222,
     "+5",
     {},
     {},
     {{"E210", "No seconds given in decimal digits", "Type the seconds in decimal digits"}}},
    {"BCD",
     "Morrik_13T.ini",
     "Timer RE",
     {},
     1222,
     "-0",
     {},
     {},
     {{"E210", "No seconds given in decimal digits", "Type the seconds in decimal digits"}}},
    {"BCD",
     "Morrik_13T.ini",
     "Timer RE",
     {},
     1222,
     "5 5",
     {},
     {},
     {{"E210", "No seconds given in decimal digits", "Type the seconds in decimal digits"}}},
    {"BCD",
     "Morrik_13T.ini",
     "Timer RE",
     {},
     1222,
     "\xD9\xA5\xD9\xA9",
     {},
     {},
     {{"E210", "No seconds given in decimal digits", "Type the seconds in decimal digits"}}},
    {"BCD",
     "Morrik_13T.ini",
     "Timer RE",
     {},
     1222,
     "\xEF\xBC\x95\xEF\xBC\x99",
     {},
     {},
     {{"E210", "No seconds given in decimal digits", "Type the seconds in decimal digits"}}},
    {"hexadecimal digits",
     "Morrik_13T.ini",
     "Timer RE",
     {Click(1064)},
     1312,
     "0000ff",
     {"trecm=0x0000ff"},
     "trecm=0xFF\n"},
    {"hexadecimal digits",
     "Morrik_13T.ini",
     "Timer RE",
     {Click(1064)},
     1312,
     "0x10",
     {},
     {},
     {{"E213", "No compare value given", "Type the compare value again"}}},
    {"hexadecimal digits",
     "Morrik_13T.ini",
     "Timer RE",
     {Click(1064)},
     1312,
     "10h",
     {},
     {},
     {{"E213", "No compare value given", "Type the compare value again"}}},
    {"hexadecimal digits",
     "Morrik_13T.ini",
     "Timer RE",
     {Click(1064)},
     1312,
     "18446744073709551617",
     {},
     {},
     {{"E213", "No compare value given", "Type the compare value again"}}},
    {"hexadecimal digits",
     "Tavrel_35A.ini",
     "DMA0",
     {Click(1009)},
     1286,
     "1\t0",
     {},
     {},
     {{"E9102", "No source address given", "Type up to four hexadecimal digits"}}},
    {"typed decimal",
     "Morrik_10K.ini",
     "Timer RA",
     {Pick(1080, "Event counter")},
     1288,
     "0000255",
     {"TRA=255"},
     "TRA=0xFF\n"},
    {"typed decimal",
     "Morrik_10K.ini",
     "Timer RA",
     {Pick(1080, "Event counter")},
     1288,
     "+5",
     {},
     {},
     {{"E312", "No counter given", "Type the counter again"}}},
    {"typed decimal",
     "Morrik_10K.ini",
     "Timer RA",
     {Pick(1080, "Event counter")},
     1288,
     "1,5",
     {},
     {},
     {{"E312", "No counter given", "Type the counter again"}}},
    {"typed decimal",
     "Morrik_10K.ini",
     "Timer RA",
     {Pick(1080, "Event counter")},
     1288,
     "5e0",
     {},
     {},
     {{"E312", "No counter given", "Type the counter again"}}},
    {"typed decimal",
     "Morrik_10K.ini",
     "Timer RA",
     {Pick(1080, "Event counter")},
     1288,
     "4294967296",
     {},
     {},
     {{"E332", "The counter is above the maximum", "Type the counter again"}}},
    {"binary",
     "Tavrel_35A.ini",
     "UART2",
     {Pick(1080, "I2C")},
     1305,
     "1 1111111",
     {},
     {},
     {{"E620", "The UART2 transmit buffer is not binary", "Type 7 to 9 binary digits"},
      {"E670", "No low byte for the UART2 transmit buffer", "Type 7 to 9 binary digits"}}},
    {"binary",
     "Morrik_13T.ini",
     "SSU",
     {Pick(1080, "I2C bus")},
     1305,
     "0b111111",
     {},
     {},
     {{"E261", "Invalid I2C data", "Type eight binary digits"}}},
    {"computed count",
     "Morrik_10K.ini",
     "Timer RC",
     {Pick(1080, "PWM")},
     1315,
     "1,5",
     {},
     {},
     {{"E705", "No PWM period given", "Type the PWM period again"}}},
    {"computed count",
     "Morrik_10K.ini",
     "Timer RC",
     {Pick(1080, "PWM")},
     1315,
     "1e0",
     {},
     {},
     {{"E705", "No PWM period given", "Type the PWM period again"}}},
    {"computed count",
     "Morrik_10K.ini",
     "Timer RC",
     {Pick(1080, "PWM")},
     1315,
     "3.2768",
     {"TRCGRA=65535"},
     "TRCGRA=0xFFFF\n"},
};

std::string NameOf(const std::string& statement)
{
    return statement.substr(0, statement.find('='));
}

// The statements Config.c's init writes to the registers, in its order, without ";" and
// comment.
Texts StatementsOf(const std::string& configC, const Texts& expected)
{
    Texts statements;
    for (const std::string& line : InitBodyLines(configC)) {
        const std::string written = line.substr(0, line.find(';'));
        for (const std::string& statement : expected)
            if (written.starts_with('\t') && NameOf(written.substr(1)) == NameOf(statement))
                statements.push_back(written.substr(1));
    }
    return statements;
}

// Every case, in each of its group's runs: the box given the text beside the page's defaults,
// Generate, the files built and run.
TEST_F(RegisterGetsWhatWasTypedTest, ATypedTextReachesItsRegisterOrIsRefused)
{
    std::map<std::string, std::vector<const TypedCase*>> byGroup;
    for (const TypedCase& c : kCases)
        byGroup[c.group].push_back(&c);
    int generated = 0;
    for (const auto& groupCases : byGroup) {
        const std::string& group = groupCases.first;
        const std::vector<const TypedCase*>& cases = groupCases.second;
        UseShippedGroup(group);
        Run([&](CPeripheralSetupPage& setup) {
            for (const TypedCase* c : cases) {
                const std::string what = c->kind + ": " + group + " " + c->entry + " " +
                                         std::to_string(c->box) + " \"" + c->text + "\"";
                SCOPED_TRACE(what);
                ASSERT_TRUE(TestDriver::PickItem(setup, 1006, c->entry));
                CPeripheralPage& page = *setup.PageOf(setup.m_curSel);
                for (const UserAction& action : c->before)
                    ASSERT_TRUE(Perform(page, action));
                const std::string shown = TestDriver::ReadControl(page, c->box).text;
                ASSERT_TRUE(TestDriver::TypeText(page, c->box, c->text));
                const std::string out = Folder("out" + std::to_string(++generated));
                const auto [configC, report] = GenerateOrReport(setup, out);
                EXPECT_EQ(report, c->report);
                EXPECT_EQ(StatementsOf(configC, c->statements), c->statements);
                // Whatever is generated builds, a refused text's files too, should any be.
                if (!configC.empty()) {
                    Texts names;
                    for (const std::string& statement : c->statements)
                        names.push_back(NameOf(statement));
                    EXPECT_EQ(RegistersAfterInit(out, names), c->registers);
                }
                // The next case starts from the page's own text.
                EXPECT_TRUE(TestDriver::PasteText(page, c->box, shown));
            }
        });
        EXPECT_EQ(Host().m_messages, Texts{}) << group;
    }
}

// The build of a generated folder fails on a constant its register cannot hold: the compiler
// only warns of it, and C would keep its low bits.
TEST_F(RegisterGetsWhatWasTypedTest, TheBuildFailsOnAConstantWiderThanItsRegister)
{
    TempFolder folder;
    folder.Write("sfr.h", "#define tresec (*(volatile unsigned char *)0x011C)\n"
                          "#define tra (*(volatile unsigned short *)0x0137)\n");
    folder.Write("Config.h", "void init(void);\n");
    const auto build = [&](const std::string& body) {
        folder.Write("Config.c",
                     "#include \"sfr.h\"\n#include \"Config.h\"\n\nvoid init(void)\n{\n" + body +
                         "}\n");
        return LinkMessages(folder.Path(), {"init"});
    };
    EXPECT_EQ(build("\ttresec=0x59;\n\ttra=65535;\n"), "");
    EXPECT_EQ(RegistersAfterInit(folder.Path(), {"tresec", "tra"}), "tresec=0x59\ntra=0xFFFF\n");
    for (const char* body : {"\ttresec=0x15F;\n", "\ttra=65536;\n", "\ttresec=-1;\n"}) {
        const std::string messages = build(body);
        EXPECT_NE(messages.find("error"), std::string::npos) << body << messages;
    }
}

} // namespace
