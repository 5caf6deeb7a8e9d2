/*
 * Tests LayerViolations and IncludesInto by writing small source trees into temporary folders and
 * comparing the reported lines exactly, order included. The same checks then run over the real
 * src/ and tests/ folders, and over copies of src/ with one include or declaration added. Each
 * tree case starts from kCleanTree plus its own additions, written by WriteTree into a fresh
 * TempFolder, so no case sees another's files. The expected lists follow the checker's order:
 * files in sorted path order, and within a file its includes in the order they appear, then the
 * names it reaches.
 */
#include "layers/LayerCheck.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
using Files = std::map<std::string, std::string>; // path under the root, text

// The build must define VARNETTO_SOURCE_DIR; the tests that use kSources and kTests read the live
// folders, so their outcome follows the checked-out sources.
const std::string kSources = std::string(VARNETTO_SOURCE_DIR) + "/src";
const std::string kTests = std::string(VARNETTO_SOURCE_DIR) + "/tests";

// A small tree that keeps every rule: the layers include downwards, a page family
// includes another, a file includes its neighbour by its bare name, and system headers
// and a commented-out include are not ours. The rows name a page and a builder, and the
// set-up page reads them.
const Files kCleanTree = {
    {"main.cpp", "#include \"app/VarnettoApp.h\"\n#include \"ui/main/McuSelectPage.h\"\n"},
    {"platform/Text.h", "#include <string>\n"},
    {"platform/Text.cpp", "#include \"Text.h\"\n"},
    {"platform/Wnd.h", "#include \"platform/Text.h\"\n#include <QWidget>\n"},
    {"app/Helpers.h", "#include \"platform/Text.h\"\n"},
    {"app/VarnettoApp.h", "#include \"platform/Wnd.h\"\n"},
    {"app/VarnettoApp.cpp",
     "#include \"app/VarnettoApp.h\"\n\n#include \"app/Helpers.h\"\n"
     "// #include \"ui/main/McuSelectPage.h\" is main.cpp's: it hands the main window in\n"},
    {"definitions/ClockBuilders.cpp",
     "#include \"app/Helpers.h\"\n#include \"pages/system/ClockPage.h\"\n"},
    {"generate/NoWorkspaceDlg.cpp", "#include \"platform/Wnd.h\"\n"},
    {"definitions/TimerBuilders.h", "#include \"pages/timers/TimerAPage.h\"\n"},
    {"definitions/Validation.h", "#include \"app/Helpers.h\"\n"},
    {"generate/InitBody.h", "#include \"definitions/Validation.h\"\n"},
    {"generate/InitBody.cpp", "#include \"pages/frame/PeripheralPage.h\"\n"},
    {"pages/frame/PageOwner.h", ""},
    {"pages/frame/PeripheralPage.h",
     "#include \"pages/frame/PageOwner.h\"\n#include \"platform/Wnd.h\"\n"},
    {"pages/frame/PeripheralPage.cpp",
     "#include \"pages/frame/PeripheralPage.h\"\n\n#include \"app/Helpers.h\"\n"},
    {"pages/system/ClockPage.h", "#include \"pages/frame/PeripheralPage.h\"\n"},
    {"pages/timers/TimerAPage.h",
     "#include \"pages/frame/PeripheralPage.h\"\n#include \"pages/system/ClockPage.h\"\n"},
    {"pagetypes/PageTypeInfo.h",
     "#include \"definitions/Validation.h\"\n#include \"generate/InitBody.h\"\n"},
    {"pagetypes/TimerPageTypes.cpp",
     "#include \"PageTypeInfo.h\"\n\n#include \"definitions/TimerBuilders.h\"\n"
     "#include \"pages/timers/TimerAPage.h\"\n"},
    {"ui/Resources.h", "#include <QImage>\n"},
    {"ui/controls/IntLevelPanel.h", "#include \"pages/frame/PageOwner.h\"\n"},
    {"ui/main/McuSelectPage.h",
     "#include \"generate/InitBody.h\"\n#include \"pages/timers/TimerAPage.h\"\n"
     "#include \"ui/Resources.h\"\n#include \"ui/controls/IntLevelPanel.h\"\n"
     "#include \"pagetypes/PageTypeInfo.h\"\n"},
};

