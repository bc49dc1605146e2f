#!/usr/bin/env python3
"""A fault in the content files ends in one "content error:" line naming the file,
never in a Python traceback, a silently wrong table or a failure in the C++ compiler."""
import os
import re
import resource
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENTC = os.environ.get("CONTENTC") or os.path.join(HERE, "..", "..", "tools", "contentc.py")

GOOD = b"@@ k\ntext\n"
MISSING = object()  # named on the command line, never created
DIRECTORY = object()  # a directory where a file is expected
FIFO = object()  # a named pipe, which no one writes
ZERO = object()  # a symbolic link to the endless /dev/zero


def limit_memory():
    # An unbounded key range must fail with an error, not by eating the machine.
    resource.setrlimit(resource.RLIMIT_AS, (1 << 28, 1 << 28))


def run(tmp, files):
    paths = []
    for name, content in files:
        path = os.path.join(tmp, name)
        paths.append(path)
        if content is DIRECTORY:
            os.mkdir(path)
        elif content is FIFO:
            os.mkfifo(path)
        elif content is ZERO:
            os.symlink("/dev/zero", path)
        elif content is not MISSING:
            with open(path, "wb") as f:
                f.write(content)
    return subprocess.run([sys.executable, CONTENTC, "--out", os.path.join(tmp, "out")] + paths,
                          capture_output=True, preexec_fn=limit_memory, timeout=120,
                          env=dict(os.environ, PYTHONIOENCODING="utf-8"))


# (what, files in command-line order, where the error line points after "content error: <tmp>/")
BAD = [
    ("NUL in a key", [("bad.txt", b"@@ a\0b\ntext\n")], "bad.txt:1: "),
    ("escape in a key", [("bad.txt", b"@@ first\ntext\n@@ a\x1bb\ntext\n")], "bad.txt:3: "),
    ("one stem twice", [("zz.txt", GOOD), ("zz.htm", GOOD)], "zz.htm: "),
    ("one table name twice", [("a-b.txt", GOOD), ("a_b.txt", GOOD)], "a_b.txt: "),
    ("two dots", [("a.b.txt", GOOD)], "a.b.txt: "),
    ("non-Latin name", [("aж.txt", GOOD)], "aж.txt: "),
    ("line feed in the name", [("a\nb.txt", GOOD)], "a\\x0ab.txt: "),
    ("name not in UTF-8", [(os.fsdecode(b"a\xff.txt"), GOOD)], "a\\udcff.txt: "),
    ("keyword", [("class.txt", GOOD)], "class.txt: "),
    ("alternative token", [("and.txt", GOOD)], "and.txt: "),
    ("the entry type", [("Entry.txt", GOOD)], "Entry.txt: "),
    ("the lookup", [("Find.txt", GOOD)], "Find.txt: "),
    ("the index type", [("TableInfo.txt", GOOD)], "TableInfo.txt: "),
    ("the index", [("AllTables.txt", GOOD)], "AllTables.txt: "),
    ("a table's entries", [("kEntries.txt", GOOD)], "kEntries.txt: "),
    ("the index array", [("tables.txt", GOOD)], "tables.txt: "),
    ("another table's lines", [("a.txt", GOOD), ("k_a_lines.txt", GOOD)], "k_a_lines.txt: "),
    ("another table's empties", [("a.txt", b"#! empty k\n@@ k\n"), ("k_a_empty.txt", GOOD)],
     "k_a_empty.txt: "),
    ("huge key range", [("bad.txt", b"#! keys 1-99999999999\n@@ 1\ntext\n")], "bad.txt:1: "),
    ("key range bound of 5000 digits", [("bad.txt", b"#! keys 1-" + b"9" * 5000 + b"\n@@ 1\ntext\n")],
     "bad.txt:1: "),
    ("key ranges too many together", [("bad.txt", b"#! keys 1-60000 1-60000\n@@ 1\ntext\n")],
     "bad.txt:1: "),
    ("control character in an echoed option", [("bad.txt", b"#! x\x0by\n@@ 1\ntext\n")], "bad.txt:1: "),
    ("null pointer macro", [("NULL.txt", GOOD)], "NULL.txt: "),
    ("end-of-file macro", [("EOF.txt", GOOD)], "EOF.txt: "),
    ("errno macro", [("errno.txt", GOOD)], "errno.txt: "),
    ("Qt's emit", [("emit.txt", GOOD)], "emit.txt: "),
    ("Qt's slots", [("slots.txt", GOOD)], "slots.txt: "),
    ("Qt's signals", [("signals.txt", GOOD)], "signals.txt: "),
    ("FIFO as input", [("pipe.txt", FIFO)], "pipe.txt: "),
    ("link to /dev/zero as input", [("zero.txt", ZERO)], "zero.txt: "),
    ("missing input", [("gone.txt", MISSING)], "gone.txt: "),
    ("directory as input", [("dir.txt", DIRECTORY)], "dir.txt: "),
]


