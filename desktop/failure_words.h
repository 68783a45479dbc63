// A failure's message as the box shows it: the form layer's sentences
// (forms/failure.cpp) stay as they are in the battle and its report; the
// player reads the failure's kind, with its argument, in the language of the
// catalogue installed.
#pragma once

#include <QString>

#include "forms/dispatcher.h"

namespace desktop {

QString shownFailure(const forms::ErrorMessage& message);

} // namespace desktop
