// The help page and the terms-of-use page: stored HTML documents written into
// the current directory for the desktop's browser to show.
#pragma once

#include <string_view>

namespace marivond {

// Writes the stored help page into "help.htm" byte for byte (mode "wb", so its
// CR LF line ends go out as stored). 1 when written, 0 when the file cannot be
// opened (nothing is written then).
int WriteHelpDocument();

// Writes the terms page into "Лицензия.htm" (mode "w"): the stored text up to
// the mail link's address, `contact_address` (HTML-escaped), then the rest.
// The page holds no line feed. 1 when written, 0 when the file cannot be opened.
int WriteTermsDocument(std::string_view contact_address);

}  // namespace marivond
