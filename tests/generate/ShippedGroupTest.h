#pragma once

#include "generate/GenerateProgram.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class CWnd;

// The whole program on one group of the shipped sample database, the group's file
// (under data/IO Files) being the test's parameter.
class ShippedGroupTest : public GenerateProgramTest,
                         public ::testing::WithParamInterface<std::string> {
protected:
    // The program's database is the shipped group alone.
    void SetUp() override;

    using PageVisit = std::function<void(CWnd& page, const std::string& name)>;
    // Each page of the group, as the user meets it: the clock page the MCU selection page
    // shows ("clock page"), then on the set-up page each page, selected and put to use
    // ("Used"), by its list entry.
    void VisitEveryPage(const PageVisit& visit) { VisitPages(false, visit); }
    // The same for the first page of each type only.
    void VisitEveryPageType(const PageVisit& visit) { VisitPages(true, visit); }

private:
    void VisitPages(bool onePerType, const PageVisit& visit);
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
