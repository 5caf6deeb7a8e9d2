#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The pieces of a page's settings line that every page reads and writes alike.

// Which of several lines with the page's tag a page reads. The second SCI page and the
// SCI1 page both write "SCI1:", the third Timer A page and the Timer A2 page both
// "TimerA2:"; the array's line comes first in a saved text.
enum class TagOccurrence {
    First, // the pages kept in arrays
    Last,  // the single pages
};

// Where the fields of the page's line begin: just after the tag standing at the start of
// a line (the text's start or after a line feed); npos when no line begins with it. A
// tag inside another line (a box text, or a longer tag ending in the same letters) is
// never taken.
std::size_t FindSettingsFields(const std::string& text, const std::string& tag,
                               TagOccurrence occurrence);

// Whether a page of two types that share a tag reads the text's line under it: with two
// such lines (or none) each page reads its own as usual; a lone line belongs to the page
// whose fields it holds, the longer line's page when it holds `longerFields` or more.
bool ReadsSharedTagLine(const std::string& text, const std::string& tag, std::size_t longerFields,
                        bool longerPage);

// A value box's text as its field is saved: blanks around it removed. A character the
// line cannot hold inside one field (a blank, ":" or "=", where the reader's tokens end,
// a line break or NUL, which would split or end the line) is written as "?", so the
// fields after it stay in place and a text no register takes never loads back as a
// valid value.
std::string SettingsFieldText(const std::string& boxText);

// A value box's text restored from its field: the token up to its first line break or
// NUL (a line missing its closing blank runs into the next one).
std::string RestoredBoxText(const std::string& token);

// How many blank-separated fields the page's line holds; none when the line is absent.
std::size_t SettingsFieldCount(const std::string& text, const std::string& tag,
                               TagOccurrence occurrence);

// Fields a page keeps after its controls' ones, for what the controls cannot show.
// The `count` fields of the page's line from field `from` on (counted from 0); empty when
// the line is absent or holds fewer, as a line saved before they were kept does.
std::vector<std::string> KeptSettingsFields(const std::string& text, const std::string& tag,
                                            TagOccurrence occurrence, std::size_t from,
                                            std::size_t count);
// Appends the fields to a saved line that ends with `lineEnd`, before that end.
void AppendKeptSettingsFields(std::string& text, const std::string& lineEnd,
                              const std::vector<std::string>& fields);
