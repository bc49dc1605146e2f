#include "platform/contacts.h"

#include <QUrlQuery>

#include "platform/settings_store.h"

namespace marivond::platform {

ContactAddresses ReadContactAddresses() {
  // The terms page's address goes into a link of the page as it stands, so it
  // passes the same check as the mail links or gives way to the built-in one.
  const IniValues contacts = ReadContactSettings();
  const QString terms_fallback = QStringLiteral("licence@example.org");
  QString terms = ContactSetting(contacts, "terms", terms_fallback);
  if (!IsPlainMailAddress(terms)) terms = terms_fallback;
  return {ContactSetting(contacts, "author", QStringLiteral("marivond@example.org")),
          ContactSetting(contacts, "second", QStringLiteral("feedback@example.org")), terms};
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

QUrl MailToUrl(const QString& address) {
  if (!IsPlainMailAddress(address)) return {};
  QUrl url;
  url.setScheme(QStringLiteral("mailto"));
  url.setPath(address);
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("subject"), kMailSubject);
  url.setQuery(query);
  return url;
}

namespace {

// The scheme the value itself names ("smb" of "smb://share"), lower case;
// nothing when it names none, or when what looks like one is a host before
// its port ("example.org:8080").
QString NamedScheme(const QString& value) {
  const qsizetype colon = value.indexOf(u':');
  if (colon <= 0 || (colon + 1 < value.size() && value[colon + 1] >= u'0' && value[colon + 1] <= u'9')) return {};
  for (qsizetype i = 0; i < colon; ++i) {
    const char16_t c = value[i].unicode();
    const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    const bool other = (c >= u'0' && c <= u'9') || c == u'+' || c == u'.' || c == u'-';
    if (!letter && !(i > 0 && other)) return {};
  }
  return value.first(colon).toLower();
}

}  // namespace

// The desktop would hand any other scheme (a script, a local program, a share)
// to whatever claims it, so only a web page with a host is opened; anything
// else in the setting opens the default page. A value naming another scheme
// that Qt cannot read is not guessed into a web page either ("smb://a b"
// would be taken for the host "smb").
QUrl WebPageOrDefault(const QString& address) {
  const QUrl url = QUrl::fromUserInput(address);
  const QString scheme = url.scheme().toLower();
  const QString named = NamedScheme(address.trimmed());
  if (url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty() &&
      (named.isEmpty() || named == scheme))
    return url;
  return QUrl::fromUserInput(kDefaultReferencePage);
}

}  // namespace marivond::platform
