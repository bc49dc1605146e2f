/*
 * Tests three reading writers and two key lists over the content tables. WriteBookEntry runs
 * against the small fixture book, WriteNameMeaning against content::names and WriteDreamMeaning
 * against content::dreams. Each writer test runs inside an InScratchDir fixture, so Read, Exists
 * and dir_ resolve against one scratch directory. The writer tests share one pattern: exact-key
 * lookups, a file left empty on a miss, and a directory placed at the output path so that opening
 * it fails. NameKeysSorted and DreamKeys are checked for count, order and repeats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "books/book_lookup.h"
#include "books/dream_book.h"
#include "books/name_book.h"
#include "content_tables.h"
#include "test_support.h"

namespace marivond {
namespace {

using testing::Cp;

// A small book with a repeated key, keys that begin other keys, and a key
// ending in a blank.
const content::Entry kFixture[] = {
    {"Bal", "ball;"},        {"Balet", "ballet;"},   {"Zamok", "lock;"},
    {"Zamok", "castle;"},    {"Doc, ", "document;"}, {"Empty", ""},
};

// Read("out.txt") and dir_ / "out.txt" name the same file inside the fixture's scratch directory.
class BookLookupTest : public testing::InScratchDir {};

// The "wb" mode truncates on open, so every call replaces the file instead of adding to it.
constexpr WorkFile kOut{"out.txt", "wb", 0};

TEST_F(BookLookupTest, OnlyTheWholeKeyMatchesAndTheFirstEntryWins) {
  struct Case {
    std::string_view key;
    const char* file;
  };
  // Each second field is the whole expected file. "Zamok" gives "lock;" because the lookup stops
  // at the first match. "Empty" matches, but its text is empty, so it leaves the same empty file
  // as a miss.
  const Case cases[] = {
      {"Bal", "ball;"},
      {"Balet", "ballet;"},
      {"Zamok", "lock;"},    // the second "Zamok" is never written
      {"Doc, ", "document;"},
      {"Doc,", ""},          // without its trailing blank
      {"Ba", ""},            // a prefix
      {"Bale", ""},
      {"bal", ""},           // case counts
      {"BAL", ""},
      {" Bal", ""},          // no trimming
      {"Bal ", ""},
      {"", ""},
      {"Empty", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key));
    // A miss still returns true; only a failed open returns false.
    ASSERT_TRUE(WriteBookEntry(kOut, kFixture, c.key));
    EXPECT_EQ(Read("out.txt"), c.file);
  }
}

// The file is seeded with old text, so an empty result after a miss proves the file was truncated
// rather than left untouched.
TEST_F(BookLookupTest, EachCallTruncatesTheFile) {
  testing::WriteFile(dir_ / "out.txt", "an earlier reading");
  ASSERT_TRUE(WriteBookEntry(kOut, kFixture, "nothing"));
  EXPECT_TRUE(Exists("out.txt"));
  EXPECT_EQ(Read("out.txt"), "");
  ASSERT_TRUE(WriteBookEntry(kOut, kFixture, "Bal"));
  // Writing the same hit twice leaves "ball;" once, not "ball;ball;".
  ASSERT_TRUE(WriteBookEntry(kOut, kFixture, "Bal"));
  EXPECT_EQ(Read("out.txt"), "ball;");
}

TEST_F(BookLookupTest, AFileThatCannotBeOpenedGetsNothing) {
  // A directory at the output path makes the open fail without any permissions setup; the writer
  // must report false and leave the directory in place.
  std::filesystem::create_directory(dir_ / "out.txt");
  EXPECT_FALSE(WriteBookEntry(kOut, kFixture, "Bal"));
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "out.txt"));
}

// Concatenates the text of every entry with this key, in table order; an unknown key gives "".
std::string NameText(std::string_view utf8_key) {
  std::string all;
  for (const auto& e : content::names)
    if (e.key == Cp(utf8_key)) all += e.text;
  return all;
}

class NameBookTest : public testing::InScratchDir {};

TEST_F(NameBookTest, WritesTheReadingOfTheExactKey) {
  // The result is 1 for a hit and, as the loop below shows, for a miss too; only an unopenable
  // file gives 0.
  ASSERT_EQ(WriteNameMeaning(Cp("Ольга")), 1);
  const std::string olga = Read("name.txt");
  EXPECT_TRUE(olga.starts_with(Cp("Ольга женское имя.")));
  EXPECT_TRUE(olga.ends_with(".  ")) << "kept to its last blank, no line end";

  struct Case {
    const char* key;
    const char* reading_of;  // nullptr: the file stays empty
  };
  // A long form such as "Клим (Климент)" matches only as a whole, while "Клим" alone misses. Case,
  // outer blanks and comma-joined names all miss too, so keys are never split or normalised.
  const Case cases[] = {
      {"Данила", "Данила"},   {"Даниил", "Даниил"},   {"Лариса", "Лариса"},
      {"Иветта", "Иветта"},   {"Аврора", "Аврора"},   {"Клим (Климент)", "Клим (Климент)"},
      {"ОЛЬГА", nullptr},     {"ольга", nullptr},     {" Ольга", nullptr},
      {"Ольга ", nullptr},    {"Вета", nullptr},      {"Августа", nullptr},
      {"Августина", nullptr}, {"Августа,Августина", nullptr},
      {"Августа, Августина ", nullptr}, {"Амелия", nullptr}, {"Клим", nullptr},
      {"Беатриса", nullptr},  {"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(WriteNameMeaning(Cp(c.key)), 1);
    EXPECT_EQ(Read("name.txt"), c.reading_of ? NameText(c.reading_of) : "");
  }
  // These two keys have different readings, so the cases above would catch one being written for
  // the other.
  EXPECT_NE(NameText("Данила"), NameText("Даниил"));
}

TEST_F(NameBookTest, EveryNameHasOneEntryAndWritesJustThat) {
  std::set<std::string_view> seen;
  // insert returns false as its second value for a repeated key; the failure message shows that
  // key in UTF-8.
  for (const auto& e : content::names) EXPECT_TRUE(seen.insert(e.key).second) << Cp1251ToUtf8(e.key);
  const auto ustina = content::Find(content::names, Cp("Устина"));
  ASSERT_TRUE(ustina && !ustina->empty());
  EXPECT_EQ(WriteNameMeaning(Cp("Устина")), 1);
  EXPECT_EQ(Read("name.txt"), *ustina);
}

TEST_F(NameBookTest, AFileThatCannotBeOpenedReturnsZero) {
  std::filesystem::create_directory(dir_ / "name.txt");
  EXPECT_EQ(WriteNameMeaning(Cp("Ольга")), 0);
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "name.txt"));
}

TEST(NameBookKeys, SortedDistinctForTheList) {
  const auto keys = NameKeysSorted();
  ASSERT_EQ(keys.size(), 501u);
  EXPECT_TRUE(std::adjacent_find(keys.begin(), keys.end(), [](std::string_view a, std::string_view b) {
                // This finds the first neighbouring pair where a is not below b, so both a repeat
                // and a disorder fail the check.
                return !(a < b);
              }) == keys.end())
      << "strictly ascending";
  EXPECT_EQ(keys.front(), Cp("Абрам"));
  EXPECT_EQ(keys.back(), Cp("Ясон"));
  EXPECT_EQ(std::count(keys.begin(), keys.end(), Cp("Устина")), 1);
  EXPECT_TRUE(std::find(keys.begin(), keys.end(), Cp("Ольга")) != keys.end());
  // Unsigned byte order: a blank sorts before any letter, which signed chars get wrong.
  const auto at = [&](const char* k) { return std::find(keys.begin(), keys.end(), Cp(k)) - keys.begin(); };
  EXPECT_LT(at("Алан (Ален)"), at("Алана"));
}

class DreamBookTest : public testing::InScratchDir {};

TEST_F(DreamBookTest, WritesTheFirstEntryOfTheKey) {
  const auto& book = content::dreams;
  struct Case {
    const char* key;
    int entry;  // 1-based; 0 when the file stays empty
  };
  const Case cases[] = {
      {"Аборт", 1},      {"Бал", 36},        {"Балет", 37},      {"Замок", 306},
      {"Вышивка", 178},  {"Пепел", 653},     {"Колокола, колокольный звон", 418},
      {"Чай", 879},      {"Чердак", 888},    {"Документ, разрешение, лицензия, ", 250},
      {"Гроб, катафалки, похоронные доро", 225},
      {"Ба", 0},         {"бал", 0},         {"БАЛ", 0},         {" Бал", 0},
      {"Бал ", 0},       {"Чердак, мансарда", 0}, {"Труба", 0},
      {"Документ, разрешение, лицензия,", 0},
      {"Гроб, катафалки, похоронные дороги", 0}, {"", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // The file is refilled before every case, so each empty expectation checks truncation on a
    // miss.
    testing::WriteFile(dir_ / "son.txt", "an earlier reading");
    // Only the written file is checked, not any result of the call.
    WriteDreamMeaning(Cp(c.key));
    if (c.entry == 0) {
      EXPECT_EQ(Read("son.txt"), "");
    } else {
      // The key at that position is asserted first, so a shifted table fails here rather than
      // comparing the wrong text. A cut-off key such as "Гроб, катафалки, похоронные доро"
      // matches, while its full form misses.
      ASSERT_EQ(book[c.entry - 1].key, Cp(c.key));
      EXPECT_EQ(Read("son.txt"), book[c.entry - 1].text);
    }
  }
}

TEST_F(DreamBookTest, AFileThatCannotBeOpenedGetsNothing) {
  std::filesystem::create_directory(dir_ / "son.txt");
  WriteDreamMeaning(Cp("Аборт"));
  // The only check is that the call leaves the directory there and the test runs on.
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "son.txt"));
}

TEST(DreamBookKeys, InBookOrderWithRepeats) {
  const auto keys = DreamKeys();
  ASSERT_EQ(keys.size(), 948u);
  EXPECT_EQ(keys.front(), Cp("Аборт"));
  EXPECT_EQ(keys.back(), Cp("Ящик"));
  // These are entries 306 and 307, both "Замок"; the writer test expects 306, so the first of the
  // two wins.
  EXPECT_EQ(keys[305], keys[306]);  // "Замок" twice
  EXPECT_EQ(keys[241], Cp("День рождения"));
  // The longer key comes before its prefix here, so DreamKeys keeps the book's own order and does
  // not sort.
  EXPECT_EQ(keys[242], Cp("День"));
}

}  // namespace
}  // namespace marivond
