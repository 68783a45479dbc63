// The end-turn button's pressed and released looks, read from the picture folder.
#include "battle/tbatform.h"

namespace battle {

void Tbatform::endturnMouseDown() { endturn.loadFromFile(pic("turnon.gif")); }
void Tbatform::endturnMouseUp() { endturn.loadFromFile(pic("turnoff.gif")); }

} // namespace battle
