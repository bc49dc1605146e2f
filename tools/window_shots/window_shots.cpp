// Pictures of every window in the states a user meets, for comparing the look
// before and after a change, and the README's pictures.
//
//   xvfb-run -a build/tools/window_shots/window_shots shots DIR
//   build/tools/window_shots/window_shots compare BEFORE AFTER DIFFS
//
// "shots" runs the program's windows in a scratch folder with a fixed date and
// saves one PNG per state. "compare" lists the pictures that differ, with the
// box around the changed pixels, and saves each difference (changed pixels red
// over the dimmed "after" picture).
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QToolButton>

#include <cstdio>
#include <functional>

#include "app/forms.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "platform/platform.h"
#include "platform/widgets.h"
#include "reckoning/clock.h"
#include "socionics/ui/socionics_window.h"
#include "viewer/about_box.h"
#include "viewer/report_viewer.h"

namespace {

using namespace marivond;

QString out_dir;
int saved = 0;

// Runs five rounds of event processing, each followed by a 20 ms wait (about 100 ms in all), so
// that layout, repaints and hover effects have finished before a grab.
void Settle() {
  for (int i = 0; i < 5; ++i) {
    QApplication::processEvents();
    QTest::qWait(20);
  }
}

// Each control's place and wished size beside the picture: a change of shape
// shows there even where the pixels hide it.
void SaveShapes(QWidget* window, const QString& path) {
  // If the text file cannot be opened, no shapes are written and the picture is still saved;
  // Compare then skips the shape check for that name.
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return;
  QTextStream out(&file);
  // Writes one line per widget: the class name, the object name, the position, the size, "hint"
  // and the size hint, and " hidden" when the widget is not visible. For example, "QPushButton ok
  // 8,40 75x25 hint 80x23".
  const auto line = [&](QWidget* w) {
    const QRect g = w->geometry();
    const QSize hint = w->sizeHint();
    out << w->metaObject()->className() << ' ' << w->objectName() << ' ' << g.x() << ',' << g.y() << ' '
        << g.width() << 'x' << g.height() << " hint " << hint.width() << 'x' << hint.height()
        << (w->isVisible() ? "" : " hidden") << '\n';
  };
  line(window);
  // Children are listed in findChildren order. Compare matches these files line by line, so a
  // control added or removed shifts every later line and shows up as many shape differences.
  for (QWidget* w : window->findChildren<QWidget*>()) line(w);
}

// Settles first so the grab sees the finished window. It writes NAME.png and NAME.txt side by
// side, and Compare pairs them by swapping the extension.
void Save(QWidget* w, const char* name) {
  Settle();
  const QImage image = w->grab().toImage();
  const QString base = QDir(out_dir).filePath(QString::fromLatin1(name));
  image.save(base + QStringLiteral(".png"));
  SaveShapes(w, base + QStringLiteral(".txt"));
  ++saved;
}

// The mouse over a control, as the window system reports it.
void Hover(QWidget* w, QPoint at = {}) {
  // A null point, which is the default and also what an explicit QPoint(0,0) gives, means the
  // centre of the control.
  QTest::mouseMove(w, at.isNull() ? w->rect().center() : at);
  Settle();
}

// Moves the mouse to two pixels inside the lower-right corner to clear hover highlights. It does
// not settle; the next Save's settle picks the change up.
void Away(QWidget* window) { QTest::mouseMove(window, QPoint(window->width() - 2, window->height() - 2)); }

// Maps each character to Key_0 plus its distance from '0', so '1' becomes Key_1. Only digits give
// the matching keys.
void Key(QWidget* w, const char* digits) {
  for (const char* p = digits; *p; ++p) QTest::keyClick(w, Qt::Key(Qt::Key_0 + (*p - '0')));
}

// The popup a list opens, with the list, saved apart.
void OpenList(QComboBox* combo, const char* name) {
  QCursor::setPos(1270, 1010);  // away from the list, which would follow the mouse
  Settle();
  combo->showPopup();
  Settle();
  // The popup is its own top-level window, so the popup's window is grabbed rather than the combo
  // box.
  Save(combo->view()->window(), name);
  // Hiding and settling keeps the popup out of the later shots of the window beneath it.
  combo->hidePopup();
  Settle();
}

void OpenMenu(QMenu* menu, QWidget* near, const char* name) {
  // Opens the menu at the lower-left corner of `near`, in screen coordinates.
  menu->popup(near->mapToGlobal(QPoint(0, near->height())));
  Settle();
  // Highlights the first entry so the shot shows the selected look; an empty menu is saved with no
  // highlight.
  if (!menu->actions().isEmpty()) menu->setActiveAction(menu->actions().first());
  Save(menu, name);
  menu->hide();
  Settle();
}

// Each step relies on the state the step before left behind (typed text, ticked boxes, focus), so
// reordering the steps changes later pictures.
void MainWindowShots() {
  TForm111& f = *Form111;
  Save(&f, "main_start");
  f.Edit1->setFocus();
  Key(f.Edit1, "1980");
  Save(&f, "main_typing");
  Hover(f.sButton3);
  Save(&f, "main_hover_button");
  Hover(f.sCheckBox2);
  Save(&f, "main_hover_tick");
  Away(&f);
  // setDown shows the pressed look without a click, so no handler runs; it is cleared before the
  // next shot.
  f.sButton3->setDown(true);
  Save(&f, "main_pressed");
  f.sButton3->setDown(false);
  f.sButton1->setFocus(Qt::TabFocusReason);
  Save(&f, "main_focus_button");
  f.sCheckBox3->setFocus(Qt::TabFocusReason);
  for (QCheckBox* box : {f.sCheckBox1, f.sCheckBox3, f.sCheckBox8}) box->setChecked(true);
  Save(&f, "main_ticked");
  f.sComboBox1->setFocus(Qt::TabFocusReason);
  f.sComboBox1->setEditText(QStringLiteral("Ан"));
  Save(&f, "main_list_typing");
  // Selecting an entry first means the opened popup shows a current row.
  f.sComboBox1->setCurrentIndex(3);
  OpenList(f.sComboBox1, "main_list_open");
  f.sComboBox2->setCurrentIndex(5);
  OpenList(f.sComboBox2, "main_list2_open");
  // Points at the centre of the menu-bar item that belongs to about1's menu.
  Hover(f.MainMenu1, f.MainMenu1->actionGeometry(f.about1->menuAction()).center());
  Save(&f, "main_menubar_hover");
  OpenMenu(f.N1, f.MainMenu1, "main_menu_file");
  OpenMenu(f.about1, f.MainMenu1, "main_menu_about");
  Away(&f);
  f.sTabControl1->setFocus(Qt::TabFocusReason);
  Save(&f, "main_square_focus");
}

// The requests that end in the viewer or a box: each modal window is saved
// while it is shown, the boxes made as the program makes them.
void RequestShots() {
  TForm111& f = *Form111;
  platform::Hooks hooks;
  // Static so the modal hook can reach it directly without capturing a local. Each request below
  // sets it before the click that opens its window.
  static std::function<void(QDialog&)> on_modal;
  hooks.modal = [&](QDialog& d) {
    if (on_modal) on_modal(d);
  };
  // Boxes are numbered as they arrive. The first four get their own names, and any box after the
  // fourth overwrites "box_fourth".
  static int box_number = 0;
  hooks.box = [&](const platform::BoxRequest& request) {
    const auto box = platform::MakeBox(request);
    box->show();
    const char* names[] = {"box_first", "box_second", "box_third", "box_fourth"};
    Save(box.get(), names[std::min(box_number++, 3)]);
    // Only the first box also gets a shot of its OK button focused and hovered.
    if (box_number == 1) {
      box->button(QMessageBox::Ok)->setFocus();
      Hover(box->button(QMessageBox::Ok));
      Save(box.get(), "box_first_hover");
    }
  };
  // Reports every open request as successful without opening anything.
  hooks.shell_open = [](const QUrl&) { return true; };
  platform::SetHooks(hooks);

  // The empty name: a message box.
  f.sComboBox1->setEditText(QString());
  platform::Guard([&] { f.sButton3Click(); });
  // A horoscope with the square filled.
  f.Edit1->setText(QStringLiteral("1980"));
  f.Edit2->setText(QStringLiteral("3"));
  f.Edit3->setText(QStringLiteral("15"));
  f.sCheckBox1->setChecked(true);
  f.sCheckBox8->setChecked(true);
  // The hook runs while the viewer is shown modally, so the viewer, its menu and the dialogs made
  // from it are all saved from inside that modal run.
  on_modal = [&](QDialog& d) {
    Save(&d, "viewer_report");
    OpenMenu(Form2->N1, Form2->MainMenu1, "viewer_menu");
    Hover(Form2->MainMenu1, Form2->MainMenu1->actionGeometry(Form2->N1->menuAction()).center());
    Save(&d, "viewer_menubar_hover");
    // The font and colour dialogs as the viewer's menu opens them.
    platform::FontColorDialog fonts({QFont(QStringLiteral("MS Sans Serif"), 8), Qt::black}, &d);
    fonts.show();
    Save(&fonts, "viewer_font_dialog");
    fonts.hide();
    QColorDialog colours(Qt::black, &d);
    colours.setOption(QColorDialog::DontUseNativeDialog);
    colours.show();
    Save(&colours, "viewer_colour_dialog");
    colours.hide();
  };
  platform::Guard([&] { f.sButton1Click(); });
  Save(&f, "main_after_horoscope");
  // A bad field: the status line turns yellow.
  f.Edit2->setText(QStringLiteral("13"));
  // Only the report is saved this time; the request's effect on the main window is then shot after
  // the call returns.
  on_modal = [&](QDialog& d) { Save(&d, "viewer_second_report"); };
  platform::Guard([&] { f.sButton1Click(); });
  Save(&f, "main_status_yellow");

  // The about box is saved in four states, and the mouse is moved away before the box is closed.
  on_modal = [&](QDialog& d) {
    Save(&d, "about_box");
    Hover(AboutBox->sWebLabel1);
    Save(&d, "about_hover_link");
    Hover(AboutBox->sButton1);
    Save(&d, "about_hover_button");
    AboutBox->sButton1->setDown(true);
    Save(&d, "about_pressed");
    AboutBox->sButton1->setDown(false);
    Away(&d);
  };
  platform::Guard([&] { f.Marivond1Click(); });

  // The error box and the information box, as the platform makes them.
  hooks.box({platform::BoxKind::Error, QStringLiteral("Marivond v 2.0"),
             QStringLiteral("'x' is not a valid integer value"), &f});
  // These boxes go through the same hook, so their names come from the running count and depend on
  // how many boxes the requests above raised.
  hooks.box({platform::BoxKind::Information, QStringLiteral("Информация!!!"),
             QStringLiteral(" Отвечайте честно на вопросы \nТест действительно достойный!!!"), &f});
}

void SocionicsShots() {
  platform::Guard([] { Form111->N4Click(); });
  TForm4& w = *Form4;
  Settle();
  Save(&w, "socio_men_questions");
  // Ticks seven radio buttons, every third one from 57 up to 75.
  for (int n = 57; n < 57 + 20; n += 3) w.sRadioButton(n)->setChecked(true);
  Hover(w.sRadioButton(58));
  Save(&w, "socio_men_ticked_hover");
  // Hovers the centre of the second tab.
  Hover(w.sPageControl1->tabBar(), w.sPageControl1->tabBar()->tabRect(1).center());
  Save(&w, "socio_hover_tab");
  Hover(w.sButton2);
  Save(&w, "socio_hover_button");
  Away(&w);
  // Clicks in order; the result shot depends on both clicks having run.
  w.sButton2->click();  // "Далее": the result page
  w.sButton4->click();
  Settle();
  Save(&w, "socio_men_result");
  Hover(w.sSpeedButton2);
  Save(&w, "socio_hover_tool");
  w.sSpeedButton4->setDown(true);
  Save(&w, "socio_pressed_tool");
  w.sSpeedButton4->setDown(false);
  Away(&w);
  w.sComboBox1->setFocus(Qt::TabFocusReason);
  Save(&w, "socio_focus_list");
  OpenList(w.sComboBox1, "socio_list_open");
  w.sPageControl1->setCurrentIndex(1);
  Settle();
  Save(&w, "socio_women_questions");
  // Ticks six buttons: 2, 7, 12, 17, 22 and 27.
  for (int n = 2; n < 2 + 30; n += 5) w.sRadioButton(n)->setChecked(true);
  w.sButton10->click();
  Settle();
  Save(&w, "socio_women_result");
  w.sSpeedButton3->click();
  Settle();
  Save(&w, "socio_women_described");
  w.sPageControl1->setCurrentIndex(2);
  Settle();
  Save(&w, "socio_compatibility");
  w.sButton1->click();
  Settle();
  Save(&w, "socio_compatibility_shown");
  Hover(w.sLabel6);
  Save(&w, "socio_hover_link");
  Away(&w);
}

void TakeShots(const QString& dir) {
  // Made absolute before the current directory moves into the scratch folder.
  out_dir = QDir(dir).absolutePath();
  QDir().mkpath(out_dir);
  // The scratch folder is removed when it goes out of scope at the end of this function.
  QTemporaryDir scratch;
  QDir::setCurrent(scratch.path());
  // Settings found through XDG_CONFIG_HOME are looked up under the scratch folder, starting empty
  // on every run.
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("config"))));
  // The clock always returns one fixed moment, so any dates shown are identical between runs and
  // do not show up as differences.
  SetClockSource([] {
    LocalDateTime t;
    t.year = 2026;
    t.month = 12;
    t.day = 13;
    t.hour = 14;
    t.minute = 5;
    t.second = 9;
    return t;
  });
  StartUp();
  // A fixed screen position keeps menus and popups at the same place in every run.
  Form111->move(0, 0);
  Settle();
  MainWindowShots();
  RequestShots();
  SocionicsShots();
  std::printf("%d pictures in %s\n", saved, qPrintable(out_dir));
  Form4->hide();
  FreeForms();
}

