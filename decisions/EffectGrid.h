// The grid of an effect file's changes, shared by the action preview and the
// request dialog: a row per group and one for the Americans, each with a
// strength cell and an opposition cell.
#pragma once

#include "platform/Form.h"

namespace zk {

class EffectFile;

// The three column heads at `headTop`, the ten rows from `firstRowTop`.
void AddEffectGrid(platform::Form& form, int headTop, int firstRowTop);
// Fields 1 to 19 of the file into the grid's cells, as written in the file.
void FillEffectGrid(platform::Form& form, const EffectFile& file);

}  // namespace zk
