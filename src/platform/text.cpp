#include "platform/text.h"

#include "report/cp1251.h"

namespace marivond::platform {

QString FromCp(std::string_view cp1251) { return QString::fromStdString(Cp1251ToUtf8(cp1251)); }

std::string ToCp(const QString& text) {
  std::string out;
  if (Utf8ToCp1251(text.toStdString(), out)) return out;
  out.clear();
  for (qsizetype i = 0; i < text.size(); ++i) {
    qsizetype len = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    std::string one;
    if (Utf8ToCp1251(text.mid(i, len).toStdString(), one)) out += one;
    else out += '?';
    i += len - 1;
  }
  return out;
}

}  // namespace marivond::platform
