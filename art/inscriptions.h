// The words drawn into the pictures, one set per language the game speaks:
// the end-turn plate, the readouts' captions and the three small plates.
// Each set is drawn into the same sizes and places; the Russian set is the
// game's own, the others lie in a folder named after their language.
#pragma once

#include <QString>
#include <vector>

namespace art {

struct Inscriptions {
    QString folder; // under pics/ and battle/form_pictures/: "" or "en/"
    QString endTurn;
    QString hitPoints, actionPoints;
    QString distance, condition;
    QString plateA, plateB, plateC; // three letters each
};

const std::vector<Inscriptions>& inscriptionSets();

} // namespace art
