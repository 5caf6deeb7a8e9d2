#include "FuzzFiles.h"

#include "support/TempFolder.h"

namespace {

const TempFolder& Folder()
{
    static const TempFolder folder;
    return folder;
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
