/*
 * Checks that settings lines written by hand load as a saved line would. For each case, Load
 * copies a shipped group file from the source tree and may blank one list item or preset inside
 * the configuration's block. It writes that copy as the only database file, next to a checksummed
 * settings file holding the line, and runs the program: pick the configuration, do any steps, read
 * the boxes and parameter list, save, generate and read the Error Report. The saved line is then
 * found in the saved file by its tag. The main test holds each loaded line against a reference
 * run; three more tests reuse Load for single behaviours.
 */
#include "generate/GenerateProgram.h"

#include "app/Helpers.h"
#include "driver/TestDriver.h"
#include "pages/frame/PeripheralPage.h"
#include "platform/Files.h"
#include "support/PageSteps.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// Control ids driven or read here: the configuration list and the parameter list of the setup
// page, and the list of the Error Report dialog.
constexpr int kPeripheralList = 1006;
constexpr int kParameterList = 1054;
constexpr int kErrorList = 1284;

// A piece of a configuration's definition lines written anew: an item or a preset left
// empty, as a database may hold them.
struct Edit {
    // Searched only within the configuration's block of the group file; only its first occurrence
    // there is replaced.
    std::string from;
    // The text put in its place; most cases blank one item between two semicolons or bars.
    std::string to;
};

// What a page's line gives: what a hand-written line is held against.
struct Reference {
    bool edited = false;           // on the group with the case's empty items
    std::string line;              // the line loaded
    std::vector<UserAction> steps; // then done on the page by the user
};

// A page's line written by hand in the documented form, loaded from the command line on a
// shipped group whose configuration's lines the edits change. Once loaded, the page's boxes
// show the texts given, its line saved again holds the hand-written fields as they were,
// and its parameter list and the Error Report are those of the reference.
struct HandWrittenCase {
    // Label for SCOPED_TRACE, also used to find a case by name.
    std::string what;
    // File name under data/IO Files in the source tree, and the name under which the copy is
    // written to the database.
    std::string group;
    // The item picked in the configuration list, and the name whose "[name_" block the edits are
    // confined to.
    std::string configuration;
    // Applied only when the loading Reference has edited set; the main test always loads the
    // case's own line with them.
    std::vector<Edit> edits;
    std::string line;
    // Control id mapped to the text that box must show after loading the case's line; only these
    // ids are read.
    std::map<int, std::string> shows;
    // Its run's parameter list, Error Report and Config.c must equal those of the case's own line.
    Reference alike;
};

// The same line on the group as shipped: a position names the same item of the list
// whatever empty items stand before it.
Reference AsShipped(const std::string& line)
{
    // The reference loads on the unedited group. Its line states what the case's line, read on the
    // edited group, must amount to. On CMOS output;;P-channel open drain, P0's box must still show
    // P-channel open drain, the item the shipped list has at that position.
    return {false, line, {}};
}

// The line that selects nothing in the list: an empty item selected shows nothing.
Reference NothingSelected(const std::string& line)
{
    // The reference loads on the edited group too, with -1 in place of the empty item's position:
    // TimerG:... 1 0 against ... -1 0. So a position that lands on an empty item must act as
    // selecting nothing.
    return {true, line, {}};
}

// The line with texts in the boxes, which the user then empties.
Reference TextsEmptied(const std::string& line, const std::vector<int>& boxes)
{
    // Starts from a line holding the default texts on the unedited group, then types an empty text
    // into each listed box. A line with empty text fields must therefore equal the user emptying
    // those boxes.
    Reference reference{false, line, {}};
    for (int id : boxes)
        reference.steps.push_back(Type(id, ""));
    return reference;
}

// What a run that loaded a line showed: the case's boxes, the page's parameter list, the
// Error Report or Config.c that Generate gave, and the page's line saved again.
struct Loaded {
    // Text of each box named in the case's shows, read after the steps.
    std::map<int, std::string> shows;
    Rows listed;
    // Filled only when the Error Report dialog is visible, so two runs without errors compare as
    // two empty lists.
    Rows report;
    // Empty when Generate wrote no Config.c.
    std::string generated;
    // The last line of the saved file starting with the loaded line's tag, cut at a carriage
    // return.
    std::string saved;
};

// Each Load starts a fresh program run in the same folder "case". Outputs of one run are removed
// before the next, and a dialog answer left by one run must not reach the next.
class HandWrittenLinesTest : public GenerateProgramTest {
protected:
    // A fresh program loads the file that holds the line, on the case's group with or
    // without its edits; the user selects the case's page and does the steps.
    Loaded Load(const HandWrittenCase& c, const Reference& load)
    {
        // A failed read is recorded but does not end the case; the run goes on with whatever bytes
        // were read.
        std::string bytes;
        EXPECT_TRUE(
            ReadFileBytes(std::string(VARNETTO_SOURCE_DIR) + "/data/IO Files/" + c.group, bytes));
        // Edits apply in order, each to the text the previous one left.
        if (load.edited)
            for (const Edit& edit : c.edits)
                bytes = Edited(bytes, c.configuration, edit);
        WriteDatabase({{c.group, bytes}});
        // A header line of three zero fields, then the line under test. MakeChecksumLine is
        // computed over exactly this text, which follows it in the file.
        const std::string text = "Series/Group/PartNo:0 0 0 \n" + load.line + "\n";
        const std::string folder = Folder("case");
        // The previous run's outputs are removed, so a run that saves or generates nothing reads
        // as such, not as the earlier run's files.
        std::filesystem::remove(folder + "saved.vto");
        std::filesystem::remove(folder + "Config.c");
        const std::string file =
            m_program.m_folder.Write("case/hand.vto", MakeChecksumLine(text) + "\n" + text);
        Loaded loaded;
        RunWithSettingsFile(file, [&](CPeripheralSetupPage& setup) {
            // An ASSERT inside the lambda returns from the lambda only, so a configuration missing
            // from the list skips the rest of this run's reading.
            ASSERT_TRUE(TestDriver::PickItem(setup, kPeripheralList, c.configuration));
            // The page now current, which the steps and the box readings address.
            CPeripheralPage& page = *setup.PageOf(setup.m_curSel);
            // Steps run before anything is read, so TextsEmptied's typing shows in the boxes, the
            // list, the saved line and Config.c.
            for (const UserAction& step : load.steps)
                ASSERT_TRUE(Perform(page, step));
            for (const auto& [id, text] : c.shows)
                loaded.shows[id] = TestDriver::ReadControl(page, id).text;
            loaded.listed = TestDriver::ReadControl(setup, kParameterList).rows;
            // Saved before generating, so the saved line holds the page as loaded and stepped,
            // whatever Generate then does.
            Save(setup, folder + "saved.vto");
            // The count of path requests before Generate tells whether Generate asked for one.
            const std::size_t asked = Host().m_fileDialogRequests.size();
            Generate(setup, folder + "Config.c");
            // A failed validation asks for no path: the answer must not go to the next run.
            if (Host().m_fileDialogRequests.size() == asked)
                Host().FileDialog({});
            // Read after Generate, so a report shown by a failed generation is captured.
            const ControlState report = TestDriver::ReadControl(setup.m_errorReportDlg, kErrorList);
            if (report.visible)
                loaded.report = report.rows;
        });
        // The tag runs through the first colon, e.g. TimerG: for a Timer G line. A line with no
        // colon gives an empty tag, because npos plus one is zero, and then every saved line
        // matches.
        const std::string tag = load.line.substr(0, load.line.find(':') + 1);
        // The last matching line wins. The carriage return is cut so that a file saved with CRLF
        // compares with the case's line.
        for (const std::string& line : LinesOf(Read(folder + "saved.vto")))
            if (line.starts_with(tag))
                loaded.saved = line.substr(0, line.find('\r'));
        // A run whose Generate wrote nothing leaves generated empty, and that empty text is
        // compared too.
        if (Exists(folder + "Config.c"))
            loaded.generated = Read(folder + "Config.c");
        return loaded;
    }

