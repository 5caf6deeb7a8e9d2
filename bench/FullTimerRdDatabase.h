#pragma once

#include "support/TempFolder.h"

#include <string>

// The shipped sample database with one group more, "Tavrel/RD Bench Group": the Clock2 page
// of the shipped Tavrel/35A Group and a Timer RD block at the builder's full capacity, 128
// control lines after its "Dialog" line, each of 610 pieces in 3,600 characters, so that
// the page's 150 x 610 table holds 129 full rows. Removed with the object.
class CFullTimerRdDatabase {
public:
    static constexpr const char* kSeries = "Tavrel/Bench Series";
    static constexpr const char* kGroup = "Tavrel/RD Bench Group";

    // sampleFolder: the shipped "data" folder, copied whole.
    explicit CFullTimerRdDatabase(const std::string& sampleFolder);
    CFullTimerRdDatabase(const CFullTimerRdDatabase&) = delete;
    CFullTimerRdDatabase& operator=(const CFullTimerRdDatabase&) = delete;

    const std::string& Folder() const { return m_folder.Path(); }

private:
    TempFolder m_folder;
};
