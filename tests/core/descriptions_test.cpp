#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "socionics/descriptions.h"
#include "test_support.h"

namespace marivond {
namespace {

using testing::Cp;

// Every slot holds "<slot>", so the layout around the prose shows plainly.
std::string_view SlotName(std::string_view, std::string_view slot) {
  static std::vector<std::string> names;
  for (const auto& n : names)
    if (n == slot) return n;
  names.emplace_back(slot);
  return names.back();
}

// Only the first `n` recommendations / traits / paragraphs exist, with the
// other slots filled as above.
DescriptionProse Limited(int n) {
  return [n](std::string_view key, std::string_view slot) -> std::string_view {
    if (slot.size() >= 2 && (slot[0] == 'r' || slot[0] == 't' || slot[0] == 'p') && slot != "pseudonym") {
      const int index = std::stoi(std::string(slot.substr(1)));
      if (index > n) return {};
    }
    return SlotName(key, slot);
  };
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  lines.push_back(line);  // after the last line feed: "" when the text ends with one
  return lines;
}

TEST(MaleDescriptions, FullHeadingsAndLabels) {
  const auto gaben = MaleTypeTextFull(Cp("Габен"), SlotName);
  ASSERT_TRUE(gaben);
  EXPECT_EQ(Lines(*gaben)[0], Cp("Сенсорно-логический интроверт - \"Мастер\" (Габен, ISTP)"));

  const auto hamlet = Lines(*MaleTypeTextFull(Cp("Гамлет"), SlotName));
  EXPECT_EQ(hamlet[2], Cp("Описание по функциям"));
  EXPECT_EQ(hamlet[3], Cp("1. Е - этика эмоций"));  // Cyrillic Е, no trailing blank

  const auto robespierre = Lines(*MaleTypeTextFull(Cp("Робеспьер"), SlotName));
  EXPECT_EQ(robespierre[2], Cp("Описание по функциям "));
  std::vector<std::string> labels;
  for (const auto& line : robespierre)
    if (line.size() > 3 && line[1] == '.' && line[0] >= '1' && line[0] <= '8') labels.push_back(line);
  ASSERT_EQ(labels.size(), 8u);
  EXPECT_EQ(labels[0], Cp("1. L - структурная логика "));
  EXPECT_EQ(labels[4], Cp("5. Е - этика эмоций "));
  EXPECT_EQ(labels[6], "7. P " + Cp("- деловая логика "));
  EXPECT_EQ(labels[7], "8. T " + Cp("- интуиция времени "));
}

TEST(MaleDescriptions, TheThreeLabelsWithoutABlankBeforeTheHyphen) {
  struct Case { const char *key, *label; };
  const Case cases[] = {
      {"Штирлиц", "5. R- этика отношений "},
      {"Есенин", "8. R- этика отношений "},
      {"Дюма", "7. F- силовая сенсорика"},
      {"Дюма", "4. P - деловая логика"},
      {"Джек Лондон", "1. Р - деловая логика"},
  };
  for (const auto& c : cases) {
    const auto lines = Lines(*MaleTypeTextFull(Cp(c.key), SlotName));
    EXPECT_NE(std::find(lines.begin(), lines.end(), Cp(c.label)), lines.end()) << c.key << ": " << c.label;
  }
}

TEST(MaleDescriptions, HowTheFullTextsEnd) {
  // Гексли and Дюма end with the last recommendation's line break alone.
  EXPECT_TRUE(MaleTypeTextFull(Cp("Гексли"), SlotName)->ends_with("\nr8\n"));
  EXPECT_TRUE(MaleTypeTextFull(Cp("Дюма"), SlotName)->ends_with("\nr7\n"));
  EXPECT_TRUE(MaleTypeTextFull(Cp("Бальзак"), SlotName)->ends_with("\nr8\n\n"));
  // Гамлет: nine recommendations with no empty line between, one after the last.
  EXPECT_TRUE(MaleTypeTextFull(Cp("Гамлет"), SlotName)->ends_with(Cp("Рекомендации\n\nr1\nr2\nr3\nr4\nr5\nr6\nr7\nr8\nr9\n\n")));
  // Sections in order with the entry's trailing blanks.
  EXPECT_NE(MaleTypeTextFull(Cp("Штирлиц"), SlotName)
                ->find(Cp("Внешние признаки \n\nlook\n\nМанера общения \n\nmanner\n\nОсобенности поведения \n\nbehaviour\n\nРекомендации \n\n")),
            std::string::npos);
  EXPECT_NE(MaleTypeTextFull(Cp("Гюго"), SlotName)->find(Cp("f8\n\nВнешние признаки\n\nlook")), std::string::npos);
}

TEST(MaleDescriptions, BriefTraitsAndBreaks) {
  const std::string jack = *MaleTypeTextBrief(Cp("Джек Лондон"), SlotName);
  EXPECT_EQ(jack, Cp("Логико-интуитивный экстраверт - \"Джек\"\n\n1. t1\n\n2.t2\n\n3.t3\n\n4.t4\n\n5. t5\n\n"));
  EXPECT_TRUE(MaleTypeTextBrief(Cp("Гексли"), SlotName)->ends_with("7. t7\n\n\n"));
  EXPECT_TRUE(MaleTypeTextBrief(Cp("Жуков"), SlotName)->ends_with("5.t5\n\n6. t6\n\n\n"));
  EXPECT_TRUE(MaleTypeTextBrief(Cp("Драйзер"), SlotName)->ends_with("6.t6\n\n"));
  EXPECT_EQ(Lines(*MaleTypeTextBrief(Cp("Максим Горький"), SlotName))[0],
            Cp("Логико-сенсорный интроверт - \"Максим\""));
  for (const char* not_a_key : {"Максим", "Ошибка", "", "габен", "Габен "})
    EXPECT_FALSE(MaleTypeTextBrief(Cp(not_a_key), SlotName)) << not_a_key;
}

TEST(FemaleDescriptions, FixedLinesAndEnds) {
  const std::string alisa = *FemaleTypeText(Cp("Алиса"), Limited(6));
  const auto lines = Lines(alisa);
  EXPECT_EQ(lines[0], Cp("БЕСКОНЕЧНОЕ ОЖИДАНИЕ: Интуитивно-логический экстраверт"));
  EXPECT_EQ(lines[2], Cp("Псевдонимы: \"Дон Кихот\", \"Искатель\""));
  EXPECT_EQ(lines[4], Cp("Наш вариант: \"Алиса\""));
  EXPECT_EQ(lines[6], "epigraph");
  EXPECT_EQ(lines[8], "author");
  EXPECT_TRUE(alisa.ends_with("\n\np6\n"));  // no further empty line
  EXPECT_TRUE(FemaleTypeText(Cp("Консуэло"), Limited(6))->ends_with("\n\np6\n\n\n\n\n"));
  EXPECT_EQ(Lines(*FemaleTypeText(Cp("Лолита"), SlotName))[2], Cp("Псевдонимы: \"pseudonym\", \"Политик\""));
  EXPECT_TRUE(FemaleTypeText(Cp("Скарлетт О'Хара"), SlotName));
  EXPECT_FALSE(FemaleTypeText(Cp("Скарлетт О’Хара"), SlotName));
  EXPECT_FALSE(FemaleTypeText(Cp("алиса"), SlotName));
}

class DescriptionFileTest : public testing::InScratchDir {};

TEST_F(DescriptionFileTest, EachCallReplacesTheFileWithCrLf) {
  WriteMaleTypeTextBrief(Cp("Габен"));
  const std::string text = Read("socio.txt");
  EXPECT_EQ(text.rfind(Cp("Сенсорно-логический интроверт - \"Габен\"\r\n\r\n"), 0), 0u);
  EXPECT_EQ(text.find("\n\n"), std::string::npos);
  WriteFemaleTypeText(Cp("Ошибка"));
  EXPECT_EQ(Read("socio.txt"), "");
  std::filesystem::remove("socio.txt");
  std::filesystem::create_directory("socio.txt");
  WriteMaleTypeTextFull(Cp("Габен"));
  EXPECT_TRUE(std::filesystem::is_directory("socio.txt"));
}

}  // namespace
}  // namespace marivond
