/*
 * Checks the DAC page built from BuildDacParamList under the "DAC" key. The page has two channel
 * groups whose masks enable value boxes 1222 and 1305. Each box turns typed text into a register
 * value, or into the marker INVALID_MAX, INVALID_MIN or NULL with an out-of-range comment.
 * ErrorRows runs the page's validator to turn those markers into Error Report rows. Other tests
 * cover the unused-mode reset, empty masks, options without register text, code rules and save and
 * restore. Several tests build a second page from the "DACEMPTY" or "DACNOREG" blocks.
 */
#include "pages/analog/DacPage.h"

#include "definitions/AnalogBuilders.h"
#include "definitions/Validation.h"
#include "driver/TestDriver.h"
#include "pages/analog/AnalogPageFixture.h"
#include "pagetypes/PageTypeOrders.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

// Every test gets m_page built from the DAC parameter list and m_owner collecting its listed rows.
class DacPageTest : public AnalogPageFixture<CDacPage> {
protected:
    // The builder runs the page's head handler, as a replay of its line does; the set-up
    // page does not refresh this page after a build.
    DacPageTest() : AnalogPageFixture(BuildDacParamList, "DAC") { m_refreshPage = false; }

    // The page's Error Report rows, as validation before Generate gives them.
    std::vector<ErrorReportRow> ErrorRows(bool& valid)
    {
        // Builds a fresh error table for each call, so rows from an earlier call never carry over.
        // valid receives the validator's verdict.
        CCellTable table(kErrorTableRows, kErrorTableColumns);
        int counter = 0;
        valid = CollectPageErrors(ValidatorOf(PageType::Dac), m_page, table, counter);
        return ErrorReportRows(table);
    }
};

// These are both channel groups at their first options, which is what the used mode lists before
// any channel is switched on.
const Rows kChannelsOff = {{"DA.BIT.DA0E=0", "//DA0 off"}, {"DA.BIT.DA1E=0", "//DA1 off"}};

TEST_F(DacPageTest, TheBuiltPageOpensInTheUnusedModeWithEverythingDisabled)
{
    // Both channel groups and both boxes start disabled.
    for (const int id : {1062, 1064, 1068, 1070, 1222, 1305})
        EXPECT_FALSE(Read(id).enabled) << id;
    // Unlike the comparator pages, this page starts with no statements in its slots.
    EXPECT_EQ(Slots(m_page), Rows{});
    EXPECT_EQ(m_owner.Rows(), Rows{});
    EXPECT_EQ(Rules(), "");

    // "Not used" again changes nothing.
    ASSERT_TRUE(TestDriver::Click(m_page, 1008));
    for (const int id : {1062, 1064, 1068, 1070, 1222, 1305})
        EXPECT_FALSE(Read(id).enabled) << id;
    EXPECT_EQ(Read(1285).text, "Output 0");
    EXPECT_EQ(Read(1121).text, "(0-255)");
    EXPECT_EQ(Read(1196).text, "(16-255)");
    // Box 1222's list offers three presets.
    EXPECT_EQ(Read(1222).items, (std::vector<std::string>{"0", "128", "255"}));
    // Box 1305 starts at 16, which is the minimum its range label shows.
    EXPECT_EQ(Read(1305).text, "16");
    EXPECT_EQ(Read(1305).toolTip, "Value of channel 1");
    EXPECT_EQ(Read(1068).toolTip, "Enables channel 1");
    EXPECT_EQ(Slots(m_page), Rows{});
    EXPECT_EQ(m_owner.Rows(), Rows{});
    EXPECT_EQ(Rules(), "");
    // The default line has eight fields, and the last two are the boxes' texts, "0" and "16".
    EXPECT_EQ(SettingsLine(m_page), "DAC:1 0 1 0 1 0 0 16 \n");
}

