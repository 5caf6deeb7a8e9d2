#pragma once

#include <string>
#include <vector>

class CPeripheralSetupPage;

// What the set-up page's interrupt-level panel shows: "open" or "closed", then, while it
// is open, "level " and the label of each level list it shows and "source " and the text
// of each source box.
std::vector<std::string> PanelShown(CPeripheralSetupPage& setup);
