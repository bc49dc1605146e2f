/*
 * Converts between the core's cp1251 bytes and Qt strings, going through UTF-8 both ways.
 */
#include "platform/text.h"

#include "report/cp1251.h"

namespace marivond::platform {

QString FromCp(std::string_view cp1251) { return QString::fromStdString(Cp1251ToUtf8(cp1251)); }

std::string ToCp(const QString& text) { return Utf8ToCp1251Lossy(text.toStdString()); }

}  // namespace marivond::platform