// The tree with the added lines: appended to a file of the tree, or a file of their own.
void WriteTree(const TempFolder& folder, const Files& added)
{
    // A copy, so that kCleanTree stays the same for every case that follows.
    Files tree = kCleanTree;
    // operator[] makes a missing path an empty file, and += puts the added lines after the
    // existing ones, so an added include is always the file's last.
    for (const auto& [path, text] : added)
        tree[path] += text;
    // Every file is written, both the untouched ones and the added ones, so each case sees the
    // whole tree.
    for (const auto& [path, text] : tree)
        folder.Write(path, text);
}

// Each case breaks one rule and expects exactly its line. For example,
// pages/frame/PeripheralPage.h is in layer 2 because pages/frame/ is the longest matching prefix.
// pages/system/ClockPage.h matches only pages/, which is layer 3. Since 2 < 3, that include is
// reported.
TEST(LayerCheckTest, EachRuleCatchesTheIncludeThatBreaksIt)
{
    struct Case {
        const char* name;
        Files added;
        Texts violations;
    };
    // Includes the clean tree never reports: a system header such as <QWidget> resolves to no file
    // under the root. The commented-out include fails the "^\s*#" pattern. A quoted
    // "PageTypeInfo.h" is found beside its includer.
    const std::vector<Case> cases = {
        {"the clean tree", {}, {}},
        {"the frame includes the interrupt-level panel",
         {{"pages/frame/PeripheralPage.cpp", "#include \"ui/controls/IntLevelPanel.h\"\n"}},
         {"pages/frame/PeripheralPage.cpp includes ui/controls/IntLevelPanel.h"}},
        {"a page family includes the pictures",
         {{"pages/timers/TimerAPage.h", "#include \"ui/Resources.h\"\n"}},
         {"pages/timers/TimerAPage.h includes ui/Resources.h"}},
        {"the application object includes the MCU selection page",
         {{"app/VarnettoApp.cpp", "#include \"ui/main/McuSelectPage.h\"\n"}},
         {"app/VarnettoApp.cpp includes ui/main/McuSelectPage.h"}},
        {"a Generate dialog includes the pictures",
         {{"generate/NoWorkspaceDlg.cpp", "#include \"ui/Resources.h\"\n"}},
         {"generate/NoWorkspaceDlg.cpp includes ui/Resources.h"}},
        {"a builder includes a window in angle brackets",
         {{"definitions/ClockBuilders.cpp", "#include <ui/main/McuSelectPage.h>\n"}},
         {"definitions/ClockBuilders.cpp includes ui/main/McuSelectPage.h"}},
        {"the platform layer includes a helper",
         {{"platform/Wnd.h", "#include \"app/Helpers.h\"\n"}},
         {"platform/Wnd.h includes app/Helpers.h"}},
        {"the platform layer includes the frame, spaced out",
         {{"platform/Dialog.cpp", "  #  include \"pages/frame/PageOwner.h\"\n"}},
         {"platform/Dialog.cpp includes pages/frame/PageOwner.h"}},
        {"the frame includes a page family",
         {{"pages/frame/PeripheralPage.h", "#include \"pages/system/ClockPage.h\"\n"}},
         {"pages/frame/PeripheralPage.h includes pages/system/ClockPage.h"}},
        {"the frame climbs to the panel by a relative path",
         {{"pages/frame/PageMasks.cpp", "#include \"../../ui/controls/IntLevelPanel.h\"\n"}},
         {"pages/frame/PageMasks.cpp includes ui/controls/IntLevelPanel.h"}},
        {"the frame reaches a family beside it by a relative path",
         {{"pages/frame/PageSlots.cpp", "#include \"../timers/TimerAPage.h\"\n"}},
         {"pages/frame/PageSlots.cpp includes pages/timers/TimerAPage.h"}},
        {"the application object includes the frame",
         {{"app/VarnettoApp.cpp", "#include \"pages/frame/PageOwner.h\"\n"}},
         {"app/VarnettoApp.cpp includes pages/frame/PageOwner.h"}},
        {"the application object includes a file beside main.cpp",
         {{"app/Helpers.h", "#include \"Version.h\"\n"}, {"Version.h", ""}},
         {"app/Helpers.h includes Version.h"}},
        {"a page family includes a builder",
         {{"pages/timers/TimerAPage.h", "#include \"definitions/TimerBuilders.h\"\n"}},
         {"pages/timers/TimerAPage.h includes definitions/TimerBuilders.h"}},
        {"the frame includes the validator",
         {{"pages/frame/PeripheralPage.cpp", "#include \"definitions/Validation.h\"\n"}},
         {"pages/frame/PeripheralPage.cpp includes definitions/Validation.h"}},
        {"a page family includes a Generate header",
         {{"pages/system/ClockPage.h", "#include \"generate/InitBody.h\"\n"}},
         {"pages/system/ClockPage.h includes generate/InitBody.h"}},
        {"the validator includes a Generate header",
         {{"definitions/Validation.h", "#include \"generate/InitBody.h\"\n"}},
         {"definitions/Validation.h includes generate/InitBody.h"}},
        {"a builder includes the rows",
         {{"definitions/ClockBuilders.cpp", "#include \"pagetypes/PageTypeInfo.h\"\n"}},
         {"definitions/ClockBuilders.cpp includes pagetypes/PageTypeInfo.h"}},
        {"Generate includes the rows",
         {{"generate/InitBody.cpp", "#include \"pagetypes/PageTypeInfo.h\"\n"}},
         {"generate/InitBody.cpp includes pagetypes/PageTypeInfo.h"}},
        {"a page family includes the rows",
         {{"pages/timers/TimerAPage.h", "#include \"pagetypes/PageTypeInfo.h\"\n"}},
         {"pages/timers/TimerAPage.h includes pagetypes/PageTypeInfo.h"}},
        {"the rows include the interrupt-level panel",
         {{"pagetypes/TimerPageTypes.cpp", "#include \"ui/controls/IntLevelPanel.h\"\n"}},
         {"pagetypes/TimerPageTypes.cpp includes ui/controls/IntLevelPanel.h"}},
        {"several breaks in path order, each line once",
         {{"pages/frame/PeripheralPage.cpp",
           "#include \"ui/Resources.h\"\n#include \"pages/timers/TimerAPage.h\"\n"},
          {"app/Helpers.h", "#include \"ui/Resources.h\"\n"}},
         {"app/Helpers.h includes ui/Resources.h",
          "pages/frame/PeripheralPage.cpp includes ui/Resources.h",
          "pages/frame/PeripheralPage.cpp includes pages/timers/TimerAPage.h"}},
    };
    // Every case must report exactly its listed lines and nothing more. An extra or missing line,
    // or a changed order, fails the case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new folder, so a file that one case adds is not present in the next.
        TempFolder folder;
        WriteTree(folder, c.added);
        EXPECT_EQ(LayerViolations(folder.Path()), c.violations);
    }
}

