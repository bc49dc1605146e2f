// What the window tests share: the windows built fresh in a scratch directory,
// a throwaway settings folder, a fixed clock, and stand-ins that answer every
// box, the modal viewer, the beep, the pause and the Ctrl key.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "app/forms.h"
#include "app/main_window.h"
#include "platform/platform.h"
#include "reckoning/clock.h"
#include "test_support.h"
#include "viewer/report_viewer.h"

namespace marivond::testing {

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

class UiTest : public InScratchDir {
 protected:
  void SetUp() override {
    InScratchDir::SetUp();
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((dir_ / "config").string()));
    SetToday(2026, 12, 13);
    platform::Hooks hooks;
    hooks.box = [this](const platform::BoxRequest& box) { boxes.push_back(box); };
    hooks.modal = [this](QDialog& dialog) {
      ++shown;
      if (on_modal) on_modal(dialog);
    };
    hooks.beep = [this] { ++beeps; };
    hooks.pause = [this](int ms) {
      pauses.push_back(ms);
      if (on_pause) on_pause();
    };
    hooks.ctrl_down = [this] { return ctrl; };
    hooks.shell_open = [this](const QUrl& target) {
      opened.push_back(target);
      return true;
    };
    hooks.choose_font = [this](const platform::FontChoice& initial) { return on_font(initial); };
    hooks.choose_color = [this](const QColor& initial) { return on_color(initial); };
    platform::SetHooks(hooks);
    CreateForms();
    form = Form111;
    form->show();
  }

  void TearDown() override {
    FreeForms();
    platform::SetHooks({});
    SetClockSource({});
    InScratchDir::TearDown();
  }

  void SetToday(int year, int month, int day) {
    SetClockSource([=] {
      LocalDateTime t;
      t.year = static_cast<std::uint16_t>(year);
      t.month = static_cast<std::uint16_t>(month);
      t.day = static_cast<std::uint16_t>(day);
      t.hour = 14;
      t.minute = 5;
      t.second = 9;
      return t;
    });
  }

  // One key press as the keyboard delivers it, through the event filters.
  static void Press(QWidget* widget, int key, const QString& text = {}, Qt::KeyboardModifiers mods = {}) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(widget, &release);
  }

  static void TypeDigits(QWidget* widget, const char* digits) {
    for (const char* p = digits; *p; ++p) Press(widget, Qt::Key_0 + (*p - '0'), QString(QChar(*p)));
  }

  void SetDates(const char* by, const char* bm, const char* bd, const char* cy, const char* cm, const char* cd) {
    const char* texts[6] = {by, bm, bd, cy, cm, cd};
    QLineEdit* fields[6] = {form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->Edit5, form->Edit6};
    for (int i = 0; i < 6; ++i) fields[i]->setText(QString::fromUtf8(texts[i]));
  }

  // The colour the status line is painted in, away from its text.
  QColor StatusColor() const {
    const QImage image = form->Edit7->grab().toImage();
    return image.pixelColor(image.width() - 5, image.height() / 2);
  }

  TForm111* form = nullptr;
  std::vector<platform::BoxRequest> boxes;
  std::function<void(QDialog&)> on_modal;
  std::function<void()> on_pause;
  std::function<std::optional<platform::FontChoice>(const platform::FontChoice&)> on_font =
      [](const platform::FontChoice&) { return std::nullopt; };
  std::function<std::optional<QColor>(const QColor&)> on_color = [](const QColor&) { return std::nullopt; };
  int shown = 0;
  int beeps = 0;
  bool ctrl = false;
  std::vector<int> pauses;
  std::vector<QUrl> opened;  // what the shell was asked to open
};

}  // namespace marivond::testing

// Readable QString values in the tests' failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
