#pragma once

#include "definitions/BuilderTable.h"

class CBuilderOwner;
class CPeripheralPage;

// The builders of the classic timer pages and the PWM page. Each takes the page object of
// the selected list position (the Timer X and Timer A pages: the k-th of their array for
// the k-th configuration of the type), its configuration index c in the current group and
// the set-up page; the page is one cleared since its last window.

// The parameters of all eleven classic timer builders sit together here; the pages whose
// vocabulary is not built yet have none.
extern const BuilderTable kTimerXBuilder;
extern const BuilderTable kTimerABuilder;
extern const BuilderTable kTimerSBuilder;
extern const BuilderTable kTimerCBuilder;
extern const BuilderTable kTimerFBuilder;
extern const BuilderTable kTimerYBuilder;
extern const BuilderTable kTimerZBuilder;
extern const BuilderTable kTimerA2Builder;
extern const BuilderTable kTimerC2Builder;
extern const BuilderTable kTimerGBuilder;
extern const BuilderTable kPwmBuilder;

void BuildTimerXParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildTimerAParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildTimerA2ParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildTimerSParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildPwmParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildTimerGParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildTimerC2ParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildTimerCParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildTimerYParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildTimerZParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
void BuildTimerFParamList(CPeripheralPage& page, int c, CBuilderOwner& owner);