// A function counts only where the file defines it, that is, where its declaration is followed by
// a brace. app/MainWindow.h ends its declaration with ";", so the header merely uses the name, and
// the definer is the ui file. ui is layer 7 and app is layer 1, so both app files are reported, in
// path order.
TEST(LayerCheckTest, ADeclarationDoesNotLetALayerReachWhatItMayNotInclude)
{
    struct Case {
        const char* name;
        Files added;
        Texts violations;
    };
    // Defines CreateMainWindow in a ui file, which is the top layer but for files outside every
    // layer.
    const std::string makeWindow = "std::unique_ptr<CDialog> CreateMainWindow()\n{\n"
                                   "    return std::make_unique<CMcuSelectPage>();\n}\n";
    // Cases worth tracing. Timers is a named namespace, so ComputePeriod still counts as an
    // external function. The "own steps" case reports nothing: the unnamed-namespace Radios and
    // the static Boxes go into each file's locals, and locals are exempt. In the main.cpp case,
    // main.cpp (layer 8) stands above ui (layer 7), but its only definition, main, is skipped by
    // name.
    const std::vector<Case> cases = {
        {"the application object declares the windows' function and calls it",
         {{"app/MainWindow.h", "std::unique_ptr<CDialog> CreateMainWindow();\n"},
          {"app/VarnettoApp.cpp", "void Start()\n{\n    auto window = CreateMainWindow();\n}\n"},
          {"ui/main/McuSelectPage.cpp", makeWindow}},
         {"app/MainWindow.h names CreateMainWindow, defined in ui/main/McuSelectPage.cpp",
          "app/VarnettoApp.cpp names CreateMainWindow, defined in ui/main/McuSelectPage.cpp"}},
        {"a class of the application whose member the windows define",
         {{"app/Runner.h", "class CRunner : public CBase {\npublic:\n    void Run();\n};\n"},
          {"ui/main/Runner.cpp", "void CRunner::Run()\n{\n}\n"}},
         {"app/Runner.h names CRunner::Run, defined in ui/main/Runner.cpp"}},
        {"the frame calls a page family's compute step",
         {{"pages/frame/PageSlots.cpp", "int Slots()\n{\n    return ComputePeriod(1);\n}\n"},
          {"pages/timers/TimerValues.cpp",
           "namespace Timers {\nint ComputePeriod(int n)\n{\n    return n;\n}\n} // namespace "
           "Timers\n"}},
         {"pages/frame/PageSlots.cpp names ComputePeriod, defined in "
          "pages/timers/TimerValues.cpp"}},
        {"Generate calls the rows' collector",
         {{"generate/Snippets.cpp", "int Count()\n{\n    return PageTypeInfos().size();\n}\n"},
          {"pagetypes/PageTypeTable.cpp", "Rows PageTypeInfos()\n{\n    return {};\n}\n"}},
         {"generate/Snippets.cpp names PageTypeInfos, defined in pagetypes/PageTypeTable.cpp"}},
        {"a builder calls a step of Generate",
         {{"definitions/ClockBuilders.cpp",
           "void Build()\n{\n    BuildPageSection(Page(), {});\n}\n"},
          {"generate/InitBody.cpp",
           "std::string BuildPageSection(CPeripheralPage& page, const SectionParts& parts)\n{\n"
           "    return {};\n}\n"}},
         {"definitions/ClockBuilders.cpp names BuildPageSection, defined in "
          "generate/InitBody.cpp"}},
        {"a page calls a builder word",
         {{"pages/timers/TimerAPage.cpp", "const Word kWord = Radios(1, 2);\n"},
          {"definitions/BuilderWords.h",
           "constexpr Word Radios(int first, int last)\n{\n    return {first, last};\n}\n"}},
         {"pages/timers/TimerAPage.cpp names Radios, defined in definitions/BuilderWords.h"}},
        {"pages whose own steps share names with a builder's",
         {{"pages/timers/TimerAPage.cpp",
           "namespace {\nconstexpr Control Radios(int n)\n{\n    return {n};\n}\n} // namespace\n"
           "const Control kControl = Radios(1);\n"},
          {"pages/system/ClockPage.cpp", "static int Boxes(int n)\n{\n    return n;\n}\nint "
                                         "Count()\n{\n    return Boxes(2);\n}\n"},
          {"definitions/BuilderWords.h",
           "constexpr Word Radios(int first, int last)\n{\n    return {first, last};\n}\n"
           "constexpr Validator Boxes(Span boxes)\n{\n    return {boxes};\n}\n"}},
         {}},
        {"main.cpp and the windows may name what they like",
         {{"main.cpp", "int main()\n{\n    return Run(CreateMainWindow);\n}\n"},
          {"ui/main/McuSelectPage.cpp", makeWindow + "void Other()\n{\n    Start();\n}\n"},
          {"app/VarnettoApp.cpp", "void Start()\n{\n}\n"}},
         {}},
        {"names the windows keep to themselves, comments, texts and a function of its own",
         {{"ui/main/McuSelectPage.cpp",
           "namespace {\nvoid Hidden()\n{\n}\n} // namespace\nstatic int Quiet(int n)\n{\n"
           "    return n;\n}\nvoid Lower(std::string& text)\n{\n}\n" +
               makeWindow},
          {"app/Helpers.h",
           "// CreateMainWindow is main.cpp's\nstd::string Lower(std::string text);\n"
           "inline void Use()\n{\n    Hidden();\n    Quiet(1);\n    "
           "Log(\"CreateMainWindow\");\n}\n"},
          {"app/Helpers.cpp", "std::string Lower(std::string text)\n{\n    return text;\n}\n"}},
         {}},
    };
    // Same driver as the include test; only the cases differ.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        WriteTree(folder, c.added);
        EXPECT_EQ(LayerViolations(folder.Path()), c.violations);
    }
}

