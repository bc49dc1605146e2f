#!/usr/bin/env python3
"""Content compiler: turns the UTF-8 reading texts of content/ into cp1251 C++ data.

File format (content/README.md has the full story):
  - lines before the first entry that begin with "#" are comments;
  - "#! crlf" among them stores every line feed of the file's texts as CR LF;
  - "#! keys intro 1-12" among them allows only these keys, in this order, and
    requires every one of them;
  - "#! empty <key>" (the rest of the line, byte for byte) lets entries with this
    key stay empty; any other entry with an empty text is an error;
  - "@@ <key>" starts an entry; the key is the rest of the line, byte for byte;
  - the entry's text is every line up to the next "@@ " line or the end of the
    file, each with its line feed, except that the line feed just before the
    next entry (or the end of the file) is not part of the text;
  - the file is named <table>.<extension>, the table name a Latin letter and then
    Latin letters, digits, "_" or "-" (which becomes "_").

Usage:
  contentc.py --out DIR FILE...      write DIR/content_tables.h and DIR/<name>.cpp
  contentc.py --stats FILE...        print each entry's size in cp1251 bytes
"""
import argparse
import os
import re
import stat
import sys
import unicodedata

MARK = "@@ "

# Far above any real table; "#! keys 1-99999999999" must not take all the memory.
MAX_KEYS = 100000

# Far above any content file; a larger one (or an endless device) is no text of ours.
MAX_FILE_BYTES = 64 << 20

# Names the C and C++ headers and Qt define as macros: the preprocessor would
# rewrite a table of that name. Names in capitals alone are refused as a whole.
MACRO_NAMES = set("""
    assert errno stdin stdout stderr offsetof setjmp va_arg va_copy va_end va_start major minor makedev
    unix linux i386 emit slots signals foreach forever qApp qGuiApp qDebug qInfo qWarning qCritical qFatal
    qPrintable qUtf8Printable""".split())

# Names the generated code declares beside the tables.
GENERATED_NAMES = {"Entry", "Find", "TableInfo", "AllTables", "kEntries", "tables"}
GENERATED_PATTERN = r"k_\w+_(lines|empty)"  # the index's arrays, one pair per table

CPP_KEYWORDS = set("""
    alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
    char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
    co_return co_yield decltype default delete do double dynamic_cast else enum explicit export
    extern false float for friend goto if inline int long mutable namespace new noexcept not not_eq
    nullptr operator or or_eq private protected public register reinterpret_cast requires return
    short signed sizeof static static_assert static_cast struct switch template this thread_local
    throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while
    xor xor_eq""".split())


class ContentError(Exception):
    pass


def parse_keys_option(path, n, words):
    """The key list of "#! keys": plain words and ranges such as 1-12."""
    keys = []
    for w in words:
        m = re.fullmatch(r"(\d+)-(\d+)", w)
        if m:
            try:
                first, last = int(m.group(1)), int(m.group(2))
            except ValueError:  # thousands of digits: more than Python turns into a number
                raise ContentError(f"{path}:{n}: number too long in '#! keys'")
            if last - first + 1 > MAX_KEYS - len(keys):
                raise ContentError(f"{path}:{n}: '#! keys' lists more than {MAX_KEYS} keys")
            keys.extend(str(i) for i in range(first, last + 1))
        else:
            keys.append(w)
    if not keys:
        raise ContentError(f"{path}:{n}: '#! keys' lists no keys")
    return keys


def check_keys(path, allowed, entries):
    present = {e["key"] for e in entries}
    missing = [k for k in allowed if k not in present]
    if missing:
        raise ContentError(f"{path}: missing entries: {' '.join(missing)}")
    rank = {k: i for i, k in enumerate(allowed)}
    last = -1
    for e in entries:
        i = rank.get(e["key"])
        if i is None:
            raise ContentError(f"{path}:{e['line']}: unknown key '{e['key']}' (allowed: {' '.join(allowed)})")
        if i <= last:
            raise ContentError(
                f"{path}:{e['line']}: key '{e['key']}' repeated or out of order (keys go {' '.join(allowed)})")
        last = i


