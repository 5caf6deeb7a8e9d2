// The group index and a group's configurations: the program starts on a database of one
// group file, the input, listed with its right sum.

#include "FuzzFiles.h"

#include "app/DatabaseFiles.h"
#include "app/VarnettoApp.h"
#include "driver/TestUiHost.h"
#include "platform/Profile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TestUiHost host;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string path = WriteFuzzFile("IO Files/g.ini", input);
    WriteFuzzFile("Varnetto.ini", "[Database_File]\nFile1=g.ini\nFile1_Checksum=" +
                                      std::to_string(ComputeFileChecksum(path)) + "\n");
    FlushPrivateProfileCache();
    CVarnettoApp app(FuzzFolder() + "/Varnetto", {});
    try {
        app.VerifyDatabaseFiles();
        app.LoadSeriesIndex();
        app.LoadSeriesConfiguration(1);
        int configurations = 0;
        for (const std::string& name : app.m_Series[1].szConfiguration)
            configurations += name.empty() ? 0 : 1;
        NoteReached(app.m_Series[1].szGroup +
                    ", configurations: " + std::to_string(configurations));
    } catch (const CProcessExit&) {
        // A group file the program refuses ends it with a message: a normal outcome.
    }
    host.m_messages.clear();
    return 0;
}
