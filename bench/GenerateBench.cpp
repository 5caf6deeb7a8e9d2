// Generate's cost (validation and the writing of Config.h, Config.c and the register
// header) on a group of the shipped sample database with every page visited, and on
// the full-capacity group with 3 to 24 of its system pages visited, so that its growth
// with the number of pages shows; and the memory a session takes that visits every
// page of every shipped group.
#include "FullCapacityDatabase.h"
#include "FullTimerRdDatabase.h"

#include "app/VarnettoApp.h"
#include "driver/TestDriver.h"
#include "driver/TestUiHost.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/PeripheralSetupPage.h"

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace {

const std::string kSampleFolder = std::string(VARNETTO_SOURCE_DIR) + "/data";
constexpr int kPeripheralList = 1006;
constexpr int kBackButton = 1004;

void Fail(benchmark::State& state, const TestUiHost& host)
{
    if (!host.m_messages.empty())
        state.SkipWithError(host.m_messages.front().c_str());
    else if (!host.m_failures.empty())
        state.SkipWithError(host.m_failures.front().c_str());
}

// How an iteration generates: by the validation and the writers alone, or by the user's
// Generate button, which first brings every page with a window up to date.
enum class GenerateBy { Writers, Button };

// Runs the program on the folder's database; the script acts on the set-up page of
// the group after its first `visited` positions were shown, then closes it.
void RunGenerate(benchmark::State& state, const std::string& folder, const std::string& series,
                 const std::string& group, int visited, GenerateBy by = GenerateBy::Writers)
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / "varnetto-generate-XXXXXX").string();
    const std::string out = std::string(::mkdtemp(pattern.data())) + "/";

    TestUiHost host;
    host.ScriptModal([&](CDialog& dialog) {
        auto& page = static_cast<CMcuSelectPage&>(dialog);
        TestDriver::PickItem(page, CMcuSelectPage::kSeriesList, series);
        TestDriver::PickItem(page, CMcuSelectPage::kGroupList, group);
        host.ScriptModal([&](CDialog& window) {
            auto& setup = static_cast<CPeripheralSetupPage&>(window);
            const int pages = visited ? visited : setup.GetPositionCount();
            for (int p = 1; p < pages; ++p)
                TestDriver::PickItem(setup, kPeripheralList, p);
            setup.m_outputPath = out + "Config.c";
            setup.m_outputFileName = "Config.c";
            setup.m_outputDir = out;
            std::uintmax_t configCBytes = 0;
            for (auto _ : state) {
                if (by == GenerateBy::Button) {
                    host.ScriptFileDialog(out + "Config.c");
                    TestDriver::Click(setup, CPeripheralSetupPage::kGenerateButton);
                    continue;
                }
                benchmark::DoNotOptimize(setup.ValidateAllPages());
                benchmark::DoNotOptimize(setup.GenerateConfigH() + setup.GenerateConfigC() +
                                         setup.GenerateSfrHeader());
                // The writers gather their texts for one Generate; each round makes its own.
                for (const FileToWrite& file : setup.m_generatedFiles)
                    if (file.path == setup.m_outputPath)
                        configCBytes = file.bytes.size();
                setup.m_generatedFiles.clear();
                setup.m_filesToOpen.clear();
            }
            // Only the button writes the file; without it the gathered text is measured.
            if (by == GenerateBy::Button) {
                std::error_code error;
                const std::uintmax_t written = std::filesystem::file_size(out + "Config.c", error);
                configCBytes = error ? 0 : written;
            }
            // Grows with the pages visited: each adds its statements.
            state.counters["config_c_bytes"] = double(configCBytes);
            TestDriver::CloseWindow(setup);
        });
        // Closing the set-up window ends the program.
        TestDriver::Click(page, CMcuSelectPage::kNextButton);
    });
    CVarnettoApp app(folder + "/Varnetto", {}, CreateMainWindow);
    app.Run();
    std::filesystem::remove_all(out);
    Fail(state, host);
}

void BM_ValidateAndGenerate(benchmark::State& state)
{
    RunGenerate(state, kSampleFolder, "Tavrel/Tiny Series", "Tavrel/2A Group", 0);
}
BENCHMARK(BM_ValidateAndGenerate)->Unit(benchmark::kMillisecond);

// The same through the Generate button: every visited page is brought up to date first.
void BM_GenerateButton(benchmark::State& state)
{
    RunGenerate(state, kSampleFolder, "Tavrel/Tiny Series", "Tavrel/2A Group", 0,
                GenerateBy::Button);
}
BENCHMARK(BM_GenerateButton)->Unit(benchmark::kMillisecond);

// Argument: the number of system pages visited; "per_page" (seconds) should stay flat.
void BM_GenerateFullCapacityGroup(benchmark::State& state)
{
    static const CFullCapacityDatabase database(kSampleFolder);
    const int pages = int(state.range(0));
    RunGenerate(state, database.Folder(), CFullCapacityDatabase::kSeries,
                CFullCapacityDatabase::kSystemGroup, pages);
    state.SetComplexityN(pages);
    state.counters["per_page"] = benchmark::Counter(
        double(pages), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GenerateFullCapacityGroup)
    ->Arg(3)
    ->Arg(6)
    ->Arg(12)
    ->Arg(CFullCapacityDatabase::kSystemPositions)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// The button on the full-capacity group, every system page visited.
void BM_GenerateButtonFullCapacityGroup(benchmark::State& state)
{
    static const CFullCapacityDatabase database(kSampleFolder);
    RunGenerate(state, database.Folder(), CFullCapacityDatabase::kSeries,
                CFullCapacityDatabase::kSystemGroup, CFullCapacityDatabase::kSystemPositions,
                GenerateBy::Button);
}
BENCHMARK(BM_GenerateButtonFullCapacityGroup)->Unit(benchmark::kMillisecond);

// One session that shows every page of every shipped group, group after group through
// Back, and last a Timer RD page built from a block at the builder's full capacity (129
// rows of 610 cells); "peak_MB" is the process's peak resident memory afterwards.
void BM_VisitEveryShippedPage(benchmark::State& state)
{
    static const CFullTimerRdDatabase database(kSampleFolder);
    for (auto _ : state) {
        TestUiHost host;
        host.ScriptModal([&](CDialog& dialog) {
            auto& page = static_cast<CMcuSelectPage&>(dialog);
            for (int r = 1; r <= kMaxDbFiles && !theApp().m_szDbFile[size_t(r)].empty(); ++r) {
                TestDriver::PickItem(page, CMcuSelectPage::kSeriesList,
                                     theApp().m_Series[size_t(r)].szSeries);
                TestDriver::PickItem(page, CMcuSelectPage::kGroupList,
                                     theApp().m_Series[size_t(r)].szGroup);
                host.ScriptModal([&](CDialog& window) {
                    auto& setup = static_cast<CPeripheralSetupPage&>(window);
                    for (int p = 1; p < setup.GetPositionCount(); ++p)
                        TestDriver::PickItem(setup, kPeripheralList, p);
                    host.ScriptModal([](CDialog& warning) { TestDriver::Click(warning, IDOK); });
                    TestDriver::Click(setup, kBackButton);
                });
                TestDriver::Click(page, CMcuSelectPage::kNextButton);
            }
            TestDriver::CloseWindow(page);
        });
        CVarnettoApp app(database.Folder() + "/Varnetto", {}, CreateMainWindow);
        app.Run();
        Fail(state, host);
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_VisitEveryShippedPage)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
