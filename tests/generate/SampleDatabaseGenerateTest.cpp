#include "generate/GenerateProgram.h"

#include "platform/Files.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using Texts = std::vector<std::string>;

// Each group of the shipped database, every page of it visited, generates its files
// without a message: its code sections hold the places Config.c needs.
class SampleDatabaseGenerateTest : public GenerateProgramTest,
                                   public ::testing::WithParamInterface<std::string> {};

TEST_P(SampleDatabaseGenerateTest, EveryGroupGenerates)
{
    std::string bytes;
    ASSERT_TRUE(
        ReadFileBytes(std::string(VARNETTO_SOURCE_DIR) + "/data/IO Files/" + GetParam(), bytes));
    WriteDatabase({{GetParam(), bytes}});
    const std::string out = Folder("out");
    const bool thirdFamily = GetParam().starts_with("Quend");
    std::string sfrHeader;
    Run([&](CPeripheralSetupPage& setup) {
        for (int p = 1; p < setup.GetPositionCount(); ++p)
            Select(setup, p);
        Generate(setup, out + "Config.c");
        sfrHeader = setup.m_sfrHeaderName;
    });
    EXPECT_EQ(Host().m_messages, Texts{});
    Texts expected = {"Config.c", "Config.h", sfrHeader};
    if (thirdFamily)
        expected.push_back("intprg.c");
    std::sort(expected.begin(), expected.end());
    Texts written;
    for (const auto& entry : std::filesystem::directory_iterator(out))
        written.push_back(entry.path().filename().string());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, expected);
}

Texts SampleGroupFiles()
{
    Texts names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(VARNETTO_SOURCE_DIR) + "/data/IO Files"))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Groups, SampleDatabaseGenerateTest,
                         ::testing::ValuesIn(SampleGroupFiles()), [](const auto& info) {
                             std::string name = info.param.substr(0, info.param.find('.'));
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
