#pragma once

#include "definitions/BuilderTable.h"

#include <string>
#include <vector>

class CComboBox;
struct SeriesRecord;

// The lines 1 to lastLine of configuration c of the group, up to the first missing one.
std::vector<std::string> ReadDefinitionLines(const SeriesRecord& group, int c, int lastLine);

// One builder run on the page of configuration c of the current group: empties the
// owner's parameter list, parses the lines (shows the over-run messages), adds the
// initial values' rows to the list, then runs the table's closing steps in order.
void BuildParamList(const BuilderTable& table, CPeripheralPage& page, int c, CBuilderOwner& owner);

// Fills one box from its list by the box's fill mode (the closing step Items empties the
// table's boxes first). For the modes All and Masked: the entry of each text the box
// admits, -1 for an empty one, which it leaves out.
std::vector<int> FillBox(CComboBox& box, const ItemList* list, const BoxFill& fill);
