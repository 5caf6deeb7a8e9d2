#pragma once

#include "definitions/BuilderTable.h"

class CBuilderOwner;
class CPeripheralPage;

// The builders of the CAN, SCI, SCI1, SIO, LIN, multi-master I2C and clock-synchronous serial
// pages. Each takes the page object of the selected list position, its configuration index c in the
// current group and the set-up page; the page is one cleared since its last window.

extern const BuilderTable kCanBuilder;
extern const BuilderTable kSciBuilder;
extern const BuilderTable kSci1Builder;
extern const BuilderTable kSioBuilder;
extern const BuilderTable kLinBuilder;
extern const BuilderTable kMultiMasterI2cBuilder;
extern const BuilderTable kSsuBuilder;
extern const BuilderTable kUart2Builder;
extern const BuilderTable kUart3Builder;

void BuildCanParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildSciParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildSci1ParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildSioParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildLinParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildMultiMasterI2cParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildSsuParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildUart2ParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildUart3ParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
