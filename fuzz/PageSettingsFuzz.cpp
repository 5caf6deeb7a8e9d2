// The pages' settings lines. Input: a byte choosing one of the shipped groups, then a
// settings text (the checksum line is made for it). The program runs on that group with
// the text as its settings file: Next builds the group's pages, every position is selected
// (each page restores its line from the text), then Save and Generate run. Every run is
// one program start in this process.

#include "FuzzFiles.h"

#include "app/DatabaseFiles.h"
#include "app/VarnettoApp.h"
#include "driver/TestDriver.h"
#include "driver/TestUiHost.h"
#include "platform/Dialog.h"
#include "platform/Files.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/PeripheralSetupPage.h"
#include "ui/main/SettingsFile.h"

#include <QAccessible>
#include <QApplication>

#include <algorithm>
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// One program folder per shipped group, holding that group alone, listed with its sum,
// and the interrupt-level panel switched on as the shipped program INI does.
std::vector<std::string> MakeProgramFolders()
{
    const std::filesystem::path shipped =
        std::filesystem::path(VARNETTO_SOURCE_DIR) / "data" / "IO Files";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(shipped))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::vector<std::string> folders;
    for (const std::string& name : names) {
        std::string bytes;
        ReadFileBytes((shipped / name).string(), bytes);
        const std::string folder = "program" + std::to_string(folders.size());
        const std::string path = WriteFuzzFile(folder + "/IO Files/" + name, bytes);
        WriteFuzzFile(folder + "/Varnetto.ini",
                      "[Database_File]\nFile1=" + name +
                          "\nFile1_Checksum=" + std::to_string(ComputeFileChecksum(path)) +
                          "\n[Display]\nExtraSetting=1\n\n[Generate]\nEnhancedGenerate=0\n");
        folders.push_back(FuzzFolder() + "/" + folder);
    }
    return folders;
}

const std::vector<std::string>& ProgramFolders()
{
    static const std::vector<std::string> folders = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "PageSettingsFuzz";
        static char* argv[] = {name, nullptr};
        // Statics end in the reverse order of their making: the accessibility observers'
        // list, which the program's keyboard hook leaves when the application ends, is made
        // first so that it outlives the application. An application never destroyed would
        // leave the window system's font data to the leak check.
        struct NoObserver : QAccessible::ActivationObserver {
            void accessibilityActiveChanged(bool) override {}
        } probe;
        QAccessible::installActivationObserver(&probe);
        QAccessible::removeActivationObserver(&probe);
        static QApplication application(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        // A control a text hides or disables is a step the user could not take, not a
        // finding.
        TestUiHost::SetFailureReporter([](const std::string&) {});
        return MakeProgramFolders();
    }();
    return folders;
}

// One run of the program on the group with the settings text.
void RunProgram(const std::string& program, const std::string& text)
{
    const std::string settings = WriteFuzzFile("run/setup.vto", MakeSettingsFileBytes(text));
    const std::string saved = FuzzFolder() + "/run/saved.vto";
    const std::string configC = FuzzFolder() + "/run/Config.c";
    std::filesystem::remove(saved);
    std::filesystem::remove(configC);

    TestUiHost host;
    host.ScriptModal([&](CDialog& dialog) {
        auto& page = static_cast<CMcuSelectPage&>(dialog);
        host.ScriptModal([&](CDialog& window) {
            auto& setup = static_cast<CPeripheralSetupPage&>(window);
            for (int p = 0; p < setup.GetPositionCount(); ++p)
                TestDriver::PickItem(setup, 1006, p);
            host.ScriptFileDialog(saved);
            TestDriver::Click(setup, 1008);
            host.ScriptFileDialog(configC);
            TestDriver::Click(setup, CPeripheralSetupPage::kGenerateButton);
            if (setup.IsModalRunning())
                TestDriver::CloseWindow(setup);
        });
        TestDriver::Click(page, CMcuSelectPage::kNextButton);
        if (page.IsModalRunning())
            TestDriver::CloseWindow(page);
    });
    try {
        CVarnettoApp app(program + "/Varnetto", {settings}, CreateMainWindow);
        app.Run();
    } catch (const CProcessExit&) {
        // A text the program refuses ends it, as a start-up failure does.
    }
    if (std::filesystem::exists(saved) && std::filesystem::exists(configC))
        NoteReached("saved and generated");
}

} // namespace

// The window system, its fonts and the program's first windows set themselves up once
// for the process: that is done before the inputs, so that each input's leak check sees
// only what the input itself leaves.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    for (const std::string& program : ProgramFolders())
        RunProgram(program, "Series/Group/PartNo:0 0 0 \n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string>& programs = ProgramFolders();
    if (size == 0 || programs.empty())
        return 0;
    RunProgram(programs[data[0] % programs.size()],
               std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    return 0;
}
