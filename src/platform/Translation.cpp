#include "platform/Translation.h"

#include "platform/qt/QtTranslation.h"

#include <QTranslator>
#include <memory>

namespace {

// Kept for the run. Texts are looked up here directly, not through the
// application, so that what is printed before the application object is
// made (--help, settings messages) is translated too.
std::unique_ptr<QTranslator>& Current() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

QString TrQ(const char* context, const char* dutch) {
    if (const auto& translator = Current()) {
        const QString translated = translator->translate(context, dutch);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(dutch);
}

std::string Tr(const char* context, const char* dutch) {
    return TrQ(context, dutch).toStdString();
}

bool LoadTranslation(const QString& qmFile) {
    auto& current = Current();
    current.reset();
    if (qmFile.isEmpty())
        return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(qmFile))
        return false;
    current = std::move(translator);
    return true;
}
