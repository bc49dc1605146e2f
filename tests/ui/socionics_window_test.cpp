// The socionics window: how the main menu shows it, the two tests, the
// description and relation requests, the font buttons and the link.
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <array>
#include <filesystem>
#include <functional>

#include "platform/text.h"
#include "socionics/descriptions.h"
#include "socionics/relations.h"
#include "socionics/types.h"
#include "socionics/ui/socionics_window.h"
#include "ui_fixture.h"
#include "platform/controls.h"

namespace marivond::testing {
namespace {

// The one line a memo shows instead of a description when a test cannot be scored or a description
// request gets the error type; the tests compare whole memo text with it.
const char* const kHint = "Внимательно просмотрите ответы, вероятно вы ошиблись в заполнении :(.";

// One pick per pair: 1 the first word, 2 the second, 0 none.
using Picks = std::array<int, 28>;

// Gives the same pick for all 28 pairs: All(2) chooses every second word, and All(0) leaves every
// pair as it is.
Picks All(int pick) {
  Picks picks;
  picks.fill(pick);
  return picks;
}

// Every test starts with the socionics window already shown through the main menu's handler, so
// the notice box from that call is already in boxes.
class SocionicsWindowTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The window exists after the base setup; N4Click only shows it, and a later test checks that
    // Form4 still equals w after another call.
    w = Form4;
    form->N4Click();
  }

  // Gathers one test's controls so that each scenario can run once for the men's test and once for
  // the women's. first_button is the number of the first of that test's 56 radio buttons.
  struct Test {
    TestSex sex;
    QPushButton *next, *reset, *result;
    QTabWidget* pages;
    QComboBox* combo;
    QPlainTextEdit* memo;
    int first_button;
  };
  // The women's buttons are numbered 1 to 56 and the men's 57 to 112.
  Test Men() const { return {TestSex::kMen, w->sButton2, w->sButton6, w->sButton4, w->sPageControl2, w->sComboBox1, w->sMemo3, 57}; }
  Test Women() const {
    return {TestSex::kWomen, w->sButton10, w->sButton5, w->sButton3, w->sPageControl3, w->sComboBox2, w->sMemo2, 1};
  }

  // Pair k owns buttons first_button + 2k (first word) and first_button + 2k + 1 (second word).
  // For example, men's pair 3 with pick 2 clicks button 57 + 6 + 1 = 64. A pick of 0 clicks
  // nothing, so it keeps any earlier answer.
  void Answer(const Test& test, const Picks& picks) {
    for (int k = 0; k < 28; ++k)
      if (picks[k] != 0) w->sRadioButton(test.first_button + 2 * k + picks[k] - 1)->click();
  }

  // Counts the checked buttons among the test's 56. Because a pair allows only one choice, 28
  // means every pair is answered and 0 means none is.
  int CheckedCount(const Test& test) const {
    int on = 0;
    for (int n = test.first_button; n < test.first_button + 56; ++n) on += w->sRadioButton(n)->isChecked();
    return on;
  }

