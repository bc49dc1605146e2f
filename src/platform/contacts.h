// The addresses the program links to, from the contacts settings, and the
// checks that keep a setting from turning a link into something else: a mail
// link only to a plain address, a web page only over http or https.
#pragma once

#include <QString>
#include <QUrl>

namespace marivond::platform {

// The three contact addresses. They are settings (file
// $XDG_CONFIG_HOME/Marivond/Contacts.ini, keys "author", "second", "terms");
// a missing or empty value falls back to an address at example.org, and so
// does a terms address that is no plain mail address.
struct ContactAddresses {
  QString author;  // shown by the about box, first mail link
  QString second;  // second mail link
  QString terms;   // the terms page's mail link
};
ContactAddresses ReadContactAddresses();

// The subject both mail links carry.
inline const QString kMailSubject = QStringLiteral("От_пользователя_с_уважением_:)");

// Whether `address` is a plain mail address: exactly one "@" between a
// non-empty local part of ASCII letters, digits and ". _ + -" and a non-empty
// domain of ASCII letters, digits, "." and "-". Nothing else passes, so no
// "?", "&", "#", "%", blank, control character, quote or markup can reach a link.
bool IsPlainMailAddress(const QString& address);

// A new message to `address` with the fixed subject: scheme "mailto", the
// address as the path, the subject as the one query item. An empty URL when
// the address is not plain.
QUrl MailToUrl(const QString& address);

// The socionics reference page when the setting names none.
inline const QString kDefaultReferencePage = QStringLiteral("https://ru.wikipedia.org/wiki/Соционика");

// The page `address` names when it is a web page (http or https) with a
// host, else the default reference page.
QUrl WebPageOrDefault(const QString& address);

}  // namespace marivond::platform
