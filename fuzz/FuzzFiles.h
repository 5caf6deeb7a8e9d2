#pragma once

#include <string>
#include <string_view>

// Files a fuzz target hands to the code under test: a folder of its own, made on first
// use and removed when the target ends.

const std::string& FuzzFolder();

// Writes the bytes to the path inside the fuzz folder (folders made); returns the full
// path.
std::string WriteFuzzFile(const std::string& relativePath, std::string_view bytes);

// What an input got out of the code a target fuzzes, noted by the target only when the
// input got there: the reach test runs each target on a seed and compares the note, so
// that a target that stops reaching its code fails. Each note replaces the one before.
void NoteReached(const std::string& what);
// The note since the last call, which clears it; empty when none.
std::string TakeReachedNote();
