#pragma once

#include "platform/DialogTemplate.h"

#include <vector>

class QWidget;

// Names each list and value box of a dialog for assistive technology, which otherwise
// announces only its value, by what stands beside it as shown at the moment: the text on
// its row left of it, else the text just above it, else the caption of the frame it stands
// alone in; a box with none of them has no label. `controls` are the dialog's widgets in
// template order.
void TieLabels(const DialogTemplate& dialog, const std::vector<QWidget*>& controls);
