/*
 * Saves the icon once per size, each in the folder named after it.
 */
#include "art/icon_set.h"

#include "art/icon.h"

namespace art {

void writeIconSet(Output& out)
{
    for (int size : {16, 32, 48, 64, 128, 256})
        out.png(QStringLiteral("art/icons/%1x%1/apps/krombat.png").arg(size), icon(size));
}

} // namespace art