def table_name(path):
    # The build names the generated file after the part before the first dot, by bytes:
    # only a name read alike both ways, and fit for a C++ string, is accepted.
    base = os.path.basename(path)
    if base.count(".") > 1:
        raise ContentError(f"{path}: file name with more than one dot")
    if not re.fullmatch(r"[A-Za-z][0-9A-Za-z_-]*(\.[0-9A-Za-z]+)?", base):
        raise ContentError(
            f"{path}: file name must be a Latin letter and then Latin letters, digits, '_' or '-' "
            "before its extension")
    name = re.sub(r"[^0-9A-Za-z]", "_", os.path.splitext(base)[0])
    if name in CPP_KEYWORDS:
        raise ContentError(f"{path}: table name '{name}' is a C++ keyword")
    if name in MACRO_NAMES or re.fullmatch(r"[A-Z][A-Z0-9_]*", name) or name.startswith("Q_") or "__" in name:
        raise ContentError(f"{path}: table name '{name}' is or may be a macro of the C++ or Qt headers")
    if name in GENERATED_NAMES or re.fullmatch(GENERATED_PATTERN, name):
        raise ContentError(f"{path}: table name '{name}' is one the generated code uses")
    return name


def encode(path, lineno, text):
    try:
        return text.encode("cp1251")
    except UnicodeEncodeError as e:
        ch = text[e.start]
        col = text[: e.start].count("\n")
        raise ContentError(
            f"{path}:{lineno + col}: character U+{ord(ch):04X} '{ch}' has no Windows-1251 form")


def read_regular(path):
    """The bytes of a regular file; a FIFO, a device or a file past MAX_FILE_BYTES is an error,
    found without waiting on it or reading it whole."""
    try:
        fd = os.open(path, os.O_RDONLY | os.O_NONBLOCK | getattr(os, "O_CLOEXEC", 0))
    except OSError as e:
        raise ContentError(f"{path}: cannot read: {e.strerror}")
    try:
        info = os.fstat(fd)
        if not stat.S_ISREG(info.st_mode):
            raise ContentError(f"{path}: not a regular file")
        chunks = []
        total = 0
        while True:
            chunk = os.read(fd, 1 << 20)
            if not chunk:
                return b"".join(chunks)
            total += len(chunk)
            if total > MAX_FILE_BYTES:
                raise ContentError(f"{path}: larger than {MAX_FILE_BYTES} bytes")
            chunks.append(chunk)
    except OSError as e:
        raise ContentError(f"{path}: cannot read: {e.strerror}")
    finally:
        os.close(fd)


