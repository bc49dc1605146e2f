// The stored prose of the type descriptions: every slot's shape, and each
// written description's size within its range and the totals near their
// targets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "content_tables.h"
#include "socionics/descriptions.h"
#include "socionics/types.h"
#include "test_support.h"

namespace marivond {
namespace {

// "<pseudonym>|<slot>" with a known pseudonym; one line (the epigraph up to
// five), no "%", tab or carriage return.
void CheckSlots(std::span<const content::Entry> table, bool female) {
  for (const auto& entry : table) {
    const auto bar = entry.key.find('|');
    ASSERT_NE(bar, std::string_view::npos) << entry.key;
    const std::string_view name = entry.key.substr(0, bar);
    const std::string_view slot = entry.key.substr(bar + 1);
    bool known = false;
    for (const auto& t : kSocionicsTypes) known = known || (female ? t.female : t.male) == name;
    EXPECT_TRUE(known) << entry.key;
    EXPECT_FALSE(entry.text.empty()) << entry.key;
    EXPECT_EQ(entry.text.find_first_of("%\t\r"), std::string_view::npos) << entry.key;
    const auto lines = std::count(entry.text.begin(), entry.text.end(), '\n');
    EXPECT_LE(lines, slot == "epigraph" ? 4 : 0) << entry.key;
  }
}

TEST(DescriptionContent, SlotsKeepTheirShape) {
  CheckSlots(content::socionics_female, true);
  CheckSlots(content::socionics_male_full, false);
  CheckSlots(content::socionics_male_brief, false);
}

// Every female entry has its epigraph of the stated number of lines, its
// attribution and exactly its number of paragraphs.
TEST(DescriptionContent, FemaleEntriesAreComplete) {
  struct Counts { const char* key; int epigraph_lines, paragraphs; };
  const Counts table[] = {
      {"Алиса", 4, 6},           {"Душечка", 1, 7},     {"Вера Павловна", 4, 7}, {"Таис", 3, 6},
      {"Маргарита", 4, 10},      {"Мальвина", 4, 8},    {"Ассоль", 4, 6},        {"Васса", 3, 6},
      {"Скарлетт О'Хара", 4, 7}, {"Герда", 1, 9},       {"Мисс Марпл", 3, 6},    {"Лолита", 5, 7},
      {"Джулия Ламберт", 3, 6},  {"Консуэло", 5, 6},    {"Мэри Поппинс", 3, 6},  {"Золушка", 3, 7},
  };
  const auto slot = [](const char* key, const std::string& name) {
    return content::Find(content::socionics_female, testing::Cp(key) + "|" + name);
  };
  for (const auto& c : table) {
    const auto epigraph = slot(c.key, "epigraph");
    ASSERT_TRUE(epigraph) << c.key;
    EXPECT_EQ(std::count(epigraph->begin(), epigraph->end(), '\n') + 1, c.epigraph_lines) << c.key;
    EXPECT_TRUE(slot(c.key, "author")) << c.key;
    for (int p = 1; p <= c.paragraphs; ++p) EXPECT_TRUE(slot(c.key, "p" + std::to_string(p))) << c.key << " p" << p;
    EXPECT_FALSE(slot(c.key, "p" + std::to_string(c.paragraphs + 1))) << c.key;
  }
}

class DescriptionSizes : public testing::InScratchDir {
 protected:
  // Characters of "socio.txt" as the description's text (line ends counted once).
  std::size_t Written(void (*writer)(std::string_view), std::string_view key) {
    writer(key);
    const std::string file = Read("socio.txt");
    return file.size() - static_cast<std::size_t>(std::count(file.begin(), file.end(), '\r'));
  }
};

TEST_F(DescriptionSizes, EveryKeyWritesItsDescriptionAndReportsItsSize) {
  std::size_t female = 0, full = 0, brief = 0;
  for (const auto& t : kSocionicsTypes) {
    const std::size_t f = Written(WriteFemaleTypeText, t.female);
    const std::size_t m = Written(WriteMaleTypeTextFull, t.male);
    const std::size_t b = Written(WriteMaleTypeTextBrief, t.male);
    EXPECT_GE(f, 4400u) << "female: " << Cp1251ToUtf8(t.female);
    EXPECT_LE(f, 7200u) << "female: " << Cp1251ToUtf8(t.female);
    // The prose is complete: each text keeps within its size range.
    EXPECT_GE(m, 11160u) << "full: " << Cp1251ToUtf8(t.male);
    EXPECT_LE(m, 13608u) << "full: " << Cp1251ToUtf8(t.male);
    EXPECT_GE(b, 2250u) << "brief: " << Cp1251ToUtf8(t.male);
    EXPECT_LE(b, 2883u) << "brief: " << Cp1251ToUtf8(t.male);
    female += f;
    full += m;
    brief += b;
  }
  std::printf("female descriptions: %zu of about 77,000 bytes (4,400 to 7,200 each)\n", female);
  std::printf("full male descriptions: %zu of about 198,000 characters (11,160 to 13,608 each)\n", full);
  std::printf("brief male descriptions: %zu of about 40,000 characters (2,250 to 2,883 each)\n", brief);
  EXPECT_NEAR(static_cast<double>(female), 77000.0, 0.05 * 77000) << "female descriptions";
  EXPECT_NEAR(static_cast<double>(full), 198000.0, 0.05 * 198000) << "full male descriptions";
  EXPECT_NEAR(static_cast<double>(brief), 40000.0, 0.05 * 40000) << "brief male descriptions";
}

}  // namespace
}  // namespace marivond
