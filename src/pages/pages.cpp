#include "pages/pages.h"

#include <span>
#include <string>
#include <string_view>

#include "content_tables.h"
#include "report/report_file.h"
#include "report/work_files.h"

namespace marivond {
namespace {

// The address sits inside an attribute of the page: the characters that could
// end the attribute or start markup go out as entities. They are ASCII, so the
// cp1251 bytes around them pass unchanged.
std::string HtmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

int WriteHelpDocument() {
  auto file = StartWorkFile(kHelpFile);
  if (!file) return 0;
  file->WritePiece(content::Find(content::help, "page").value_or(""));
  file->Close();
  return 1;
}

int WriteTermsDocument(std::string_view contact_address) {
  auto file = StartWorkFile(kTermsFile);
  if (!file) return 0;
  file->WritePiece(content::Find(content::terms, "before-address").value_or(""));
  file->WritePiece(HtmlEscaped(contact_address));
  file->WritePiece(content::Find(content::terms, "after-address").value_or(""));
  file->Close();
  return 1;
}

}  // namespace marivond
