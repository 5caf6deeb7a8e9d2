#include "pages/frame/SettingsLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SettingsLineTest, ATagCountsOnlyAtTheStartOfALine)
{
    const std::string text = "Series/Group/PartNo:0 0 0 \n"
                             "Clock2:1 0 \n"
                             "TimerA2:1 1 \n"
                             "SCI1:0 0 mySCI1:x \n"
                             "TimerA2:2 2 \n"
                             "KeyInputInterrupt:3 \n"
                             "Port1:4";
    const auto first = [&](const std::string& tag) { return text.find(tag) + tag.size(); };
    const auto last = [&](const std::string& tag) { return text.rfind(tag) + tag.size(); };
    const struct {
        const char* tag;
        TagOccurrence occurrence;
        std::size_t fields;
    } cases[] = {
        {"Clock2:", TagOccurrence::First, first("Clock2:")},
        // "Clock:" is not the start of "Clock2:", nor "Interrupt:" of another tag's end.
        {"Clock:", TagOccurrence::Last, std::string::npos},
        {"Interrupt:", TagOccurrence::Last, std::string::npos},
        {"TimerA2:", TagOccurrence::First, first("TimerA2:")},
        {"TimerA2:", TagOccurrence::Last, last("TimerA2:")},
        // A box text holding a tag is no line of that page.
        {"SCI1:", TagOccurrence::Last, first("SCI1:")},
        {"Series/Group/PartNo:", TagOccurrence::First, 20},
        {"Port1:", TagOccurrence::Last, text.size() - 1},
        {"port1:", TagOccurrence::Last, std::string::npos},
        {"", TagOccurrence::First, std::string::npos},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindSettingsFields(text, c.tag, c.occurrence), c.fields) << c.tag;
    EXPECT_EQ(FindSettingsFields("", "Port0:", TagOccurrence::First), std::string::npos);
    EXPECT_EQ(FindSettingsFields("x \nmySCI1:1 \n", "SCI1:", TagOccurrence::First),
              std::string::npos);
}

// Two page types under one tag: a lone line goes to the page whose fields it holds; two
// lines, or none, leave each page to read its own.
TEST(SettingsLineTest, ALoneLineOfASharedTagIsReadByThePageWhoseFieldsItHolds)
{
    const struct {
        const char* text;
        bool longerPageReads;
        bool shorterPageReads;
    } cases[] = {
        {"X:1 2 3 \n", true, false},      {"X:1 2 \n", false, true},
        {"Y:0 \nX:1 2 3", true, false},   {"X:1 2 3 \nX:1 2 \n", true, true},
        {"X:1 2 \nX:1 2 \n", true, true}, {"Y:1 2 3 \n", true, true},
        {"Y:0 X:1 2 3 \n", true, true},   {"", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadsSharedTagLine(c.text, "X:", 3, true), c.longerPageReads) << c.text;
        EXPECT_EQ(ReadsSharedTagLine(c.text, "X:", 3, false), c.shorterPageReads) << c.text;
    }
}

// A box text is saved whole, blanks around it removed: each character that would end
// its field or the line inside it is written as "?", so it stays one field.
TEST(SettingsLineTest, ABoxTextIsSavedWholeAsOneField)
{
    const struct {
        std::string box;
        std::string field;
    } cases[] = {
        {"1200", "1200"},
        {"  12.5  ", "12.5"},
        {"12 kHz", "12?kHz"},
        {" 12 kHz ", "12?kHz"},
        {"1 2", "1?2"},
        {"a:b", "a?b"},
        {"x=1", "x?1"},
        {":1", "?1"},
        {"1 :=2", "1???2"},
        {"", ""},
        {"   ", ""},
        {"9\t8", "9\t8"},
        {"200\nComparatorB", "200?ComparatorB"},
        {"200\r", "200?"},
        {"\n200", "?200"},
        {std::string("20\0"
                     "7",
                     4),
         "20?7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SettingsFieldText(c.box), c.field) << '"' << c.box << '"';
}

// Restored, a line break or NUL ends a box text: a line missing its closing blank would
// otherwise carry the next line into the box.
TEST(SettingsLineTest, LineBreaksAndNulEndARestoredBoxText)
{
    const struct {
        std::string token;
        std::string text;
    } cases[] = {
        {"200\nComparatorB", "200"},
        {"200\r", "200"},
        {"\n200", ""},
        {std::string("20\0"
                     "7",
                     4),
         "20"},
        {"12\t5", "12\t5"},
        {"1?2", "1?2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RestoredBoxText(c.token), c.text) << c.text;
    // Restored, blanks and the reader's other ends are the token's business.
    EXPECT_EQ(RestoredBoxText(" 12"), " 12");
}

// A page's kept fields stand after its controls' ones: a line that holds them all gives
// them, a line of an older page without them (or no line) gives none.
TEST(SettingsLineTest, KeptFieldsFollowTheControlsFieldsOnlyWhenTheLineHoldsThemAll)
{
    // Port4's second field is a box left empty: its kept fields still count.
    const std::string text =
        "Port1:1 0 7 5 \nPort10:1 0 \nPort2:1 0   \nPort4:1  7 5 \nPort5:1   \n";
    const struct {
        std::string tag;
        std::vector<std::string> kept;
    } cases[] = {
        {"Port1:", {"7", "5"}}, {"Port10:", {}},        {"Port2:", {}},
        {"Port3:", {}},         {"Port4:", {"7", "5"}}, {"Port5:", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeptSettingsFields(text, c.tag, TagOccurrence::First, 2, 2), c.kept) << c.tag;

    std::string line = "Port1:1 0   \n";
    AppendKeptSettingsFields(line, "   \n", {"7", "5"});
    EXPECT_EQ(line, "Port1:1 0 7 5   \n");
}

} // namespace