    // Returns a copy of the group text with one edit made. The block starts at a line beginning
    // "[configuration_", so P0 matches [P0_ but not [P01_, and ends at the next line starting with
    // [ or at the end of the text. The first occurrence of from at or after the block start must
    // lie before that end. Otherwise the failure is recorded and the text comes back unchanged.
    static std::string Edited(std::string bytes, const std::string& configuration, const Edit& edit)
    {
        const std::size_t section = bytes.find("\n[" + configuration + "_");
        const std::size_t end = bytes.find("\n[", section + 1);
        const std::size_t at = bytes.find(edit.from, section);
        EXPECT_TRUE(section != std::string::npos && at < end)
            << "the block of " << configuration << " holds no \"" << edit.from << "\"";
        // When the block is missing, section plus one wraps to zero and end means nothing, so the
        // section test must stand on its own.
        if (section == std::string::npos || at >= end)
            return bytes;
        return bytes.replace(at, edit.from.size(), edit.to);
    }
};

// A DTC line: the page used, the settings of one vector enabled with its source address,
// the first vector's values as its first showing left them, every register off.
std::string DtcLine(int vector, const std::string& source)
{
    // After DTC:0 1 1 0 come 24 groups of seven flags, 24 groups of five address fields, 63
    // register fields and two blanks. For DtcLine(2, "FF10"), the third flag group is 1 0 0 0 0 0
    // 0 and the third address group FF10 FE00 01 01 00.
    constexpr int kVectors = 24;
    constexpr int kRegisterFields = 7 * 9;
    std::string line = "DTC:0 1 1 0";
    for (int v = 0; v < kVectors; ++v)
        line += v == vector ? " 1 0 0 0 0 0 0" : " 0 0 0 0 0 0 0";
    // Vector 0 is tested first, so it always keeps FF00 FE00 01 01 00; with vector 0 the source is
    // not written.
    for (int v = 0; v < kVectors; ++v)
        line += v == 0        ? " FF00 FE00 01 01 00"
                : v == vector ? " " + source + " FE00 01 01 00"
                              : " 00 00 00 00 00";
    for (int r = 0; r < kRegisterFields; ++r)
        line += " 0";
    return line + "  ";
}

