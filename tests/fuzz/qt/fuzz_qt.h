// What the settings and link targets share: a settings folder of their own
// under the current directory, writing a file afresh, Qt's own reading of a
// settings file, and an own grammar of the plain mail address.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "fuzz_check.h"

namespace fuzz {

// $XDG_CONFIG_HOME points into a folder of the target's own, so the store's
// files are the target's; returns the folder the store reads. The folder is
// in memory (/dev/shm) when there is one: every save of the store waits for
// the disk, and a run saves thousands of times. It goes at the end.
inline QString UseOwnConfigFolder() {
  static QString config;
  char in_memory[] = "/dev/shm/marivond-fuzz-XXXXXX";
  if (const char* made = ::mkdtemp(in_memory)) {
    config = QString::fromLocal8Bit(made);
    std::atexit([] { QDir(config).removeRecursively(); });
  } else {
    config = QDir::currentPath() + QStringLiteral("/config");
  }
  ::setenv("XDG_CONFIG_HOME", QFile::encodeName(config).constData(), 1);
  QDir().mkpath(config + QStringLiteral("/Marivond"));
  return config + QStringLiteral("/Marivond");
}

// Removed first: rewriting a file in place makes ext4 write it out at close.
inline void WriteFile(const QString& path, const QByteArray& bytes) {
  const QByteArray native = QFile::encodeName(path);
  ::unlink(native.constData());
  std::FILE* f = std::fopen(native.constData(), "wb");
  FUZZ_CHECK(f != nullptr);
  FUZZ_CHECK(std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), f) ==
             static_cast<std::size_t>(bytes.size()));
  FUZZ_CHECK(std::fclose(f) == 0);
}

inline QByteArray ReadWholeFile(const QString& path) {
  QFile f(path);
  FUZZ_CHECK(f.open(QIODevice::ReadOnly));
  return f.readAll();
}

// Qt caches a settings file by name, size and time, so each reading gets a
// name never used before.
inline QString FreshName(const QString& folder) {
  static unsigned long counter = 0;
  return folder + QStringLiteral("/qt%1.ini").arg(++counter);
}

// The plain mail address, written from its definition: exactly one "@", a
// non-empty local part of ASCII letters, digits and ". _ + -", a non-empty
// domain of ASCII letters, digits, "." and "-".
inline bool OwnPlainMailAddress(const QString& s) {
  static const std::string kAlnum =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static const std::string local_chars = kAlnum + "._+-";
  static const std::string domain_chars = kAlnum + ".-";
  int ats = 0;
  std::string local, domain;
  for (const QChar c : s) {
    if (c.unicode() > 0x7F) return false;
    const char a = static_cast<char>(c.unicode());
    if (a == '@') {
      ++ats;
      continue;
    }
    (ats == 0 ? local : domain) += a;
  }
  if (ats != 1 || local.empty() || domain.empty()) return false;
  return local.find_first_not_of(local_chars) == std::string::npos &&
         domain.find_first_not_of(domain_chars) == std::string::npos;
}

}  // namespace fuzz
