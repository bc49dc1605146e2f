// The Pythagoras square of the main window: the fill after a horoscope
// request and the reading request with its refusals.
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui_fixture.h"

namespace marivond::testing {
namespace {

class SquareTest : public UiTest {
 protected:
  // Reads the nine cells in digit order, so index 0 is cell 1 and index 8 is cell 9.
  QStringList Cells() const {
    QStringList cells;
    for (int digit = 1; digit <= 9; ++digit) cells << form->Cell(digit)->text();
    return cells;
  }
  void SetBirth(const char* year, const char* month, const char* day) {
    form->Edit1->setText(U(year));
    form->Edit2->setText(U(month));
    form->Edit3->setText(U(day));
  }
};

TEST_F(SquareTest, HoroscopeRequestFillsTheCellsAfterTheViewerCloses) {
  SetBirth("2000", "1", "1");
  QStringList during;
  // Captures the cells while the viewer is still open; they must be empty then and fill only once
  // it closes.
  on_modal = [&](QDialog&) { during = Cells(); };
  form->sButton1->click();
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(during, QStringList({"", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(Cells(), QStringList({"2", "3", "0", "2", "0", "0", "0", "0", "0"}));
}

TEST_F(SquareTest, ReadingRequestShowsTheBlocksOfTheSquare) {
  SetBirth("2000", "1", "1");
  QString caption, memo;
  on_modal = [&](QDialog& viewer) {
    caption = viewer.windowTitle();
    memo = Form2->result->toPlainText();
  };
  form->sButton9->click();
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(caption, U("Квадрат Пифагора"));
  EXPECT_EQ(Cells(), QStringList({"2", "3", "0", "2", "0", "0", "0", "0", "0"}));
  // indexOf gives -1 for a missing block, so checking that ones is at least 0 and then ones < twos
  // < nines proves all three blocks are present and in order. For 2000-1-1, cell 1 holds 2 and
  // cell 2 holds 3, matching "{11}" and "{222}".
  const qsizetype ones = memo.indexOf("{11}"), twos = memo.indexOf("{222}"), nines = memo.indexOf("{9}");
  EXPECT_GE(ones, 0);
  EXPECT_LT(ones, twos);
  EXPECT_LT(twos, nines);
  EXPECT_FALSE(Exists("pif.txt"));  // the viewer deletes it when it closes
}

TEST_F(SquareTest, EmptyFieldAndOutOfRangeDateChangeNothing) {
  SetBirth("2000", "1", "1");
  // Fills the cells first, giving a baseline that the refused requests must leave unchanged.
  form->sButton8Click();
  const QStringList before = Cells();

  SetBirth("2000", "1", "");
  form->sButton9->click();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, U("Заполните поля даты рождения!"));
  EXPECT_EQ(shown, 0);
  EXPECT_FALSE(Exists("pif.txt"));
  // The caption is already set even though no viewer was shown.
  EXPECT_EQ(Form2->windowTitle(), U("Квадрат Пифагора"));

  // The joined text "3112999999" is day, month and year, and it is larger than 2147483647, so it
  // is refused as an integer.
  SetBirth("999999", "12", "31");
  form->sButton9->click();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].kind, platform::BoxKind::Error);
  EXPECT_EQ(boxes[1].text, U("'3112999999' is not a valid integer value"));
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(Cells(), before);
}

}  // namespace
}  // namespace marivond::testing
