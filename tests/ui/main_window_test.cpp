// The main window itself: what its creation fills in, the key filters of its
// fields, and what closing it does.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include "books/dream_book.h"
#include "books/name_book.h"
#include "platform/text.h"
#include "ui_fixture.h"

namespace marivond::testing {
namespace {

using MainWindowTest = UiTest;

TEST_F(MainWindowTest, CreationFillsTodayAndClearsLeftoverFiles) {
  EXPECT_EQ(form->Edit4->text(), "2026");
  EXPECT_EQ(form->Edit5->text(), "12");
  EXPECT_EQ(form->Edit6->text(), "13");
  EXPECT_EQ(form->Edit7->text(), U("Торопитесь жить ребята, время не ждет...."));
  EXPECT_TRUE(form->Edit1->text().isEmpty());
  EXPECT_TRUE(form->sComboBox1->currentText().isEmpty());
  EXPECT_TRUE(form->sComboBox2->currentText().isEmpty());
  EXPECT_FALSE(form->sLabel1->text().isEmpty());
  EXPECT_EQ(form->focusWidget(), form->Edit1);

  const char* leftovers[] = {"bad.txt", "best.txt", "result.txt", "son.txt", "name.txt", "help.htm",
                             "pif.txt", "socio.txt"};
  for (const char* name : leftovers) WriteFile(dir_ / name, "old");
  FreeForms();
  SetToday(2027, 1, 5);
  CreateForms();
  form = Form111;
  EXPECT_EQ(form->Edit4->text(), "2027");
  EXPECT_EQ(form->Edit5->text(), "1");
  EXPECT_EQ(form->Edit6->text(), "5");
  for (const char* name : leftovers) EXPECT_EQ(Exists(name), std::string(name) == "socio.txt") << name;
}

TEST_F(MainWindowTest, DreamNoteFollowsTheDayOfTheMonth) {
  auto note_on = [this](int day) {
    FreeForms();
    SetToday(2026, 5, day);
    CreateForms();
    form = Form111;
    return form->sLabel1->text();
  };
  EXPECT_EQ(note_on(11), note_on(21));
  EXPECT_TRUE(note_on(1).startsWith(u' '));
  EXPECT_TRUE(note_on(3).startsWith(u' '));
  EXPECT_FALSE(note_on(2).startsWith(u' '));
  EXPECT_NE(note_on(30), note_on(31));
}

TEST_F(MainWindowTest, ListsHoldTheBookKeys) {
  const auto names = NameKeysSorted();
  ASSERT_EQ(form->sComboBox1->count(), static_cast<int>(names.size()));
  const auto dreams = DreamKeys();
  ASSERT_EQ(form->sComboBox2->count(), 948);
  for (int i = 0; i < 948; ++i) ASSERT_EQ(platform::ToCp(form->sComboBox2->itemText(i)), dreams[i]) << i;
  for (int i = 0; i < form->sComboBox1->count(); ++i)
    ASSERT_EQ(platform::ToCp(form->sComboBox1->itemText(i)), names[i]) << i;
}

TEST_F(MainWindowTest, DateFieldsTakeDigitsOnly) {
  TypeDigits(form->Edit1, "1980");
  Press(form->Edit1, Qt::Key_unknown, U("ж"));
  Press(form->Edit1, Qt::Key_Minus, U("-"));
  Press(form->Edit1, Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);  // Ctrl+V
  EXPECT_EQ(form->Edit1->text(), "1980");
  EXPECT_EQ(beeps, 0);

  // Keys that type nothing are cancelled: the caret stays, Delete deletes nothing.
  form->Edit1->setCursorPosition(2);
  for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Delete})
    Press(form->Edit1, key);
  Press(form->Edit1, Qt::Key_Insert, {}, Qt::ShiftModifier);
  EXPECT_EQ(form->Edit1->text(), "1980");
  EXPECT_EQ(form->Edit1->cursorPosition(), 2);

  Press(form->Edit1, Qt::Key_Backspace, QString(QChar(8)));
  EXPECT_EQ(form->Edit1->text(), "180");
  Press(form->Edit1, Qt::Key_5, U("5"), Qt::KeypadModifier);
  EXPECT_EQ(form->Edit1->text(), "1580");

  // The month field beeps at what it refuses.
  Press(form->Edit2, Qt::Key_unknown, U("ж"));
  Press(form->Edit2, Qt::Key_Minus, U("-"));
  Press(form->Edit2, Qt::Key_Left);
  EXPECT_TRUE(form->Edit2->text().isEmpty());
  EXPECT_EQ(beeps, 2);
}

TEST_F(MainWindowTest, EnterWalksTheDateFields) {
  form->Edit1->setFocus();
  Press(form->Edit1, Qt::Key_Return, U("\r"));
  EXPECT_EQ(form->focusWidget(), form->Edit2);
  form->Edit6->setFocus();
  Press(form->Edit6, Qt::Key_Enter, U("\r"), Qt::KeypadModifier);
  EXPECT_EQ(form->focusWidget(), form->sCheckBox8);
  EXPECT_EQ(shown, 0);  // Enter presses no button
}

