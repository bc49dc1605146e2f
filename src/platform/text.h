// Windows-1251 bytes of the core and QString of the windows meet here only.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace marivond::platform {

QString FromCp(std::string_view cp1251);

// A character with no cp1251 form becomes "?", so whatever was typed reaches
// the core as some text.
std::string ToCp(const QString& text);

}  // namespace marivond::platform
