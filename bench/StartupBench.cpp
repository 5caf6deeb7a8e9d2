// Start-up cost: verification of the database sums, the group index and the first
// group's configurations, on the shipped sample database and on a database at full
// capacity. The full-capacity runs time a plain read of the same files in the same
// iteration (each file read whole into a buffer of its size, as `cat` does) and report
// start-up as a multiple of it, with the page cache dropped first (cold) or kept (warm).
#include "FullCapacityDatabase.h"

#include "app/VarnettoApp.h"
#include "driver/TestUiHost.h"
#include "platform/Profile.h"

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::string kSampleFolder = std::string(VARNETTO_SOURCE_DIR) + "/data";

const CFullCapacityDatabase& FullDatabase()
{
    static const CFullCapacityDatabase database(kSampleFolder);
    return database;
}

std::vector<std::string> FilesOf(const CFullCapacityDatabase& database)
{
    std::vector<std::string> files = database.Files();
    files.push_back(database.Folder() + "/Varnetto.ini");
    return files;
}

void DropFromPageCache(const std::vector<std::string>& files)
{
    for (const std::string& path : files) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

// Bytes this process has read through read(2) and its kin so far.
std::uint64_t BytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return 0;
}

void PlainRead(const std::vector<std::string>& files)
{
    std::string buffer;
    for (const std::string& path : files) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        const off_t size = ::lseek(fd, 0, SEEK_END);
        buffer.resize(size_t(size));
        ::pread(fd, buffer.data(), buffer.size(), 0);
        ::close(fd);
        benchmark::DoNotOptimize(buffer.data());
    }
}

bool StartUp(const std::string& folder, TestUiHost& host)
{
    FlushPrivateProfileCache(); // every start-up of the program reads the files anew
    CVarnettoApp app(folder + "/Varnetto");
    const int listed = app.VerifyDatabaseFiles();
    app.LoadSeriesIndex();
    app.LoadSeriesConfiguration(1);
    benchmark::DoNotOptimize(app.m_Series[1].DefLine(1, 1).data());
    return listed > 1 && host.m_messages.empty();
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_StartUpSampleDatabase(benchmark::State& state)
{
    TestUiHost host;
    for (auto _ : state)
        if (!StartUp(kSampleFolder, host))
            state.SkipWithError("the sample database did not load");
}
BENCHMARK(BM_StartUpSampleDatabase)->Unit(benchmark::kMillisecond);

// Manual time is the start-up; "plain_ms" the plain read of the same files,
// "x_plain" the ratio of the two sums, "read_x_db" the bytes read per database byte.
void BM_StartUpFullDatabase(benchmark::State& state, bool cold)
{
    const CFullCapacityDatabase& database = FullDatabase();
    const std::vector<std::string> files = FilesOf(database);
    TestUiHost host;
    double startUpTotal = 0, plainTotal = 0;
    std::uint64_t bytesRead = 0;
    for (auto _ : state) {
        if (cold)
            DropFromPageCache(files);
        auto begin = std::chrono::steady_clock::now();
        PlainRead(files);
        const double plain = Seconds(begin);

        if (cold)
            DropFromPageCache(files);
        const std::uint64_t readBefore = BytesReadSoFar();
        begin = std::chrono::steady_clock::now();
        const bool loaded = StartUp(database.Folder(), host);
        const double startUp = Seconds(begin);
        bytesRead += BytesReadSoFar() - readBefore;
        if (!loaded) {
            state.SkipWithError("the full database did not load");
            break;
        }
        state.SetIterationTime(startUp);
        startUpTotal += startUp;
        plainTotal += plain;
    }
    const double iterations = double(state.iterations());
    state.counters["plain_ms"] = plainTotal * 1000 / iterations;
    state.counters["x_plain"] = plainTotal > 0 ? startUpTotal / plainTotal : 0;
    state.counters["read_x_db"] = double(bytesRead) / iterations / double(database.DatabaseBytes());
    state.counters["db_MB"] = double(database.DatabaseBytes()) / 1e6;
}
BENCHMARK_CAPTURE(BM_StartUpFullDatabase, warm, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUpFullDatabase, cold, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

} // namespace
