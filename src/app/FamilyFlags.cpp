/*
 * Turns a chosen group's name into nine family flags and moves them between the process-wide
 * globals and one FamilyFlags value. ApplyGroupFamilyFlags works only on the value it is given. A
 * caller reads the globals with CurrentFamilyFlags, applies the name, and writes the result back
 * with SetFamilyFlags.
 */
#include "app/FamilyFlags.h"

#include "platform/Text.h"

#include <initializer_list>
#include <string_view>

int g_bTavrelGroup = 0;
int g_bMorrikGroup = 0;
int g_bQuendGroup = 0;
int g_bTavrelSubA = 0;
int g_bTavrelSubB = 0;
int g_bTavrelSubC = 0;
int g_bTavrelSubD = 0;
int g_bTavrelSubE = 0;
int g_bTavrelSubF = 0;

namespace {

// The name begins with one of the prefixes ignoring case and holds it somewhere as
// written: a name spelt in other capitals does not count.
bool BeginsWithAsWritten(const std::string& name, std::initializer_list<std::string_view> prefixes)
{
    for (std::string_view prefix : prefixes) {
        // The second test needs the prefix with its exact capitals somewhere in the name, so
        // "TAVREL/2C" passes the first test and fails here.
        if (StartsWithNoCase(name, prefix) && name.find(prefix) != std::string::npos)
            return true;
    }
    return false;
}

bool BeginsWithNoCase(const std::string& name, std::initializer_list<std::string_view> prefixes)
{
    for (std::string_view prefix : prefixes) {
        if (StartsWithNoCase(name, prefix))
            return true;
    }
    return false;
}

} // namespace

FamilyFlags ApplyGroupFamilyFlags(const std::string& group, FamilyFlags flags)
{
    // Order matters: each family test replaces the whole value and clears every flag set before
    // it, and the code tests after it build on that. "Tavrel/2C" gives tavrelGroup, tavrelSubB and
    // tavrelSubC. "Tavrel/27" gives tavrelSubA and tavrelSubB, and its tavrelGroup is cleared by
    // the replacement.
    if (BeginsWithAsWritten(group, {"Tavrel"}))
        flags = {.tavrelGroup = 1};
    if (BeginsWithAsWritten(group, {"Morrik"}))
        flags = {.morrikGroup = 1};
    if (BeginsWithAsWritten(group, {"Quend"}))
        flags = {.quendGroup = 1};
    // The groups 26 to 29 are no plain first-family groups; SubF stays as it was.
    if (BeginsWithAsWritten(group, {"Tavrel/26", "Tavrel/27"}))
        flags = {.tavrelSubA = 1, .tavrelSubF = flags.tavrelSubF};
    if (BeginsWithAsWritten(group, {"Tavrel/28", "Tavrel/29"}))
        flags = {.tavrelSubD = 1, .tavrelSubF = flags.tavrelSubF};
    if (BeginsWithAsWritten(group, {"Tavrel/2"}))
        flags.tavrelSubB = 1;
    if (BeginsWithAsWritten(group, {"Tavrel/2C", "Tavrel/2D"}))
        flags.tavrelSubC = 1;
    if (BeginsWithAsWritten(group, {"Tavrel/3"}))
        flags.tavrelSubE = 1;
    // This is the only test that ignores capitals throughout, so it can set tavrelSubF when no
    // earlier test matched.
    if (BeginsWithNoCase(group, {"Tavrel/35A", "Tavrel/33A", "Tavrel/32A"}))
        flags.tavrelSubF = 1;
    return flags;
}

FamilyFlags CurrentFamilyFlags()
{
    // These are positional, so the globals must stay in the order of the struct's fields.
    return {g_bTavrelGroup, g_bMorrikGroup, g_bQuendGroup, g_bTavrelSubA, g_bTavrelSubB,
            g_bTavrelSubC,  g_bTavrelSubD,  g_bTavrelSubE, g_bTavrelSubF};
}

void SetFamilyFlags(const FamilyFlags& flags)
{
    g_bTavrelGroup = flags.tavrelGroup;
    g_bMorrikGroup = flags.morrikGroup;
    g_bQuendGroup = flags.quendGroup;
    g_bTavrelSubA = flags.tavrelSubA;
    g_bTavrelSubB = flags.tavrelSubB;
    g_bTavrelSubC = flags.tavrelSubC;
    g_bTavrelSubD = flags.tavrelSubD;
    g_bTavrelSubE = flags.tavrelSubE;
    g_bTavrelSubF = flags.tavrelSubF;
}
