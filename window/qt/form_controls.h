#pragma once

class QWidget;

namespace tamvelo {

// Creates every control of the stored layout inside `form`, with its object name, geometry, text,
// accessible name, and chains the focusable ones in the designed tab order.
void CreateFormControls(QWidget& form);

}  // namespace tamvelo
