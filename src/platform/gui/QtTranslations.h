#pragma once

namespace kv {

// Loads Qt's own Brazilian Portuguese texts (standard buttons, file and print
// dialogs) into the application, so a box reads "Sim"/"Não" and not
// "Yes"/"No". Buttons whose caption the program sets keep it. Needs the
// application object; false when the translation file is not installed.
bool installQtTranslations();
// Makes Brazilian Portuguese the widgets' locale, so calendars name months and
// days in Portuguese whatever the session's language is.
void useBrazilianLocale();

}  // namespace kv
