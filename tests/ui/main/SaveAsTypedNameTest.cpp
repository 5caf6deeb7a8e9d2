// Names typed into the Save As dialogs of Save and Generate, which are Qt's own.

#include "generate/GenerateProgram.h"

#include "driver/TestDriver.h"
#include "support/GoldenFiles.h"
#include "support/QtFileDialogs.h"
#include "ui/main/PeripheralSetupPage.h"

#include <QFileDialog>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Texts = std::vector<std::string>;

constexpr int kSaveButton = 1008;

// The user types the name into the file dialog that opens next and presses Enter.
void TypeIntoTheNextFileDialog(const std::string& name)
{
    InTheNextFileDialog([name](QFileDialog& dialog) {
        EXPECT_TRUE(TypeFileName(dialog, name));
        EXPECT_TRUE(PressEnter());
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the file dialog is still open after \"" << name << "\"";
            dialog.reject();
        }
    });
}

// In the folder that the first Generate chose, the user types names with double quotes into the
// Save As dialogs: each is one name. Save writes the settings file at the typed path, Generate
// writes its files into the folder the typed path names, and a C file name the generated C cannot
// hold is refused with its message. Nothing is written anywhere else.
TEST_F(GenerateProgramTest, ANameWithDoubleQuotesTypedInSaveAsIsOneName)
{
    UseShippedGroup("Tavrel_2A.ini");
    const std::string project = Folder("project");
    const std::string build = Folder("project/build \"q\"");
    const std::string again = Folder("again");
    Run([&](CPeripheralSetupPage& setup) {
        Generate(setup, project + "Config.c");
        {
            const QtFileDialogs qtDialogs(Host());
            const StuckModalGuard guard;
            TypeIntoTheNextFileDialog("board \"rev 2\"");
            ASSERT_TRUE(TestDriver::Click(setup, kSaveButton));
            TypeIntoTheNextFileDialog("build \"q\"/Config.c");
            ASSERT_TRUE(TestDriver::Click(setup, CPeripheralSetupPage::kGenerateButton));
            EXPECT_EQ(Host().m_messages, Texts{});
            // In the folder the last Generate chose.
            TypeIntoTheNextFileDialog("\"q\".c");
            ASSERT_TRUE(TestDriver::Click(setup, CPeripheralSetupPage::kGenerateButton));
        }
        Save(setup, again + "board.vto");
    });
    EXPECT_EQ(Host().m_messages,
              Texts{"Cannot generate \"" + build +
                    "\"q\".c\":\nits name holds a double quote, a backslash, a line break or a "
                    "trigraph such as \"?\?=\", which the generated C cannot hold.\n\nPlease "
                    "choose a C file name such as \"Config.c\"."});
    EXPECT_EQ(SortedFileNames(project), (Texts{"Config.c", "Config.h", "board \"rev 2\".vto",
                                               "build \"q\"", "sfr_Tavrel2Aconfig.h"}));
    EXPECT_EQ(SortedFileNames(build), (Texts{"Config.c", "Config.h", "sfr_Tavrel2Aconfig.h"}));
    EXPECT_EQ(Read(build + "Config.c"), Read(project + "Config.c"));
    EXPECT_EQ(Read(project + "board \"rev 2\".vto"), Read(again + "board.vto"));
}

// Names a user types into the Save As dialogs of Save and Generate, in the folder the first
// Generate chose: each is written whole where it names, a leading "-", a trailing blank, a
// folder below the one shown and letters beyond ASCII alike. A path into a folder that is not
// there is refused by a message that names the file and says why.
TEST_F(GenerateProgramTest, ANameTypedInSaveAsIsWrittenWholeWhereItNamesOrRefusedWithWhy)
{
    UseShippedGroup("Tavrel_2A.ini");
    const std::string project = Folder("project");
    const std::string below = Folder("project/below");
    // Each dialog starts in the folder of the path chosen last: the folder below comes last.
    const Texts saved = {"-board.vto", "board.vto ", "Pl\u00e4ne \u00b5C.vto", "below/board.vto"};
    Run([&](CPeripheralSetupPage& setup) {
        Generate(setup, project + "Config.c");
        const QtFileDialogs qtDialogs(Host());
        const StuckModalGuard guard;
        for (const std::string& name : saved) {
            TypeIntoTheNextFileDialog(name);
            ASSERT_TRUE(TestDriver::Click(setup, kSaveButton));
        }
        EXPECT_EQ(Host().m_messages, Texts{});
        TypeIntoTheNextFileDialog(project + "missing/board.vto");
        ASSERT_TRUE(TestDriver::Click(setup, kSaveButton));
        TypeIntoTheNextFileDialog(project + "missing/Config.c");
        ASSERT_TRUE(TestDriver::Click(setup, CPeripheralSetupPage::kGenerateButton));
    });
    EXPECT_EQ(Host().m_messages, (Texts{"Unable to open file!\n\"" + project +
                                            "missing/board.vto\"\nNo such file or directory.",
                                        "Error opening file: \"" + project +
                                            "missing/Config.h\"\nNo such file or directory."}));
    EXPECT_EQ(SortedFileNames(project),
              (Texts{"-board.vto", "Config.c", "Config.h", "Pl\u00e4ne \u00b5C.vto", "below",
                     "board.vto ", "sfr_Tavrel2Aconfig.h"}));
    EXPECT_EQ(SortedFileNames(below), Texts{"board.vto"});
    for (const std::string& name : saved)
        EXPECT_EQ(Read(project + name), Read(project + saved.front())) << name;
}

} // namespace
