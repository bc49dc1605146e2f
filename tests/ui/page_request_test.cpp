// The help and terms requests of the main window, and the about box.
#include <QAction>
#include <QDir>
#include <QEnterEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QUrlQuery>

#include <sys/stat.h>

#include <filesystem>

#include "content_tables.h"
#include "pages/pages.h"
#include "report/work_files.h"
#include "ui_fixture.h"
#include "platform/contacts.h"
#include "viewer/about_box.h"

namespace marivond::testing {
namespace {

QUrl LocalPage(const std::filesystem::path& dir, const char* name) {
  return QUrl::fromLocalFile(QDir(QString::fromStdString(dir.string())).absoluteFilePath(QString::fromUtf8(name)));
}

struct MailTo {
  QString address, subject;
};

MailTo ReadMailTo(const QUrl& url) {
  EXPECT_EQ(url.scheme(), "mailto");
  return {url.path(), QUrlQuery(url).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded)};
}

using PageRequestTest = UiTest;

void SetContact(const std::filesystem::path& dir, const char* name, const QString& value) {
  QSettings contacts(QString::fromStdString((dir / "config" / "Marivond" / "Contacts.ini").string()),
                     QSettings::IniFormat);
  contacts.setValue(QString::fromLatin1(name), value);
}

TEST_F(PageRequestTest, F1RewritesTheHelpPageAndKeepsTheStatusColour) {
  EXPECT_EQ(form->Help1->shortcut(), QKeySequence(Qt::Key_F1));
  const QColor before = StatusColor();
  const std::string stored(content::help.front().text);
  for (int request = 0; request < 2; ++request) {
    WriteFile(dir_ / "help.htm", "an older page");
    form->Help1->trigger();
    EXPECT_EQ(Read("help.htm"), stored) << "request " << request;
    EXPECT_EQ(form->Edit7->text(), U("OK читаем Help!!!"));
    EXPECT_EQ(StatusColor(), before);
  }
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1], LocalPage(dir_, "help.htm"));
}

TEST_F(PageRequestTest, TermsPageFromTheMenuTurnsTheStatusRed) {
  form->N3->trigger();
  const std::string page = Read("Лицензия.htm");
  EXPECT_EQ(page.find_first_of("\r\n"), std::string::npos);
  EXPECT_NE(page.find("mailto:licence@example.org?subject="), std::string::npos);
  EXPECT_EQ(form->Edit7->text(), U("Прочитайте файл Лицензии!!!"));
  EXPECT_EQ(StatusColor(), QColor(255, 0, 0));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], LocalPage(dir_, "Лицензия.htm"));
}

