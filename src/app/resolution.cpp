#include "resolution.h"

#include <QSettings>
#include <array>

namespace resolution {
namespace {

const QString organisation = QStringLiteral("ozmaila");
const QString application = QStringLiteral("ozmaila");
const QString key = QStringLiteral("display/resolution");

constexpr std::array<std::pair<Resolution, const char *>, 3> names{{
    {Resolution::Ask, "ask"},
    {Resolution::Keep, "keep"},
    {Resolution::Switch, "switch"},
}};

// The file's valid choice, if it holds one.
std::optional<Resolution> readFrom(QSettings &file) {
    const QVariant value = file.value(key);
    if (!value.isValid())
        return std::nullopt;
    const QString written = value.toStringList().join(u',');
    const auto choice = fromText(written);
    if (!choice)
        qWarning("ozmaila: ignoring resolution=%s in %s (it may be ask, keep or switch)",
                 qPrintable(written), qPrintable(file.fileName()));
    return choice;
}

} // namespace

std::optional<Resolution> fromText(const QString &text) {
    for (const auto &[choice, name] : names)
        if (text.trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return choice;
    return std::nullopt;
}

QString text(Resolution choice) {
    for (const auto &[c, name] : names)
        if (c == choice)
            return QString::fromLatin1(name);
    return {};
}

Resolution chosen(std::optional<Resolution> commandLine) {
    if (commandLine)
        return *commandLine;
    QSettings user(QSettings::NativeFormat, QSettings::UserScope, organisation, application);
    user.setFallbacksEnabled(false);
    if (const auto choice = readFrom(user))
        return *choice;
    QSettings system(QSettings::NativeFormat, QSettings::SystemScope, organisation, application);
    return readFrom(system).value_or(Resolution::Ask);
}

void remember(Resolution choice) {
    QSettings user(QSettings::NativeFormat, QSettings::UserScope, organisation, application);
    user.setValue(key, text(choice));
    user.sync();
    if (user.status() != QSettings::NoError)
        qWarning("ozmaila: cannot keep the choice in %s", qPrintable(user.fileName()));
}

} // namespace resolution
