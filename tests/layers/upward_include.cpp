// An edit box reaching up for the window it sits in: the widgets' layer does not see the form's
// headers, so this must not compile.
#include "form/Unit1.h"
#include "widgets/EditBox.h"