class ContentErrors(unittest.TestCase):
    def check_one_error(self, r, where):
        err = r.stderr.decode("utf-8", "backslashreplace")
        shown = err[:400]
        self.assertNotIn("Traceback", err, shown)
        self.assertNotEqual(r.returncode, 0, shown)
        lines = err.splitlines()
        self.assertEqual(len(lines), 1, shown)
        self.assertTrue(lines[0].startswith("content error: " + where), shown)

    def test_bad_input_gives_one_error_line(self):
        for what, files, where in BAD:
            with self.subTest(what), tempfile.TemporaryDirectory() as tmp:
                self.check_one_error(run(tmp, files), os.path.join(tmp, where))

    def test_unusable_output(self):
        for what, make, where in [("out names a file", lambda out: open(out, "wb").close(), "out"),
                                  ("an output is a directory",
                                   lambda out: os.makedirs(os.path.join(out, "content_tables.h")),
                                   os.path.join("out", "content_tables.h")),
                                  ("an output is a FIFO",
                                   lambda out: (os.makedirs(out), os.mkfifo(os.path.join(out, "a.cpp"))),
                                   os.path.join("out", "a.cpp"))]:
            with self.subTest(what), tempfile.TemporaryDirectory() as tmp:
                make(os.path.join(tmp, "out"))
                self.check_one_error(run(tmp, [("a.txt", GOOD)]), os.path.join(tmp, where) + ": ")

    def test_no_content_files(self):
        # An index of no tables would not compile.
        with tempfile.TemporaryDirectory() as tmp:
            self.check_one_error(run(tmp, []), "")

    def test_earlier_output_not_in_utf8_is_replaced(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "out")
            os.makedirs(out)
            with open(os.path.join(out, "content_tables.h"), "wb") as f:
                f.write(b"\xff\xfe not a header\n")
            r = run(tmp, [("a.txt", GOOD)])
            self.assertEqual((r.returncode, r.stderr), (0, b""))
            with open(os.path.join(out, "content_tables.h"), "rb") as f:
                self.assertTrue(f.read().startswith(b"// Generated by tools/contentc.py"))

    def test_good_input_compiles(self):
        # What stays allowed: a hyphen in the name, a tab in a key, a NUL inside a text,
        # key ranges; a second run over the same output finds the files unchanged.
        files = [("a-b.txt", b"#! keys intro 1-2\n@@ intro\nx\0y\n@@ 1\none\n@@ 2\ntwo\n"),
                 ("c.htm", b"@@ tab\there\ntext\n")]
        with tempfile.TemporaryDirectory() as tmp:
            for _ in range(2):
                r = run(tmp, files)
                self.assertEqual((r.returncode, r.stderr), (0, b""))
            self.assertEqual(sorted(os.listdir(os.path.join(tmp, "out"))),
                             ["a_b.cpp", "c.cpp", "content_index.cpp", "content_tables.h"])


def generated_entries(cpp_path):
    """The (key, bytes) pairs of a generated table, read back from its C++ literals."""
    with open(cpp_path, encoding="ascii") as f:
        source = f.read()

    def unescape(literal):
        out = bytearray()
        i = 0
        while i < len(literal):
            c = literal[i]
            if c != "\\":
                out += c.encode("ascii")
                i += 1
            elif literal[i + 1] in "01234567":
                digits = re.match(r"[0-7]{1,3}", literal[i + 1:]).group()
                out.append(int(digits, 8))
                i += 1 + len(digits)
            else:
                out += literal[i + 1].encode("ascii")  # \\, \" and \?
                i += 2
        return bytes(out)

    entries = []
    for key, parts, size in re.findall(r'\{std::string_view\("((?:[^"\\]|\\.)*)", \d+\),\s*'
                                       r'std::string_view\(((?:"(?:[^"\\]|\\.)*"\s*)+), (\d+)\)',
                                       source):
        text = b"".join(unescape(p) for p in re.findall(r'"((?:[^"\\]|\\.)*)"', parts))
        assert len(text) == int(size), (key, text, size)
        entries.append((unescape(key), text))
    return entries


class ContentGoodPaths(unittest.TestCase):
    def compile_one(self, content):
        with tempfile.TemporaryDirectory() as tmp:
            r = run(tmp, [("t.txt", content)])
            self.assertEqual((r.returncode, r.stderr), (0, b""))
            return generated_entries(os.path.join(tmp, "out", "t.cpp"))

    def test_texts_keep_every_byte(self):
        # Trailing blanks, a text without a line end, a tab, a line feed inside.
        self.assertEqual(self.compile_one("@@ a\nодин \n два\t\n@@ b\nx\n\n".encode()),
                         [(b"a", "один \n два\t".encode("cp1251")), (b"b", b"x\n")])

    def test_crlf_stores_carriage_returns(self):
        self.assertEqual(self.compile_one("#! crlf\n@@ a\nодин\nдва\n@@ b\n x \n\n".encode()),
                         [(b"a", "один\r\nдва".encode("cp1251")), (b"b", b" x \r\n")])

    def test_empty_lets_only_its_key_be_empty(self):
        self.assertEqual(self.compile_one("#! empty дыра\n@@ a\nx\n@@ дыра\n@@ b\ny\n".encode()),
                         [(b"a", b"x"), ("дыра".encode("cp1251"), b""), (b"b", b"y")])
        with tempfile.TemporaryDirectory() as tmp:
            r = run(tmp, [("t.txt", "#! empty дыра\n@@ a\n@@ дыра\n".encode())])
            self.assertNotEqual(r.returncode, 0)
            self.assertIn("entry 'a' is empty", r.stderr.decode("utf-8"))


if __name__ == "__main__":
    unittest.main()
