#pragma once

#include <QList>

#include "fit/FormSections.h"

namespace Ui {
class TForm1;
}

// The form's parts in reading order, as the narrow arrangement stacks them: COMENSALES with its
// rows, MOLDES, the round moulds, the rectangular moulds, and the links with the logo.
QList<FormSection> sectionRows(const Ui::TForm1& ui);
