// Prints the places a new page type's row takes in each order and its init-body block,
// for the one adding a page type (docs/adding-a-page.md).
#include "support/PageTypePlaces.h"

#include <cstdio>

int main()
{
    std::printf("next free: %s\n", NextFreePlaces().c_str());
    return 0;
}
