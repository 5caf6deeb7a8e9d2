// Start-up cost: verification of the database sums, the group index and the first
// group's configurations, on the shipped sample database and on a database at full
// capacity (64 files of 64 configurations with 149 definition lines each).
#include "app/DatabaseFiles.h"
#include "app/VarnettoApp.h"
#include "platform/Profile.h"
#include "platform/TestUiHost.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A program folder holding a full-capacity database; made once per process.
class FullDatabase {
public:
    FullDatabase()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "varnetto-bench-XXXXXX").string();
        m_folder = ::mkdtemp(pattern.data());
        std::filesystem::create_directories(m_folder + "/IO Files");
        std::string ini = "[Database_File]\n";
        for (int file = 1; file <= kMaxDbFiles; ++file) {
            const std::string name = "group" + std::to_string(file) + ".ini";
            const std::string path = m_folder + "/IO Files/" + name;
            std::ofstream(path, std::ios::binary) << GroupFile(file);
            ini += "File" + std::to_string(file) + "=" + name + "\n";
            ini += "File" + std::to_string(file) +
                   "_Checksum=" + std::to_string(ComputeFileChecksum(path)) + "\n";
        }
        std::ofstream(m_folder + "/Varnetto.ini", std::ios::binary) << ini;
    }
    ~FullDatabase() { std::filesystem::remove_all(m_folder); }

    const std::string& Folder() const { return m_folder; }

private:
    static std::string GroupFile(int file)
    {
        const std::string group = "Tavrel/" + std::to_string(file) + "F Group";
        std::string text = "[Database]\nSeries=Tavrel/Bench Series\nGroup=" + group + "\n";
        for (int part = 1; part <= kMaxParts; ++part)
            text += "Part_No_" + std::to_string(part) + "=VB" + std::to_string(part) +
                    "FP;64Kbytes;4Kbytes;4Kbytes\n";
        for (int color = 1; color <= kMaxColors; ++color)
            text += "Color_" + std::to_string(color) + "=Foreground_NotFocus_Valid=0,0,0\n";
        std::string configurations = "[Configuration_" + group + "]\n";
        std::string types = "[ResourceID_" + group + "]\n";
        std::string blocks;
        for (int k = 1; k <= kMaxConfigurations; ++k) {
            const std::string name = "TA" + std::to_string(k);
            configurations += "Configuration_" + std::to_string(k) + "=" + name + "\n";
            types += "ResourceID_" + std::to_string(k) + "=IID_DIALOG_TIMERA\n";
            blocks += "[" + name + "_" + group + "]\nDialog=Timer A\n";
            for (int line = 2; line <= kMaxDefLines; ++line)
                blocks +=
                    "Radiobox_" + std::to_string(line) +
                    "=Count source;f1;f8;f32;TA0MR.BIT.TCK=0;TA0MR.BIT.TCK=1;TA0MR.BIT.TCK=2\n";
        }
        return text + configurations + types + blocks;
    }

    std::string m_folder;
};

void StartUp(benchmark::State& state, const std::string& folder)
{
    TestUiHost host;
    for (auto _ : state) {
        FlushPrivateProfileCache(); // every start-up of the program reads the files anew
        CVarnettoApp app(folder + "/Varnetto");
        const int listed = app.VerifyDatabaseFiles();
        app.LoadSeriesIndex();
        app.LoadSeriesConfiguration(1);
        benchmark::DoNotOptimize(listed);
        benchmark::DoNotOptimize(app.m_Series[1].DefLine(1, 1).data());
    }
    if (!host.m_messages.empty())
        state.SkipWithError(host.m_messages.front().c_str());
}

void BM_StartUpSampleDatabase(benchmark::State& state)
{
    StartUp(state, std::string(VARNETTO_SOURCE_DIR) + "/data");
}
BENCHMARK(BM_StartUpSampleDatabase)->Unit(benchmark::kMillisecond);

void BM_StartUpFullDatabase(benchmark::State& state)
{
    static FullDatabase database;
    StartUp(state, database.Folder());
}
BENCHMARK(BM_StartUpFullDatabase)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
