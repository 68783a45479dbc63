#include "art/inscriptions.h"

namespace art {

const std::vector<Inscriptions>& inscriptionSets()
{
    static const std::vector<Inscriptions> sets = {
        {QString(), QStringLiteral("ХОД"), QStringLiteral("ЖЗН"), QStringLiteral("ОД"), QStringLiteral("ДИСТ"),
         QStringLiteral("СОСТ"), QStringLiteral("СИС"), QStringLiteral("БРН"), QStringLiteral("ЗАР")},
        // hit and action points as English war games write them; the plates'
        // system, armour and power
        {QStringLiteral("en/"), QStringLiteral("TURN"), QStringLiteral("HP"), QStringLiteral("AP"),
         QStringLiteral("RANGE"), QStringLiteral("STATE"), QStringLiteral("SYS"), QStringLiteral("ARM"),
         QStringLiteral("PWR")},
    };
    return sets;
}

} // namespace art
