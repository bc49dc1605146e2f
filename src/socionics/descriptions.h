// Type descriptions written into "socio.txt": the female descriptions and the
// full and brief male ones. Each description is stored whole in the content
// tables under its pseudonym and written as it stands.
#pragma once

#include <string_view>

namespace marivond {

void WriteFemaleTypeText(std::string_view key);
void WriteMaleTypeTextFull(std::string_view key);
void WriteMaleTypeTextBrief(std::string_view key);

}  // namespace marivond