// Runs the checker with the default kLayers. The three tests that copy the sources below each
// expect only their own added line, so they depend on this test passing too.
TEST(LayerCheckTest, TheSourcesKeepTheLayers)
{
    EXPECT_EQ(LayerViolations(kSources), Texts{});
}

// Appends one upward include to a copy of the real sources. The expected list has that single
// line, so the rest of the copy must already keep the layers.
TEST(LayerCheckTest, TheFrameIncludingThePanelFailsTheSources)
{
    TempFolder folder;
    // Copying a folder recursively puts the contents of src/ at the temporary root, so the paths
    // come out relative to it, as in "pages/...".
    std::filesystem::copy(kSources, folder.Path(), std::filesystem::copy_options::recursive);
    // std::ios::app appends to the end of the copied file instead of truncating it.
    std::ofstream(folder.Path() + "/pages/frame/PeripheralPage.cpp", std::ios::app)
        << "#include \"ui/controls/IntLevelPanel.h\"\n";
    EXPECT_EQ(LayerViolations(folder.Path()),
              Texts{"pages/frame/PeripheralPage.cpp includes ui/controls/IntLevelPanel.h"});
}

// Each pair puts a file below the folder it includes. For example, app/Helpers.cpp is layer 1 and
// pages/frame/PeripheralPage.h is layer 2.
TEST(LayerCheckTest, AnIncludeOfTheRowsOrOfAHigherFolderFailsTheSources)
{
    struct Case {
        const char* file;
        const char* include;
    };
    // Each file gets its own fresh copy of the sources, so exactly one upward include is present
    // per case.
    const std::vector<Case> cases = {
        {"generate/InitBody.cpp", "pagetypes/PageTypeInfo.h"},
        {"definitions/Validation.cpp", "pagetypes/PageTypeInfo.h"},
        {"pages/timers/TimerAPage.cpp", "definitions/TimerBuilders.h"},
        {"pages/serial/SciPage.h", "generate/Snippets.h"},
        {"definitions/PageBuilder.cpp", "generate/InitBody.h"},
        {"app/Helpers.cpp", "pages/frame/PeripheralPage.h"},
    };
    // A file in this list that is not in the sources would be created by the append. It would
    // still be reported, since only its path decides its layer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TempFolder folder;
        std::filesystem::copy(kSources, folder.Path(), std::filesystem::copy_options::recursive);
        // The include is quoted and written root-relative. It does not exist beside the file, so
        // it resolves from the root.
        std::ofstream(folder.Path() + "/" + c.file, std::ios::app)
            << "#include \"" << c.include << "\"\n";
        EXPECT_EQ(LayerViolations(folder.Path()),
                  Texts{std::string(c.file) + " includes " + c.include});
    }
}