def parse(path):
    raw = read_regular(path)
    try:
        data = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        line = raw[: e.start].count(b"\n") + 1
        raise ContentError(f"{path}:{line}: not valid UTF-8")
    if data.startswith("\ufeff"):
        raise ContentError(f"{path}:1: remove the byte order mark")
    if "\r" in data:
        line = data[: data.index("\r")].count("\n") + 1
        raise ContentError(f"{path}:{line}: carriage return in the file (store LF; '#! crlf' asks for CR LF)")
    if data and not data.endswith("\n"):
        raise ContentError(f"{path}: the file must end with a line feed")
    lines = data.split("\n")[:-1] if data else []
    crlf = False
    allowed = None
    may_be_empty = []
    entries = []
    current = None
    for n, line in enumerate(lines, start=1):
        if line.startswith(MARK) or line == "@@":
            key = line[len(MARK):] if line.startswith(MARK) else ""
            if key == "":
                raise ContentError(f"{path}:{n}: entry with an empty key")
            # The key is written as a plain C string: a NUL would cut it short.
            bad = [c for c in key if c != "\t" and unicodedata.category(c) == "Cc"]
            if bad:
                raise ContentError(f"{path}:{n}: control character U+{ord(bad[0]):04X} in the key")
            current = {"key": key, "line": n, "body": []}
            entries.append(current)
            continue
        if current is None:
            if line.startswith("#!"):
                option = line[2:].strip()
                if option == "crlf":
                    crlf = True
                elif line.startswith("#! empty "):
                    may_be_empty.append(line[len("#! empty "):])
                elif option.split()[:1] == ["keys"]:
                    allowed = parse_keys_option(path, n, option.split()[1:])
                else:
                    raise ContentError(f"{path}:{n}: unknown option '{option}'")
            elif line.startswith("#") or line.strip() == "":
                pass
            else:
                raise ContentError(f"{path}:{n}: text before the first '@@ ' entry line")
            continue
        current["body"].append(line)
    if allowed is not None:
        check_keys(path, allowed, entries)
    keys = {e["key"] for e in entries}
    for k in may_be_empty:
        if k not in keys:
            raise ContentError(f"{path}: '#! empty {k}' names no entry")
    out = []
    for e in entries:
        text = "\n".join(e["body"])
        if text == "" and e["key"] not in may_be_empty:
            raise ContentError(f"{path}:{e['line']}: entry '{e['key']}' is empty")
        if crlf:
            text = text.replace("\n", "\r\n")
        key = encode(path, e["line"], e["key"])
        body = encode(path, e["line"] + 1, text)
        out.append((key, body, e["line"]))
    return out, [encode(path, 1, k) for k in may_be_empty]


def c_literal(data):
    """A C++ string literal holding exactly these bytes, split into short lines."""
    parts = []
    line = []
    width = 0
    for b in data:
        if b == 0x5C:
            s = "\\\\"
        elif b == 0x22:
            s = '\\"'
        elif b == 0x3F:
            s = "\\?"  # no trigraphs
        elif 0x20 <= b < 0x7F:
            s = chr(b)
        else:
            s = "\\%03o" % b  # always three digits, so a digit after it stays a digit
        line.append(s)
        width += len(s)
        if b == 0x0A or width > 90:
            parts.append('"' + "".join(line) + '"')
            line = []
            width = 0
    if line or not parts:
        parts.append('"' + "".join(line) + '"')
    return "\n      ".join(parts)


def write_if_changed(path, text):
    data = text.encode("utf-8")
    # Compared as bytes: whatever an earlier file holds, it is ours to replace.
    if os.path.lexists(path) and read_regular(path) == data:
        return
    try:
        with open(path, "wb") as f:
            f.write(data)
    except OSError as e:
        raise ContentError(f"{path}: cannot write: {e.strerror}")


