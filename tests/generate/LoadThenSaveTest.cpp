#include "generate/GenerateProgram.h"

#include "driver/TestDriver.h"
#include "pages/frame/PeripheralPage.h"
#include "support/PageSteps.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kPeripheralList = 1006;

// The user's steps on one page of a shipped group, and the page's line they save.
struct SavedSetUp {
    std::string what;
    std::string group;
    std::string configuration;
    std::vector<UserAction> steps;
    std::string line;
};

const std::vector<SavedSetUp> kSetUps = {
    // A typed value equal to a preset is that preset: the line holds it by its position.
    {"a typed bit rate equal to a preset",
     "Quend_3X.ini",
     "SCI3_2",
     {Pick(1080, "Asynchronous"), Type(1223, "2400")},
     "SCI1:1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 "},
    {"a typed bit rate no preset holds",
     "Quend_3X.ini",
     "SCI3_2",
     {Pick(1080, "Asynchronous"), Type(1223, "1234")},
     "SCI1:1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 -1 0 1234 31250 "},
    {"a preset typed again after another",
     "Quend_3X.ini",
     "SCI3_2",
     {Pick(1080, "Asynchronous"), Pick(1223, "9600"), Type(1223, "4800")},
     "SCI1:1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 "},
    // The line holds a text without the blanks around it: typed beside a preset, the text
    // is that preset.
    {"a preset typed with a blank after it",
     "Quend_3X.ini",
     "SCI3_2",
     {Pick(1080, "Asynchronous"), Type(1223, "4800 ")},
     "SCI1:1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 "},
    // Blanks alone are an empty text, not a typed rate.
    {"blanks typed over a bit rate",
     "Quend_3X.ini",
     "SCI3_2",
     {Pick(1080, "Clock synchronous"), Type(1302, "  ")},
     "SCI1:0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 2 0 0 -1 "},
    // The refresh after the line's replay puts the pulse period back on its first preset;
    // the loaded page keeps the one its line gave it.
    {"a Timer A pulse period preset",
     "Quend_3X.ini",
     "Timer A1",
     {Click(1009), Pick(1080, "Measurement"), Pick(1312, "0.01")},
     "TimerA1:0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 3 0 0 0 0 10 1 0  "},
};

class LoadThenSaveTest : public GenerateProgramTest {};

// A set-up saved, loaded by a fresh program and saved again unchanged gives the same bytes.
TEST_F(LoadThenSaveTest, ALoadedSetUpSavedUnchangedWritesTheSameBytes)
{
    for (const SavedSetUp& s : kSetUps) {
        SCOPED_TRACE(s.what);
        UseShippedGroup(s.group);
        const std::string first = Folder("first") + "set-up.vto";
        const std::string again = Folder("again") + "set-up.vto";
        Run([&](CPeripheralSetupPage& setup) {
            ASSERT_TRUE(TestDriver::PickItem(setup, kPeripheralList, s.configuration));
            CPeripheralPage& page = *setup.PageOf(setup.m_curSel);
            for (const UserAction& step : s.steps)
                ASSERT_TRUE(Perform(page, step));
            EXPECT_EQ(SettingsLine(page, setup.InstanceOf(setup.m_curSel)), s.line + "\n");
            Save(setup, first);
        });
        RunWithSettingsFile(first, [&](CPeripheralSetupPage& setup) { Save(setup, again); });
        EXPECT_EQ(Read(again), Read(first));
    }
}

} // namespace
