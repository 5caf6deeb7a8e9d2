/*
 * Maps full MCU group names to bitmap resource ids through a fixed table. GroupPictureTable
 * exposes the table as a span, and GroupPictureId searches it linearly with letter case ignored,
 * returning the first match's bitmap or 0.
 */
#include "ui/main/GroupPictures.h"

#include "platform/Text.h"

namespace {

// Packages: 156 DIP-20, 203 SDIP-42, 206 SOP-24, 207 TSSOP-20, 209 QFP-44, 238 QFP-80,
// 239 LQFP-100, 253 QFN-32, 254 BGA-64.
constexpr GroupPicture kGroupPictures[] = {
    {"Tavrel/20 Group", 156},  {"Tavrel/21 Group", 156},  {"Tavrel/22 Group", 207},
    {"Tavrel/23 Group", 207},  {"Tavrel/24 Group", 206},  {"Tavrel/25 Group", 206},
    {"Tavrel/26 Group", 156},  {"Tavrel/27 Group", 207},  {"Tavrel/28 Group", 253},
    {"Tavrel/29 Group", 253},  {"Tavrel/2A Group", 156},  {"Tavrel/2B Group", 206},
    {"Tavrel/2C Group", 203},  {"Tavrel/2D Group", 203},  {"Tavrel/2E Group", 209},
    {"Tavrel/2F Group", 209},  {"Tavrel/30 Group", 209},  {"Tavrel/31 Group", 209},
    {"Tavrel/32A Group", 238}, {"Tavrel/33A Group", 238}, {"Tavrel/34 Group", 238},
    {"Tavrel/35A Group", 239}, {"Tavrel/36 Group", 239},  {"Tavrel/37 Group", 239},
    {"Tavrel/38 Group", 254},  {"Tavrel/3A Group", 253},  {"Tavrel/3B Group", 253},
    {"Tavrel/3C Group", 254},  {"Morrik/10K Group", 209}, {"Morrik/11K Group", 238},
    {"Morrik/13T Group", 209}, {"Quend/3X Group", 253},
};

} // namespace

std::span<const GroupPicture> GroupPictureTable()
{
    return kGroupPictures;
}

int GroupPictureId(const std::string& group)
{
    // The first matching row wins; for example "tavrel/22 group" matches "Tavrel/22 Group" and
    // gives 207.
    for (const GroupPicture& row : kGroupPictures) {
        if (EqualsNoCase(group, row.group))
            return row.bitmap;
    }
    return 0;
}
