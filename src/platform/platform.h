// Our small layer over Qt and the system: the application's title and boxes,
// the error family that handlers raise, the conversion of typed numbers, the
// beep, the pause, file deletion, key state and the shell's open action.
//
// Every modal box and every modal window goes through here, so that a test can
// answer it without a person (see Hooks).
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "reckoning/clock.h"

class QDialog;
class QMessageBox;
class QWidget;

namespace marivond::platform {

// The errors a handler may raise; their message is what the error box shows.
class Error : public std::runtime_error {
 public:
  explicit Error(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
  // The whole message; what() ends at a NUL the quoted text may hold.
  QString Message() const { return message_; }

 private:
  QString message_;
};

// A text that is no signed 32-bit whole number.
class ConvertError : public Error {
 public:
  using Error::Error;
};

// A value of the settings store that cannot be read or written.
class SettingsError : public Error {
 public:
  using Error::Error;
};

// A report file that cannot be loaded.
class FileOpenError : public Error {
 public:
  using Error::Error;
};

// Ends a handler without a word; the event loop swallows it.
class SilentAbort : public std::exception {
 public:
  const char* what() const noexcept override { return "Operation aborted"; }
};

[[noreturn]] void Abort();

void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// Qt's own texts (the labels and buttons of its dialogs, the fields' context
// menus) in Russian, the program's language whatever the desktop's, from Qt's
// translations in `directory` (by default where Qt keeps them). Installed
// once; false when none can be read there.
bool InstallQtTranslations(const QString& directory);
bool InstallQtTranslations();

enum class BoxKind { Message, Error, Information };

// What the font step chooses: face, size and style, and the colour of the text.
struct FontChoice {
  QFont font;
  QColor color;
};

struct BoxRequest {
  BoxKind kind;
  QString caption;
  QString text;
  QWidget* owner;
};

// Stand-ins for the services a person or the machine answers. An empty member
// means the real service.
struct Hooks {
  std::function<void(const BoxRequest&)> box;            // answers a box (all have OK alone)
  std::function<void(QDialog&)> modal;                   // runs while a modal window is shown
  std::function<void()> beep;
  std::function<void(int milliseconds)> pause;
  std::function<bool()> ctrl_down;
  std::function<bool(const QUrl&)> shell_open;
  std::function<std::optional<FontChoice>(const FontChoice& initial)> choose_font;
  std::function<std::optional<QColor>(const QColor& initial)> choose_color;
};

void SetHooks(Hooks hooks);

// The box a request stands for, built but not shown; its text is plain text.
std::unique_ptr<QMessageBox> MakeBox(const BoxRequest& request);

// A modal box with an OK button, captioned with the application title.
void ShowMessage(const QString& text);
// The application's error box: the title, the error icon, OK.
void ShowErrorBox(const QString& text);
// A box with the information icon and its own caption, owned by `owner`.
void ShowInformation(QWidget* owner, const QString& text, const QString& caption);

// Shows `dialog` modally and returns its result when it has closed.
int ExecModal(QDialog& dialog);

// The font dialog (with a colour for the text) and the colour dialog; nothing
// when the user cancels.
std::optional<FontChoice> ChooseFont(QWidget* parent, const FontChoice& initial);
std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial);

// Text to a signed 32-bit whole number: optional leading blanks, an optional
// sign, decimal digits. Anything else raises ConvertError.
std::int32_t StrToInt(const QString& text);

// The simple beep.
void Beep();

// A write past the file-size limit fails like one to a full disk instead of
// ending the program.
void IgnoreFileSizeSignal();

// The file in the working folder that an instance holds locked while it runs.
inline constexpr char kFolderLockFile[] = ".marivond.lock";

// Holds the working folder for this instance until the program ends (the lock
// goes with the process). False when another instance holds it; true also when
// no lock can be taken at all (a folder that cannot be written holds no work
// files either).
bool LockWorkingFolder();

// Waits; the windows are brought up to date first so a hidden one is gone.
void Pause(int milliseconds);

// Whether the Ctrl key is held down now.
bool CtrlDown();

// Opens a page, a file or a mail address with the system's default program.
bool ShellOpen(const QUrl& target);

using marivond::LocalNow;

// Runs an event handler as the application's loop would: a silent abort ends
// it quietly, any other error is shown in the error box. Nothing escapes, so
// no exception ever unwinds through Qt.
template <class F>
void Guard(F&& handler) noexcept {
  try {
    handler();
  } catch (const SilentAbort&) {
  } catch (const Error& e) {
    ShowErrorBox(e.Message());
  } catch (const std::exception& e) {
    ShowErrorBox(QString::fromUtf8(e.what()));
  } catch (...) {
    ShowErrorBox(QString());
  }
}

}  // namespace marivond::platform
