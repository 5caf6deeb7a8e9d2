#pragma once

#include "definitions/BuilderTable.h"

class CBuilderOwner;
class CPeripheralPage;

// The builders of the I/O port, external interrupt, key-input interrupt and wake-up
// pages. Each takes the page object of the selected list position, its configuration
// index c in the current group and the set-up page; the page is one cleared since its
// last window.

extern const BuilderTable kPortBuilder;
extern const BuilderTable kInterruptBuilder;
extern const BuilderTable kKeyInputInterruptBuilder;
extern const BuilderTable kWkpBuilder;

void BuildPortParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildInterruptParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildKeyInputInterruptParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildWkpParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
