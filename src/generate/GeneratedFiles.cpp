#include "generate/GeneratedFiles.h"

#include "app/Helpers.h"
#include "platform/Files.h"
#include "platform/UiHost.h"

#include <algorithm>

namespace {

constexpr size_t kCodeColumn = 40;

} // namespace

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return text;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string HeaderNameOf(const std::string& cFile)
{
    const size_t slash = cFile.find_last_of('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = cFile.find_last_of('.');
    if (dot == std::string::npos || dot <= nameStart)
        return cFile + ".h";
    return cFile.substr(0, dot) + ".h";
}

bool IsNameFitForGeneratedC(std::string_view fileName)
{
    if (fileName.find_first_of("\"\\\n\r") != std::string_view::npos)
        return false;
    // A compiler that reads trigraphs would take "??=" for "#" and so on: the include
    // line would name another header.
    constexpr std::string_view kTrigraphEnds = "=(/)'<!>-";
    for (size_t at = fileName.find("??"); at != std::string_view::npos;
         at = fileName.find("??", at + 1))
        if (at + 2 < fileName.size() &&
            kTrigraphEnds.find(fileName[at + 2]) != std::string_view::npos)
            return false;
    return true;
}

std::string NameUnfitForGeneratedCMessage(const std::string& cPath)
{
    return "Cannot generate \"" + cPath +
           "\":\nits name holds a double quote, a backslash, a line break or a trigraph such "
           "as \"?\?=\", which the generated C cannot hold.\n\nPlease choose a C file name "
           "such as \"Config.c\".";
}

std::string OutputFolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string SfrHeaderName(const std::string& group, bool thirdFamily)
{
    if (thirdFamily)
        return "iodefine.h";
    if (group.empty())
        return "sfr_Tavrel10config.h";
    const size_t blank = group.find(' ');
    const std::string shortName =
        blank == std::string::npos ? std::string() : ReplaceAll(group.substr(0, blank), "/", "");
    return "sfr_" + shortName + "config.h";
}

void AppendCodeLine(const std::string& statement, const std::string& comment, std::string& out)
{
    out += "\n\t";
    out += statement;
    out += ';';
    if (statement.size() < kCodeColumn)
        out.append(kCodeColumn - statement.size(), ' ');
    // Some pages use a row's caption as the comment: bare text there would not compile.
    const size_t start = comment.find_first_not_of(" \t");
    if (start != std::string::npos && comment.compare(start, 2, "//") != 0 &&
        comment.compare(start, 2, "/*") != 0)
        out += "//";
    out += comment;
}

std::string ClockAnchorOf(bool thirdFamily)
{
    std::string line;
    if (thirdFamily)
        AppendCodeLine("set_imask_ccr(1)", "//Disable interrupts", line);
    else
        AppendCodeLine("prc0=1", "//Protect off", line);
    return line.substr(2); // without the line break and tab that begin a code line
}

bool ComposeConfigC(const std::string& header1, const std::string& defaultText,
                    const std::string& fileName, const std::string& clockSection,
                    const std::string& initBody, const std::string& functionBodies,
                    bool thirdFamily, std::string& text, std::string& missing)
{
    constexpr std::string_view kInit = "void init(void)";
    std::string quotedHeader = "\"";
    quotedHeader += HeaderNameOf(fileName);
    quotedHeader += '"';
    std::string body = ReplaceAll(defaultText, "\"config.h\"", quotedHeader);

    const std::string anchor = ClockAnchorOf(thirdFamily);
    const size_t anchorAt = body.find(anchor);
    if (anchorAt == std::string::npos) {
        missing = "line \"" + anchor + "\"";
        return false;
    }
    body.insert(anchorAt + anchor.size(), clockSection);

    const size_t initAt = body.find(kInit);
    if (initAt == std::string::npos) {
        missing = "\"void init(void)\"";
        return false;
    }
    const size_t brace = body.find('{', initAt);
    if (brace == std::string::npos) {
        missing = "\"{\" after \"void init(void)\"";
        return false;
    }
    body.insert(brace + 1, initBody);

    text = ReplaceAll(header1, "config.c", fileName) + body + functionBodies;
    return true;
}

std::string ComposeConfigH(const std::string& header2, const std::string& headerName,
                           const std::string& headerBody)
{
    return ReplaceAll(header2, "config.h", headerName) + headerBody;
}

std::string WithFinalLineFeed(std::string text)
{
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    return text;
}

std::string WriteFailedMessage(const std::vector<std::string>& paths, size_t failed, int error,
                               const FileWriteLeftovers& leftovers)
{
    const auto quoted = [](const std::string& path) { return "\n\"" + path + "\""; };
    const auto isIn = [](const std::vector<size_t>& indexes, size_t i) {
        return std::find(indexes.begin(), indexes.end(), i) != indexes.end();
    };
    std::string text = "Error opening file: \"" + paths[failed] + "\"" + WriteErrorText(error);
    if (!leftovers.leftNew.empty()) {
        std::string newFiles, oldFiles;
        bool oldFileLost = false;
        for (size_t i = 0; i < paths.size(); ++i) {
            if (isIn(leftovers.leftNew, i)) {
                newFiles += quoted(paths[i]);
                oldFileLost = oldFileLost || isIn(leftovers.existed, i);
            } else if (isIn(leftovers.existed, i)) {
                oldFiles += quoted(paths[i]);
            }
        }
        text += oldFileLost ? "\n\nThe old files could not all be put back."
                            : "\n\nThe new files could not all be removed.";
        text += "\nNew files:" + newFiles;
        if (!oldFiles.empty())
            text += "\nOld files, as they were:" + oldFiles;
    }
    return text + LeftoversText(leftovers, "Generate", "the same files");
}

std::string WrittenWithLeftoversMessage(const FileWriteLeftovers& leftovers)
{
    return "The files were written." + LeftoversText(leftovers, "Generate", "the same files");
}

std::string NotOpenedMessage(const std::string& folder, const std::vector<std::string>& files,
                             const OpenerFailure& failure)
{
    std::string text = "The generated files could not be opened: ";
    switch (failure.kind) {
    case OpenerFailure::Kind::NoOpener:
        text += "the desktop has no program for them";
        break;
    case OpenerFailure::Kind::NotStarted:
        text += failure.program + " could not be started";
        break;
    case OpenerFailure::Kind::ExitStatus:
        text += failure.program + " ended with exit status " + std::to_string(failure.exitStatus);
        break;
    case OpenerFailure::Kind::Crashed:
        text += failure.program + " crashed or was killed";
        break;
    }
    text += ".\nThey were written to the folder \"" + folder + "\":";
    for (const std::string& file : files)
        text += "\n" + file;
    return text;
}