TEST_F(PageRequestTest, AboutBoxLinks) {
  bool checked = false;
  on_modal = [&](QDialog& dialog) {
    ASSERT_EQ(&dialog, AboutBox);
    EXPECT_EQ(dialog.windowTitle(), "Marivond");
    EXPECT_EQ(dialog.size(), QSize(298, 271));
    EXPECT_EQ(AboutBox->sGroupBox1->title(), "About Marivond v 2.0.0.0");

    // The terms link runs the menu's request; the box stays open.
    QTest::mouseClick(AboutBox->sLabel5, Qt::LeftButton);
    EXPECT_TRUE(Exists("Лицензия.htm"));
    EXPECT_EQ(form->Edit7->text(), U("Прочитайте файл Лицензии!!!"));
    EXPECT_EQ(StatusColor(), QColor(255, 0, 0));
    EXPECT_TRUE(dialog.isVisible());

    QTest::mouseClick(AboutBox->sWebLabel1, Qt::LeftButton);
    QTest::mouseClick(AboutBox->sLabel7, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 3u);
    const MailTo first = ReadMailTo(opened[1]);
    const MailTo second = ReadMailTo(opened[2]);
    EXPECT_EQ(first.address, "marivond@example.org");
    EXPECT_EQ(first.address, AboutBox->sWebLabel1->text());
    EXPECT_EQ(second.address, "feedback@example.org");
    EXPECT_EQ(first.subject, U("От_пользователя_с_уважением_:)"));
    EXPECT_EQ(second.subject, first.subject);

    QTest::mouseClick(AboutBox->sButton1, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    checked = true;
  };
  form->Marivond1->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(checked);
}

TEST_F(PageRequestTest, ContactAddressesAreSettings) {
  {
    QSettings contacts(QString::fromStdString((dir_ / "config" / "Marivond" / "Contacts.ini").string()),
                       QSettings::IniFormat);
    contacts.setValue("author", "me@example.org");
    contacts.setValue("second", "bugs@example.org");
    contacts.setValue("terms", "law@example.org");
  }
  FreeForms();
  CreateForms();
  form = Form111;

  on_modal = [&](QDialog&) {
    EXPECT_EQ(AboutBox->sWebLabel1->text(), "me@example.org");
    QTest::mouseClick(AboutBox->sWebLabel1, Qt::LeftButton);
    QTest::mouseClick(AboutBox->sLabel7, Qt::LeftButton);
    QTest::mouseClick(AboutBox->sLabel5, Qt::LeftButton);
  };
  form->Marivond1->trigger();
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(ReadMailTo(opened[0]).address, "me@example.org");
  EXPECT_EQ(ReadMailTo(opened[1]).address, "bugs@example.org");
  EXPECT_NE(Read("Лицензия.htm").find("mailto:law@example.org?"), std::string::npos);
}

// Both mail links go out with the address as the path and the fixed subject as
// the only query item; an address that could add headers, a fragment or
// anything else to the link opens nothing.
TEST_F(PageRequestTest, MailLinksOpenOnlyForAPlainAddress) {
  const struct {
    const char* address;
    bool opens;
  } cases[] = {
      {"me@example.org", true},
      {"first.last+tag@mail-1.example.org", true},
      {"me@example.org?attach=/etc/passwd&cc=x", false},
      {"me&you@example.org", false},
      {"me@example.org#top", false},
      {"me%40x@example.org", false},
      {"me @example.org", false},
      {"<me@example.org>", false},
      {"\"me\"@example.org", false},
      {"me@example.org\r\nBcc: x@example.org", false},
      {"@example.org", false},
      {"me@", false},
      {"me@example@org", false},
      {"mailto:me@example.org", false},
  };
  for (const auto& c : cases) {
    const QString address = U(c.address);
    SetContact(dir_, "author", address);
    SetContact(dir_, "second", address);
    opened.clear();
    TAboutBox box;
    on_modal = [&](QDialog&) {
      QTest::mouseClick(box.sWebLabel1, Qt::LeftButton);
      QTest::mouseClick(box.sLabel7, Qt::LeftButton);
    };
    box.ShowModal();
    if (!c.opens) {
      EXPECT_TRUE(opened.empty()) << c.address << " opened " << opened.front().toString().toStdString();
      continue;
    }
    ASSERT_EQ(opened.size(), 2u) << c.address;
    for (const QUrl& url : opened) {
      EXPECT_EQ(url.scheme(), "mailto") << c.address;
      EXPECT_EQ(url.path(QUrl::FullyDecoded), address);
      EXPECT_FALSE(url.hasFragment()) << c.address;
      const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
      ASSERT_EQ(items.size(), 1) << c.address;
      EXPECT_EQ(items[0].first, "subject");
      EXPECT_EQ(items[0].second, U("От_пользователя_с_уважением_:)"));
    }
  }
}

// A page opens only when the request has just written it: a planted link of
// the page's name, or a working folder that is gone, opens nothing at all.
TEST_F(PageRequestTest, PageOpensOnlyWhenTheRequestWroteIt) {
  std::filesystem::create_directory(dir_ / "elsewhere");
  WriteFile(dir_ / "elsewhere" / "planted.htm", "planted");
  std::filesystem::create_symlink("elsewhere/planted.htm", dir_ / kHelpFile.name);
  std::filesystem::create_symlink("elsewhere/planted.htm", dir_ / kTermsFile.name);
  form->Help1->trigger();
  EXPECT_EQ(form->Edit7->text(), U("OK читаем Help!!!"));
  form->N3->trigger();
  EXPECT_EQ(form->Edit7->text(), U("Прочитайте файл Лицензии!!!"));
  EXPECT_EQ(StatusColor(), QColor(255, 0, 0));
  EXPECT_TRUE(opened.empty()) << opened.front().toString().toStdString();
  EXPECT_EQ(Read("elsewhere/planted.htm"), "planted");

  std::filesystem::create_directory(dir_ / "gone");
  std::filesystem::current_path(dir_ / "gone");
  std::filesystem::remove(dir_ / "gone");
  form->Help1->trigger();
  form->N3->trigger();
  std::filesystem::current_path(dir_);
  EXPECT_TRUE(opened.empty()) << opened.front().toString().toStdString();
}

// A contacts file that is no regular file of ours is taken for absent: a FIFO
// holds no request up, and a file reached by a link is not read.
TEST_F(PageRequestTest, ContactsFileThatIsNotOursIsTakenForAbsent) {
  const std::filesystem::path contacts = dir_ / "config" / "Marivond" / "Contacts.ini";
  SetContact(dir_, "terms", U("law@example.org"));
  std::filesystem::rename(contacts, dir_ / "contacts.ini");
  std::filesystem::create_symlink(dir_ / "contacts.ini", contacts);
  form->N3->trigger();
  EXPECT_NE(Read(kTermsFile.name).find("mailto:licence@example.org?"), std::string::npos);

  std::filesystem::remove(contacts);
  ASSERT_EQ(::mkfifo(contacts.c_str(), 0600), 0);
  form->N3->trigger();  // would wait for a writer for ever
  EXPECT_NE(Read(kTermsFile.name).find("mailto:licence@example.org?"), std::string::npos);
  EXPECT_EQ(platform::ReadContactAddresses().author, U("marivond@example.org"));
}

// The terms page's link takes the same plain addresses as the about box's;
// anything else gives way to the built-in address.
TEST_F(PageRequestTest, TermsPageTakesOnlyAPlainAddress) {
  SetContact(dir_, "terms", U("x@y.example?attach=/home/user/.ssh/id_rsa&body=hi"));
  form->N3->trigger();
  const std::string page = Read(kTermsFile.name);
  EXPECT_NE(page.find("mailto:licence@example.org?subject="), std::string::npos);
  EXPECT_EQ(page.find("attach"), std::string::npos);
  EXPECT_EQ(page.find("y.example"), std::string::npos);
}

// The shown address is text, never markup: a picture in the setting neither
// draws nor widens the link.
TEST_F(PageRequestTest, AboutBoxShowsTheAddressAsPlainText) {
  const QString markup = U("<img src=x width=2000>");
  SetContact(dir_, "author", markup);
  TAboutBox box;
  on_modal = [&](QDialog&) {
    QLabel* label = box.sWebLabel1;
    EXPECT_EQ(label->text(), markup);
    EXPECT_LE(label->width(), label->fontMetrics().horizontalAdvance(markup) + 8);
    EXPECT_LT(label->x() + label->width(), box.sGroupBox1->width());
  };
  box.ShowModal();
}

// The mail link keeps one place and size with the mouse over it or away, so
// that a mouse resting on its right part does not flip its look at every
// step; its text fits in either look.
TEST_F(PageRequestTest, MailLinkKeepsItsGeometryUnderTheMouse) {
  on_modal = [&](QDialog&) {
    WebLabel* link = AboutBox->sWebLabel1;
    const QRect rest = link->geometry();
    EXPECT_TRUE(link->font().underline());
    EXPECT_LE(link->sizeHint().width(), rest.width());
    const QPointF right_part(rest.width() - 2, rest.height() / 2);
    QEnterEvent enter(right_part, link->mapToGlobal(right_part), link->mapToGlobal(right_part));
    QApplication::sendEvent(link, &enter);
    EXPECT_FALSE(link->font().underline());
    EXPECT_EQ(link->geometry(), rest);
    EXPECT_LE(link->sizeHint().width(), rest.width());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->geometry(), rest);
  };
  form->Marivond1->trigger();
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace marivond::testing
