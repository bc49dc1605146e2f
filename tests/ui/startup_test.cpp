// What the program's start settles before the first window.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/startup.h"
#include "platform/widgets.h"
#include "report/report_file.h"
#include "ui_fixture.h"

namespace marivond::testing {
namespace {

class StartUpTest : public InScratchDir {
 protected:
  void SetUp() override {
    InScratchDir::SetUp();
    platform::Hooks hooks;
    hooks.box = [](const platform::BoxRequest&) {};
    platform::SetHooks(hooks);
  }

  void TearDown() override {
    FreeForms();
    platform::SetHooks({});
    std::signal(SIGXFSZ, SIG_DFL);
    InScratchDir::TearDown();
  }
};

// Under a file-size limit a report is cut where the limit stands, as on a full
// disk, and the program goes on. The limit is set in a child, which inherits
// what the start settled, so the other tests keep theirs.
TEST_F(StartUpTest, WritePastTheFileSizeLimitFailsWithoutEndingTheProgram) {
  std::signal(SIGXFSZ, SIG_DFL);
  StartUp();
  constexpr rlim_t kLimit = 1000;
  const std::string report(10 * kLimit, 'x');
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = kLimit;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
    if (auto file = ReportFile::Open("result.txt", "wb")) {
      file->WritePiece(report);
      file->Close();
    }
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  const bool ended_by_signal = WIFSIGNALED(status);
  ASSERT_FALSE(ended_by_signal) << ::strsignal(WTERMSIG(status));
  const bool exited = WIFEXITED(status);
  ASSERT_TRUE(exited);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(std::filesystem::file_size(dir_ / "result.txt"), kLimit);
}

bool HasCyrillic(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

void AddTexts(QWidget& dialog, QStringList& texts) {
  texts << dialog.windowTitle();
  for (QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
  for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) texts << group->title();
  for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) texts << button->text();
}

void AddMenu(QMenu* menu, QStringList& texts) {
  for (QAction* action : menu->actions())
    if (!action->isSeparator()) texts << action->text();
  delete menu;
}

// After the start, the texts Qt brings along read Russian: the font and
// colour dialogs, their buttons, and the fields' context menus ("OK" and
// "HTML" stay Latin in Russian too).
TEST_F(StartUpTest, QtsOwnTextsAreRussian) {
  StartUp();
  QStringList texts;
  platform::FontColorDialog font({QFont(), Qt::black}, nullptr);
  AddTexts(font, texts);
  QColorDialog color;
  color.setOption(QColorDialog::DontUseNativeDialog);
  AddTexts(color, texts);
  QLineEdit field;
  AddMenu(field.createStandardContextMenu(), texts);
  QPlainTextEdit pane;
  pane.setPlainText(QStringLiteral("x"));
  AddMenu(pane.createStandardContextMenu(), texts);
  texts.removeIf([](const QString& text) {
    return text.trimmed().isEmpty() || text == QStringLiteral("OK") || text == QStringLiteral("&HTML:");
  });
  EXPECT_GT(texts.size(), 30);
  for (const QString& text : texts) EXPECT_TRUE(HasCyrillic(text)) << text.toStdString();
}

}  // namespace
}  // namespace marivond::testing
