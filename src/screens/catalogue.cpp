#include "catalogue.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>
#include <optional>

namespace catalogue {
namespace {
std::optional<Language> inForce;
// A translation takes itself out of the application when it goes.
std::unique_ptr<QTranslator> installed;
} // namespace

// Installing or removing a translation tells every window of the change: done
// only when the language does change.
void use(Language language) {
    if (inForce == language)
        return;
    inForce = language;
    installed.reset();
    auto translation = std::make_unique<QTranslator>();
    if (!translation->load(QStringLiteral(":/i18n/ozmaila_%1").arg(QLatin1String(code(language)))))
        return;
    installed = std::move(translation);
    QCoreApplication::installTranslator(installed.get());
}

} // namespace catalogue
