// The language the windows speak, chosen from the system's locale: Russian,
// the texts they are written in, for a Russian locale and for C or POSIX;
// English, from the translation built into the program, for every other.
#pragma once

#include <QLocale>

namespace platform {

enum class Language { Russian, English };

// The language for a locale, decided by the first language of its user
// interface list (LANGUAGE, LC_ALL, LC_MESSAGES, LANG on Unix).
Language LanguageFor(const QLocale& locale);

// Installs the translators for the locale on the running application and
// returns the language chosen: English gets the suite's own translation;
// Russian keeps the suite's texts and gets Qt's own Russian (the print and
// file dialogs), when it is installed. Calling it again replaces what an
// earlier call installed.
Language InstallTranslations(const QLocale& locale = QLocale::system());

// Removes what InstallTranslations installed (tests).
void RemoveTranslations();

// The language the texts are shown in: the last one InstallTranslations chose, Russian (the
// texts' own) when none is installed.
Language InstalledLanguage();

}  // namespace platform