// The main test loads each case twice. In the item-after-an-empty-one cases, the same position
// serves both lists. In the entries-counted cases, the position counts only the entries shown:
// ADC4's 2 on Software;;Timer RB;... shows External ADTRG, which its shipped reference line gives
// as 3. In the empty-text cases, a blank between two separators stands for an empty field.
const std::vector<HandWrittenCase> kCases = {
    // A position names the item of its list that it names in the group as shipped, whatever empty
    // items stand before it.
    {"P0: 1080 an item after an empty one",
     "Tavrel_35A.ini",
     "P0",
     {{"Combobox_1=P0 Output Mode;CMOS output;N-channel open drain;P-channel open drain;",
       "Combobox_1=P0 Output Mode;CMOS output;;P-channel open drain;"}},
     "Port0:0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 1 2 ",
     {{1080, "P-channel open drain"}},
     AsShipped("Port0:0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 1 2 ")},
    {"KI: 1148 an item after an empty one",
     "Morrik_10K.ini",
     "KI",
     {{"ComboBox_1=Interrupt Pin;KI0;KI1;KI2;", "ComboBox_1=Interrupt Pin;KI0;;KI2;"}},
     "KeyInputInterrupt:0 1 0 0 0 0 0 0 2 0 1 0 1 0 ",
     {{1148, "KI2"}},
     AsShipped("KeyInputInterrupt:0 1 0 0 0 0 0 0 2 0 1 0 1 0 ")},
    {"Timer RA: 1080 an item after an empty one",
     "Morrik_10K.ini",
     "Timer RA",
     {{"Combobox_1=Operation Mode;Timer;Pulse output;Event counter;",
       "Combobox_1=Operation Mode;Timer;;Event counter;"}},
     "TimerRA:0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 2 0 0 0 0 0 0 0 ",
     {{1080, "Event counter"}},
     AsShipped("TimerRA:0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 2 0 0 0 0 0 0 0 ")},
    {"IIC: 1080 an item after an empty one",
     "Morrik_10K.ini",
     "IIC",
     {{"Combobox_1=Clock Divider;f1;f2;f4;", "Combobox_1=Clock Divider;f1;;f4;"}},
     "MultiMasterI2C:0 1 1 0 1 0 1 0 2 0 25 ",
     {{1080, "f4"}},
     AsShipped("MultiMasterI2C:0 1 1 0 1 0 1 0 2 0 25 ")},
    {"CAN0: 1080 an item after an empty one",
     "Morrik_10K.ini",
     "CAN0",
     {{"Combobox_1=Operating Mode;Normal;Listen only;Self test;",
       "Combobox_1=Operating Mode;Normal;;Self test;"}},
     "CAN:0 1 1 0 1 0 1 0 1 0 1 0 2 0 0 0 0 0 0 ",
     {{1080, "Self test"}},
     AsShipped("CAN:0 1 1 0 1 0 1 0 1 0 1 0 2 0 0 0 0 0 0 ")},
    {"Timer RC: 1086 an item after an empty one",
     "Morrik_10K.ini",
     "Timer RC",
     {{"Combobox_2=Count Source;f1;f2;f4;", "Combobox_2=Count Source;f1;;f4;"}},
     "TimerRC:0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 2 0 0 0 0 0 0 0 0 0 "
     "0 0 0 0 0 0 0 1.000 0.500 0.500 0.500 0.1 0.2 0 1 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 ",
     {{1086, "f4"}},
     AsShipped(
         "TimerRC:0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 2 0 0 0 0 0 0 0 "
         "0 0 0 0 0 0 0 0 0 1.000 0.500 0.500 0.500 0.1 0.2 0 1 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 ")},
    {"Comparator: 1080 an item after an empty one",
     "Morrik_13T.ini",
     "Comparator",
     {{"Combobox_1=Reference Voltage;0.5 V;1.0 V;1.5 V;",
       "Combobox_1=Reference Voltage;0.5 V;;1.5 V;"}},
     "Comparator:0 1 1 0 1 0 1 0 1 0 1 0 1 0 2 0 0 0 ",
     {{1080, "1.5 V"}},
     AsShipped("Comparator:0 1 1 0 1 0 1 0 1 0 1 0 1 0 2 0 0 0 ")},
    {"Timer RE: 1080 an item after an empty one",
     "Morrik_13T.ini",
     "Timer RE",
     {{"Combobox_1=Count Clock;f4;f8;f32;", "Combobox_1=Count Clock;f4;;f32;"}},
     "TimerRE:0 1 1 0 1 0 0 0 0 0 0 1 0 1 0 1 0 1 0 1 0 2 0 0 0 0 80 ",
     {{1080, "f32"}},
     AsShipped("TimerRE:0 1 1 0 1 0 0 0 0 0 0 1 0 1 0 1 0 1 0 1 0 2 0 0 0 0 80 ")},
    {"VDC: 1080 an item after an empty one",
     "Morrik_13T.ini",
     "VDC",
     {{"Combobox_1=Detection Level;2.85 V;3.10 V;3.50 V;",
       "Combobox_1=Detection Level;2.85 V;;3.50 V;"}},
     "ComparatorVDC:0 1 1 0 1 0 0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 2 0 0 0 1 0 0 1 ",
     {{1080, "3.50 V"}},
     AsShipped("ComparatorVDC:0 1 1 0 1 0 0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 2 0 0 0 1 0 0 1 ")},
    {"ADC3: 1086 an item after an empty one",
     "Quend_3X.ini",
     "ADC3",
     {{"Combobox_2=Analog Input;ANI0;ANI1;ANI2;", "Combobox_2=Analog Input;ANI0;;ANI2;"}},
     "ADC3:0 1 1 0 0 2 ",
     {{1086, "ANI2"}},
     AsShipped("ADC3:0 1 1 0 0 2 ")},
    {"ADC2: 1319 an item after an empty one",
     "Quend_3X.ini",
     "ADC2",
     {{"Combobox_4=Trigger;Software;Timer;External;", "Combobox_4=Trigger;Software;;External;"}},
     "ADC2:0 1 1 0 1 0 0 0 0 2 0 0 0 ",
     {{1319, "External"}},
     AsShipped("ADC2:0 1 1 0 1 0 0 0 0 2 0 0 0 ")},
    {"Timer A0: 1086 an item after an empty one",
     "Quend_3X.ini",
     "Timer A0",
     {{"Combobox_2=Count Source;f1;f8;f32;", "Combobox_2=Count Source;f1;;f32;"}},
     "TimerA0:0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 2 0 0 0 10 0 0 ",
     {{1086, "f32"}},
     AsShipped("TimerA0:0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 2 0 0 0 10 0 0 ")},
    {"PWM: 1080 an item after an empty one",
     "Quend_3X.ini",
     "PWM",
     {{"Combobox_1=Count Clock;f1;f2;f4;", "Combobox_1=Count Clock;f1;;f4;"}},
     "PWM:0 1 1 0 2 0 ",
     {{1080, "f4"}},
     AsShipped("PWM:0 1 1 0 2 0 ")},
    {"SCI1: 1080 an item after an empty one",
     "Quend_3X.ini",
     "SCI1",
     {{"Combobox_1=Transfer Mode;Asynchronous;Clock synchronous;Multiprocessor;",
       "Combobox_1=Transfer Mode;Asynchronous;;Multiprocessor;"}},
     "SCI1:0 1 1 0 1 0 1 0 2 0 ",
     {{1080, "Multiprocessor"}},
     AsShipped("SCI1:0 1 1 0 1 0 1 0 2 0 ")},
    {"SIO3: 1080 an item after an empty one",
     "Quend_3X.ini",
     "SIO3",
     {{"Combobox_1=Count Source;f1;f8;f32;", "Combobox_1=Count Source;f1;;f32;"}},
     "SIO0:0 1 1 0 1 0 1 0 1 0 2 1 00000000 ",
     {{1080, "f32"}},
     AsShipped("SIO0:0 1 1 0 1 0 1 0 1 0 2 1 00000000 ")},
    {"SCI3_1: 1223 an item after an empty one",
     "Quend_3X.ini",
     "SCI3_1",
     {{";//Clock-synchronous bit rate out of range;2400|4800|9600|",
       ";//Clock-synchronous bit rate out of range;2400||9600|"}},
     "SCI0:1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 2 0 ",
     {{1223, "9600"}},
     AsShipped("SCI0:1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 2 0 ")},
    {"Timer RF: 1080 an item after an empty one",
     "Tavrel_26.ini",
     "Timer RF",
     {{"Combobox_1=Count Clock;f1;f8;f32;", "Combobox_1=Count Clock;f1;;f32;"}},
     "TimerRF:0 1 1 0 2 0 0 0 0 0 0 0 0 0 0 0 1 0 1 0 1 0 10 200 ",
     {{1080, "f32"}},
     AsShipped("TimerRF:0 1 1 0 2 0 0 0 0 0 0 0 0 0 0 0 1 0 1 0 1 0 10 200 ")},
    {"Timer Y: 1080 an item after an empty one",
     "Tavrel_26.ini",
     "Timer Y",
     {{"Combobox_1=Count Source;f1;f8;f32;", "Combobox_1=Count Source;f1;;f32;"}},
     "TimerY:0 1 1 0 1 0 1 0 1 0 1 0 2 0 0.01 0.02 ",
     {{1080, "f32"}},
     AsShipped("TimerY:0 1 1 0 1 0 1 0 1 0 1 0 2 0 0.01 0.02 ")},
    {"Timer X: 1222 an item after an empty one",
     "Tavrel_2A.ini",
     "Timer X",
     {{";//Timer X period not allowed;0.1|0.5|1|", ";//Timer X period not allowed;0.1||1|"}},
     "TimerX0:0 1 1 0 1 0 1 0 0 1 0 1 0 0 0 2 10 1 ",
     {{1222, "1"}},
     AsShipped("TimerX0:0 1 1 0 1 0 1 0 0 1 0 1 0 0 0 2 10 1 ")},
    {"Timer G: 1080 an item after an empty one",
     "Tavrel_2A.ini",
     "Timer G",
     {{"Combobox_1=Count Clock;f1;f4;f32;", "Combobox_1=Count Clock;f1;;f32;"}},
     "TimerG:0 1 1 0 1 0 2 0 ",
     {{1080, "f32"}},
     AsShipped("TimerG:0 1 1 0 1 0 2 0 ")},
    {"Timer Z: 1080 an item after an empty one",
     "Tavrel_2A.ini",
     "Timer Z",
     {{"Combobox_1=Mode;Timer;Waveform;One-shot;", "Combobox_1=Mode;Timer;;One-shot;"}},
     "TimerZ:0 1 2 0 1 0 1 0 1 0 1 0 1 0 0 0 0.01 0.01 0.01 0.01 ",
     {{1080, "One-shot"}},
     AsShipped("TimerZ:0 1 2 0 1 0 1 0 1 0 1 0 1 0 0 0 0.01 0.01 0.01 0.01 ")},
    {"Three-phase timer: 1305 an item after an empty one",
     "Tavrel_35A.ini",
     "Three-phase timer",
     {{";Carrier period out of range;0.2|0.4|0.8|", ";Carrier period out of range;0.2||0.8|"}},
     "3PMotorCtrlTimer:0 1 1 0 1 0 1 0 1 0 0 0 1 0 1 0 2 0 0 0 0 10 ",
     {{1305, "0.8"}},
     AsShipped("3PMotorCtrlTimer:0 1 1 0 1 0 1 0 1 0 0 0 1 0 1 0 2 0 0 0 0 10 ")},
    {"LIN: 1222 an item after an empty one",
     "Tavrel_35A.ini",
     "LIN",
     {{";5;1|2|5|", ";5;1||5|"}},
     "LIN:0 1 0 1 0 0 1 0 1 0 1 0 1 0 2 2400 ",
     {{1222, "5"}},
     AsShipped("LIN:0 1 0 1 0 0 1 0 1 0 1 0 1 0 2 2400 ")},
    {"Timer S: 1086 an item after an empty one",
     "Tavrel_35A.ini",
     "Timer S",
     {{"Combobox_2=Channel;Channel 0;Channel 1;Channel 2;",
       "Combobox_2=Channel;Channel 0;;Channel 2;"}},
     "TimerS:0 1 1 0 1 0 1 0 1 0 0 2 0 0 0 0 0 0 0 ",
     {{1086, "Channel 2"}},
     AsShipped("TimerS:0 1 1 0 1 0 1 0 1 0 0 2 0 0 0 0 0 0 0 ")},
    {"Timer RD: 1086 an item after an empty one",
     "Tavrel_35A.ini",
     "Timer RD",
     {{"Combobox_2=CH0 Count Source;f1;f2;f4;", "Combobox_2=CH0 Count Source;f1;;f4;"}},
     "TimerRD:0 1 1 0 1 0 1 0 1 0 0 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
     "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0000 0000 0000 0000 "
     "0000 0000 0000 10 ",
     {{1086, "f4"}},
     AsShipped("TimerRD:0 1 1 0 1 0 1 0 1 0 0 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
               "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
               "0000 0000 0000 0000 0000 0000 0000 10 ")},
    {"Timer X: a period after an empty one",
     "Tavrel_35A.ini",
     "Timer B1",
     {{"//Timer B1 period not allowed;0.1|0.5|1|2|", "//Timer B1 period not allowed;0.1||1|2|"}},
     "TimerX0:0 1 1 0 1 0 1 0 0 1 0 1 0 0 0 2   ",
     {{1222, "1"}},
     AsShipped("TimerX0:0 1 1 0 1 0 1 0 0 1 0 1 0 0 0 2   ")},
    {"DTC: the settings of a vector after an empty one",
     "Morrik_10K.ini",
     "DTC",
     {{"Combobox_1=Vector;dtcv0;dtcv1;dtcv2;", "Combobox_1=Vector;dtcv0;;dtcv2;"}},
     DtcLine(2, "FF10"),
     {{1080, "dtcv2"}, {1221, "FF10"}},
     AsShipped(DtcLine(2, "FF10"))},
    // A position of an empty item, which the list does not offer, selects nothing and is saved
    // again.
    {"Timer G: the empty count clock",
     "Tavrel_2A.ini",
     "Timer G",
     {{"Count Clock;f1;f4;f32;;", "Count Clock;f1;;f32;;"}},
     "TimerG:0 1 1 0 1 0 1 0 ",
     {{1080, ""}},
     NothingSelected("TimerG:0 1 1 0 1 0 -1 0 ")},
    // The duty box on an empty preset has an empty text, below the lower count 5.
    {"three-phase timer: the empty duty preset",
     "Tavrel_35A.ini",
     "Three-phase timer",
     {{";1;65535;1;65535;1;65535;//Duty out of range;0.2|0.4|;",
       ";5;65535;5;65535;5;65535;//Duty out of range;0.2||0.4|;"}},
     "3PMotorCtrlTimer:0 1 1 0 1 0 1 0 1 0 0 0 1 0 1 0 0 1 0 0 0 10 ",
     {{1297, ""}},
     NothingSelected("3PMotorCtrlTimer:0 1 1 0 1 0 1 0 1 0 0 0 1 0 1 0 0 -1 0 0 0 10 ")},
    {"Timer X: the empty period",
     "Tavrel_35A.ini",
     "Timer B1",
     {{"//Timer B1 period not allowed;0.1|0.5|1|2|", "//Timer B1 period not allowed;0.1||1|2|"}},
     "TimerX0:0 1 1 0 1 0 1 0 0 1 0 1 0 0 0 1   ",
     {{1222, ""}},
     NothingSelected("TimerX0:0 1 1 0 1 0 1 0 0 1 0 1 0 0 0 -1   ")},
    {"three-phase timer: an output bit the list leaves out",
     "Tavrel_35A.ini",
     "Three-phase timer",
     {},
     "3PMotorCtrlTimer:0 1 1 0 1 0 1 0 1 0 4 0 1 0 1 0 0 0 0 0 0  ",
     {{1080, ""}, {1222, ""}},
     NothingSelected("3PMotorCtrlTimer:0 1 1 0 1 0 1 0 1 0 -1 0 1 0 1 0 0 0 0 0 0  ")},
    // Boxes whose positions count only the entries they show, and lists that end at their first
    // empty item.
    {"ADC4: 1080 entries counted",
     "Morrik_10K.ini",
     "ADC4",
     {{"Combobox_1=Trigger Source;Software;Timer RA;Timer RB;",
       "Combobox_1=Trigger Source;Software;;Timer RB;"}},
     "ADC4:0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ",
     {{1080, "External ADTRG"}},
     AsShipped("ADC4:0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ")},
    {"Timer C2: 1086 entries counted",
     "Morrik_10K.ini",
     "Timer C2",
     {{"Combobox_2=Count Source;f1024;f1;f32;", "Combobox_2=Count Source;f1024;;f32;"}},
     "TimerC2:0 1 1 0 0 2 0 1 0 1 0 ",
     {{1086, "fsub"}},
     AsShipped("TimerC2:0 1 1 0 0 3 0 1 0 1 0 ")},
    {"ADC: 1080 entries counted",
     "Morrik_13T.ini",
     "ADC",
     {{"Combobox_1=Analog Input;AN0;AN1;", "Combobox_1=Analog Input;;AN1;"}},
     "ADC:0 1 1 0 1 0 0 0 1 0 1 0 1 ",
     {{1080, "AN2"}},
     AsShipped("ADC:0 1 1 0 1 0 0 0 1 0 1 0 2 ")},
    {"LCD: 1080 entries counted",
     "Quend_3X.ini",
     "LCD",
     {{"Combobox_1=Duty Selection/Common Function;Static;1/2 duty;1/3 duty;",
       "Combobox_1=Duty Selection/Common Function;Static;;1/3 duty;"}},
     "LCD:0 1 1 0 1 0 1 0 1 0 2 0 0 0 ",
     {{1080, "1/4 duty"}},
     AsShipped("LCD:0 1 1 0 1 0 1 0 1 0 3 0 0 0 ")},
    {"Clock Timer: 1080 entries counted",
     "Quend_3X.ini",
     "Clock Timer",
     {{"Combobox_1=Operating Mode;Interval timer;Real time clock;System Clock output;",
       "Combobox_1=Operating Mode;Interval timer;;System Clock output;"}},
     "TimerA2:0 1 1 0 2 0 0 0 0 0 ",
     {{1080, "Subclock output"}},
     AsShipped("TimerA2:0 1 1 0 3 0 0 0 0 0 ")},
    {"Timer F: a list stops at its first empty item",
     "Quend_3X.ini",
     "Timer F",
     {{"Combobox_2=High Clock;f4;f16;f64;", "Combobox_2=High Clock;f4;;f64;"}},
     "TimerF:0 1 0 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 ",
     {{1086, "f4"}},
     AsShipped("TimerF:0 1 0 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 ")},
    {"UART0: 1080 entries counted",
     "Tavrel_26.ini",
     "UART0",
     {{"Combobox_1=Serial Interface Mode;Off;Clock sync;UART 7 bits;",
       "Combobox_1=Serial Interface Mode;Off;;UART 7 bits;"}},
     "UART2_0:2 1 0 1 0 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 10 9600 00000000 0 0 0 ",
     {{1080, "UART 8 bits"}},
     AsShipped(
         "UART2_0:3 1 0 1 0 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 10 9600 00000000 0 0 0 ")},
    {"Timer C: a list stops at its first empty item",
     "Tavrel_26.ini",
     "Timer C",
     {{"Combobox_1=Count Source;f1;f8;f32;", "Combobox_1=Count Source;f1;;f32;"}},
     "TimerC:0 1 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 8000 ",
     {{1080, "f1"}},
     AsShipped("TimerC:0 1 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 8000 ")},
    {"INT0: a list stops at its first empty item",
     "Tavrel_2A.ini",
     "INT0",
     {{"Combobox_1=Pin Select;P4_5;P1_0;P3_3;", "Combobox_1=Pin Select;P4_5;;P3_3;"}},
     "Interrupt0:0 1 1 0 1 0 0 0 1 0 0 0 0 0 0 0 1 0 0 ",
     {{1080, "P4_5"}},
     AsShipped("Interrupt0:0 1 1 0 1 0 0 0 1 0 0 0 0 0 0 0 1 0 0 ")},
    {"UART2: 1086 entries counted",
     "Tavrel_35A.ini",
     "UART2",
     {{"Combobox_2=Count Source;f1;f8;", "Combobox_2=Count Source;;f8;"}},
     "UART3:3 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 "
     "1 0 1 0 1 0 1 0 1 0 1 0 20 2400 00000000 0 0 ",
     {{1086, "f32"}},
     AsShipped("UART3:3 2 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 "
               "0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 20 2400 00000000 0 0 ")},
    {"DMA0: 1080 entries counted",
     "Tavrel_35A.ini",
     "DMA0",
     {{"Combobox_1=DMA Request Cause;Software;INTTM00;INTTM01;",
       "Combobox_1=DMA Request Cause;Software;;INTTM01;"}},
     "DMA0:0 1 1 0 1 0 1 0 0 2 1 FF00 FE00 ",
     {{1080, "INTST0"}},
     AsShipped("DMA0:0 1 1 0 1 0 1 0 0 3 1 FF00 FE00 ")},
    {"SSU: a list stops at its first empty item",
     "Morrik_13T.ini",
     "SSU",
     {{"Combobox_2=Clock Select;f/4;f/8;f/16;", "Combobox_2=Clock Select;f/4;;f/16;"}},
     "SSU:1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 "
     "0 "
     "00000000 00000000 1 0 0 1 0 0 -1 ",
     {{1086, "f/4"}},
     AsShipped(
         "SSU:1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 "
         "0 0 0 0 00000000 00000000 1 0 0 1 0 0 -1 ")},
    // An empty text in each text position: the box keeps it, as the user's emptying it does.
    {"Timer RA (Event counter): empty texts",
     "Morrik_10K.ini",
     "Timer RA",
     {},
     "TimerRA:0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 2 0 0 0   0 0 ",
     {{1286, ""}, {1288, ""}},
     TextsEmptied("TimerRA:0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 2 0 0 0 0 0 0 0 ", {1286, 1288})},
    {"IIC (used): empty texts",
     "Morrik_10K.ini",
     "IIC",
     {},
     "MultiMasterI2C:0 1 1 0 1 0 1 0 0 0  ",
     {{1222, ""}},
     TextsEmptied("MultiMasterI2C:0 1 1 0 1 0 1 0 0 0 25 ", {1222})},
    {"Timer RC (used): empty texts",
     "Morrik_10K.ini",
     "Timer RC",
     {},
     "TimerRC:0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 "
     "0 0 0     1.000 0.500 0.500 0.500 0.1 0.2 0 1 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 ",
     {{1222, ""}, {1305, ""}, {1309, ""}, {1312, ""}},
     TextsEmptied(
         "TimerRC:0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 "
         "0 0 0 0 0 0 0 0 0 1.000 0.500 0.500 0.500 0.1 0.2 0 1 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 ",
         {1222, 1305, 1309, 1312})},
    {"Timer RC (Compare): empty texts",
     "Morrik_10K.ini",
     "Timer RC",
     {},
     "TimerRC:0 1 1 1 0 1 0 1 0 1 0 1 0 1 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 "
     "0 0 0 0 0 0 0     0.1 0.2 0 1 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 ",
     {{1315, ""}, {1224, ""}, {1332, ""}, {1336, ""}},
     TextsEmptied(
         "TimerRC:0 1 1 1 0 1 0 1 0 1 0 1 0 1 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 "
         "0 0 0 0 0 0 0 0 0 1.000 0.500 0.500 0.500 0.1 0.2 0 1 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 ",
         {1315, 1224, 1332, 1336})},
    {"Timer RC (PWM): empty texts",
     "Morrik_10K.ini",
     "Timer RC",
     {},
     "TimerRC:0 1 2 1 0 1 0 1 0 1 0 1 0 1 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 "
     "0 0 0 0 0 0 0 1.000 0.500 0.500 0.500   0 1 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 ",
     {{1230, ""}, {1339, ""}},
     TextsEmptied(
         "TimerRC:0 1 2 1 0 1 0 1 0 1 0 1 0 1 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 "
         "0 0 0 0 0 0 0 0 0 1.000 0.500 0.500 0.500 0.1 0.2 0 1 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 ",
         {1230, 1339})},
    {"SSU (I2C bus): empty texts",
     "Morrik_13T.ini",
     "SSU",
     {},
     "SSU:2 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 "
     "0 00000000  1 0 0 1 0 0 -1 ",
     {{1305, ""}},
     TextsEmptied("SSU:2 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 "
                  "0 1 0 0 0 0 0 00000000 00000000 1 0 0 1 0 0 -1 ",
                  {1305})},
    {"Timer A0 (Event counter): empty texts",
     "Quend_3X.ini",
     "Timer A0",
     {},
     "TimerA0:0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0  0 0 ",
     {{1309, ""}},
     TextsEmptied("TimerA0:0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 10 0 0 ", {1309})},
    {"SIO3 (used): empty texts",
     "Quend_3X.ini",
     "SIO3",
     {},
     "SIO0:0 1 1 0 1 0 1 0 1 0 0   ",
     {{1222, ""}, {1305, ""}},
     TextsEmptied("SIO0:0 1 1 0 1 0 1 0 1 0 0 1 00000000 ", {1222, 1305})},
    {"DMA0 (used): empty texts",
     "Quend_3X.ini",
     "DMA0",
     {},
     "DMA0:0 1 1 0 1 0 1 0 0 0    ",
     {{1222, ""}, {1286, ""}, {1288, ""}},
     TextsEmptied("DMA0:0 1 1 0 1 0 1 0 0 0 1 FF00 FE00 ", {1222, 1286, 1288})},
    {"Timer RF (used): empty texts",
     "Tavrel_26.ini",
     "Timer RF",
     {},
     "TimerRF:0 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 1 0 1 0   ",
     {{1222, ""}, {1305, ""}},
     TextsEmptied("TimerRF:0 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 1 0 1 0 10 200 ", {1222, 1305})},
    {"Timer Y (used): empty texts",
     "Tavrel_26.ini",
     "Timer Y",
     {},
     "TimerY:0 1 1 0 1 0 1 0 1 0 1 0 0 0   ",
     {{1286, ""}, {1288, ""}},
     TextsEmptied("TimerY:0 1 1 0 1 0 1 0 1 0 1 0 0 0 0.01 0.02 ", {1286, 1288})},
    {"UART0 (Clock sync): empty texts",
     "Tavrel_26.ini",
     "UART0",
     {},
     "UART2_0:1 1 0 1 0 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0  9600 00000000 0 0 0 ",
     {{1223, ""}},
     TextsEmptied(
         "UART2_0:1 1 0 1 0 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 10 9600 00000000 0 0 0 ",
         {1223})},
    {"UART0 (UART 7 bits): empty texts",
     "Tavrel_26.ini",
     "UART0",
     {},
     "UART2_0:2 1 0 1 0 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 10  00000000 0 0 0 ",
     {{1302, ""}},
     TextsEmptied(
         "UART2_0:2 1 0 1 0 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 10 9600 00000000 0 0 0 ",
         {1302})},
    {"Timer X (Event counter): empty texts",
     "Tavrel_2A.ini",
     "Timer X",
     {},
     "TimerX0:0 1 1 0 1 0 1 0 0 1 0 1 0 2 0 0   ",
     {{1286, ""}, {1288, ""}},
     TextsEmptied("TimerX0:0 1 1 0 1 0 1 0 0 1 0 1 0 2 0 0 10 1 ", {1286, 1288})},
    {"Timer Z (used): empty texts",
     "Tavrel_2A.ini",
     "Timer Z",
     {},
     "TimerZ:0 1 0 0 1 0 1 0 1 0 1 0 1 0 0 0  0.01 0.01 0.01 ",
     {{1286, ""}},
     TextsEmptied("TimerZ:0 1 0 0 1 0 1 0 1 0 1 0 1 0 0 0 0.01 0.01 0.01 0.01 ", {1286})},
    {"Timer Z (Waveform): empty texts",
     "Tavrel_2A.ini",
     "Timer Z",
     {},
     "TimerZ:0 1 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0.01  0.01 0.01 ",
     {{1288, ""}},
     TextsEmptied("TimerZ:0 1 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0.01 0.01 0.01 0.01 ", {1288})},
    {"Timer Z (One-shot): empty texts",
     "Tavrel_2A.ini",
     "Timer Z",
     {},
     "TimerZ:0 1 2 0 1 0 1 0 1 0 1 0 1 0 0 0 0.01 0.01  0.01 ",
     {{1297, ""}},
     TextsEmptied("TimerZ:0 1 2 0 1 0 1 0 1 0 1 0 1 0 0 0 0.01 0.01 0.01 0.01 ", {1297})},
    {"Timer Z (Wait one-shot): empty texts",
     "Tavrel_2A.ini",
     "Timer Z",
     {},
     "TimerZ:0 1 3 0 1 0 1 0 1 0 1 0 1 0 0 0 0.01 0.01 0.01  ",
     {{1299, ""}},
     TextsEmptied("TimerZ:0 1 3 0 1 0 1 0 1 0 1 0 1 0 0 0 0.01 0.01 0.01 0.01 ", {1299})},
    {"Three-phase timer (used): empty texts",
     "Tavrel_35A.ini",
     "Three-phase timer",
     {},
     "3PMotorCtrlTimer:0 1 1 0 1 0 1 0 1 0 0 0 1 0 1 0 0 0 0 0 0  ",
     {{1222, ""}},
     TextsEmptied("3PMotorCtrlTimer:0 1 1 0 1 0 1 0 1 0 0 0 1 0 1 0 0 0 0 0 0 10 ", {1222})},
    {"LIN (Master): empty texts",
     "Tavrel_35A.ini",
     "LIN",
     {},
     "LIN:1 1 0 1 0 0 1 0 1 0 1 0 1 0 0  ",
     {{1305, ""}},
     TextsEmptied("LIN:1 1 0 1 0 0 1 0 1 0 1 0 1 0 0 2400 ", {1305})},
    {"Timer S (used): empty texts",
     "Tavrel_35A.ini",
     "Timer S",
     {},
     "TimerS:0 1 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0  ",
     {{1222, ""}},
     TextsEmptied("TimerS:0 1 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 ", {1222})},
    {"UART2 (Clock sync): empty texts",
     "Tavrel_35A.ini",
     "UART2",
     {},
     "UART3:1 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 "
     "1 0 1 0 1 0 1 0 1 0 1 0  2400 00000000 0 0 ",
     {{1223, ""}},
     TextsEmptied("UART3:1 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 "
                  "1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 20 2400 00000000 0 0 ",
                  {1223})},
    {"UART2 (UART 7 bits): empty texts",
     "Tavrel_35A.ini",
     "UART2",
     {},
     "UART3:2 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 "
     "1 0 1 0 1 0 1 0 1 0 1 0 20  00000000 0 0 ",
     {{1302, ""}},
     TextsEmptied("UART3:2 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 "
                  "1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 20 2400 00000000 0 0 ",
                  {1302})},
    {"UART2 (I2C): empty texts",
     "Tavrel_35A.ini",
     "UART2",
     {},
     "UART3:5 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 "
     "1 0 1 0 1 0 1 0 1 0 1 0 20 2400  0 0 ",
     {{1305, ""}},
     TextsEmptied("UART3:5 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 "
                  "1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 20 2400 00000000 0 0 ",
                  {1305})},
    {"Timer RD (low outputs): empty texts",
     "Tavrel_35A.ini",
     "Timer RD",
     {},
     "TimerRD:0 1 1 0 1 0 1 0 1 0 0 0 0 0 0 0 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
     "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0  0000 0000 0000  0000 "
     "0000 10 ",
     {{1222, ""}, {1315, ""}},
     TextsEmptied("TimerRD:0 1 1 0 1 0 1 0 1 0 0 0 0 0 0 0 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
                  "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
                  "0 0000 0000 0000 0000 0000 0000 0000 10 ",
                  {1222, 1315})},
    {"Timer RD (high outputs): empty texts",
     "Tavrel_35A.ini",
     "Timer RD",
     {},
     "TimerRD:0 1 1 0 1 0 1 0 1 0 0 0 0 0 0 0 2 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
     "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0000  0000 0000 0000  "
     "0000 10 ",
     {{1305, ""}, {1224, ""}},
     TextsEmptied("TimerRD:0 1 1 0 1 0 1 0 1 0 0 0 0 0 0 0 2 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
                  "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
                  "0 0000 0000 0000 0000 0000 0000 0000 10 ",
                  {1305, 1224})},
    {"Timer RD (toggled outputs): empty texts",
     "Tavrel_35A.ini",
     "Timer RD",
     {},
     "TimerRD:0 1 1 0 1 0 1 0 1 0 0 0 0 0 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
     "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0000 0000  0000 0000 "
     "0000  10 ",
     {{1309, ""}, {1332, ""}},
     TextsEmptied("TimerRD:0 1 1 0 1 0 1 0 1 0 0 0 0 0 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
                  "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
                  "0 0000 0000 0000 0000 0000 0000 0000 10 ",
                  {1309, 1332})},
    {"SSU (transmitting): empty texts",
     "Morrik_13T.ini",
     "SSU",
     {},
     "SSU:1 1 0 1 0 1 0 1 0 1 0 0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 "
     "0  00000000 1 0 0 1 0 0 -1 ",
     {{1222, ""}},
     TextsEmptied("SSU:1 1 0 1 0 1 0 1 0 1 0 0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 "
                  "0 1 0 0 0 0 0 00000000 00000000 1 0 0 1 0 0 -1 ",
                  {1222})},
    {"Timer C (output compare): empty texts",
     "Tavrel_26.ini",
     "Timer C",
     {},
     "TimerC:0 1 1 0 0 1 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0   ",
     {{1223, ""}, {1302, ""}},
     TextsEmptied("TimerC:0 1 1 0 0 1 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 8000 ", {1223, 1302})},
    {"DAC (both outputs): empty texts",
     "Tavrel_35A.ini",
     "DAC",
     {},
     "DAC:0 1 0 1 0 1   ",
     {{1222, ""}, {1305, ""}},
     TextsEmptied("DAC:0 1 0 1 0 1 0 0 ", {1222, 1305})},
    {"UART0 (9 bits): empty texts",
     "Tavrel_26.ini",
     "UART0",
     {},
     "UART2_0:4 1 0 1 0 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 1 1 0 10  00000000 0 0 0 ",
     {{1302, ""}},
     TextsEmptied(
         "UART2_0:4 1 0 1 0 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 1 1 0 10 9600 00000000 0 0 0 ",
         {1302})},
    {"Timer RE (output compare): empty texts",
     "Morrik_13T.ini",
     "Timer RE",
     {},
     "TimerRE:0 1 0 1 1 0 0 0 0 0 0 1 0 1 0 1 0 1 0 1 0 0 0     ",
     {{1222, ""}, {1305, ""}, {1309, ""}, {1312, ""}},
     TextsEmptied("TimerRE:0 1 0 1 1 0 0 0 0 0 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 80 ",
                  {1222, 1305, 1309, 1312})},
    // Lines with the fields this program keeps after the controls' ones.
    {"P0 with kept fields: an output mode after an empty one",
     "Tavrel_35A.ini",
     "P0",
     {{"Combobox_1=P0 Output Mode;CMOS output;N-channel open drain;P-channel open drain;",
       "Combobox_1=P0 Output Mode;CMOS output;;P-channel open drain;"}},
     "Port0:1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 1 2 0 0 0 0 0 0 0 "
     "0 0 0 0 0 0   ",
     {{1080, "P-channel open drain"}},
     AsShipped(
         "Port0:1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 1 2 0 0 0 0 "
         "0 0 0 0 0 0 0 0 0   ")},
    {"key input with kept fields: a pin after an empty one",
     "Tavrel_2A.ini",
     "KI",
     {{"ComboBox_1=Interrupt Pin;KI0;KI1;KI2;", "ComboBox_1=Interrupt Pin;KI0;;KI2;"}},
     "KeyInputInterrupt:0 0 0 0 0 1 0 0 2 0 1 0 1 0 0 0 0 0 0 0 0 0 0 -1 -1 ",
     {{1148, "KI2"}},
     AsShipped("KeyInputInterrupt:0 0 0 0 0 1 0 0 2 0 1 0 1 0 0 0 0 0 0 0 0 0 0 -1 -1 ")},
    {"three-phase timer with kept fields: an output bit the list leaves out",
     "Tavrel_35A.ini",
     "Three-phase timer",
     {},
     "3PMotorCtrlTimer:0 1 1 0 1 0 1 0 1 0 4 0 1 0 1 0 0 0 0 0 0 10 4 0 1 2 0 0 1 0 0 0 0 0 -1 -1 "
     "0 0 "
     "0 0 0 0 ",
     {{1080, ""}},
     NothingSelected(
         "3PMotorCtrlTimer:0 1 1 0 1 0 1 0 1 0 -1 0 1 0 1 0 0 0 0 0 0 10 4 0 1 2 0 0 1 0 "
         "0 0 0 0 -1 -1 0 0 0 0 0 0 ")},
    {"Timer C2 with kept fields: entries counted",
     "Morrik_10K.ini",
     "Timer C2",
     {{"Combobox_2=Count Source;f1024;f1;f32;", "Combobox_2=Count Source;f1024;;f32;"}},
     "TimerC2:0 1 1 0 0 2 0 1 0 1 0 0 0 ",
     {{1086, "fsub"}},
     AsShipped("TimerC2:0 1 1 0 0 3 0 1 0 1 0 0 0 ")},
    {"SCI with kept texts: a typed bit rate",
     "Quend_3X.ini",
     "SCI3_1",
     {{";//Clock-synchronous bit rate out of range;2400|4800|9600|",
       ";//Clock-synchronous bit rate out of range;2400||9600|"}},
     "SCI0:1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 -1 0 1234 31250 ",
     {{1223, "1234"}, {1302, "31250"}},
     AsShipped("SCI0:1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 -1 0 1234 31250 ")},
};

