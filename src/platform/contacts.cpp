#include "platform/contacts.h"

#include <QUrl>
#include <QUrlQuery>

#include "platform/platform.h"
#include "platform/settings_store.h"

namespace marivond {

ContactAddresses ReadContactAddresses() {
  // The terms page's address goes into a link of the page as it stands, so it
  // passes the same check as the mail links or gives way to the built-in one.
  const QString terms_fallback = QStringLiteral("licence@example.org");
  QString terms = platform::ContactSetting("terms", terms_fallback);
  if (!IsPlainMailAddress(terms)) terms = terms_fallback;
  return {platform::ContactSetting("author", QStringLiteral("marivond@example.org")),
          platform::ContactSetting("second", QStringLiteral("feedback@example.org")), terms};
}

bool IsPlainMailAddress(const QString& address) {
  const qsizetype at = address.indexOf(u'@');
  if (at <= 0 || at == address.size() - 1 || address.indexOf(u'@', at + 1) >= 0) return false;
  const auto ascii_alnum = [](QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
  };
  for (qsizetype i = 0; i < address.size(); ++i) {
    const QChar c = address[i];
    if (i == at || ascii_alnum(c) || c == u'.' || c == u'-') continue;
    if (i < at && (c == u'_' || c == u'+')) continue;
    return false;
  }
  return true;
}

void OpenMailTo(const QString& address) {
  if (!IsPlainMailAddress(address)) return;
  QUrl url;
  url.setScheme(QStringLiteral("mailto"));
  url.setPath(address);
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("subject"), kMailSubject);
  url.setQuery(query);
  platform::ShellOpen(url);
}

}  // namespace marivond
