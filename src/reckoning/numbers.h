// Typed text to a whole number, the one conversion the windows and the
// square share.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace marivond {

// Optional leading blanks, an optional sign and decimal digits, within the
// signed 32-bit range; nothing for any other text.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);

}  // namespace marivond
