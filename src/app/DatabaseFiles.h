#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CDatabaseFileText;
struct FileIdentity;

// Reading the database's text files as the old runtime did (text mode, pieces of at
// most 1,999 characters).

// The 16-bit integrity sum of a text file: every character of the text-mode reading,
// line feeds included, as a signed byte, modulo 65,536; a zero byte ends the counting
// of its piece. A missing or unreadable file ends the process (exit code 1).
std::uint16_t ComputeFileChecksum(const std::string& path);

// Reads the file's text-mode reading into `text` (whose buffer is reused) and returns
// its sum, as ComputeFileChecksum; a missing or unreadable file ends the process.
std::uint16_t ReadChecksummedText(const std::string& path, std::string& text);

// The raw bytes of a file, read already, turned into its text-mode reading in place;
// returns the sum ComputeFileChecksum gives for the file.
std::uint16_t ChecksumInPlace(std::string& text);

// Ends the process as ComputeFileChecksum does for a file that could not be read: with
// the missing-file message when it is not there, else "Error opening file".
[[noreturn]] void ExitOnUnreadFile(const std::string& path);

// The sum ComputeFileChecksum gives for a file of this text-mode reading.
std::uint16_t TextChecksum(std::string_view text);

// Appends the lines of section `section` (each with its line feed) up to the next
// line that begins with "[". The header is the line that reads "[section]" with
// blanks around it ignored. 0 when the file was read (also when the section is
// absent); 1 after "Error opening file" when it exists but cannot be opened. A
// missing file ends the process (exit code 1). Reads no file when it is the group
// file read last and has not changed since.
int ReadSectionText(const std::string& section, std::string& text, const std::string& path);

// The group's file, its text and section index, as the current group's until another
// file is read by section: the text kept from the last reading while the file has not
// changed since, else read afresh. Null when it cannot be read; `opened` tells whether
// it opened at all (a folder does not).
const CDatabaseFileText* LoadGroupFile(const std::string& path, bool& opened);

// Keeps a text-mode reading of the file made already (its verified text), taken while
// the file had this identity, as the current group's: loading the group then reads
// the file again only when it changed since.
void KeepGroupFile(const std::string& path, const FileIdentity& identity, std::string text);

// The standard message for a database file that must be read and is not there.
std::string MissingFileMessage(const std::string& path);
