#pragma once

#include "platform/ProfileSection.h"

#include <optional>
#include <string>

// Private-profile INI files with the classic rules: section and key names match
// ignoring case, blanks around a value are removed, the first match wins, a section
// name may hold any character but "]", a value is cut at bufferSize - 1 characters,
// and a missing file reads as empty.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, size_t bufferSize,
                                    const std::string& file);

// The keys of a section as GetPrivateProfileString reads them, for a caller that reads
// many keys of one section in a row; no keys when the file or the section is missing.
CProfileSection GetPrivateProfileSection(const std::string& section, const std::string& file);

// Writes key=value into the section (both created when missing); no value removes
// the key. Every other line stays byte for byte, the file's own line ends are kept
// (LF for a new file), and the file is replaced atomically. A section, key or value
// holding a line feed or carriage return is refused: false, nothing written.
bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::optional<std::string>& value, const std::string& file);

// Forgets what was read of the file (all files when the path is empty), so that the
// next read goes to the disk.
void FlushPrivateProfileCache(const std::string& file = {});