  // The lines of "socio.txt" as a memo shows them.
  QStringList FileLines() const {
    // The file is in the code page and uses CRLF line ends, so it is decoded and split on CRLF. A
    // final CRLF leaves an empty last piece.
    QStringList lines = platform::FromCp(Read("socio.txt")).split(QStringLiteral("\r\n"));
    // Drops that empty piece so the count matches the memo. The size check keeps the single empty
    // entry of an empty file, which matches an empty memo's split.
    if (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();
    return lines;
  }

  // The plain text joins lines with a bare newline, so splitting on it gives a list that compares
  // with FileLines.
  static QStringList MemoLines(const QPlainTextEdit* memo) { return memo->toPlainText().split(u'\n'); }

  TForm4* w = nullptr;
};

TEST_F(SocionicsWindowTest, MenuShowsTheNoticeThenTheWindowAsCreated) {
  // This one box is the notice from the N4Click in SetUp, owned by the main window.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, platform::BoxKind::Information);
  EXPECT_EQ(boxes[0].caption, U("Информация!!!"));
  EXPECT_EQ(boxes[0].text, U(" Отвечайте честно на вопросы \nТест действительно достойный!!!"));
  EXPECT_EQ(boxes[0].owner, form);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(w->windowTitle(), U("Соционика"));

  EXPECT_EQ(w->sPageControl1->currentIndex(), 0);
  EXPECT_EQ(w->sPageControl2->currentIndex(), 0);
  EXPECT_EQ(w->sPageControl3->currentIndex(), 0);
  EXPECT_EQ(CheckedCount(Men()) + CheckedCount(Women()), 0);
  for (QPlainTextEdit* memo : {w->sMemo1, w->sMemo2, w->sMemo3}) EXPECT_TRUE(memo->toPlainText().isEmpty());
  EXPECT_EQ(w->sComboBox1->currentText(), U("Джек Лондон"));
  EXPECT_EQ(w->sComboBox2->currentText(), U("Алиса"));
  EXPECT_EQ(w->sComboBox3->currentText(), U("Джек Лондон"));
  EXPECT_EQ(w->sComboBox4->currentText(), U("Алиса"));
  EXPECT_EQ(w->sComboBox2->itemText(8), U("Скарлетт О'Хара"));
  EXPECT_EQ(w->sComboBox1->itemText(15), U("Дюма"));

  // Choosing the item again shows the notice again and keeps the one window.
  w->sComboBox1->setEditText(U("Гамлет"));
  // A second call does not recreate the window: the combo text edited just before survives.
  form->N4Click();
  EXPECT_EQ(boxes.size(), 2u);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(Form4, w);
  EXPECT_EQ(w->sComboBox1->currentText(), U("Гамлет"));
}

TEST_F(SocionicsWindowTest, PairsAreCaptionedAndExclusive) {
  for (const Test& test : {Men(), Women()}) {
    for (int k = 0; k < 28; ++k) {
      QRadioButton* first = w->sRadioButton(test.first_button + 2 * k);
      QRadioButton* second = w->sRadioButton(test.first_button + 2 * k + 1);
      // The captions come from kTestWordPairs, and first_on_right decides which of the two buttons
      // lies further right.
      const TestWordPair& pair = kTestWordPairs[static_cast<std::size_t>(k)];
      EXPECT_EQ(first->text(), platform::FromCp(pair.first));
      EXPECT_EQ(second->text(), platform::FromCp(pair.second));
      EXPECT_EQ(first->x() > second->x(), pair.first_on_right) << k + 1;
    }
    QRadioButton* first = w->sRadioButton(test.first_button);
    QRadioButton* second = w->sRadioButton(test.first_button + 1);
    first->click();
    second->click();
    EXPECT_FALSE(first->isChecked());
    EXPECT_TRUE(second->isChecked());
    second->click();  // a chosen word stays chosen
    EXPECT_TRUE(second->isChecked());
    EXPECT_EQ(CheckedCount(test), 1);
  }
}

TEST_F(SocionicsWindowTest, NextGoesToTheTestsOwnResultPage) {
  // Each Next button moves only its own test to that test's result page; the outer page control
  // stays on its first page.
  w->sButton2->click();
  EXPECT_EQ(w->sPageControl2->currentWidget(), w->sTabSheet5);
  EXPECT_EQ(w->sPageControl3->currentWidget(), w->sTabSheet10);
  EXPECT_EQ(w->sPageControl1->currentIndex(), 0);
  w->sButton10->click();
  EXPECT_EQ(w->sPageControl3->currentWidget(), w->sTabSheet15);
  EXPECT_EQ(w->sPageControl1->currentIndex(), 0);
}

TEST_F(SocionicsWindowTest, ResultScoresTheAnswersAndShowsTheDescription) {
  Picks dumas = All(2);  // 3 rational, 3 logic, 4 sensing and 2 extravert words
  // Turns the all-second-word answer into the Дюма/Душечка profile by choosing the first word in
  // these 12 pairs.
  for (int k : {0, 1, 2, 7, 8, 9, 14, 15, 16, 17, 21, 22}) dumas[static_cast<std::size_t>(k)] = 1;
  struct Case {
    Picks picks;
    const char *male, *female;
  } cases[] = {
      {All(2), "Есенин", "Ассоль"},
      {All(1), "Штирлиц", "Мэри Поппинс"},
      {dumas, "Дюма", "Душечка"},
  };
  for (const Case& c : cases) {
    for (const Test& test : {Men(), Women()}) {
      // Reset gives each case a clean start, although every pair is answered in these cases
      // anyway.
      test.reset->click();
      Answer(test, c.picks);
      test.result->click();
      const char* expected = test.sex == TestSex::kMen ? c.male : c.female;
      EXPECT_EQ(test.combo->currentText(), U(expected));
      EXPECT_EQ(MemoLines(test.memo), FileLines()) << expected;
      // The full male description or the female one of that type.
      const std::string shown = Read("socio.txt");
      EXPECT_FALSE(shown.empty()) << expected;
      // Rewrites socio.txt with the library's writer for the expected type and compares bytes, so
      // the window must have written exactly what that writer gives.
      if (test.sex == TestSex::kMen) WriteMaleTypeTextFull(Cp(expected));
      else WriteFemaleTypeText(Cp(expected));
      EXPECT_EQ(shown, Read("socio.txt")) << expected;
    }
  }
}

TEST_F(SocionicsWindowTest, ResultWithAnUnansweredPairShowsTheHintLine) {
  WriteFile(dir_ / "socio.txt", "old");
  for (const Test& test : {Men(), Women()}) {
    Picks picks = All(2);
    // Leaving one pair open is enough to make scoring fail. The combo then gets the error type,
    // the memo gets the hint, socio.txt keeps its old content and no box appears.
    picks[14] = 0;
    Answer(test, picks);
    test.result->click();
    EXPECT_EQ(test.combo->currentText(), U("Ошибка"));
    EXPECT_EQ(test.memo->toPlainText(), U(kHint));
    EXPECT_EQ(Read("socio.txt"), "old");  // nothing written
  }
  EXPECT_EQ(boxes.size(), 1u);  // the notice alone; the abort is silent
}

TEST_F(SocionicsWindowTest, ResetClearsTheAnswersAndKeepsTheResult) {
  Answer(Men(), All(2));
  Answer(Women(), All(1));
  w->sButton4->click();
  ASSERT_FALSE(w->sMemo3->toPlainText().isEmpty());
  // Reset clears this test's answers and memo but leaves its combo text; the women's answers are
  // not touched.
  w->sButton6->click();
  EXPECT_TRUE(w->sMemo3->toPlainText().isEmpty());
  EXPECT_EQ(CheckedCount(Men()), 0);
  EXPECT_EQ(w->sComboBox1->currentText(), U("Есенин"));
  EXPECT_EQ(CheckedCount(Women()), 28);  // the other test keeps its answers

  // Cleared pairs can be answered again, and scoring now fails.
  w->sButton4->click();
  // With no pair answered, the result turns into the error type.
  EXPECT_EQ(w->sComboBox1->currentText(), U("Ошибка"));
  Answer(Men(), All(1));
  EXPECT_EQ(CheckedCount(Men()), 28);
}

TEST_F(SocionicsWindowTest, DescriptionButtonsDescribeTheComboText) {
  struct Case {
    QComboBox* combo;
    QToolButton* button;
    QPlainTextEdit* memo;
    const char* text;
    // Each case pairs a combo and a description button with the writer whose output the memo must
    // show.
    void (*writer)(std::string_view);  // nullptr: the hint line instead
  } cases[] = {
      {w->sComboBox1, w->sSpeedButton2, w->sMemo3, "Габен", &WriteMaleTypeTextFull},
      {w->sComboBox1, w->sSpeedButton4, w->sMemo3, "Габен", &WriteMaleTypeTextBrief},
      {w->sComboBox2, w->sSpeedButton3, w->sMemo2, "Консуэло", &WriteFemaleTypeText},
      {w->sComboBox1, w->sSpeedButton2, w->sMemo3, "Ошибка", nullptr},
      {w->sComboBox2, w->sSpeedButton3, w->sMemo2, "Ошибка", nullptr},
      {w->sComboBox1, w->sSpeedButton4, w->sMemo3, "Ошибка", &WriteMaleTypeTextBrief},  // no test: empty
      {w->sComboBox1, w->sSpeedButton2, w->sMemo3, "габен", &WriteMaleTypeTextFull},    // no key: empty
  };
  for (const Case& c : cases) {
    c.memo->setPlainText(QStringLiteral("before"));
    c.combo->setEditText(U(c.text));
    c.button->click();
    if (c.writer == nullptr) {
      EXPECT_EQ(c.memo->toPlainText(), U(kHint)) << c.text;
      continue;
    }
    // Read before calling the writer, because the writer overwrites socio.txt.
    const std::string shown = Read("socio.txt");
    c.writer(Cp(c.text));
    EXPECT_EQ(shown, Read("socio.txt")) << c.text;
    EXPECT_EQ(MemoLines(c.memo), FileLines()) << c.text;
  }
  // Choosing an item from the list describes that type without a test.
  w->sComboBox1->setCurrentIndex(4);
  w->sSpeedButton2->click();
  EXPECT_TRUE(w->sMemo3->toPlainText().startsWith(platform::FromCp(kSocionicsTypes[4].type_name)));
}

TEST_F(SocionicsWindowTest, CompatibilityTabCopiesTheTestResults) {
  w->sComboBox3->setEditText(U("Гюго"));
  w->sComboBox1->setEditText(U("Дон Кихот"));
  w->sComboBox2->setEditText(U("Душечка"));
  // Opening this tab copies the two test results into its own pair of combos, overwriting what was
  // there.
  w->sPageControl1->setCurrentWidget(w->sTabSheet3);
  EXPECT_EQ(w->sComboBox3->currentText(), U("Дон Кихот"));
  EXPECT_EQ(w->sComboBox4->currentText(), U("Душечка"));

  w->sSpeedButton1->click();
  EXPECT_EQ(MemoLines(w->sMemo1).front(), U("Дуальные отношения"));

  // The button copies again over a pair chosen on the tab.
  w->sComboBox3->setEditText(U("Гамлет"));
  w->sComboBox4->setEditText(U("Алиса"));
  w->sComboBox2->setEditText(U("Васса"));
  w->sButton1->click();
  EXPECT_EQ(w->sComboBox3->currentText(), U("Дон Кихот"));
  EXPECT_EQ(w->sComboBox4->currentText(), U("Васса"));
  EXPECT_EQ(MemoLines(w->sMemo1).front(), U("Деловые отношения"));

  // Leaving the tab and coming back copies once more.
  w->sComboBox1->setEditText(U("Ошибка"));
  // sTabSheet3 is page 2: leaving it and coming back copies the results again, here the error
  // type.
  w->sPageControl1->setCurrentIndex(0);
  w->sPageControl1->setCurrentIndex(2);
  EXPECT_EQ(w->sComboBox3->currentText(), U("Ошибка"));
}

TEST_F(SocionicsWindowTest, RelationRequestLoadsTheRelationText) {
  struct Case {
    const char *male, *female, *first_line;
  } cases[] = {
      {"Джек Лондон", "Алиса", "Отношения квазитождества"},  // the initial pair
      {"Дон Кихот", "Алиса", "  Тождественные отношения"},
      {"Ошибка", "Алиса", "Внутренняя ошибка."},
      {"Дон Кихот ", "Алиса", "Внутренняя ошибка."},
  };
  for (const Case& c : cases) {
    w->sComboBox3->setEditText(U(c.male));
    w->sComboBox4->setEditText(U(c.female));
    w->sSpeedButton1->click();
    EXPECT_EQ(MemoLines(w->sMemo1).front(), U(c.first_line)) << c.male;
    EXPECT_EQ(MemoLines(w->sMemo1), FileLines()) << c.male;
  }
  w->sComboBox3->setEditText(U("Джек Лондон"));
  w->sComboBox4->setEditText(U("Алиса"));
  w->sSpeedButton1->click();
  const std::string shown = Read("socio.txt");
  // Comparing bytes with a fresh write of the looked-up relation shows the window wrote that same
  // relation text.
  WriteRelationText(LookUpRelation(Cp("Джек Лондон"), Cp("Алиса")));
  EXPECT_EQ(shown, Read("socio.txt"));
}

TEST_F(SocionicsWindowTest, UnloadableFileShowsTheErrorBoxAndKeepsTheMemo) {
  // A folder with the file's name makes opening fail. The error box follows the notice, and the
  // memo keeps its text because nothing was loaded.
  std::filesystem::create_directory(dir_ / "socio.txt");
  w->sMemo1->setPlainText(QStringLiteral("kept"));
  w->sSpeedButton1->click();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].kind, platform::BoxKind::Error);
  EXPECT_EQ(boxes[1].text, QStringLiteral("Cannot open file socio.txt"));
  EXPECT_EQ(w->sMemo1->toPlainText(), QStringLiteral("kept"));
}

