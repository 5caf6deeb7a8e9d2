// Loading a page's kept fields from a long settings line: the fields are read in one
// pass, so the cost grows as the line's length does (the fitted "BigO" reads N).
#include "pages/frame/SettingsLine.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The port page keeps its registers, slots and pins after its controls' fields: the last
// thirteen fields of its line.
constexpr std::size_t kKeptFields = 13;

// Argument: the line's length in KB, of one-character fields.
void BM_KeptFieldsOfALongLine(benchmark::State& state)
{
    const std::size_t fields = std::size_t(state.range(0)) * 1024 / 2;
    std::string text = "Series/Group/PartNo:1 1 1 \nPort0:";
    for (std::size_t k = 0; k < fields; ++k)
        text += "1 ";
    text += "\nPort1:0 \n";
    for (auto _ : state) {
        const std::vector<std::string> kept = KeptSettingsFields(
            text, "Port0:", TagOccurrence::First, fields - kKeptFields, kKeptFields);
        benchmark::DoNotOptimize(kept.data());
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

} // namespace

BENCHMARK(BM_KeptFieldsOfALongLine)
    ->Arg(256)
    ->Arg(512)
    ->Arg(1024)
    ->Arg(2048)
    ->Complexity(benchmark::oAuto)
    ->Unit(benchmark::kMillisecond);
