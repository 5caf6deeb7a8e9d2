// Window up: the time from starting the program to its first painted window, against a
// bare Qt window (an application object and one shown widget) started the same way, in
// the same iteration, offscreen. Manual time is the program's; "bare_ms" the bare
// window's, "x_bare" the ratio of the two sums; "cpu_x_bare" the same for CPU time.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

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
    double program = 0, bare = 0, programCpu = 0, bareCpu = 0;
    for (auto _ : state) {
        const ProcessCost plain = RunWindowUp("--bare");
        const ProcessCost full = RunWindowUp(programPath);
        if (!plain.ok || !full.ok) {
            state.SkipWithError("a window did not come up");
            return;
        }
        state.SetIterationTime(full.seconds);
        program += full.seconds;
        bare += plain.seconds;
        programCpu += full.cpuSeconds;
        bareCpu += plain.cpuSeconds;
    }
    state.counters["bare_ms"] = bare * 1000 / double(state.iterations());
    state.counters["x_bare"] = bare > 0 ? program / bare : 0;
    state.counters["cpu_x_bare"] = bareCpu > 0 ? programCpu / bareCpu : 0;
}
BENCHMARK(BM_WindowUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
