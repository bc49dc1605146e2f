// What the program's start settles before the first window.
#include <fcntl.h>
#include <sys/file.h>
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

// A second instance started in the same working folder says so and ends
// before any window, leaving the first one's work files alone.
TEST_F(StartUpTest, SecondInstanceInTheSameFolderSaysSoAndEnds) {
  std::vector<platform::BoxRequest> shown;
  platform::Hooks hooks;
  hooks.box = [&](const platform::BoxRequest& box) { shown.push_back(box); };
  platform::SetHooks(hooks);

  // The first instance (here this test) holds the folder.
  const int first = ::open(platform::kFolderLockFile, O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(first, 0);
  ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0);
  WriteFile(dir_ / "result.txt", "the first instance's report");
  bool ended = false;
  try {
    StartUp();
  } catch (const platform::SilentAbort&) {
    ended = true;
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(Form111, nullptr);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].kind, platform::BoxKind::Message);
  EXPECT_EQ(shown[0].text,
            U("Marivond уже запущен в этой папке. Закройте его или запустите программу из другой папки."));
  EXPECT_EQ(Read("result.txt"), "the first instance's report");

  // Once it has ended, the next start holds the folder in its turn.
  ::close(first);
  shown.clear();
  StartUp();
  EXPECT_NE(Form111, nullptr);
  EXPECT_TRUE(shown.empty());
  const int later = ::open(platform::kFolderLockFile, O_RDONLY | O_CLOEXEC);
  ASSERT_GE(later, 0);
  EXPECT_NE(::flock(later, LOCK_EX | LOCK_NB), 0);
  ::close(later);
}

// Qt may write a warning while the application object is being built; with
// the error output going to a file under a zero file-size limit that write
// must fail, not end the program. Here the platform plug-in is one that does
// not exist, so Qt warns and then gives up on its own.
TEST_F(StartUpTest, FileSizeLimitOnTheErrorOutputEndsNothingBeforeTheWindows) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int err = ::open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err < 0 || ::dup2(err, 2) < 0) ::_exit(2);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 0;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
    rlimit no_core{};
    ::setrlimit(RLIMIT_CORE, &no_core);
    std::signal(SIGXFSZ, SIG_DFL);
    ::setenv("QT_QPA_PLATFORM", "no-such-platform", 1);
    ::execl(MARIVOND_PROGRAM, "marivond", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 127) << "program not found";
  ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << "child set-up failed";
  const bool file_size_signal = WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
  EXPECT_FALSE(file_size_signal);
  EXPECT_EQ(std::filesystem::file_size(dir_ / "stderr.txt"), 0u);
}

}  // namespace
}  // namespace marivond::testing