// Walks the channel masks and then types a series of texts into both boxes, checking the listed
// rows after every step.
TEST_F(DacPageTest, TheGroupsMasksEnableTheBoxesAndTypedTextsBecomeValuesOrMarkers)
{
    struct Step {
        std::string what;
        UserAction action;
        Rows listed;
    };
    // Appends the box rows after the group rows, since the page lists groups before boxes.
    const auto with = [](Rows groups, Rows boxes) {
        groups.insert(groups.end(), boxes.begin(), boxes.end());
        return groups;
    };
    const Rows channel0On = {{"DA.BIT.DA0E=1", "//DA0 on"}, {"DA.BIT.DA1E=0", "//DA1 off"}};
    const Rows bothOn = {{"DA.BIT.DA0E=1", "//DA0 on"}, {"DA.BIT.DA1E=1", "//DA1 on"}};
    // Builds a DA0 row from a value or marker and its comment.
    const auto da0 = [](const std::string& value, const char* comment) {
        return Texts{"DA0=" + value, comment};
    };
    const char* ok = "//DA0 value";
    const char* bad = "//DA0 out of range";
    std::vector<Step> steps = {
        {"the used mode: the channels' first options keep both boxes disabled", Click(1009),
         kChannelsOff},
        {"channel 0 on enables its box, which writes its preset", Click(1064),
         with(channel0On, {da0("0", ok)})},
    };
    // With the limits 0 and 255, as the user types them.
    const struct {
        const char* text;
        Texts row;
    } typed[] = {
        {"255", da0("255", ok)},
        {"256", da0("INVALID_MAX", bad)},
        {" 7 ", da0("7", ok)},
        {"007", da0("7", ok)},
        {"-5", da0("INVALID_MIN", bad)},
        {"4294967295", da0("INVALID_MAX", bad)},
        {"12a", da0("NULL", bad)},
        {"H'10", da0("NULL", bad)},
        {"", da0("NULL", bad)},
        // Twenty characters are more than the box takes whole: nothing is made of the nineteen.
        {"00000000000000000001", da0("NULL", bad)},
        {"128", da0("128", ok)},
    };
    // Each typed text becomes one step. Surrounding spaces and leading zeros are accepted. Values
    // above 255, including 4294967295, give INVALID_MAX, and negative values give INVALID_MIN.
    // Letters, an "H'" prefix, empty text and a twenty-character text give NULL.
    for (const auto& t : typed)
        steps.push_back({std::string("typed \"") + t.text + "\"", Type(1222, t.text),
                         with(channel0On, {t.row})});
    // Box 0 keeps the 128 typed in the last typed step for the rest of the steps.
    const Texts da0Value = da0("128", ok);
    // Channel 1's box writes its own preset, 16.
    steps.push_back({"channel 1 on enables its box", Click(1070),
                     with(bothOn, {da0Value, {"DA1=16", "//DA1 value"}})});
    steps.push_back(
        {"a preset", Pick(1305, "255"), with(bothOn, {da0Value, {"DA1=255", "//DA1 value"}})});
    // An empty text in box 1305 gives INVALID_MIN, whereas an empty box 1222 gives NULL.
    steps.push_back({"an empty box lies below the minimum of 16", Type(1305, ""),
                     with(bothOn, {da0Value, {"DA1=INVALID_MIN", "//DA1 out of range"}})});
    // Channel 0 off drops the DA0 row, but the INVALID_MIN row of box 1305 stays listed because
    // its channel is still on.
    steps.push_back({"channel 0 off takes its box away; the box keeps its text",
                     Click(1062),
                     {{"DA.BIT.DA0E=0", "//DA0 off"},
                      {"DA.BIT.DA1E=1", "//DA1 on"},
                      {"DA1=INVALID_MIN", "//DA1 out of range"}}});
    steps.push_back({"the unused mode", Click(1008), {}});
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
    // The unused mode reset box 1222 to its first choice "0", even though channel 0 off had left
    // its text alone.
    EXPECT_EQ(Read(1222).text, "0");
    EXPECT_EQ(SettingsLine(m_page), "DAC:1 0 1 0 1 0 0 16 \n");
}

