/*
 * Sets the default locale and installs Qt's translated texts, two independent steps.
 */
#include "platform/gui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kv {

void useBrazilianLocale()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

bool installQtTranslations()
{
    // Set only after a successful load: later calls then return at once, while a failed one can be
    // tried again.
    static QTranslator* translator = nullptr;
    if (translator)
        return true;
    auto* loaded = new QTranslator(QCoreApplication::instance());
    // Qt's own translations folder is tried first, then the usual system one.
    if (!loaded->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        !loaded->load(QStringLiteral("qtbase_pt_BR"), QStringLiteral("/usr/share/qt6/translations"))) {
        delete loaded;
        return false;
    }
    QCoreApplication::installTranslator(loaded);
    translator = loaded;
    return true;
}

}  // namespace kv
