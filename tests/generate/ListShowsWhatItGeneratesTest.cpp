#include "generate/GenerateProgram.h"

#include "app/Helpers.h"
#include "driver/TestDriver.h"
#include "platform/Files.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
using Rows = std::vector<Texts>;

constexpr int kPeripheralList = 1006;
constexpr int kParameterList = 1054;

// A line whose list place the list no longer offers when it loads: the list shows the item
// the page generates, and the line saved again holds that item's place, as a fresh program
// that never had the place shows and saves it.
struct ListCase {
    std::string what;
    std::string group;
    std::string configuration;
    int clockSource; // clicked on the Clock page before Next; 0 for none
    std::string line;
    int list;
    std::string shows;
    std::string alike; // the line with the place of the item shown
};

const ListCase kCases[] = {
    {"Timer Y saved counting f32, loaded on the on-chip oscillator, which offers f1 and f8",
     "Tavrel_26.ini", "Timer Y", 1016, "TimerY:0 1 1 0 1 0 1 0 1 0 1 0 2 0 0.01 0.02 ", 1080, "f1",
     "TimerY:0 1 1 0 1 0 1 0 1 0 1 0 0 0 0.01 0.02 "},
    {"Timer C2 written by hand with a count source past the list's entries", "Morrik_10K.ini",
     "Timer C2", 0, "TimerC2:0 1 1 0 0 9 0 1 0 1 0 ", 1086, "f1024",
     "TimerC2:0 1 1 0 0 0 0 1 0 1 0 0 0 "},
    {"SSU written by hand with a clock past the list's entries", "Morrik_13T.ini", "SSU", 0,
     "SSU:1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 9 0 0 "
     "0 00000000 00000000 1 0 0 1 0 0 -1 ",
     1086, "f/4",
     "SSU:1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 "
     "0 00000000 00000000 1 0 0 1 0 0 -1 "},
};

// What a run that loaded a line showed: the list, the page's parameter list, its line saved
// again and Config.c.
struct Loaded {
    std::string shows;
    Rows listed;
    std::string saved;
    std::string generated;
    Texts messages;
};

class ListShowsWhatItGeneratesTest : public GenerateProgramTest {
protected:
    Loaded Load(const ListCase& c, const std::string& line)
    {
        UseShippedGroup(c.group);
        const std::string text = "Series/Group/PartNo:0 0 0 \n" + line + "\n";
        const std::string folder = Folder("case");
        std::filesystem::remove(folder + "saved.vto");
        std::filesystem::remove(folder + "Config.c");
        const std::string file =
            m_program.m_folder.Write("case/loaded.vto", MakeChecksumLine(text) + "\n" + text);
        Loaded loaded;
        const std::size_t messages = Host().m_messages.size();
        RunWithSettingsFile(
            file,
            [&](CMcuSelectPage& page) {
                if (c.clockSource)
                    TestDriver::Click(page.m_clockPage, c.clockSource);
            },
            [&](CPeripheralSetupPage& setup) {
                ASSERT_TRUE(TestDriver::PickItem(setup, kPeripheralList, c.configuration));
                CPeripheralPage& page = *setup.PageOf(setup.m_curSel);
                loaded.shows = TestDriver::ReadControl(page, c.list).text;
                loaded.listed = TestDriver::ReadControl(setup, kParameterList).rows;
                Save(setup, folder + "saved.vto");
                Generate(setup, folder + "Config.c");
            });
        const std::string tag = line.substr(0, line.find(':') + 1);
        for (const std::string& saved : LinesOf(Read(folder + "saved.vto")))
            if (saved.starts_with(tag))
                loaded.saved = saved.substr(0, saved.find('\r'));
        if (Exists(folder + "Config.c"))
            loaded.generated = Read(folder + "Config.c");
        loaded.messages.assign(Host().m_messages.begin() + static_cast<long>(messages),
                               Host().m_messages.end());
        return loaded;
    }
};

TEST_F(ListShowsWhatItGeneratesTest, APlaceTheListNoLongerOffersLoadsAsTheItemGenerated)
{
    for (const ListCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const Loaded loaded = Load(c, c.line);
        const Loaded fresh = Load(c, c.alike);
        EXPECT_EQ(loaded.shows, c.shows);
        EXPECT_EQ(fresh.shows, c.shows);
        EXPECT_EQ(loaded.saved, c.alike);
        EXPECT_EQ(fresh.saved, c.alike);
        EXPECT_EQ(loaded.listed, fresh.listed);
        EXPECT_EQ(loaded.generated, fresh.generated);
        EXPECT_FALSE(loaded.generated.empty());
        EXPECT_EQ(loaded.messages, Texts{});
    }
}

} // namespace