TEST_F(SocionicsWindowTest, FontButtonsStepTheirOwnMemo) {
  struct Case {
    QToolButton *bigger, *smaller;
    QPlainTextEdit* memo;
  } cases[] = {
      {w->sSpeedButton6, w->sSpeedButton5, w->sMemo3},
      {w->sSpeedButton7, w->sSpeedButton8, w->sMemo2},
      {w->sSpeedButton10, w->sSpeedButton9, w->sMemo1},
  };
  for (const Case& c : cases) {
    for (QPlainTextEdit* memo : {w->sMemo1, w->sMemo2, w->sMemo3}) ASSERT_EQ(w->FontPoints(memo), 8);
    // Bigger adds 2 points and smaller takes away 1: 8 + 3 × 2 − 1 = 13. Five smaller steps then
    // take 13 back to 8.
    for (int i = 0; i < 3; ++i) c.bigger->click();
    c.smaller->click();
    EXPECT_EQ(w->FontPoints(c.memo), 13);
    EXPECT_EQ(c.memo->font().pointSize(), 13);
    for (const Case& other : cases) {
      if (other.memo != c.memo) {
        EXPECT_EQ(w->FontPoints(other.memo), 8);
      }
    }
    for (int i = 0; i < 5; ++i) c.smaller->click();  // back to 8 for the next case
  }
  // No lower bound: the size goes to zero and below, and back up again.
  for (int i = 0; i < 9; ++i) w->sSpeedButton5->click();
  EXPECT_EQ(w->FontPoints(w->sMemo3), -1);
  // The stored count goes below zero while the applied font keeps a positive size.
  EXPECT_GT(w->sMemo3->font().pointSize(), 0);
  w->sSpeedButton6->click();
  EXPECT_EQ(w->FontPoints(w->sMemo3), 1);
}

