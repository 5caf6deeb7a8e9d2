// What one user action costs on the full-capacity group once every one of its pages was
// shown: a click on a radio or check box of the page shown, a key typed in a value box, Tab,
// and Generate through its button; each brings the pages up to date before it returns.
// The iteration time is the action's through the test driver, events included;
// "median_ms" and "max_ms" are over the iterations (a frame is 16 ms).
#include "FullCapacityDatabase.h"

#include "app/VarnettoApp.h"
#include "driver/TestDriver.h"
#include "driver/TestUiHost.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/PeripheralSetupPage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

const std::string kSampleFolder = std::string(VARNETTO_SOURCE_DIR) + "/data";
constexpr int kPeripheralList = 1006;

// Port page: pin 0's status radios and the P0_0 to P0_3 pull-up box.
constexpr int kPortPosition = 0;
constexpr int kPin0Input = 1008;
constexpr int kPin0Output = 1009;
constexpr int kPullUpLow = 1013;
// Timer X page: its "Used" radio, its mode list and the count box of its event counter.
constexpr int kTimerXUsed = 1009;
constexpr int kTimerXMode = 1080;
constexpr int kTimerXCount = 1286;

const CFullCapacityDatabase& Database()
{
    static const CFullCapacityDatabase database(kSampleFolder);
    return database;
}

// Where an action acts: the set-up window and the page it shows.
struct Session {
    TestUiHost& host;
    CPeripheralSetupPage& setup;
    CWnd& page;
};
using PageAction = std::function<bool(Session&, int iteration)>;

void SetMillisecondCounters(benchmark::State& state, std::vector<double> seconds)
{
    if (seconds.empty())
        return;
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_ms"] = seconds[seconds.size() / 2] * 1000;
    state.counters["max_ms"] = seconds.back() * 1000;
}

// Runs the program on the full-capacity database, shows every position of its first group
// once, selects `position` and does `prepare` once there; then each iteration does `act`,
// timed.
void RunOnFullCapacityGroup(benchmark::State& state, int position, const PageAction& prepare,
                            const PageAction& act)
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / "varnetto-change-XXXXXX").string();
    const std::string out = std::string(::mkdtemp(pattern.data())) + "/";
    std::vector<double> seconds;
    bool acted = true;

    TestUiHost host;
    host.ScriptModal([&](CDialog& dialog) {
        auto& select = static_cast<CMcuSelectPage&>(dialog);
        TestDriver::PickItem(select, CMcuSelectPage::kSeriesList, CFullCapacityDatabase::kSeries);
        TestDriver::PickItem(select, CMcuSelectPage::kGroupList,
                             CFullCapacityDatabase::kSystemGroup);
        host.ScriptModal([&](CDialog& window) {
            auto& setup = static_cast<CPeripheralSetupPage&>(window);
            for (int p = 1; p < setup.GetPositionCount(); ++p)
                TestDriver::PickItem(setup, kPeripheralList, p);
            TestDriver::PickItem(setup, kPeripheralList, position);
            setup.m_outputPath = out + "Config.c";
            setup.m_outputFileName = "Config.c";
            setup.m_outputDir = out;
            CWnd* page = setup.PageOf(position);
            if (!page) {
                acted = false;
                return;
            }
            Session session{host, setup, *page};
            acted = prepare(session, -1);
            int iteration = 0;
            for (auto _ : state) {
                if (!acted)
                    break;
                const auto begin = std::chrono::steady_clock::now();
                acted = act(session, iteration++);
                seconds.push_back(
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - begin)
                        .count());
            }
            TestDriver::CloseWindow(setup);
        });
        // Closing the set-up window ends the program.
        TestDriver::Click(select, CMcuSelectPage::kNextButton);
    });
    CVarnettoApp app(Database().Folder() + "/Varnetto", {}, CreateMainWindow);
    app.Run();
    std::filesystem::remove_all(out);
    if (!acted)
        state.SkipWithError("the user's action failed");
    else if (!host.m_messages.empty())
        state.SkipWithError(host.m_messages.front().c_str());
    else if (!host.m_failures.empty())
        state.SkipWithError(host.m_failures.front().c_str());
    SetMillisecondCounters(state, std::move(seconds));
}

bool Nothing(Session&, int)
{
    return true;
}

bool CountEvents(Session& s, int)
{
    return TestDriver::Click(s.page, kTimerXUsed) &&
           TestDriver::PickItem(s.page, kTimerXMode, "Event counter");
}

// Each click changes the page: the pin turns output, then input again.
void BM_ClickRadioFullCapacityGroup(benchmark::State& state)
{
    RunOnFullCapacityGroup(state, kPortPosition, Nothing, [](Session& s, int iteration) {
        return TestDriver::Click(s.page, iteration % 2 ? kPin0Input : kPin0Output);
    });
}
BENCHMARK(BM_ClickRadioFullCapacityGroup)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_ClickCheckBoxFullCapacityGroup(benchmark::State& state)
{
    RunOnFullCapacityGroup(state, kPortPosition, Nothing,
                           [](Session& s, int) { return TestDriver::Click(s.page, kPullUpLow); });
}
BENCHMARK(BM_ClickCheckBoxFullCapacityGroup)->Unit(benchmark::kMillisecond)->Iterations(200);

// One key replaces the selected count, as the first key typed over it does; each key
// gives the box another value.
void BM_TypeKeyFullCapacityGroup(benchmark::State& state)
{
    RunOnFullCapacityGroup(
        state, CFullCapacityDatabase::kTimerXPosition, CountEvents, [](Session& s, int iteration) {
            return TestDriver::TypeText(s.page, kTimerXCount, iteration % 2 ? "3" : "4");
        });
}
BENCHMARK(BM_TypeKeyFullCapacityGroup)->Unit(benchmark::kMillisecond)->Iterations(200);

// Tab from the control that has the focus to the next one, through every page built in the
// window.
void BM_TabKeyFullCapacityGroup(benchmark::State& state)
{
    RunOnFullCapacityGroup(
        state, CFullCapacityDatabase::kTimerXPosition,
        [](Session& s, int) { return TestDriver::SetFocus(s.page, kTimerXUsed); },
        [](Session&, int) { return TestDriver::PressKey(VK_TAB); });
}
BENCHMARK(BM_TabKeyFullCapacityGroup)->Unit(benchmark::kMillisecond)->Iterations(200);

// Generate through its button, which first brings every shown page up to date, with the
// Timer X page in use.
void BM_GenerateButtonEveryPageFullCapacityGroup(benchmark::State& state)
{
    RunOnFullCapacityGroup(
        state, CFullCapacityDatabase::kTimerXPosition,
        [](Session& s, int) {
            return CountEvents(s, -1) && TestDriver::TypeText(s.page, kTimerXCount, "100");
        },
        [](Session& s, int) {
            s.host.ScriptFileDialog(s.setup.m_outputPath);
            return TestDriver::Click(s.setup, CPeripheralSetupPage::kGenerateButton);
        });
}
BENCHMARK(BM_GenerateButtonEveryPageFullCapacityGroup)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

} // namespace
