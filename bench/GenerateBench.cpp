// Generate's cost: validation and the writing of Config.h, Config.c and the register
// header for a group of the shipped sample database with every one of its pages visited
// (clock, two ports, two external interrupts, wake-up and key input).
#include "app/VarnettoApp.h"
#include "platform/TestDriver.h"
#include "platform/TestUiHost.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/PeripheralSetupPage.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// The windows need an application object; the benchmark runs headless.
void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "varnetto_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> application;
    if (application)
        return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    application = std::make_unique<QApplication>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
}

void BM_ValidateAndGenerate(benchmark::State& state)
{
    EnsureApplication();
    std::string pattern =
        (std::filesystem::temp_directory_path() / "varnetto-generate-XXXXXX").string();
    const std::string out = std::string(::mkdtemp(pattern.data())) + "/";

    TestUiHost host;
    host.ScriptModal([&](CDialog& dialog) {
        auto& page = static_cast<CMcuSelectPage&>(dialog);
        TestDriver::PickItem(page, CMcuSelectPage::kSeriesList, "Tavrel/Tiny Series");
        TestDriver::PickItem(page, CMcuSelectPage::kGroupList, "Tavrel/2A Group");
        host.ScriptModal([&](CDialog& window) {
            auto& setup = static_cast<CPeripheralSetupPage&>(window);
            for (int p = 1; p < setup.GetPositionCount(); ++p)
                TestDriver::PickItem(setup, 1006, p);
            setup.m_outputPath = out + "Config.c";
            setup.m_outputFileName = "Config.c";
            setup.m_outputDir = out;
            for (auto _ : state) {
                benchmark::DoNotOptimize(setup.ValidateAllPages());
                benchmark::DoNotOptimize(setup.GenerateConfigH() + setup.GenerateConfigC() +
                                         setup.GenerateSfrHeader());
                host.m_openedInEditor.clear();
            }
            TestDriver::CloseWindow(setup);
        });
        // Closing the set-up window ends the program.
        TestDriver::Click(page, CMcuSelectPage::kNextButton);
    });
    CVarnettoApp app(std::string(VARNETTO_SOURCE_DIR) + "/data/Varnetto");
    app.Run();
    std::filesystem::remove_all(out);
    if (!host.m_messages.empty())
        state.SkipWithError(host.m_messages.front().c_str());
    else if (!host.m_failures.empty())
        state.SkipWithError(host.m_failures.front().c_str());
}
BENCHMARK(BM_ValidateAndGenerate)->Unit(benchmark::kMillisecond);

} // namespace
