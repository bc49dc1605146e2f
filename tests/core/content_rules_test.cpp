// Rules every reading text keeps, whatever its table: one typography (a hyphen
// between blanks for a dash, plain double quotes, "е" for "ё") and no empty
// entry except the ones a file declares.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "content_tables.h"
#include "test_support.h"

namespace marivond {
namespace {

using testing::Cp;

// The cp1251 bytes of "ё", "Ё", the long and short dashes, the angle quotes and
// the low and high curly quotes, with what to write instead.
struct Banned {
  unsigned char byte;
  const char* instead;
};
constexpr Banned kBanned[] = {{0xB8, "е for ё"},     {0xA8, "Е for Ё"},     {0x97, "\" - \" for a long dash"},
                              {0x96, "\" - \" for a short dash"},          {0xAB, "a plain quote for «"},
                              {0xBB, "a plain quote for »"},               {0x84, "a plain quote for „"},
                              {0x93, "a plain quote for “"},               {0x94, "a plain quote for ”"}};

// The first typography fault of `text`: its line within the text (1-based) and
// what to write instead; line 0 when there is none.
std::pair<unsigned, std::string> TypographyFault(std::string_view text) {
  unsigned line = 1;
  for (char c : text) {
    if (c == '\n') ++line;
    for (const Banned& b : kBanned)
      if (static_cast<unsigned char>(c) == b.byte) return {line, b.instead};
  }
  return {0, ""};
}

TEST(ContentRules, TypographyFaultsAreFoundWithTheirLine) {
  struct Case {
    const char* text;
    unsigned line;
  };
  const Case cases[] = {
      {"Он пришел - и ушел. \"Да\", сказал он.", 0},
      {"Еще одно.\nВсе ее слова.", 0},
      {"Первая строка.\nЕщё одна.", 2},
      {"ЁЛКА", 1},
      {"a\nb\nОн пришел — и ушел.", 3},
      {"Он пришел – и ушел.", 1},
      {"Он сказал «да».", 1},
      {"Он сказал „да“.", 1},
      {"Он сказал “да”.", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(TypographyFault(Cp(c.text)).first, c.line) << c.text;
}

TEST(ContentRules, EveryTextKeepsOneTypography) {
  ASSERT_FALSE(content::AllTables().empty());
  for (const auto& table : content::AllTables()) {
    ASSERT_EQ(table.lines.size(), table.entries.size()) << table.file;
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
      const auto& e = table.entries[i];
      const auto [key_line, key_fault] = TypographyFault(e.key);
      EXPECT_EQ(key_line, 0u) << table.file << ":" << table.lines[i] << ": key \"" << Cp1251ToUtf8(e.key)
                              << "\": write " << key_fault;
      const auto [line, fault] = TypographyFault(e.text);
      EXPECT_EQ(line, 0u) << table.file << ":" << table.lines[i] + line << ": entry \"" << Cp1251ToUtf8(e.key)
                          << "\": write " << fault;
    }
  }
}

TEST(ContentRules, NoEntryIsEmptyUnlessItsFileSaysSo) {
  for (const auto& table : content::AllTables()) {
    ASSERT_FALSE(table.entries.empty()) << table.file;
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
      const auto& e = table.entries[i];
      const bool declared =
          std::find(table.may_be_empty.begin(), table.may_be_empty.end(), e.key) != table.may_be_empty.end();
      EXPECT_TRUE(!e.text.empty() || declared)
          << table.file << ":" << table.lines[i] << ": entry \"" << Cp1251ToUtf8(e.key) << "\" is empty";
    }
  }
}

}  // namespace
}  // namespace marivond