// Each line loads, lists and generates as its reference does, and is saved again with its
// fields as written (the fields this program keeps after them may follow).
TEST_F(HandWrittenLinesTest, EachLoadsListsAndSavesBackAsWritten)
{
    // Each case loads its own line with the case's edits, if any, whatever its reference says.
    for (const HandWrittenCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const Loaded loaded = Load(c, {true, c.line, {}});
        EXPECT_EQ(loaded.shows, c.shows);
        // Only the written line's length is compared, so fields this program appends after it are
        // allowed; a shorter saved line fails.
        EXPECT_EQ(loaded.saved.substr(0, c.line.size()), c.line);
        // The reference run uses its own edited flag and steps. Only its list, report and Config.c
        // are compared, not its shows or saved line.
        const Loaded reference = Load(c, c.alike);
        EXPECT_EQ(loaded.listed, reference.listed);
        EXPECT_EQ(loaded.report, reference.report);
        EXPECT_EQ(loaded.generated, reference.generated);
    }
}

// The empty preset a line selected stays the box's choice, saved again by its position,
// until the user types or picks: then the line holds what the user left.
TEST_F(HandWrittenLinesTest, TheUsersEntryReplacesAnEmptyPresetALineSelected)
{
    // The 24 fields before the bit-rate position. The edit blanks 4800, so the line's 1 selects
    // the empty preset.
    const std::string head = "SCI0:1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 ";
    // No shows and no reference: only the saved line is checked here.
    const HandWrittenCase c = {
        "", "Quend_3X.ini", "SCI3_1", {{";2400|4800|9600|", ";2400||9600|"}}, head + "1 0 ", {},
        {}};
    // Each entry gives the steps done after loading and the whole saved line expected.
    const struct {
        const char* what;
        std::vector<UserAction> steps;
        std::string saved;
    } cases[] = {
        {"nothing done", {}, head + "1 0 "},
        {"a rate typed and erased", {Type(1223, "5"), Type(1223, "")}, head + "-1 0 "},
        {"a rate typed", {Type(1223, "1234")}, head + "-1 0 1234 31250 "},
        {"a preset picked", {Pick(1223, "9600")}, head + "2 0 "},
    };
    // Traced: left alone, the 1 is saved as loaded. A rate typed and erased leaves -1 with no text
    // fields; a typed 1234 leaves -1 followed by 1234 and 31250. A picked 9600 is saved as 2, its
    // position on the edited list counting the empty preset. Here the saved line is compared
    // whole, unlike in the main test.
    for (const auto& step : cases) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(Load(c, {true, c.line, step.steps}).saved, step.saved);
    }
}