TEST_F(SocionicsWindowTest, LinkOpensTheReferencePageFromTheSetting) {
  // The caption is a fixed prefix plus the reference page, and a click opens that page as read by
  // fromUserInput.
  EXPECT_EQ(w->sLabel6->text(), U("По Мотивам ") + SocionicsReferencePage());
  QTest::mouseClick(w->sLabel6, Qt::LeftButton);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QUrl::fromUserInput(SocionicsReferencePage()));
  EXPECT_TRUE(opened[0].isValid());

  {
    // The scope ends the settings object so its value is written to the file before the new window
    // reads it. The window w read the setting earlier and is not used for this check.
    QSettings contacts(QString::fromStdString((dir_ / "config" / "Marivond" / "Contacts.ini").string()),
                       QSettings::IniFormat);
    contacts.setValue("socionics", "https://socionics.example.org/types");
  }
  TForm4 other;
  other.Show();
  EXPECT_EQ(other.sLabel6->text(), U("По Мотивам https://socionics.example.org/types"));
  QTest::mouseClick(other.sLabel6, Qt::LeftButton);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1], QUrl(QStringLiteral("https://socionics.example.org/types")));
}

// Only a web address goes to the desktop; any other kind of address in the
// setting opens the default page instead.
TEST_F(SocionicsWindowTest, LinkOpensOnlyAWebPage) {
  // Only http or https with a host gets through. A scheme-less host and port becomes http, and an
  // upper-case scheme comes out in lower case. Anything else falls back to this page.
  const QUrl default_page = QUrl::fromUserInput(SocionicsReferencePage());
  const struct {
    const char* setting;
    const char* opens;  // nullptr: the default page
  } cases[] = {
      {"javascript:alert(1)", nullptr},
      {"file:///usr/bin/xterm", nullptr},
      {"/usr/bin/xterm", nullptr},
      {"smb://host/x.desktop", nullptr},
      // A scheme of its own that Qt cannot read is not guessed into a web host.
      {"smb://sh\xEF\xBF\xBDre/x", nullptr},
      {"example.org:8080/x", "http://example.org:8080/x"},
      {"https:///no-host", nullptr},
      {"https://socionics.example.org/types", "https://socionics.example.org/types"},
      {"HTTP://socionics.example.org/", "http://socionics.example.org/"},
  };
  for (const auto& c : cases) {
    {
      QSettings contacts(QString::fromStdString((dir_ / "config" / "Marivond" / "Contacts.ini").string()),
                         QSettings::IniFormat);
      contacts.setValue("socionics", U(c.setting));
    }
    opened.clear();
    TForm4 other;
    other.Show();
    QTest::mouseClick(other.sLabel6, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u) << c.setting;
    // Comparing the string forms checks the exact address that was opened.
    EXPECT_EQ(opened[0].toString(), (c.opens ? QUrl(U(c.opens)) : default_page).toString()) << c.setting;
  }
}