// Only the PNGs in BEFORE are walked, so a picture that exists only in AFTER is never reported.
// The result is always 0.
int Compare(const QString& before_dir, const QString& after_dir, const QString& diff_dir) {
  QDir().mkpath(diff_dir);
  int changed = 0;
  const QStringList names = QDir(before_dir).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
  for (const QString& name : names) {
    // Converting both images to one format lets pixels compare by value. A missing file gives a
    // null image.
    const QImage a = QImage(QDir(before_dir).filePath(name)).convertToFormat(QImage::Format_RGB32);
    const QImage b = QImage(QDir(after_dir).filePath(name)).convertToFormat(QImage::Format_RGB32);
    if (b.isNull()) {
      std::printf("%-28s missing after\n", qPrintable(name));
      ++changed;
      continue;
    }
    // When the sizes differ, the images are not compared pixel by pixel, and neither a diff image
    // nor a shape check is made.
    if (a.size() != b.size()) {
      std::printf("%-28s size %dx%d -> %dx%d\n", qPrintable(name), a.width(), a.height(), b.width(), b.height());
      ++changed;
      continue;
    }
    QRect box;
    int pixels = 0;
    QImage diff = b;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        const QRgb pa = a.pixel(x, y);
        const QRgb pb = b.pixel(x, y);
        if (pa != pb) {
          ++pixels;
          // The box is the union of the changed pixels. For example, changes at 3,4 and 10,6 give
          // the box 3,4 8x3.
          box |= QRect(x, y, 1, 1);
          diff.setPixel(x, y, qRgb(255, 0, 0));
        } else {
          // Dims unchanged pixels toward white: each channel c becomes (c+510)/3, so 0 gives 170,
          // 128 gives 212 and 255 stays 255.
          diff.setPixel(x, y, qRgb((qRed(pb) + 510) / 3, (qGreen(pb) + 510) / 3, (qBlue(pb) + 510) / 3));
        }
      }
    // Shapes are compared even when no pixel changed, so a shape-only change is printed but not
    // counted.
    QFile shapes_a(QDir(before_dir).filePath(QString(name).replace(QStringLiteral(".png"), QStringLiteral(".txt"))));
    QFile shapes_b(QDir(after_dir).filePath(QString(name).replace(QStringLiteral(".png"), QStringLiteral(".txt"))));
    if (shapes_a.open(QIODevice::ReadOnly) && shapes_b.open(QIODevice::ReadOnly)) {
      const QList<QByteArray> la = shapes_a.readAll().split('\n');
      const QList<QByteArray> lb = shapes_b.readAll().split('\n');
      // Missing lines on the shorter side compare as empty, so extra lines print against an empty
      // side.
      for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i) {
        const QByteArray x = i < la.size() ? la[i] : QByteArray();
        const QByteArray y = i < lb.size() ? lb[i] : QByteArray();
        if (x != y) std::printf("%-28s shape: %s  ->  %s\n", qPrintable(name), x.constData(), y.constData());
      }
    }
    // A picture with equal pixels adds nothing to the count and saves no diff image.
    if (pixels == 0) continue;
    ++changed;
    std::printf("%-28s %6d pixels changed within %d,%d %dx%d\n", qPrintable(name), pixels, box.x(), box.y(),
                box.width(), box.height());
    diff.save(QDir(diff_dir).filePath(name));
  }
  // Reports the changed count against the number of pictures listed in BEFORE.
  std::printf("%d of %lld pictures changed\n", changed, static_cast<long long>(names.size()));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() == 3 && args[1] == QLatin1String("shots")) {
    TakeShots(args[2]);
    return 0;
  }
  // Compare's return value becomes the exit code.
  if (args.size() == 5 && args[1] == QLatin1String("compare")) return Compare(args[2], args[3], args[4]);
  std::fprintf(stderr, "usage: window_shots shots DIR | compare BEFORE AFTER DIFFS\n");
  // Any other argument list prints the usage and exits with 2.
  return 2;
}
