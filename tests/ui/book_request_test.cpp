// The name and dream requests of the main window.
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "content_tables.h"
#include "platform/text.h"
#include "ui_fixture.h"

namespace marivond::testing {
namespace {

// The reading the book stores under `key` (the file's expected bytes).
std::string Stored(std::span<const content::Entry> book, const char* utf8_key) {
  return std::string(content::Find(book, Cp(utf8_key)).value_or("(no entry)"));
}

class BookRequestTest : public UiTest {
 protected:
  void Ask(QComboBox* list, QPushButton* button, const QString& text, const char* file) {
    list->setEditText(text);
    on_modal = [this, file](QDialog& viewer) {
      caption = viewer.windowTitle();
      memo = Form2->result->toPlainText();
      bytes = Read(file);
    };
    button->click();
  }

  QString caption, memo;
  std::string bytes;
};

// A reading file the writer could not open in this request (here a second
// name of a file elsewhere, which no writer writes through) is not shown as
// the user's reading: the viewer reports it cannot open the file.
TEST_F(BookRequestTest, FileTheWriterDidNotOpenIsNotShown) {
  std::filesystem::create_directory(dir_ / "outside");
  WriteFile(dir_ / "outside" / "fake", Cp("ПОДДЕЛКА"));
  std::filesystem::create_hard_link(dir_ / "outside" / "fake", dir_ / "name.txt");
  Ask(form->sComboBox1, form->sButton3, U("Абрам"), "name.txt");
  EXPECT_EQ(shown, 0) << memo.toStdString();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, platform::BoxKind::Error);
  EXPECT_EQ(boxes[0].text, U("Cannot open file name.txt"));
  EXPECT_EQ(Read("outside/fake"), Cp("ПОДДЕЛКА"));
}

TEST_F(BookRequestTest, NameTypedInLowerCaseFindsItsEntry) {
  Ask(form->sComboBox1, form->sButton3, U("абрам"), "name.txt");
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(caption, U("Толкование Имени!!!"));
  EXPECT_TRUE(bytes.starts_with(Cp("Абрам мужское   др. -евр.  - \"отец множества\" "))) << bytes.substr(0, 40);
  EXPECT_EQ(bytes, Stored(content::names, "Абрам"));
  EXPECT_EQ(memo, platform::FromCp(bytes));
  EXPECT_TRUE(Exists("name.txt"));  // the viewer leaves the readings alone

  // Only the first letter changes: capitals elsewhere stay and match nothing.
  Ask(form->sComboBox1, form->sButton3, U("АБРАМ"), "name.txt");
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(bytes.empty());
  EXPECT_TRUE(memo.isEmpty());
}

TEST_F(BookRequestTest, DreamRequestUsesTheDreamList) {
  Ask(form->sComboBox2, form->sButton4, U("аборт"), "son.txt");
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(caption, U("Толкование Снов!!!"));
  EXPECT_TRUE(bytes.starts_with(Cp("Аборт         Женщине, которой снится аборт, "))) << bytes.substr(0, 40);
  EXPECT_EQ(bytes, Stored(content::dreams, "Аборт"));
  EXPECT_EQ(memo, platform::FromCp(bytes));
  EXPECT_TRUE(Exists("son.txt"));
}

TEST_F(BookRequestTest, EmptyChoiceIsRefused) {
  for (auto [list, button] : {std::pair{form->sComboBox1, form->sButton3}, std::pair{form->sComboBox2, form->sButton4}}) {
    boxes.clear();
    list->setEditText(QString());
    button->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, U("Необходимо выбрать слово!!!"));
    EXPECT_EQ(boxes[0].caption, U("Marivond v 2.0"));
  }
  EXPECT_EQ(shown, 0);
  EXPECT_FALSE(Exists("name.txt"));
  EXPECT_FALSE(Exists("son.txt"));
}

}  // namespace
}  // namespace marivond::testing
