// Which text each horoscope section writes: the selection tables.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "reckoning/calendar.h"

namespace marivond {

// A range row holds when lower < key <= upper; an exact row when the key
// equals lower or upper. `text` numbers the section's text (its content key),
// so rows that write the same text point to one stored copy.
struct SelectionRow {
  float lower;
  float upper;
  bool exact;
  int text;
};

constexpr SelectionRow Range(float lower, float upper, int text) { return {lower, upper, false, text}; }
constexpr SelectionRow Exactly(float a, float b, int text) { return {a, b, true, text}; }

// Keyed by the 12-year position; the text is the position.
inline constexpr SelectionRow ChineseSignTable[12] = {
    Exactly(1, 1, 1), Exactly(2, 2, 2), Exactly(3, 3, 3),    Exactly(4, 4, 4),
    Exactly(5, 5, 5), Exactly(6, 6, 6), Exactly(7, 7, 7),    Exactly(8, 8, 8),
    Exactly(9, 9, 9), Exactly(10, 10, 10), Exactly(11, 11, 11), Exactly(12, 12, 12),
};
inline constexpr auto& JapaneseSignTable = ChineseSignTable;

// Keyed by the 32-year position; the text is the position.
inline constexpr auto ZoroastrianTotemTable = [] {
  std::array<SelectionRow, 32> rows{};
  for (int p = 1; p <= 32; ++p) rows[p - 1] = Exactly(static_cast<float>(p), static_cast<float>(p), p);
  return rows;
}();

// Days of the year. Минотавр (text 1) holds both the start and the end of the year.
inline constexpr SelectionRow MythologicalSignTable[11] = {
    Range(0, 7, 1),     Range(7, 43, 2),    Range(43, 77, 3),   Range(77, 114, 4),
    Range(114, 150, 5), Range(150, 184, 6), Range(184, 222, 7), Range(222, 258, 8),
    Range(258, 295, 9), Range(295, 334, 10), Range(334, 366, 1),
};

// Days of the year; day 366 has no flower.
inline constexpr SelectionRow FlowerSignTable[36] = {
    Range(0, 10, 1),     Range(10, 20, 2),    Range(20, 31, 3),    Range(31, 41, 4),
    Range(41, 50, 5),    Range(50, 59, 6),    Range(59, 69, 7),    Range(69, 79, 8),
    Range(79, 90, 9),    Range(90, 100, 10),  Range(100, 110, 11), Range(110, 120, 12),
    Range(120, 130, 13), Range(130, 141, 14), Range(141, 151, 15), Range(151, 162, 16),
    Range(162, 172, 17), Range(172, 182, 18), Range(182, 193, 19), Range(193, 204, 20),
    Range(204, 214, 21), Range(214, 224, 22), Range(224, 235, 23), Range(235, 245, 24),
    Range(245, 254, 25), Range(254, 265, 26), Range(265, 276, 27), Range(276, 286, 28),
    Range(286, 296, 29), Range(296, 306, 30), Range(306, 316, 31), Range(316, 326, 32),
    Range(326, 336, 33), Range(336, 346, 34), Range(346, 356, 35), Range(356, 365, 36),
};

// Days of the year, the same bounds as the sign line of the base report; the
// text is the row (1..13): rows 1 and 13 are both Козерог.
inline constexpr auto ZodiacSignTable = [] {
  std::array<SelectionRow, 13> rows{};
  for (int r = 0; r < 13; ++r)
    rows[r] = Range(static_cast<float>(kZodiacBounds[r]), static_cast<float>(kZodiacBounds[r + 1]), r + 1);
  return rows;
}();

// The 22 tree texts, numbered in the order of the content file.
enum DruidTree {
  kApple = 1, kFir, kElm, kCypress, kPoplar, kCedar, kPine, kWillow, kLime, kHazel, kRowan,
  kMaple, kWalnut, kJasmine, kChestnut, kAsh, kHornbeam, kFig, kOak, kBirch, kOlive, kBeech,
};

// Days of the year: 18 trees in two periods (Яблоня in three, across the new
// year) and the four single days of the equinoxes and solstices.
inline constexpr SelectionRow DruidTreeTable[41] = {
    Range(0, 1, kApple),         Range(1, 11, kFir),          Range(11, 24, kElm),
    Range(24, 34, kCypress),     Range(34, 39, kPoplar),      Range(39, 49, kCedar),
    Range(49, 59, kPine),        Range(59, 69, kWillow),      Range(69, 79, kLime),
    Range(80, 90, kHazel),       Range(90, 100, kRowan),      Range(100, 110, kMaple),
    Range(110, 120, kWalnut),    Range(120, 134, kJasmine),   Range(134, 144, kChestnut),
    Range(144, 154, kAsh),       Range(154, 164, kHornbeam),  Range(164, 174, kFig),
    Range(175, 185, kApple),     Range(185, 195, kFir),       Range(195, 206, kElm),
    Range(206, 216, kCypress),   Range(216, 225, kPoplar),    Range(225, 235, kCedar),
    Range(235, 245, kPine),      Range(245, 255, kWillow),    Range(255, 265, kLime),
    Range(266, 276, kHazel),     Range(276, 286, kRowan),     Range(286, 296, kMaple),
    Range(296, 306, kWalnut),    Range(306, 315, kJasmine),   Range(315, 325, kChestnut),
    Range(325, 335, kAsh),       Range(335, 345, kHornbeam),  Range(345, 354, kFig),
    Range(356, 366, kApple),     Exactly(80, 80, kOak),       Exactly(175, 175, kBirch),
    Exactly(266, 266, kOlive),   Exactly(355, 356, kBeech),
};

// The texts of every row that holds the key, in row order (each row tested on
// its own). The key is compared as given: a float day or a whole number.
std::vector<int> SelectTexts(std::span<const SelectionRow> rows, double key);

// ((year - 1) mod n) + 1 of a float year, for any year of at least 1 however
// large; nothing below 1 (or for NaN and infinity). A fraction is dropped.
std::optional<int> YearCyclePosition(float year, int n);

}  // namespace marivond