// The header is new; an ofstream without app creates it. "class CDialog;" ends with ";" and has no
// brace, so it defines no class. The #include line is blanked before names are collected, so
// CreateMainWindow is the only reachable name.
TEST(LayerCheckTest, TheApplicationDeclaringItsMainWindowFailsTheSources)
{
    TempFolder folder;
    std::filesystem::copy(kSources, folder.Path(), std::filesystem::copy_options::recursive);
    // The declaration names the function the real ui code defines, so reaching it from app must be
    // reported.
    std::ofstream(folder.Path() + "/app/MainWindow.h")
        << "#pragma once\n\n#include <memory>\n\nclass CDialog;\n\n"
           "std::unique_ptr<CDialog> CreateMainWindow();\n";
    EXPECT_EQ(
        LayerViolations(folder.Path()),
        Texts{"app/MainWindow.h names CreateMainWindow, defined in ui/main/McuSelectPage.cpp"});
}

// The program is built without the tests' tools, so that no source may include them, nor
// anything else of the tests.
TEST(LayerCheckTest, AnIncludeOfTheTestsFromTheSourcesIsFound)
{
    // IncludesInto scans only the src/ part of the tree; files under tests/ are targets, never
    // includers.
    struct Case {
        const char* name;
        Files added;
        Texts found;
    };
    // tests/platform/Text.h shares a path with src/platform/Text.h. An include of
    // "platform/Text.h" from src resolves to the src file first, because the root is searched
    // before the folder. Relative to tests/ that file begins with "..", so it is not reported.
    const Files tree = {
        {"src/platform/Text.h", "#include <string>\n"},
        {"src/platform/Wnd.h", "#include \"platform/Text.h\"\n#include <QWidget>\n"},
        {"src/platform/Wnd.cpp", "#include \"Wnd.h\"\n"},
        {"src/app/VarnettoApp.cpp",
         "#include \"platform/Wnd.h\"\n// #include \"driver/TestUiHost.h\" is the tests'\n"},
        {"tests/driver/TestDriver.h", "#include \"platform/Wnd.h\"\n"},
        {"tests/driver/TestUiHost.h", ""},
        {"tests/support/TempFolder.h", ""},
        {"tests/platform/Text.h", ""},
        {"tests/platform/WndTest.cpp", "#include \"driver/TestDriver.h\"\n"},
    };
    // Traces: the angle-bracket include skips the includer's folder and the root, then finds
    // tests/driver/TestUiHost.h. The quoted "../../tests/driver/TestDriver.h" from src/platform/
    // normalises to tests/driver/TestDriver.h and is reported relative to tests/.
    const std::vector<Case> cases = {
        {"the clean tree, with a header the tests have too", {}, {}},
        {"a platform header includes the driver",
         {{"src/platform/Wnd.h", "#include \"driver/TestDriver.h\"\n"}},
         {"platform/Wnd.h includes driver/TestDriver.h"}},
        {"the application includes the test host in angle brackets",
         {{"src/app/VarnettoApp.cpp", "#include <driver/TestUiHost.h>\n"}},
         {"app/VarnettoApp.cpp includes driver/TestUiHost.h"}},
        {"a source climbs into the tests by a relative path",
         {{"src/platform/Wnd.cpp", "  #  include \"../../tests/driver/TestDriver.h\"\n"}},
         {"platform/Wnd.cpp includes driver/TestDriver.h"}},
        {"a source includes a helper of the tests",
         {{"src/platform/Text.h", "#include \"support/TempFolder.h\"\n"}},
         {"platform/Text.h includes support/TempFolder.h"}},
    };
    // Each case writes the base tree plus its additions into a fresh folder.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // A copy, so that one case's additions do not carry over into the base tree for the next.
        Files files = tree;
        for (const auto& [path, text] : c.added)
            files[path] += text;
        for (const auto& [path, text] : files)
            folder.Write(path, text);
        // The paths are passed as strings; IncludesInto resolves both with weakly_canonical before
        // comparing them.
        EXPECT_EQ(IncludesInto(folder.Path() + "/src", folder.Path() + "/tests"), c.found);
    }
}

