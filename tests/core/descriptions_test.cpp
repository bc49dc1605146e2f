#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content_tables.h"
#include "socionics/descriptions.h"
#include "test_support.h"

namespace marivond {
namespace {

using testing::Cp;
using testing::Crlf;

class DescriptionFileTest : public testing::InScratchDir {};

struct Writer {
  const char* name;
  void (*write)(std::string_view);
  std::span<const content::Entry> table;
};
const Writer kWriters[] = {
    {"female", WriteFemaleTypeText, content::socionics_female},
    {"full", WriteMaleTypeTextFull, content::socionics_male_full},
    {"brief", WriteMaleTypeTextBrief, content::socionics_male_brief},
};

// Each key gives its stored text with every line feed after a carriage
// return, and each call replaces what the file held.
TEST_F(DescriptionFileTest, EachKeyWritesItsTextWithCrLf) {
  for (const auto& w : kWriters) {
    ASSERT_EQ(w.table.size(), 16u) << w.name;
    for (const auto& entry : w.table) {
      w.write(entry.key);
      EXPECT_EQ(Read("socio.txt"), Crlf(entry.text)) << w.name << ": " << Cp1251ToUtf8(entry.key);
    }
  }
  // Spot checks of the file itself, as the viewer gets it.
  WriteFemaleTypeText(Cp("Алиса"));
  const std::string alisa = Read("socio.txt");
  EXPECT_TRUE(alisa.starts_with(Cp("БЕСКОНЕЧНОЕ ОЖИДАНИЕ: Интуитивно-логический экстраверт\r\n\r\n"
                                   "Псевдонимы: \"Дон Кихот\", \"Искатель\"\r\n\r\nНаш вариант: \"Алиса\"\r\n")));
  EXPECT_TRUE(alisa.ends_with("\r\n") && !alisa.ends_with("\r\n\r\n")) << "one line end after the last paragraph";
  WriteMaleTypeTextFull(Cp("Гамлет"));
  EXPECT_NE(Read("socio.txt").find(Cp(")\r\n\r\nОписание по функциям\r\n1. Е - этика эмоций\r\n\r\n")), std::string::npos);
  WriteMaleTypeTextBrief(Cp("Гексли"));
  const std::string huxley = Read("socio.txt");
  EXPECT_TRUE(huxley.starts_with(Cp("Интуитивно-этический экстраверт - \"Гексли\"\r\n\r\n1. ")));
  EXPECT_TRUE(huxley.ends_with("\r\n\r\n\r\n") && !huxley.ends_with("\r\n\r\n\r\n\r\n"));
}

// A text that is no key of the writer's table empties the file.
TEST_F(DescriptionFileTest, AnythingButAKeyLeavesTheFileEmpty) {
  struct Case {
    void (*write)(std::string_view);
    const char* text;
  };
  const Case cases[] = {
      {WriteFemaleTypeText, "алиса"},          {WriteFemaleTypeText, "Алиса "},
      {WriteFemaleTypeText, "Скарлетт О’Хара"}, {WriteFemaleTypeText, "Дон Кихот"},
      {WriteFemaleTypeText, "Ошибка"},         {WriteFemaleTypeText, ""},
      {WriteMaleTypeTextFull, "Максим"},       {WriteMaleTypeTextFull, "габен"},
      {WriteMaleTypeTextFull, "Алиса"},        {WriteMaleTypeTextFull, ""},
      {WriteMaleTypeTextBrief, "Ошибка"},      {WriteMaleTypeTextBrief, "Габен "},
      {WriteMaleTypeTextBrief, "Максим"},      {WriteMaleTypeTextBrief, "Джек"},
  };
  for (const auto& c : cases) {
    testing::WriteFile("socio.txt", "earlier text");
    c.write(Cp(c.text));
    EXPECT_TRUE(Exists("socio.txt")) << c.text;
    EXPECT_EQ(Read("socio.txt"), "") << c.text;
  }
  WriteFemaleTypeText(Cp("Скарлетт О'Хара"));  // the plain apostrophe is the key's
  EXPECT_NE(Read("socio.txt"), "");
}

// A "socio.txt" that cannot be opened is left alone, and nothing is reported.
TEST_F(DescriptionFileTest, AFileThatCannotBeOpenedIsLeftAlone) {
  std::filesystem::create_directory("socio.txt");
  for (const auto& w : kWriters) w.write(Cp("Габен"));
  EXPECT_TRUE(std::filesystem::is_directory("socio.txt"));
}

}  // namespace
}  // namespace marivond
