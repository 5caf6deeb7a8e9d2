// Window up: the time from starting the program to its first painted window, against a
// bare Qt window (an application object and one shown widget) and against that window
// showing one label, each started the same way, in the same iteration, offscreen. Manual
// time is the program's; "bare_ms" and "label_ms" the other windows'; "x_bare" and
// "x_label" the ratios of the sums; "cpu_x_bare" and "cpu_x_label" the same for CPU time.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <utility>

extern char** environ;

namespace {

struct ProcessCost {
    double seconds = 0;
    double cpuSeconds = 0;
    bool ok = false;
};

double CpuSeconds(const rusage& usage)
{
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs window_up with the argument and waits for it to end.
ProcessCost RunWindowUp(const std::string& argument)
{
    std::string program = VARNETTO_WINDOW_UP;
    std::string arg = argument;
    char* argv[] = {program.data(), arg.data(), nullptr};
    ProcessCost cost;
    const auto begin = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        return cost;
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child)
        return cost;
    cost.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    cost.cpuSeconds = CpuSeconds(usage);
    cost.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return cost;
}

void BM_WindowUp(benchmark::State& state)
{
    const std::string programPath = std::string(VARNETTO_BINARY_DIR) + "/Varnetto";
    ProcessCost program, bare, label;
    for (auto _ : state) {
        const ProcessCost plain = RunWindowUp("--bare");
        const ProcessCost labelled = RunWindowUp("--label");
        const ProcessCost full = RunWindowUp(programPath);
        if (!plain.ok || !labelled.ok || !full.ok) {
            state.SkipWithError("a window did not come up");
            return;
        }
        state.SetIterationTime(full.seconds);
        for (auto [sum, cost] :
             {std::pair{&program, &full}, std::pair{&bare, &plain}, std::pair{&label, &labelled}}) {
            sum->seconds += cost->seconds;
            sum->cpuSeconds += cost->cpuSeconds;
        }
    }
    const double iterations = double(state.iterations());
    state.counters["bare_ms"] = bare.seconds * 1000 / iterations;
    state.counters["label_ms"] = label.seconds * 1000 / iterations;
    state.counters["x_bare"] = bare.seconds > 0 ? program.seconds / bare.seconds : 0;
    state.counters["x_label"] = label.seconds > 0 ? program.seconds / label.seconds : 0;
    state.counters["cpu_x_bare"] = bare.cpuSeconds > 0 ? program.cpuSeconds / bare.cpuSeconds : 0;
    state.counters["cpu_x_label"] =
        label.cpuSeconds > 0 ? program.cpuSeconds / label.cpuSeconds : 0;
}
BENCHMARK(BM_WindowUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