// The caption shows the setting as text: a picture in it neither draws nor
// widens the label.
TEST_F(SocionicsWindowTest, LinkCaptionIsPlainText) {
  {
    QSettings contacts(QString::fromStdString((dir_ / "config" / "Marivond" / "Contacts.ini").string()),
                       QSettings::IniFormat);
    contacts.setValue("socionics", "<img src=x width=2000>");
  }
  TForm4 other;
  other.Show();
  const QString caption = U("По Мотивам <img src=x width=2000>");
  EXPECT_EQ(other.sLabel6->text(), caption);
  // A width near the text's own advance shows that the picture tag was not drawn at its 2000-pixel
  // width.
  EXPECT_LE(other.sLabel6->width(), other.sLabel6->fontMetrics().horizontalAdvance(caption) + 8);
}

// The menu brings back a window the user has minimised: restored, in front.
TEST_F(SocionicsWindowTest, MenuBringsAMinimisedWindowBack) {
  w->showMinimized();
  ASSERT_TRUE(w->isMinimized());
  // The menu call restores the window, and the notice is counted again.
  form->N4Click();
  EXPECT_EQ(boxes.size(), 2u);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isMinimized());
  ASSERT_NE(w->windowHandle(), nullptr);
  EXPECT_FALSE(w->windowHandle()->windowStates() & Qt::WindowMinimized);
  // Activation takes effect only after pending events run.
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), w);
}

