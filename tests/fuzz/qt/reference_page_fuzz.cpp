// The socionics reference page check: a web page with a host, else the
// default page.
//
// Input: the bytes as UTF-8 text, the setting's value.
//
// Oracles: what the check gives is always a valid http or https link with a
// host, whose text parses strictly back to the same scheme and host; a value
// that plainly names such a page by an own grammar ("http://" or "https://",
// a host of letters, digits, dots and hyphens, an optional port and path) is
// kept, with that host; a value with another scheme ("file:", "javascript:",
// "smb://" and the like, but not a host and port such as "name:8080"), a
// local path or no text at all gives the default.
#include <QRegularExpression>
#include <QUrl>

#include "fuzz_qt.h"
#include "platform/contacts.h"

namespace {

bool IsWebLink(const QUrl& url) {
  const QByteArray encoded = url.toEncoded();
  const bool web = encoded.startsWith("http://") || encoded.startsWith("https://");
  const QUrl again(QString::fromLatin1(encoded), QUrl::StrictMode);
  return web && url.isValid() && !url.host().isEmpty() && again.isValid() && again.scheme() == url.scheme() &&
         again.host() == url.host();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  static const QUrl kDefault(marivond::platform::kDefaultReferencePage);
  static const QRegularExpression kPlainPage(
      QStringLiteral("^(?i:https?)://([A-Za-z0-9]([A-Za-z0-9-]{0,20}[A-Za-z0-9])?(\\.[A-Za-z]{2,10})+)"
                     "(:[1-9][0-9]{0,3})?(/[A-Za-z0-9._~/-]*)?$"));
  static const QRegularExpression kOtherScheme(
      QStringLiteral("^(?i)(?!https?:)[a-z][a-z0-9+.-]*:(?![0-9])"));

  const QString value = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QUrl page = marivond::platform::WebPageOrDefault(value);
  FUZZ_CHECK(IsWebLink(page));
  FUZZ_CHECK(IsWebLink(kDefault));

  const QString trimmed = value.trimmed();
  if (const QRegularExpressionMatch m = kPlainPage.match(trimmed); m.hasMatch()) {
    FUZZ_CHECK(page.host() == m.captured(1).toLower());
    FUZZ_CHECK(page.scheme() == trimmed.section(u':', 0, 0).toLower());
  }
  if (kOtherScheme.match(trimmed).hasMatch() || trimmed.isEmpty() || trimmed.startsWith(u'/'))
    FUZZ_CHECK(page == kDefault);
  return 0;
}
