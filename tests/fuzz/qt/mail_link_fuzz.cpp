// The plain mail address check and the mail link built from an address.
//
// Input: the first byte picks how the rest becomes a text (UTF-8, UTF-16 or
// Latin-1), so letters outside ASCII and every code unit can come up.
//
// Oracles: an own grammar of the plain address decides acceptance; an
// accepted address gives a mailto link whose path is exactly the address and
// whose query holds the subject alone (no host, user, fragment), and the
// link's text parses strictly back to the same link; a refused one gives no
// link.
#include <QUrl>
#include <QUrlQuery>

#include "fuzz_qt.h"
#include "platform/contacts.h"

namespace {

QString TextOf(const unsigned char* data, std::size_t size) {
  if (size == 0) return {};
  const char* rest = reinterpret_cast<const char*>(data + 1);
  const auto n = static_cast<qsizetype>(size - 1);
  switch (data[0] % 3) {
    case 0: return QString::fromUtf8(rest, n);
    case 1: {
      QString s;
      for (qsizetype i = 0; i + 1 < n; i += 2)
        s += QChar(static_cast<char16_t>(static_cast<unsigned char>(rest[i]) |
                                         (static_cast<unsigned char>(rest[i + 1]) << 8)));
      return s;
    }
    default: return QString::fromLatin1(rest, n);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  using marivond::platform::kMailSubject;
  const QString address = TextOf(data, size);
  const bool plain = fuzz::OwnPlainMailAddress(address);
  FUZZ_CHECK(marivond::platform::IsPlainMailAddress(address) == plain);

  const QUrl url = marivond::platform::MailToUrl(address);
  if (!plain) {
    FUZZ_CHECK(url.isEmpty());
    return 0;
  }
  FUZZ_CHECK(url.isValid());
  FUZZ_CHECK(url.scheme() == QStringLiteral("mailto"));
  FUZZ_CHECK(url.path(QUrl::FullyDecoded) == address);
  FUZZ_CHECK(url.path(QUrl::FullyEncoded) == address);
  FUZZ_CHECK(url.host().isEmpty() && url.userInfo().isEmpty() && url.port() == -1);
  FUZZ_CHECK(!url.hasFragment());
  const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
  FUZZ_CHECK(items.size() == 1);
  FUZZ_CHECK(items[0].first == QStringLiteral("subject") && items[0].second == kMailSubject);

  // What the desktop is given reads back the same, in strict parsing.
  const QByteArray encoded = url.toEncoded();
  FUZZ_CHECK(encoded.startsWith("mailto:" + address.toLatin1() + "?subject="));
  FUZZ_CHECK(!encoded.contains('#') && encoded.count('?') == 1 && !encoded.contains('&'));
  const QUrl again(QString::fromLatin1(encoded), QUrl::StrictMode);
  FUZZ_CHECK(again.isValid() && again == url);
  return 0;
}
