// Today's dream notes against their layout: one entry per day of the month,
// one sentence each, in plain Cyrillic.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "content_tables.h"
#include "test_support.h"

namespace marivond {
namespace {

TEST(DreamDaysContent, OneSentencePerDayOfTheMonth) {
  const auto& days = content::dream_days;
  ASSERT_EQ(days.size(), 31u);
  std::size_t total = 0;
  for (std::size_t i = 0; i < days.size(); ++i) {
    const int day = static_cast<int>(i) + 1;
    const std::string_view text = days[i].text;
    EXPECT_EQ(days[i].key, std::to_string(day));
    EXPECT_GE(text.size(), 13u) << day;
    EXPECT_LE(text.size(), 67u) << day;
    EXPECT_TRUE(text.ends_with('.')) << day;
    EXPECT_EQ(text.starts_with(' '), day == 1 || day == 3) << day;
    for (char c : text) {
      // Latin letters hidden among Cyrillic ones break search and copying.
      EXPECT_FALSE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) << day;
      EXPECT_TRUE(c != '\n' && c != '\r' && c != '\t') << day;
    }
    total += text.size();
  }
  EXPECT_EQ(days[10].text, days[20].text);
  EXPECT_NEAR(static_cast<double>(total), 1147.0, 0.05 * 1147);
  std::printf("dream_days: %zu bytes (target 1147)\n", total);
}

}  // namespace
}  // namespace marivond
