#pragma once

#include "definitions/BuilderTable.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// The parse phase of a builder run, without windows: reads the definition lines 1..N
// (lines[0] is line 1) from the Dialog gate on and fills the page's data: cell table,
// captions and texts, title, default lines, parameter slots, tooltips, code rules,
// file texts, interrupt-level panel texts and error tables. The page is one cleared by
// its ClearPageData; `title` is the configuration's name. What the window steps need
// (parameter-list rows, item lists, messages) comes back in the run.
BuildRun ParseDefinition(const BuilderTable& table, std::span<const std::string> lines,
                         const std::string& title, CPeripheralPage& page);

// The line forms several builders share, for the engine and the hooks.

// The value cut at each ";" into at most maxPieces pieces; empty pieces (between two
// ";", after a final ";") are kept as empty texts.
Pieces CutPieces(const std::string& value, int maxPieces);
// Piece `index`, or an empty text where the line has no such piece.
const std::string& PieceAt(const Pieces& pieces, int index);
// A preset list: each preset ended by the delimiter; a remainder without it is the
// last preset.
std::vector<std::string> SplitPresetList(std::string text, char delimiter = '|');
// An "ExtraSetting_Combobox_" (kind List) or "ExtraSetting_Checkbox_" (kind CheckBox) key
// and the index its one character after the prefix gives (0 when it is no digit).
struct ExtraSettingKey {
    PageControlKind kind;
    int index;
};
std::optional<ExtraSettingKey> ReadExtraSettingKey(const std::string& key);
// An error line: rows cut at ";", fields at ",", empty ones skipped. The whole key "Error_Null",
// "Error_Min" and "Error_Max" fill their tables, any other key stores nothing.
void StoreErrorLine(const std::string& key, const std::string& value, ErrorRows placement,
                    CPeripheralPage& page);
// The statement and the comment (from its first "//" on) of an "initial_value" line.
ParamRow SplitInitialValue(const std::string& value);
