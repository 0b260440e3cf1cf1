#include "frame/start/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

// Kept for the run, and looked up directly before the application exists.
std::unique_ptr<QTranslator>& Current() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

bool UseQtTexts(const std::string& language) {
    auto& current = Current();
    current.reset(); // leaves the application's translators as it goes
    if (language == "en")
        return true;
    auto translator = std::make_unique<QTranslator>();
    // qtbase holds the texts of the widgets, the parser and the files.
    if (!translator->load(QStringLiteral("qtbase_%1").arg(QString::fromStdString(language)),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    current = std::move(translator);
    InstallQtTexts();
    return true;
}

void InstallQtTexts() {
    if (Current() && QCoreApplication::instance())
        QCoreApplication::installTranslator(Current().get());
}

QString QtText(const char* context, const char* english) {
    if (const auto& translator = Current()) {
        const QString translated = translator->translate(context, english);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(english);
}