// A documented line loads; the line saved then, with the fields this program keeps, loads as
// it did and is saved again the same. The three-phase timer's second pair, clicked after the
// first composed, composes nothing in a documented line's replay.
TEST_F(HandWrittenLinesTest, ADocumentedLineSavedAgainLoadsAsItDid)
{
    // No edits, so both runs load on the group as shipped.
    const HandWrittenCase c = {"",
                               "Tavrel_35A.ini",
                               "Three-phase timer",
                               {},
                               "3PMotorCtrlTimer:0 1 1 0 1 0 0 1 1 0 0 0 0 1 0 1 0 0 0 0 0 10 ",
                               {},
                               {}};
    // The first run loads the documented line. Its saved form, with any fields this program keeps,
    // becomes the second run's line.
    const Loaded documented = Load(c, {false, c.line, {}});
    const Loaded saved = Load(c, {false, documented.saved, {}});
    // The kept fields must replay to the same state: the list and the saved line may not change
    // across the second load.
    EXPECT_EQ(saved.listed, documented.listed);
    EXPECT_EQ(saved.saved, documented.saved);
}

// The empty duty preset a line selects is an empty text: below the lower count 5, both
// of its registers carry INVALID_MIN, as the typed empty text does.
TEST_F(HandWrittenLinesTest, AnEmptyDutyPresetIsBelowItsLowerCount)
{
    // Found by its label, so renaming that case makes ASSERT_NE stop this test.
    const auto c = std::find_if(kCases.begin(), kCases.end(), [](const HandWrittenCase& k) {
        return k.what == "three-phase timer: the empty duty preset";
    });
    ASSERT_NE(c, kCases.end());
    Rows duty;
    // Loaded with the case's edits: the duty presets become 0.2, an empty one, then 0.4, so the
    // line's 1 selects the empty one. The lower counts also rise from 1 to 5.
    for (const Texts& row : Load(*c, {true, c->line, {}}).listed)
        if (!row.empty() && row[0].starts_with("tmcu"))
            duty.push_back(row);
    // Exactly these two rows in this order; any other row starting with tmcu fails the comparison.
    EXPECT_EQ(duty, (Rows{{"tmcu0=INVALID_MIN", "//Duty out of range"},
                          {"tmcu1=INVALID_MIN", "//Duty out of range"}}));
}

} // namespace
