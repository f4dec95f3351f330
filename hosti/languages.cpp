#include "hosti/languages.h"

namespace hosti {

// TODO(owner): not written yet

void English1Click(Game&) {}
void Finnish1Click(Game&) {}

}  // namespace hosti
