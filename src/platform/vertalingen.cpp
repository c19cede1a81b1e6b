#include "platform/vertalingen.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace lumetra {

QTranslator* laadnederlands(QCoreApplication& app) {
    // Owned by the application, so it lives as long as the texts are shown.
    auto* vertaler = new QTranslator(&app);
    const QString map = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!vertaler->load(QLocale(QLocale::Dutch), QStringLiteral("qt"), QStringLiteral("_"), map)) {
        delete vertaler;
        return nullptr;
    }
    QCoreApplication::installTranslator(vertaler);
    return vertaler;
}

} // namespace lumetra
