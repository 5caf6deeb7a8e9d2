#pragma once

#include "definitions/BuilderTable.h"

class CBuilderOwner;
class CPeripheralPage;

// The builders of the three-phase motor control timer and the Timer RA, RE, RF, RC and RD
// pages. Each takes the page object of the selected list position, its configuration
// index c in the current group and the set-up page; the page is one cleared since its last
// window.

extern const BuilderTable kThreePhaseMotorTimerBuilder;
extern const BuilderTable kTimerRaBuilder;
extern const BuilderTable kTimerReBuilder;
extern const BuilderTable kTimerRfBuilder;
extern const BuilderTable kTimerRcBuilder;
extern const BuilderTable kTimerRdBuilder;

void BuildThreePhaseMotorTimerParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildTimerRaParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildTimerReParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildTimerRfParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildTimerRcParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildTimerRdParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
