#pragma once

#include <string>

// The second SCI page and the SCI1 page both write their settings under "SCI1:". With both
// lines in a text each page reads its own (the SCI page's comes first); with one line only,
// its field count names the owner: 26 fields or more are the SCI page's.
enum class Sci1LineReader { SciPage, Sci1Page };

// Whether the page may restore from the text's "SCI1:" line.
bool ReadsSci1Line(const std::string& text, Sci1LineReader page);
