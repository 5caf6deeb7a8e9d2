#pragma once

#include <string>
#include <string_view>
#include <vector>

struct FileWriteLeftovers;
struct OpenerFailure;

// Names, paths and texts of the generated files, as plain functions over texts.

// The text with every occurrence of `from` replaced by `to` (left to right, replaced
// text never searched again).
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// The header that goes with a C file: the name or path with the extension of its last
// part replaced by ".h" ("Main.c" gives "Main.h"), or ".h" appended when it has none.
std::string HeaderNameOf(const std::string& cFile);

// Whether a C file's name can stand in the generated C, where Config.c includes its
// header between double quotes and names itself in a comment line: not with a double
// quote, a backslash, a line break or a trigraph ("??" and one of "=(/)'<!>-").
bool IsNameFitForGeneratedC(std::string_view fileName);

// What Generate says when the chosen C file's name is not fit for the generated C.
std::string NameUnfitForGeneratedCMessage(const std::string& cPath);

// The folder of a chosen path, with its final "/" ("/w/Config.c.d/Config.c" gives
// "/w/Config.c.d/").
std::string OutputFolderOf(const std::string& path);

// The register-definition header: "iodefine.h" for the third family, else "sfr_",
// the group name up to its first blank without "/", and "config.h".
std::string SfrHeaderName(const std::string& group, bool thirdFamily);

// One statement line of init: "\n\t", the statement, ";", blanks that fill statement and
// blanks to 40 bytes, then the comment; a comment that does not open with "//" or "/*"
// (blanks aside) gets "//" in front.
void AppendCodeLine(const std::string& statement, const std::string& comment, std::string& out);

// The line after which the clock section goes: the form AppendCodeLine gives the
// interrupt-disable statement (third family) or the protect-off statement.
std::string ClockAnchorOf(bool thirdFamily);

// Config.c from its database sections: "config.c" of Header1 becomes the file name,
// "\"config.h\"" of Default the header name in quotes; the clock section follows the
// anchor, the init body the first "{" after "void init(void)", and the function bodies
// the end. False, with `missing` naming what Default lacks, when a place is not found.
bool ComposeConfigC(const std::string& header1, const std::string& defaultText,
                    const std::string& fileName, const std::string& clockSection,
                    const std::string& initBody, const std::string& functionBodies,
                    bool thirdFamily, std::string& text, std::string& missing);

// Config.h: Header2 with "config.h" replaced by the header name, then the pragma and
// declaration texts.
std::string ComposeConfigH(const std::string& header2, const std::string& headerName,
                           const std::string& headerBody);

// A source file ends in a line feed, as C asks of every source file.
std::string WithFinalLineFeed(std::string text);

// What Generate says when writing its files (their paths, in the order written) failed
// at the file `failed`: its path and why (the system's error number `error`, see
// WriteErrorText); when the old files could not all be put back, or new
// files where there were none could not all be removed, which files are new and which old
// (of those that were there); and the files of the write that could not be removed (see
// LeftoversText).
std::string WriteFailedMessage(const std::vector<std::string>& paths, size_t failed, int error,
                               const FileWriteLeftovers& leftovers);

// What Generate says when its files were written but hidden files of the write could not
// be removed.
std::string WrittenWithLeftoversMessage(const FileWriteLeftovers& leftovers);

// What Generate says when the desktop could not open the files it shows: why, then the folder
// and the names of the files written there, in the order they were written.
std::string NotOpenedMessage(const std::string& folder, const std::vector<std::string>& files,
                             const OpenerFailure& failure);
