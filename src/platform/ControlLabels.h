#pragma once

#include "platform/DialogTemplate.h"

#include <vector>

class QWidget;

// Names each list and value box of a dialog for assistive technology, which otherwise
// announces only its value: by the text just before it, else by the caption of the frame
// it stands alone in. `controls` are the dialog's widgets in template order.
void TieLabels(const DialogTemplate& dialog, const std::vector<QWidget*>& controls);