TEST_F(MainWindowTest, TabWalksTheControlsInTheirOrder) {
  const QStringList expected = {
      "sCheckBox1", "sCheckBox2", "sCheckBox3", "sCheckBox4", "sCheckBox5", "sCheckBox6", "sCheckBox7",
      "sButton1", "Edit7", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "sCheckBox8", "sComboBox1",
      "sComboBox2", "sButton3", "sButton4", "sButton5", "sButton6", "sTabControl1", "sEdit1", "sEdit2", "sEdit3",
      "sEdit4", "sEdit5", "sEdit6", "sEdit7", "sEdit8", "sEdit9", "sButton9", "sButton10", "sCheckBox1"};
  form->sCheckBox1->setFocus();
  QStringList walked = {form->focusWidget()->objectName()};
  for (qsizetype i = 1; i < expected.size(); ++i) {
    Press(form->focusWidget(), Qt::Key_Tab, U("\t"));
    QWidget* focus = form->focusWidget();
    while (focus && focus->objectName().isEmpty()) focus = focus->parentWidget();  // a list's own edit field
    walked << (focus ? focus->objectName() : QString());
  }
  EXPECT_EQ(walked, expected);
}

TEST_F(MainWindowTest, StatusLineAndCellsRefuseTypedCharacters) {
  for (QLineEdit* field : {form->Edit7, form->Cell(1), form->Cell(9)}) {
    field->setText("12");
    field->setCursorPosition(0);
    Press(field, Qt::Key_A, U("a"));
    Press(field, Qt::Key_3, U("3"));
    Press(field, Qt::Key_Backspace, QString(QChar(8)));
    EXPECT_EQ(field->text(), "12") << field->objectName().toStdString();
    Press(field, Qt::Key_Delete);  // a key without a character still edits
    EXPECT_EQ(field->text(), "2") << field->objectName().toStdString();
  }
}

TEST_F(MainWindowTest, BirthYearFieldTakesTheFocusBackAfterAModalWindowCloses) {
  SetDates("1980", "3", "15", "2026", "12", "13");
  const std::function<void()> requests[] = {
      [this] { form->sButton1->click(); },        // the horoscope in the viewer
      [this] { form->Marivond1->trigger(); },     // the about box
  };
  for (const auto& request : requests) {
    form->sButton1->setFocus();  // as a mouse click on the button leaves it
    request();
    QApplication::processEvents();  // the repaint once the modal window has gone
    EXPECT_EQ(form->focusWidget(), form->Edit1);
  }
  EXPECT_EQ(shown, 2);

  // Repaints while the user types in another field leave the focus there.
  form->Edit3->setFocus();
  TypeDigits(form->Edit3, "15");
  form->repaint();
  QApplication::processEvents();
  EXPECT_EQ(form->focusWidget(), form->Edit3);
}

TEST_F(MainWindowTest, ClosingHidesPausesThenDeletesTheWorkFiles) {
  const char* work[] = {"best.txt", "bad.txt", "result.txt", "son.txt", "name.txt",
                        "help.htm", "Лицензия.htm", "pif.txt", "socio.txt"};
  for (const char* name : work) WriteFile(dir_ / name, "x");
  WriteFile(dir_ / "other.txt", "x");
  bool hidden_at_pause = false;
  bool files_at_pause = false;
  on_pause = [&] {
    hidden_at_pause = !form->isVisible();
    files_at_pause = Exists("result.txt") && Exists("socio.txt");
  };
  form->sButton10->click();
  EXPECT_EQ(pauses, std::vector<int>{1000});
  EXPECT_TRUE(hidden_at_pause);
  EXPECT_TRUE(files_at_pause);
  for (const char* name : work) EXPECT_FALSE(Exists(name)) << name;
  EXPECT_TRUE(Exists("other.txt"));
}

// The window system exposes the main window again (another window over it
// has gone, or it is restored or shown): its surface is repainted and the
// birth-year field takes the focus, so what is typed next goes there.
TEST_F(MainWindowTest, BirthYearFieldTakesTheFocusWhenTheWindowIsExposedAgain) {
  auto expose = [this] {
    QExposeEvent uncovered{QRegion(form->rect())};
    QApplication::sendEvent(form->windowHandle(), &uncovered);
  };
  QApplication::processEvents();  // shown: the window system has exposed it
  ASSERT_TRUE(form->windowHandle()->isExposed());
  form->sComboBox1->setFocus();
  expose();
  Press(form->focusWidget(), Qt::Key_2, U("2"));
  EXPECT_EQ(form->Edit1->text(), U("2"));
  EXPECT_TRUE(form->sComboBox1->currentText().isEmpty());

  form->showMinimized();
  form->sButton3->setFocus();
  form->showNormal();
  QApplication::processEvents();
  expose();
  EXPECT_EQ(form->focusWidget(), form->Edit1);

  // Typing repaints only the field typed into: the focus stays there.
  form->sComboBox1->setEditText({});
  form->sComboBox1->setFocus();
  Press(form->focusWidget(), Qt::Key_unknown, U("А"));
  QApplication::processEvents();
  EXPECT_EQ(form->focusWidget(), form->sComboBox1);
  EXPECT_EQ(form->sComboBox1->currentText().left(1), U("А"));
}

// Typing completes a key inline; the list opened then shows that key as its
// current item, in view, not the top of the list.
TEST_F(MainWindowTest, OpenListShowsTheKeyTheFieldHolds) {
  const QString key = U("Гроб, катафалки, похоронные доро");
  QComboBox* list = form->sComboBox2;
  form->activateWindow();  // the list completes only what is typed into a focused field
  QApplication::processEvents();
  list->setFocus();
  for (QChar letter : U("Гроб")) Press(form->focusWidget(), Qt::Key_unknown, QString(letter));
  ASSERT_EQ(list->currentText(), key);
  list->showPopup();
  QAbstractItemView* view = list->view();
  EXPECT_EQ(view->currentIndex().data().toString(), key);
  EXPECT_TRUE(view->viewport()->rect().intersects(view->visualRect(view->currentIndex())));
  list->hidePopup();
  EXPECT_EQ(list->currentText(), key);
}

}  // namespace
}  // namespace marivond::testing
