// Intertype relations: the 16 x 16 table of a man's and a woman's type and
// the relation texts written into "socio.txt".
#pragma once

#include <array>
#include <string_view>

#include "socionics/types.h"

namespace marivond {

// The female pseudonyms in the order of the compatibility list (the table's columns).
extern const std::array<std::string_view, kTypeCount> kRelationColumns;
// The male pseudonyms in the order of the compatibility list (the table's rows):
// the types in their own order.
extern const std::array<std::string_view, kTypeCount> kRelationRows;

// The relation code (cp1251) of the pair, or "error" when either text names no type.
std::string_view LookUpRelation(std::string_view male, std::string_view female);

// Rewrites "socio.txt" ("w") with the text of the key; an unknown key leaves it empty.
void WriteRelationText(std::string_view key);

}  // namespace marivond
