#include <gtest/gtest.h>

#include "reckoning/pythagoras.h"
#include "test_support.h"

namespace marivond {
namespace {

TEST(PythagorasSquare, CountsOfTheWorkedExamples) {
  struct Case {
    const char *day, *month, *year;
    std::array<std::int32_t, 9> counts;
  };
  const Case cases[] = {
      {"1", "1", "2000", {2, 3, 0, 2, 0, 0, 0, 0, 0}},
      {"15", "3", "1985", {2, 1, 4, 0, 3, 0, 0, 1, 1}},
      {"9", "1", "1000", {4, 1, 0, 0, 0, 0, 1, 0, 1}},   // third number -7: fourth is 0
      {"05", "03", "1985", {3, 1, 3, 1, 2, 0, 0, 1, 1}},  // zeros typed stay in the text
      {"0", "0", "0", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const SquareFill fill = FillSquare(c.day, c.month, c.year);
    EXPECT_EQ(fill.status, SquareFill::Status::kDone) << c.day << c.month << c.year;
    EXPECT_EQ(fill.counts, c.counts) << c.day << c.month << c.year;
  }
}

TEST(PythagorasSquare, EmptyFieldsAndNumbersBeyondRange) {
  EXPECT_EQ(FillSquare("1", "", "2000").status, SquareFill::Status::kEmptyField);
  EXPECT_EQ(FillSquare("", "1", "2000").status, SquareFill::Status::kEmptyField);
  const SquareFill big = FillSquare("31", "12", "999999");
  EXPECT_EQ(big.status, SquareFill::Status::kNotANumber);
  EXPECT_EQ(big.date_text, "3112999999");
  EXPECT_EQ(FillSquare("1", "1", "2x").status, SquareFill::Status::kNotANumber);
}

TEST(PythagorasSquare, HelpersOnTheirEdges) {
  EXPECT_EQ(SumDigits(""), 0);
  EXPECT_EQ(SumDigits("-7"), 0);
  EXPECT_EQ(SumDigits("1985x9"), 23);
  EXPECT_EQ(LeadingDigit(2147483647), 2);
  EXPECT_EQ(LeadingDigit(1000000000), 1);
  EXPECT_EQ(LeadingDigit(10), 1);
  EXPECT_EQ(LeadingDigit(9), 9);
  EXPECT_EQ(LeadingDigit(-500), -500);
  EXPECT_EQ(ParseWholeNumber("2147483647"), 2147483647);
  EXPECT_EQ(ParseWholeNumber("2147483648"), std::nullopt);
  EXPECT_EQ(ParseWholeNumber("-2147483648"), -2147483647 - 1);
  EXPECT_EQ(ParseWholeNumber("00012"), 12);
  EXPECT_EQ(ParseWholeNumber(""), std::nullopt);
  EXPECT_EQ(ParseWholeNumber("-"), std::nullopt);
  EXPECT_EQ(RowSums({2, 3, 0, 2, 0, 0, 0, 0, 0}), (std::array<std::int32_t, 3>{4, 3, 0}));
}

class PythagorasReadingTest : public testing::InScratchDir {};

TEST_F(PythagorasReadingTest, UnopenableFileReturnsZero) {
  std::filesystem::create_directory("pif.txt");
  EXPECT_EQ(WritePythagorasReading({}, {}), 0);
}

}  // namespace
}  // namespace marivond
