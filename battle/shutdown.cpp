// Leaving the game: "Выход" and the end-of-game countdown close the window.
#include "battle/tbatform.h"

namespace battle {

void Tbatform::N2Click() { form.close(); }
void Tbatform::endgameTimer() { form.close(); }

} // namespace battle
