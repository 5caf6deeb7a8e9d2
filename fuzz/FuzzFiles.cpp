/*
 * Both the temporary folder and the single reached note are function-local statics: the folder is
 * made on the first call that needs it, and NoteReached and TakeReachedNote share one string.
 */
#include "FuzzFiles.h"

#include "support/TempFolder.h"

#include <utility>

namespace {

const TempFolder& Folder()
{
    static const TempFolder folder;
    return folder;
}

std::string& ReachedNote()
{
    static std::string note;
    return note;
}

} // namespace

const std::string& FuzzFolder()
{
    return Folder().Path();
}

std::string WriteFuzzFile(const std::string& relativePath, std::string_view bytes)
{
    return Folder().Write(relativePath, std::string(bytes));
}

void NoteReached(const std::string& what)
{
    ReachedNote() = what;
}

std::string TakeReachedNote()
{
    return std::exchange(ReachedNote(), {});
}