// Every control lies whole inside its parent, on every page of both page
// levels: no edge and no bevel is cut off.
TEST_F(SocionicsWindowTest, EveryControlIsWholeInsideItsParent) {
  // Checks that each visible child's geometry lies inside its parent's rectangle, then goes down
  // into that child.
  std::function<void(QWidget*)> walk = [&](QWidget* parent) {
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // Separate windows use their own coordinates, and hidden children belong to pages that are
      // not shown, so both are skipped.
      if (child->isWindow() || !child->isVisibleTo(parent)) continue;
      EXPECT_TRUE(parent->rect().contains(child->geometry()))
          << child->objectName().toStdString() << " (" << child->metaObject()->className() << ") at "
          << child->x() << "," << child->y() << " " << child->width() << " x " << child->height() << " in "
          << parent->objectName().toStdString() << " (" << parent->metaObject()->className() << ") of "
          << parent->width() << " x " << parent->height();
      walk(child);
    }
  };
  // Shows every outer page and, for each inner page control visible on it, every inner page.
  // Layouts settle through processEvents before each walk.
  for (int outer = 0; outer < w->sPageControl1->count(); ++outer) {
    w->sPageControl1->setCurrentIndex(outer);
    for (QTabWidget* inner : {w->sPageControl2, w->sPageControl3}) {
      if (!inner->isVisible()) continue;
      for (int page = 0; page < inner->count(); ++page) {
        inner->setCurrentIndex(page);
        QApplication::processEvents();
        walk(w);
      }
    }
    QApplication::processEvents();
    // Also walks outer pages that show no inner page control.
    walk(w);
  }
}

}  // namespace
}  // namespace marivond::testing
