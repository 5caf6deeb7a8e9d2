#pragma once

#include <cstdint>
#include <string>

// Reading the database's text files as the old runtime did (text mode, pieces of at
// most 1,999 characters).

// The 16-bit integrity sum of a text file: every character of the text-mode reading,
// line feeds included, as a signed byte, modulo 65,536; a zero byte ends the counting
// of its piece. A missing or unreadable file ends the process (exit code 1).
std::uint16_t ComputeFileChecksum(const std::string& path);

// Appends the lines of section `section` (each with its line feed) up to the next
// line that begins with "[". The header is the line that reads "[section]" with
// blanks around it ignored. 0 when the file was read (also when the section is
// absent); 1 after "Error opening file" when it exists but cannot be opened. A
// missing file ends the process (exit code 1).
int ReadSectionText(const std::string& section, std::string& text, const std::string& path);

// The standard message for a database file that must be read and is not there.
std::string MissingFileMessage(const std::string& path);
