#pragma once

class QCoreApplication;

namespace tamvelo {

// Loads Qt's own texts (context menus, standard buttons) in the language of the user's locale,
// from Qt's catalogue for that language alone; nothing happens when there is none.
void LoadQtTranslations(QCoreApplication& application);

}  // namespace tamvelo
