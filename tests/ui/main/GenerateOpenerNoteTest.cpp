#include "generate/GenerateProgram.h"

#include "driver/TestDriver.h"
#include "platform/Files.h"
#include "platform/UiHost.h"
#include "support/KeyboardKeys.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/PeripheralSetupPage.h"
#include "ui/main/Screenshots.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

constexpr int kOpenerNote = 1348;
constexpr int kBackButton = 1004;
constexpr int kPrimaryPeriodBox = 1286; // of the Timer Z page

// The height of the text in lines `width` wide that break where a line may break (a blank,
// after a slash) and, in a word longer than a line, where the line ends.
int LinesHeight(const std::string& text, const QFont& font, int width)
{
    QTextLayout layout(
        QString::fromStdString(text).replace(QLatin1Char('\n'), QChar::LineSeparator), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return static_cast<int>(std::ceil(height));
}

// After Generate the desktop's opener answers late, here when the test ends the openers:
// where it opened nothing, a note on the set-up page of that Generate names the folder and
// the files, and nothing else hears of it.
class GenerateOpenerNoteTest : public GenerateProgramTest {
protected:
    void SetUp() override
    {
        GenerateProgramTest::SetUp();
        UseShippedGroups({"Tavrel_2A.ini", "Morrik_13T.ini"});
        Host().m_editorOpens = false;
    }

    static void ChooseGroup(CMcuSelectPage& page, const std::string& series,
                            const std::string& group)
    {
        ASSERT_TRUE(TestDriver::PickItem(page, CMcuSelectPage::kSeriesList, series));
        ASSERT_TRUE(TestDriver::PickItem(page, CMcuSelectPage::kGroupList, group));
    }
    static void ChooseTavrel2A(CMcuSelectPage& page)
    {
        ChooseGroup(page, "Tavrel/Tiny Series", "Tavrel/2A Group");
    }

    void RunOnTavrel2A(const std::function<void(CPeripheralSetupPage&)>& script)
    {
        Run(ChooseTavrel2A, script);
    }

    static std::string NoteFor(const std::string& folder,
                               const std::string& why = "the desktop has no program for them")
    {
        return "The generated files could not be opened: " + why +
               ".\nThey were written to the folder \"" + folder +
               "\":\nConfig.h\nConfig.c\nsfr_Tavrel2Aconfig.h";
    }
    static ControlState Note(CPeripheralSetupPage& setup)
    {
        return TestDriver::ReadControl(setup, kOpenerNote);
    }
    static int ClientHeight(const CWnd& window)
    {
        CRect client;
        window.GetClientRect(&client);
        return client.Height();
    }
};

// The user typed "1234" into a box when the desktop answered, and goes on typing: every
// key goes into the box, and the answer is a note in the window below the buttons.
TEST_F(GenerateOpenerNoteTest, TheFailureIsANoteThatLeavesEveryKeyToTheBoxBeingTypedIn)
{
    const std::string out = Folder("out");
    RunOnTavrel2A([&](CPeripheralSetupPage& setup) {
        Generate(setup, out + "Config.c");
        const int heightBefore = ClientHeight(setup);
        CPeripheralPage& timerZ = PageInUse(setup, "Timer Z");
        ASSERT_TRUE(TestDriver::TypeText(timerZ, kPrimaryPeriodBox, "1234"));
        Host().EndOpeners();
        for (const Qt::Key key : {Qt::Key_5, Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9})
            EXPECT_TRUE(TypeKeyAtFocus(key));
        EXPECT_EQ(TestDriver::ReadControl(timerZ, kPrimaryPeriodBox).text, "123456789");
        EXPECT_EQ(TestDriver::FocusedControlId(), kPrimaryPeriodBox);

        const ControlState note = Note(setup);
        EXPECT_TRUE(note.visible);
        EXPECT_EQ(note.text, NoteFor(out));
        // Below the buttons and the clock lines, across the window, which grew to hold it.
        const ControlState generate =
            TestDriver::ReadControl(setup, CPeripheralSetupPage::kGenerateButton);
        const ControlState clockLine = TestDriver::ReadControl(setup, 1272);
        EXPECT_GT(note.rect.top, std::max(generate.rect.bottom, clockLine.rect.bottom));
        EXPECT_GE(note.rect.Height(), 5 * QFontMetrics(QApplication::font()).lineSpacing());
        EXPECT_LT(note.rect.bottom, ClientHeight(setup));
        EXPECT_GT(ClientHeight(setup), heightBefore);

        const std::string path = MainPagesScreenshotPath("PeripheralSetupPageOpenerNote.png");
        EXPECT_TRUE(TestDriver::SaveScreenshot(setup, path));
        EXPECT_GT(ScreenshotColourCount(path), 10u);
    });
    EXPECT_EQ(Host().m_messages, Texts{});
}

// The note says why the desktop opened nothing: it has no program for the files, or its opener
// failed, named with how it ended.
TEST_F(GenerateOpenerNoteTest, TheNoteSaysWhyTheFilesCouldNotBeOpened)
{
    using Kind = OpenerFailure::Kind;
    const std::vector<std::pair<OpenerFailure, std::string>> cases = {
        {{}, "the desktop has no program for them"},
        {{Kind::ExitStatus, "xdg-open", 3}, "xdg-open ended with exit status 3"},
        {{Kind::NotStarted, "xdg-open"}, "xdg-open could not be started"},
        {{Kind::Crashed, "xdg-open"}, "xdg-open crashed or was killed"},
    };
    const std::string out = Folder("out");
    for (const auto& [failure, why] : cases) {
        SCOPED_TRACE(why);
        Host().m_openerFailure = failure;
        ControlState note;
        RunOnTavrel2A([&](CPeripheralSetupPage& setup) {
            Generate(setup, out + "Config.c");
            Host().EndOpeners();
            note = Note(setup);
        });
        EXPECT_TRUE(note.visible);
        EXPECT_EQ(note.text, NoteFor(out, why));
    }
    EXPECT_EQ(Host().m_messages, Texts{});
}

// A folder name longer than the note's line, 163 characters where no line may break, is shown
// whole: the path breaks where it reaches the line's end, and the note and the window grow
// to hold every line.
TEST_F(GenerateOpenerNoteTest, AFolderNameLongerThanTheLineIsShownWhole)
{
    std::string name;
    while (name.size() < 163)
        name += "FirmwareBoardRevision";
    name.resize(163);
    const std::string out = Folder(name);
    RunOnTavrel2A([&](CPeripheralSetupPage& setup) {
        Generate(setup, out + "Config.c");
        Host().EndOpeners();
        const ControlState note = Note(setup);
        EXPECT_TRUE(note.visible);
        EXPECT_EQ(note.text, NoteFor(out));
        // Every character has its place: the note is as high as its lines, and it lies
        // within the window.
        const QFont font = setup.GetDlgItem(kOpenerNote)->GetSafeHwnd()->font();
        EXPECT_GE(note.rect.Height(), LinesHeight(note.text, font, note.rect.Width()));
        CRect client;
        setup.GetClientRect(&client);
        EXPECT_LE(note.rect.right, client.right);
        EXPECT_LT(note.rect.bottom, client.bottom);

        const std::string path =
            MainPagesScreenshotPath("PeripheralSetupPageOpenerNoteLongFolder.png");
        EXPECT_TRUE(TestDriver::SaveScreenshot(setup, path));
        EXPECT_GT(ScreenshotColourCount(path), 10u);
    });
    EXPECT_EQ(Host().m_messages, Texts{});
}

// The answer comes after the user went Back: on the selection page, or on the set-up page
// of another part chosen since. Neither hears of it.
TEST_F(GenerateOpenerNoteTest, AFailureAfterItsSetUpPageWasLeftIsDropped)
{
    struct Case {
        const char* what;
        bool onTheNextSetUpPage;
    };
    for (const Case& test :
         {Case{"on the selection page", false}, Case{"on the next part's set-up page", true}}) {
        SCOPED_TRACE(test.what);
        Host().m_messages.clear();
        const std::string out = Folder(test.onTheNextSetUpPage ? "next" : "selection");
        ControlState note;
        Run(
            [&](CMcuSelectPage& page) {
                ChooseTavrel2A(page);
                Host().ScriptModal([&](CDialog& dialog) {
                    auto& setup = static_cast<CPeripheralSetupPage&>(dialog);
                    Generate(setup, out + "Config.c");
                    Host().ScriptModal([](CDialog& warning) { TestDriver::Click(warning, IDOK); });
                    TestDriver::Click(setup, kBackButton);
                });
                TestDriver::Click(page, CMcuSelectPage::kNextButton);
                if (!test.onTheNextSetUpPage)
                    Host().EndOpeners();
                ChooseGroup(page, "Morrik/Compact Series", "Morrik/13T Group");
            },
            [&](CPeripheralSetupPage& setup) {
                if (test.onTheNextSetUpPage)
                    Host().EndOpeners();
                note = Note(setup);
            });
        EXPECT_EQ(Host().m_messages, Texts{});
        EXPECT_TRUE(note.exists);
        EXPECT_FALSE(note.visible);
        EXPECT_EQ(note.text, "");
    }
}

// Both openers fail, the first one's answer coming after the second Generate began: the
// note names the second Generate's folder alone.
TEST_F(GenerateOpenerNoteTest, ASecondGeneratesFailureIsReportedForItAlone)
{
    const std::string first = Folder("first");
    const std::string second = Folder("second");
    ControlState note;
    RunOnTavrel2A([&](CPeripheralSetupPage& setup) {
        Generate(setup, first + "Config.c");
        Generate(setup, second + "Config.c");
        Host().EndOpeners();
        note = Note(setup);
    });
    EXPECT_EQ(Host().m_openedInEditor, (Texts{first + "Config.h", first + "Config.c",
                                              second + "Config.h", second + "Config.c"}));
    EXPECT_EQ(Host().m_messages, Texts{});
    EXPECT_TRUE(note.visible);
    EXPECT_EQ(note.text, NoteFor(second));
}

// An opener that opened the files shows nothing, also where an earlier Generate's note
// stood: the window is back to its own size.
TEST_F(GenerateOpenerNoteTest, AnOpenerThatOpenedTheFilesShowsNothing)
{
    struct Case {
        const char* what;
        bool earlierFailure;
    };
    for (const Case& test :
         {Case{"the first Generate", false}, Case{"after a Generate the desktop failed", true}}) {
        SCOPED_TRACE(test.what);
        Host().m_messages.clear();
        const std::string out = Folder("out");
        RunOnTavrel2A([&](CPeripheralSetupPage& setup) {
            const int ownHeight = ClientHeight(setup);
            if (test.earlierFailure) {
                Host().m_editorOpens = false;
                Generate(setup, out + "Config.c");
                Host().EndOpeners();
                ASSERT_TRUE(Note(setup).visible);
            }
            Host().m_editorOpens = true;
            Generate(setup, out + "Config.c");
            Host().EndOpeners();
            const ControlState note = Note(setup);
            EXPECT_TRUE(note.exists);
            EXPECT_FALSE(note.visible);
            EXPECT_EQ(ClientHeight(setup), ownHeight);
        });
        EXPECT_EQ(Host().m_messages, Texts{});
    }
}

} // namespace
