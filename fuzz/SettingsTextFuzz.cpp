// The settings text: saved and loaded again it comes back unchanged (a text the pages
// can write: lines ended by a line feed, no carriage return, no Ctrl-Z); any text is read
// for its selection, its visited flags and its interrupt-level table.

#include "FuzzFiles.h"

#include "platform/StdioFile.h"
#include "ui/main/SettingsFile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool writable =
        (text.empty() || text.back() == '\n') && text.find_first_of("\r\x1A") == std::string::npos;
    const SettingsFileText loaded =
        SplitSettingsFile(TranslateTextMode(MakeSettingsFileBytes(text)));
    if (writable && (!HasValidChecksum(loaded) || loaded.settings != text))
        std::abort();

    const SettingsFileText asFile = SplitSettingsFile(text);
    HasValidChecksum(asFile);
    HasSavedSelection(text);
    if (const std::optional<SelectionPositions> positions = ReadSavedSelection(text))
        NoteReached("selection " + std::to_string((*positions)[0]) + " " +
                    std::to_string((*positions)[1]) + " " + std::to_string((*positions)[2]));
    ReadVisitedFlags(text);
    std::vector<ExtraSettingsRow> rows(65);
    const std::vector<LevelListLimits> limits(65, LevelListLimits{-1, 3, 3, 1, -1});
    ReadExtraSettings(text, rows, limits);
    return 0;
}
