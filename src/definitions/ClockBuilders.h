#pragma once

#include "definitions/BuilderTable.h"

class CBuilderOwner;
class CClock2Page;
class CClockPage;

// The builders of the two clock pages, which live on the MCU selection page. Each takes
// the page (cleared since its last build), the index c of the group's clock
// configuration (0 when it has none: the page stays empty) and the window that hosts it.
// The run empties the owner's parameter list and adds the "initial_value" rows, creates
// the window when it has none and fills the lists with the items their masks admit,
// each at its selection index. Handing the page to the set-up page and laying it out
// are the MCU selection page's.

extern const BuilderTable kClockBuilder;
extern const BuilderTable kClock2Builder;

void BuildClockParamList(CClockPage& page, int c, CBuilderOwner& owner);
void BuildClock2ParamList(CClock2Page& page, int c, CBuilderOwner& owner);