// The controls a mode mask rules: check state, text, selection and enabled flag.
using ControlLook = std::tuple<int, std::string, int, bool>;
// Reads the look of the six controls the mode mask rules, in a fixed order, so two looks can be
// compared directly.
std::vector<ControlLook> LookOf(CWnd& page)
{
    std::vector<ControlLook> look;
    for (const int id : {1062, 1064, 1068, 1070, 1222, 1305}) {
        const ControlState state = TestDriver::ReadControl(page, id);
        look.emplace_back(state.check, state.text, state.selection, state.enabled);
    }
    return look;
}

TEST_F(DacPageTest, TheUnusedModeResetsTheGroupsAndTheBoxesToTheirFirstChoices)
{
    // Moves every ruled control away from its first choice before the unused mode resets them.
    for (const UserAction& action :
         {Click(1009), Click(1064), Click(1070), Pick(1222, "255"), Type(1305, "200")})
        ASSERT_TRUE(Perform(m_page, action));
    ASSERT_TRUE(TestDriver::Click(m_page, 1008));
    // The radios go back to "Off" checked and the boxes to preset 0 ("0" and "16"), all disabled.
    // The radios report selection -1.
    EXPECT_EQ(LookOf(m_page), (std::vector<ControlLook>{{BST_CHECKED, "Off", -1, false},
                                                        {BST_UNCHECKED, "On", -1, false},
                                                        {BST_CHECKED, "Off", -1, false},
                                                        {BST_UNCHECKED, "On", -1, false},
                                                        {BST_UNCHECKED, "0", 0, false},
                                                        {BST_UNCHECKED, "16", 0, false}}));
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
    EXPECT_EQ(m_owner.Rows(), Rows{});
    // The boxes keep their last statements; being disabled, they are not listed.
    EXPECT_EQ(Slots(m_page), (Rows{{"DA.BIT.DA0E=1", "//DA0 on"},
                                   {"DA.BIT.DA1E=1", "//DA1 on"},
                                   {"DA0=255", "//DA0 value"},
                                   {"DA1=200", "//DA1 value"}}));
}

TEST_F(DacPageTest, AnEmptyMaskChangesNoControlButRerunsTheHandlers)
{
    CDacPage page;
    // The "DACEMPTY" block gives the mode and the boxes empty masks.
    Build(page, "", "DACEMPTY");
    const std::vector<ControlLook> fresh = LookOf(page);
    // The build's "Not used", with its empty mask, ran groups 2 and 3 and both boxes.
    EXPECT_EQ(Slots(page), (Rows{{"DA0=0", "//DA0 value"},
                                 {"DA.BIT.DA0E=0", "//DA0 off"},
                                 {"DA1=16", "//DA1 value"},
                                 {"DA.BIT.DA1E=0", "//DA1 off"}}));
    ASSERT_TRUE(TestDriver::TypeText(page, 1222, "7"));

    // Groups 2 and 3 (each its box's handler through its box mask, then its register),
    // then both boxes, in this order.
    ASSERT_TRUE(TestDriver::Click(page, 1009));
    std::vector<ControlLook> typed = fresh;
    // The only changes are the typed text 7 and the selection -1 that typing leaves.
    std::get<1>(typed[4]) = "7";
    std::get<2>(typed[4]) = -1;
    EXPECT_EQ(LookOf(page), typed);
    EXPECT_EQ(page.m_useFunctionTexts, 1);
    const Rows off = {{"DA0=7", "//DA0 value"},
                      {"DA.BIT.DA0E=0", "//DA0 off"},
                      {"DA1=16", "//DA1 value"},
                      {"DA.BIT.DA1E=0", "//DA1 off"}};
    EXPECT_EQ(Slots(page), off);
    // The listing order is still groups first and then boxes, even though the slots hold them box
    // first.
    EXPECT_EQ(m_owner.Rows(), (Rows{{"DA.BIT.DA0E=0", "//DA0 off"},
                                    {"DA.BIT.DA1E=0", "//DA1 off"},
                                    {"DA0=7", "//DA0 value"},
                                    {"DA1=16", "//DA1 value"}}));

    // An empty box mask leaves the box as it is and still recomputes it.
    ASSERT_TRUE(TestDriver::TypeText(page, 1222, "300"));
    // Box 1222 is recomputed to INVALID_MAX when its group is clicked, though the box's own mask
    // is empty.
    ASSERT_TRUE(TestDriver::Click(page, 1064));
    EXPECT_EQ(Slots(page), (Rows{{"DA0=INVALID_MAX", "//DA0 out of range"},
                                 {"DA.BIT.DA0E=1", "//DA0 on"},
                                 {"DA1=16", "//DA1 value"},
                                 {"DA.BIT.DA1E=0", "//DA1 off"}}));
    EXPECT_TRUE(TestDriver::ReadControl(page, 1222).enabled);

    // The unused mode with an empty mask clears the flag but leaves 1064 checked and the text
    // "300".
    ASSERT_TRUE(TestDriver::Click(page, 1008));
    EXPECT_EQ(page.m_useFunctionTexts, 0);
    EXPECT_EQ(TestDriver::ReadControl(page, 1064).check, BST_CHECKED);
    EXPECT_EQ(TestDriver::ReadControl(page, 1222).text, "300");
}

