#pragma once

#include <string>

// The family and group-class flags of the chosen group, process-wide: 0 when the
// program starts, written only when a group is chosen. Pages, generated file names
// and code anchors depend on them.
extern int g_bTavrelGroup; // first family (not for the group codes 26 to 29)
extern int g_bMorrikGroup; // second family
extern int g_bQuendGroup;  // third family
extern int g_bTavrelSubA;  // first family, group code 26 or 27
extern int g_bTavrelSubB;  // first family, group code beginning with 2
extern int g_bTavrelSubC;  // first family, group code 2C or 2D
extern int g_bTavrelSubD;  // first family, group code 28 or 29
extern int g_bTavrelSubE;  // first family, group code beginning with 3
extern int g_bTavrelSubF;  // first family, group code 35A, 33A or 32A

// The nine flags as one value.
struct FamilyFlags {
    int tavrelGroup = 0;
    int morrikGroup = 0;
    int quendGroup = 0;
    int tavrelSubA = 0;
    int tavrelSubB = 0;
    int tavrelSubC = 0;
    int tavrelSubD = 0;
    int tavrelSubE = 0;
    int tavrelSubF = 0;
    bool operator==(const FamilyFlags&) const = default;
};

// The flags after choosing the group, from the flags before: each family name and
// group-code prefix the name begins with sets its flags, later prefixes overriding
// earlier ones; a name that begins with no family name changes nothing.
FamilyFlags ApplyGroupFamilyFlags(const std::string& group, FamilyFlags flags);

FamilyFlags CurrentFamilyFlags();
void SetFamilyFlags(const FamilyFlags& flags);
