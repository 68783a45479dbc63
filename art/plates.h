// Inscribed metal plates: the end-turn button and the three small plates.
#pragma once

#include <QImage>
#include <QString>

namespace art {

// 64 x 28 end-turn plate ("ХОД"), pressed or released; its corners are the
// key colour.
QImage endTurnPlate(const QString& inscription, bool pressed);
// 41 x 21 plate with a three-letter inscription.
QImage smallPlate(const QString& inscription, QRgb letters);

} // namespace art
