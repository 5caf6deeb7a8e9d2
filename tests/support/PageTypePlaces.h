#pragma once

#include <map>
#include <string>
#include <vector>

// The places the page types' rows take in Generate's snippet orders, in the settings order
// and in the validation order, for the test that keeps each order whole and for the tool
// that tells the one adding a page type where its row goes (tests/tools/NextFreePlaces.cpp).

// Every place a row states, by the order it belongs to.
std::map<std::string, std::vector<int>> PlacesByOrder();

// The place a new page type takes in each order, and its init-body block: one past the
// highest taken, as "functions 39, pragmas 38, ...".
std::string NextFreePlaces();
