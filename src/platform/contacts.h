// The program's contact addresses and the mail links that use them.
#pragma once

#include <QString>

namespace marivond {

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

// Opens the desktop's mail program on a new message to `address` with the
// fixed subject: scheme "mailto", the address as the path, the subject as the
// one query item. An address that is not plain opens nothing.
void OpenMailTo(const QString& address);

}  // namespace marivond
