// A failure's message as the box shows it: the form layer's texts (forms/failure.cpp)
// stay as they are in the battle and its report; the player reads them in
// the language of the catalogue installed.
#pragma once

#include <QString>

namespace desktop {

QString shownFailure(const QString& message);

} // namespace desktop
