#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

namespace platform {

namespace {

std::vector<std::unique_ptr<QTranslator>>& Installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

Language& Chosen() {
    static Language language = Language::Russian;
    return language;
}

// Loads a translation and installs it; false when the file is not there.
bool Install(const QString& fileName, const QString& directory) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(fileName, directory)) return false;
    QCoreApplication::installTranslator(translator.get());
    Installed().push_back(std::move(translator));
    return true;
}

}  // namespace

Language LanguageFor(const QLocale& locale) {
    const QStringList languages = locale.uiLanguages();
    const QString first = languages.isEmpty() ? locale.name() : languages.first();
    if (first == "C" || first == "POSIX" || first.startsWith("ru")) return Language::Russian;
    return Language::English;
}

Language InstallTranslations(const QLocale& locale) {
    RemoveTranslations();
    const Language language = LanguageFor(locale);
    if (language == Language::English) {
        Install("mazesuite_en", ":/i18n");
    } else {
        // The plural forms of the texts' own Russian (a window that has any links them in).
        Install("mazesuite_ru", ":/i18n");
        // Qt's own texts (buttons of its dialogs, the print and file dialogs)
        // from Debian's Qt translations, when they are installed.
        Install("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    Chosen() = language;
    return language;
}

void RemoveTranslations() {
    for (const auto& translator : Installed())
        QCoreApplication::removeTranslator(translator.get());
    Installed().clear();
    Chosen() = Language::Russian;
}

Language InstalledLanguage() {
    return Chosen();
}

}  // namespace platform
