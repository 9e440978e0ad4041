#pragma once
// Names and captions that the n-bit trainer's layout, entry and run share.

#include <QString>
#include <QStringList>

namespace nbit {

inline QString named(const QString &base, int k) {
    return base + QString::number(k);
}

inline const QString blockCaption = QStringLiteral("       FA");
inline const QStringList icons{"imgEtxe", "imgAurr", "imgBukatu"};
inline const QStringList workSigns{"imgLanean", "imgLanean2"};

} // namespace nbit
