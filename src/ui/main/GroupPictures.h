#pragma once

#include <span>
#include <string>

// The picture of each MCU group on the MCU selection page: full group names (family,
// "/", group code, " Group") to bitmap resources; several groups share a package.
struct GroupPicture {
    const char* group;
    int bitmap;
};

std::span<const GroupPicture> GroupPictureTable();

// The bitmap of the group (whole name, letter case ignored); 0 for a group without one.
int GroupPictureId(const std::string& group);