// An empty result means no include in src/ finds its target under tests/, with the root searched
// before tests/.
TEST(LayerCheckTest, TheSourcesIncludeNothingOfTheTests)
{
    EXPECT_EQ(IncludesInto(kSources, kTests), Texts{});
}

// Two appends in different files. The result lists them in sorted path order, so platform/ comes
// before ui/.
TEST(LayerCheckTest, ASourceIncludingTheTestDriverFailsTheSources)
{
    TempFolder folder;
    std::filesystem::copy(kSources, folder.Path(), std::filesystem::copy_options::recursive);
    // This target and TestUiHost.h must exist under the real tests/ folder. An include that
    // resolves nowhere is skipped, and the expected lines would then be missing.
    std::ofstream(folder.Path() + "/platform/Wnd.h", std::ios::app)
        << "#include \"driver/TestDriver.h\"\n";
    std::ofstream(folder.Path() + "/ui/main/McuSelectPage.cpp", std::ios::app)
        << "#include \"driver/TestUiHost.h\"\n";
    // The root is the temporary copy, but the folder is the real kTests, so the includes resolve
    // against the tests' actual files.
    EXPECT_EQ(IncludesInto(folder.Path(), kTests),
              (Texts{"platform/Wnd.h includes driver/TestDriver.h",
                     "ui/main/McuSelectPage.cpp includes driver/TestUiHost.h"}));
}

} // namespace
