#pragma once
// Names and captions that the n-bit trainer's layout, entry and run share.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace nbit {

inline QString named(const QString &base, int k) {
    return base + QString::number(k);
}

// A caption in the language of the cover's flag: -1 Basque, anything else Spanish.
inline QString inLanguage(int16_t euskera, const char *basque, const char *spanish) {
    return QString::fromUtf8(euskera == -1 ? basque : spanish);
}

inline const QString blockCaption = QStringLiteral("       FA");
inline const QStringList icons{"imgEtxe", "imgAurr", "imgBukatu"};
inline const QStringList workSigns{"imgLanean", "imgLanean2"};

} // namespace nbit