TEST_F(DacPageTest, AMarkerInEachBoxGivesItsErrorReportRows)
{
    // Both boxes of this page exist, under the names their error rows give them.
    for (const ValueBox& box : ValidatorOf(PageType::Dac).boxes)
        EXPECT_TRUE(Read(box.id).exists) << box.name;
    bool valid = false;
    // In the unused mode both boxes are disabled, so validation finds nothing and passes.
    EXPECT_EQ(ErrorRows(valid), std::vector<ErrorReportRow>{});
    EXPECT_TRUE(valid);

    // Switches both channels on so that both boxes take part in validation.
    for (const UserAction& action : {Click(1009), Click(1064), Click(1070)})
        ASSERT_TRUE(Perform(m_page, action));
    const struct {
        const char* what;
        const char* box1;
        const char* box2;
        std::vector<ErrorReportRow> rows;
    } cases[] = {
        {"valid values", "12", "200", {}},
        {"above the maximum in box 1, below the minimum in box 2",
         "300",
         "15",
         {{"E621", "DA0 value too large", "At most 255"},
          {"", "", ""},
          {"E612", "DA1 value too small", "At least 16"}}},
        {"no numbers",
         "x",
         "20x",
         {{"E601", "DA0 value missing", "Enter 0 to 255"},
          {"", "", ""},
          {"E602", "DA1 value missing", "Enter 16 to 255"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(TestDriver::TypeText(m_page, 1222, c.box1));
        ASSERT_TRUE(TestDriver::TypeText(m_page, 1305, c.box2));
        EXPECT_EQ(ErrorRows(valid), c.rows);
        EXPECT_EQ(valid, c.rows.empty());
    }
    // A disabled box's marker is not generated, so not reported.
    ASSERT_TRUE(TestDriver::Click(m_page, 1062));
    EXPECT_EQ(ErrorRows(valid),
              (std::vector<ErrorReportRow>{{"E602", "DA1 value missing", "Enter 16 to 255"}}));
}

// An option without register text stores nothing, yet the list is rebuilt with nothing
// highlighted.
TEST_F(DacPageTest, AnOptionWithoutRegisterTextRelistsWithoutHighlight)
{
    CDacPage page;
    // The "DACNOREG" block has a channel option with no register text.
    Build(page, "", "DACNOREG");
    ASSERT_TRUE(TestDriver::Click(page, 1009));
    // The used mode lists both channels' off rows.
    ASSERT_EQ(m_owner.Rows(), kChannelsOff);
    struct Step {
        const char* what;
        UserAction action;
        Rows listed;
        // These are the owner's current texts after the step, with a first and a second entry.
        Texts highlighted;
    };
    // The group's box is computed first, which relists without a highlight.
    const std::vector<Step> steps = {
        {"the option without text", Click(1064), kChannelsOff, {"", ""}},
        {"an option with its text",
         Click(1070),
         {kChannelsOff[0], {"DA.BIT.DA1E=1", "//DA1 on"}},
         {"", "DA.BIT.DA1E=1"}},
    };
    // Cleared before the steps and after each check, so each step sees only the texts it set
    // itself.
    m_owner.m_currentTexts.clear();
    RunSteps<Step>(page, steps, [&](const Step& step) {
        EXPECT_EQ(m_owner.Rows(), step.listed);
        EXPECT_EQ(m_owner.m_currentTexts, step.highlighted);
        m_owner.m_currentTexts.clear();
    });
}

TEST_F(DacPageTest, CodeRulesKnowTheGroupsAndTheBoxes)
{
    for (const int id : {1009, 1064})
        ASSERT_TRUE(TestDriver::Click(m_page, id));
    // Only channel 0 is on, so channel 1 gets its off rule.
    EXPECT_EQ(Rules(), "DA0_ON()\n\tDA1_OFF()");
    ASSERT_TRUE(TestDriver::Click(m_page, 1070));
    // With channel 1 on, its init rule comes before its on rule.
    EXPECT_EQ(Rules(), "DA0_ON()\n\tDA1_INIT()\n\tDA1_ON()");
}

TEST_F(DacPageTest, ASavedLineRestoresTheControlsAndRecomputesBothBoxes)
{
    // Types "007" into box 1222 so the saved line can be checked against what the box holds.
    for (const UserAction& action :
         {Click(1009), Click(1064), Click(1070), Type(1222, "007"), Pick(1305, "128")})
        ASSERT_TRUE(Perform(m_page, action));
    const std::string line = SettingsLine(m_page);
    // The line saves the typed text "007", while the listed statement below holds the value 7.
    EXPECT_EQ(line, "DAC:0 1 0 1 0 1 007 128 \n");
    const Rows rows = m_owner.Rows();
    EXPECT_EQ(rows, (Rows{{"DA.BIT.DA0E=1", "//DA0 on"},
                          {"DA.BIT.DA1E=1", "//DA1 on"},
                          {"DA0=7", "//DA0 value"},
                          {"DA1=128", "//DA1 value"}}));

    CDacPage restored;
    // The "DA:1" line in front is not this page's and is ignored.
    Build(restored, "DA:1\n" + line);
    EXPECT_EQ(SettingsLine(restored), line);
    EXPECT_EQ(m_owner.Rows(), rows);
    EXPECT_EQ(restored.m_useFunctionTexts, 1);

    // An empty box is saved as an empty field and restored as one.
    CDacPage emptied;
    // The empty box leaves an empty field, marked by two spaces in a row, and the line saves back
    // unchanged.
    Build(emptied, "DAC:0 1 0 1 0 1  128 \n");
    EXPECT_EQ(SettingsLine(emptied), "DAC:0 1 0 1 0 1  128 \n");
    // The empty box 1222 is restored as NULL, just as typing an empty text does.
    EXPECT_EQ(m_owner.Rows(), (Rows{{"DA.BIT.DA0E=1", "//DA0 on"},
                                    {"DA.BIT.DA1E=1", "//DA1 on"},
                                    {"DA0=NULL", "//DA0 out of range"},
                                    {"DA1=128", "//DA1 value"}}));

    // A marker is restored as the text the user left.
    CDacPage marked;
    // The restored text "300" is recomputed to INVALID_MAX, so the marker reappears without being
    // saved as a marker.
    Build(marked, "DAC:0 1 0 1 0 1 300 128 \n");
    EXPECT_EQ(m_owner.Rows(), (Rows{{"DA.BIT.DA0E=1", "//DA0 on"},
                                    {"DA.BIT.DA1E=1", "//DA1 on"},
                                    {"DA0=INVALID_MAX", "//DA0 out of range"},
                                    {"DA1=128", "//DA1 value"}}));
}

TEST_F(DacPageTest, ThePageDrawsItsControls)
{
    // Switches both channels on so both boxes are drawn enabled.
    for (const int id : {1009, 1064, 1070})
        ASSERT_TRUE(TestDriver::Click(m_page, id));
    EXPECT_GE(SavePageScreenshot(m_page, "DacPage", "analog"), 4);
}

} // namespace
