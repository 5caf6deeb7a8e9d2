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

} // namespace
