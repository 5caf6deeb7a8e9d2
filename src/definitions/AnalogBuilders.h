#pragma once

#include "definitions/BuilderTable.h"

class CBuilderOwner;
class CPeripheralPage;

// The builders of the A/D converter, AEC, D/A converter, DMA, DTC, comparator and LCD pages. Each
// takes the page object of the selected list position, its configuration index c in the
// current group and the set-up page; the page is one cleared since its last window.

extern const BuilderTable kAdcBuilder;
extern const BuilderTable kAdc2Builder;
extern const BuilderTable kAdc3Builder;
extern const BuilderTable kAdc4Builder;
extern const BuilderTable kAecBuilder;
extern const BuilderTable kDacBuilder;
extern const BuilderTable kDmaBuilder;
extern const BuilderTable kDtcBuilder;
extern const BuilderTable kComparatorBuilder;
extern const BuilderTable kComparatorVdcBuilder;
extern const BuilderTable kComparatorBBuilder;
extern const BuilderTable kLcdBuilder;

void BuildAdcParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildAdc2ParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildAdc3ParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildAdc4ParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildAecParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildDacParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildDmaParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildDtcParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildComparatorParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildComparatorVdcParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildComparatorBParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildLcdParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