def generate(out_dir, files):
    if not files:
        raise ContentError("no content files given")
    taken = {}
    for path in files:
        name = table_name(path)
        if name in taken:
            raise ContentError(f"{path}: table name '{name}' is already taken by {taken[name]}")
        taken[name] = path
    try:
        os.makedirs(out_dir, exist_ok=True)
    except OSError as e:
        reason = "not a directory" if isinstance(e, FileExistsError) else e.strerror
        raise ContentError(f"{out_dir}: cannot create the output directory: {reason}")
    names = []
    index = []
    for name, path in taken.items():
        entries, empties = parse(path)
        rows = []
        for key, body, line in entries:
            rows.append("    {std::string_view(%s, %d),\n     std::string_view(%s, %d)},  // line %d" % (
                c_literal(key), len(key), c_literal(body), len(body), line))
        src = ("// Generated from %s by tools/contentc.py; edit the content file instead.\n"
               "#include \"content_tables.h\"\n\n"
               "namespace marivond::content {\nnamespace {\n"
               "constexpr Entry kEntries[] = {\n%s\n};\n}  // namespace\n"
               "constinit const std::span<const Entry> %s(kEntries);\n"
               "}  // namespace marivond::content\n") % (
                   os.path.basename(path), "\n".join(rows) if rows else "    {{}, {}}", name)
        if not rows:
            src = src.replace("constinit const std::span<const Entry> %s(kEntries);" % name,
                              "constinit const std::span<const Entry> %s;" % name)
        write_if_changed(os.path.join(out_dir, name + ".cpp"), src)
        names.append(name)
        index.append((os.path.basename(path), name, [line for _, _, line in entries], empties))
    header = ("// Generated by tools/contentc.py: the reading texts as cp1251 data.\n"
              "#pragma once\n#include <optional>\n#include <span>\n#include <string_view>\n\n"
              "namespace marivond::content {\n"
              "struct Entry {\n  std::string_view key;\n  std::string_view text;\n};\n\n"
              "// The text of the first entry with this key; nothing when there is none\n"
              "// (an entry not written yet).\n"
              "inline std::optional<std::string_view> Find(std::span<const Entry> table, std::string_view key) {\n"
              "  for (const Entry& entry : table)\n"
              "    if (entry.key == key) return entry.text;\n"
              "  return std::nullopt;\n"
              "}\n\n" +
              "".join("extern const std::span<const Entry> %s;\n" % n for n in sorted(names)) +
              "\n// Every table with where it comes from, for checks that cover them all.\n"
              "struct TableInfo {\n  std::string_view file;\n  std::span<const Entry> entries;\n"
              "  std::span<const unsigned> lines;  // the line of each entry's \"@@ \" in the file\n"
              "  std::span<const std::string_view> may_be_empty;  // keys declared \"#! empty\"\n};\n"
              "std::span<const TableInfo> AllTables();\n"
              "}  // namespace marivond::content\n")
    write_if_changed(os.path.join(out_dir, "content_tables.h"), header)
    parts = []
    rows = []
    for file, name, lines, empties in index:
        parts.append("const unsigned k_%s_lines[] = {%s};\n" % (name, ", ".join(map(str, lines)) or "0"))
        if empties:
            parts.append("const std::string_view k_%s_empty[] = {%s};\n" % (
                name, ", ".join("std::string_view(%s, %d)" % (c_literal(k), len(k)) for k in empties)))
        rows.append("      {\"%s\", %s, std::span(k_%s_lines).first(%s.size()), %s},\n" % (
            file, name, name, name, ("k_%s_empty" % name) if empties else "{}"))
    src = ("// Generated by tools/contentc.py: the list of every table.\n"
           "#include \"content_tables.h\"\n\nnamespace marivond::content {\nnamespace {\n%s}  // namespace\n\n"
           "std::span<const TableInfo> AllTables() {\n"
           "  // Built on first use, after every table's own initialisation.\n"
           "  static const TableInfo tables[] = {\n%s  };\n  return tables;\n}\n"
           "}  // namespace marivond::content\n") % ("".join(parts), "".join(rows))
    write_if_changed(os.path.join(out_dir, "content_index.cpp"), src)


def stats(files):
    for path in files:
        entries, _ = parse(path)
        total = 0
        for key, body, line in entries:
            total += len(body)
            print("%6d bytes  %4d LF  line %5d  %s" % (
                len(body), body.count(b"\n"), line, key.decode("cp1251")))
        print("%s: %d entries, %d bytes" % (path, len(entries), total))


def one_line(text):
    """The message with control characters and line breaks spelled out."""
    return "".join(("\\x%02x" % ord(c) if ord(c) < 0x100 else "\\u%04x" % ord(c))
                   if unicodedata.category(c) in ("Cc", "Cs", "Zl", "Zp") else c for c in text)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out")
    ap.add_argument("--stats", action="store_true")
    ap.add_argument("files", nargs="*")
    args = ap.parse_args()
    try:
        if args.stats:
            stats(args.files)
        elif args.out:
            generate(args.out, args.files)
        else:
            for f in args.files:
                parse(f)
    except ContentError as e:
        print("content error: %s" % one_line(str(e)), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
