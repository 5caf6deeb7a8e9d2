#pragma once

#include "generate/GenerateProgram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The whole program on one group of the shipped sample database, the group's file
// (under data/IO Files) being the test's parameter.
class ShippedGroupTest : public GenerateProgramTest,
                         public ::testing::WithParamInterface<std::string> {
protected:
    // The program's database is the shipped group alone.
    void SetUp() override;
};

// The group files of the shipped database, sorted.
std::vector<std::string> ShippedGroupFiles();

// The group a shipped group file holds, as the MCU selection page lists it.
std::string ShippedGroupOf(const std::string& file);

// The test name of a group file: its name without extension, blanks as "_".
std::string ShippedGroupName(const ::testing::TestParamInfo<std::string>& info);

// The two folders hold the same files, Config.c among them, byte for byte; a difference
// is reported with its first differing line and `what` names the case.
void ExpectSameFiles(const std::string& out, const std::string& reloaded,
                     const std::string& what = {});
