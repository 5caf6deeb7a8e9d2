// Writes "File%d_Checksum" for every database file listed in <folder>/Varnetto.ini,
// through the program's own checksum-writing mode ("Debug=create_checksum").
#include "app/VarnettoApp.h"
#include "platform/Profile.h"

#include <cstdio>
#include <optional>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_checksums <folder holding Varnetto.ini>\n");
        return 2;
    }
    // The Debug key turns VerifyDatabaseFiles into the checksum-writing pass. A failed write of
    // that key ends the run with status 1 before any verification starts.
    CVarnettoApp app(std::string(argv[1]) + "/Varnetto");
    const std::string ini = CVarnettoApp::GetDatabaseIniPath();
    if (!WritePrivateProfileString("Database_File", "Debug", std::string("create_checksum"), ini))
        return 1;
    const int next = app.VerifyDatabaseFiles();
    // The Debug key is reset right after the single pass, whatever that pass returned.
    WritePrivateProfileString("Database_File", "Debug", std::nullopt, ini);
    // The result is read as one past the last file number, with files numbered from 1. For
    // example, next = 4 prints File1 to File3, and next <= 1 prints nothing.
    for (int i = 1; i < next; ++i)
        std::printf("File%d %s H'%04X\n", i, app.m_szDbFile[size_t(i)].c_str(),
                    unsigned(app.m_wDbChecksum[size_t(i)]));
    return 0;
}
