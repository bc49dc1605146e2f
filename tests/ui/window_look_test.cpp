// What the window system receives from the four windows and the notice box:
// the resolved font of every control against the face and size its window
// gives it, the winter colours the style paints with no style sheet anywhere,
// the dimmed look of a switched-off control, the titles of the platform
// windows, and a socionics window whose captions all fit.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <vector>

#include "socionics/ui/socionics_window.h"
#include "ui_fixture.h"
#include "platform/widgets.h"
#include "viewer/about_box.h"

namespace marivond::testing {
namespace {

// The Linux faces that the faces the windows name resolve to.
const char* const kNarrow = "Liberation Sans Narrow";   // Arial Narrow
const char* const kSans = "Liberation Sans";            // MS Sans Serif
const char* const kMono = "Liberation Mono";            // Courier New
const char* const kCorsiva = "Z003";                    // Monotype Corsiva
const char* const kConsole = "DejaVu Sans Mono";        // Lucida Console

struct FontRow {
  QWidget* widget;
  const char* face;
  int pixels;
  bool bold;
  bool italic = false;
};

// A face name as fontconfig reports it may carry its foundry ("Z003 [urw]").
QString Family(const QFontInfo& info) {
  QString family = info.family();
  const qsizetype foundry = family.indexOf(QStringLiteral(" ["));
  return foundry < 0 ? family : family.left(foundry);
}

void ExpectFonts(const std::vector<FontRow>& rows) {
  for (const FontRow& row : rows) {
    ASSERT_NE(row.widget, nullptr);
    const QFontInfo info = row.widget->fontInfo();
    const std::string name = (row.widget->objectName().isEmpty() ? row.widget->parentWidget()->objectName() + "/" +
                                                                       row.widget->metaObject()->className()
                                                                 : row.widget->objectName())
                                 .toStdString();
    EXPECT_EQ(Family(info).toStdString(), row.face) << name;
    EXPECT_EQ(info.pixelSize(), row.pixels) << name;
    EXPECT_EQ(info.bold(), row.bold) << name;
    EXPECT_EQ(info.italic(), row.italic) << name;
  }
}

// A book list: its own font, the field typed into and the items of its list.
void AddList(std::vector<FontRow>& rows, QComboBox* list, const FontRow& font) {
  for (QWidget* part : {static_cast<QWidget*>(list), static_cast<QWidget*>(list->lineEdit()),
                        static_cast<QWidget*>(list->view())}) {
    FontRow row = font;
    row.widget = part;
    rows.push_back(row);
  }
}

using WindowLookTest = UiTest;

TEST_F(WindowLookTest, MainWindowControlsResolveToTheirOwnFonts) {
  TForm111& f = *form;
  std::vector<FontRow> rows = {
      {f.sPanel1, kNarrow, 13, true},  {f.sPanel2, kNarrow, 13, true},  {f.sPanel3, kNarrow, 13, true},
      {f.Edit1, kNarrow, 13, true},    {f.Edit2, kNarrow, 13, true},    {f.Edit3, kNarrow, 13, true},
      {f.sPanel4, kNarrow, 19, true},  {f.sPanel5, kNarrow, 19, true},  {f.sPanel6, kNarrow, 19, true},
      {f.Edit4, kNarrow, 13, true},    {f.Edit5, kNarrow, 13, true},    {f.Edit6, kNarrow, 13, true},
      {f.Edit7, kNarrow, 13, true},    {f.sButton6, kNarrow, 13, false}, {f.sButton5, kNarrow, 13, false},
      {f.sButton1, kNarrow, 21, true}, {f.sPanel9, kNarrow, 21, true},  {f.sButton3, kNarrow, 13, false},
      {f.sPanel8, kNarrow, 21, true},  {f.sButton4, kNarrow, 13, false}, {f.sGroupBox1, kNarrow, 16, true},
      {f.sLabel1, kMono, 13, true, true}, {f.sDragBar1, kSans, 11, true}, {f.sButton9, kNarrow, 13, true},
      {f.sButton10, kNarrow, 13, true},
  };
  for (QCheckBox* box : {f.sCheckBox1, f.sCheckBox2, f.sCheckBox3, f.sCheckBox4, f.sCheckBox5, f.sCheckBox6,
                         f.sCheckBox7, f.sCheckBox8})
    rows.push_back({reinterpret_cast<QWidget*>(box), kCorsiva, 16, true, true});
  // The window's own font: the lists, the digit labels and the cells.
  const FontRow window_font{nullptr, kNarrow, 16, true};
  AddList(rows, f.sComboBox1, window_font);
  AddList(rows, f.sComboBox2, window_font);
  for (QLabel* digit : {f.sLabel2, f.sLabel3, f.sLabel4, f.sLabel5, f.sLabel6, f.sLabel7, f.sLabel8, f.sLabel9,
                        f.sLabel10})
    rows.push_back({digit, kNarrow, 16, true});
  for (int digit = 1; digit <= 9; ++digit) rows.push_back({f.Cell(digit), kNarrow, 16, true});
  ExpectFonts(rows);
}

// The main window is painted by the application style, with no style sheet
// anywhere in it: the colours its controls take from their palettes and those
// found on their edges.
TEST_F(WindowLookTest, MainWindowIsPaintedWinterWithoutStyleSheet) {
  TForm111& f = *form;
  EXPECT_TRUE(f.styleSheet().isEmpty());
  for (const QWidget* w : f.findChildren<QWidget*>())
    EXPECT_TRUE(w->styleSheet().isEmpty()) << w->objectName().toStdString();

  struct Ink {
    QWidget* widget;
    QPalette::ColorRole role;
    QRgb colour;
  };
  const QRgb desktop_text = QApplication::palette().color(QPalette::Text).rgb();
  const Ink inks[] = {
      {f.Edit1, QPalette::Text, 0x0c2140},          {f.Edit1, QPalette::Highlight, 0x5b93cf},
      {f.sEdit5, QPalette::Text, 0x0c2140},         {f.sComboBox1->lineEdit(), QPalette::Text, 0x0c2140},
      {f.sButton3, QPalette::ButtonText, 0x0f2d56}, {f.sCheckBox4, QPalette::WindowText, 0xf27900},
      {f.sPanel4, QPalette::WindowText, 0x0f2d56},  {f.sGroupBox1, QPalette::WindowText, 0x0f2d56},
      {f.sLabel1, QPalette::WindowText, 0x480000},  {f.sLabel6, QPalette::WindowText, 0x0f2d56},
      {f.sDragBar1, QPalette::WindowText, 0xffffff}, {f.about1, QPalette::ButtonText, 0x102a4c},
  };
  for (const Ink& ink : inks)
    EXPECT_EQ(ink.widget->palette().color(ink.role).rgb() & 0xffffff, ink.colour)
        << ink.widget->objectName().toStdString() << " role " << ink.role;
  // The open list keeps the desktop's text over the winter ground.
  QWidget* list = f.sComboBox2->view();
  list->ensurePolished();
  EXPECT_EQ(list->palette().color(QPalette::Base).rgb() & 0xffffff, 0xfbfdffu);
  EXPECT_EQ(list->palette().color(QPalette::Highlight).rgb() & 0xffffff, 0x5b93cfu);
  EXPECT_EQ(list->palette().color(QPalette::Text).rgb(), desktop_text);

  struct Pixel {
    QWidget* widget;
    QPoint at;  // from the top left, or from the right or bottom edge when negative
    QRgb colour;
  };
  const Pixel pixels[] = {
      {f.Edit2, {0, 12}, 0x7ea6d0},      {f.Edit2, {10, 12}, 0xfbfdff},     {f.Edit7, {-5, 12}, 0xe3edf7},
      {f.sPanel1, {0, 20}, 0x6f98c6},    {f.sBevel1, {0, 100}, 0x9cc3ea},   {f.sBevel1, {-1, 100}, 0x16487e},
      {f.sButton10, {0, 12}, 0x5f8dbf},  {f.sCheckBox2, {7, 12}, 0xf4f9ff}, {f.sCheckBox2, {0, 12}, 0xc6dcf2},
      {f.sComboBox1, {-20, 13}, 0x7ea6d0}, {f.sGroupBox1, {0, 70}, 0x9cc3ea}, {f.sTabControl1, {0, 100}, 0x6f98c6},
      {f.MainMenu1, {-5, -1}, 0x8fb3d9},
  };
  for (const Pixel& pixel : pixels) {
    const QImage image = pixel.widget->grab().toImage();
    const QPoint at(pixel.at.x() < 0 ? image.width() + pixel.at.x() : pixel.at.x(),
                    pixel.at.y() < 0 ? image.height() + pixel.at.y() : pixel.at.y());
    EXPECT_EQ(image.pixelColor(at).rgb() & 0xffffff, pixel.colour)
        << pixel.widget->objectName().toStdString() << " at " << at.x() << "," << at.y();
  }
}

// The colour of one pixel of a control's picture, counted from the right or
// bottom edge when negative.
QRgb PixelOf(QWidget* widget, QPoint at) {
  const QImage image = widget->grab().toImage();
  const QPoint place(at.x() < 0 ? image.width() + at.x() : at.x(), at.y() < 0 ? image.height() + at.y() : at.y());
  return image.pixelColor(place).rgb() & 0xffffff;
}

// The same for the control's own ground, without its children.
QRgb GroundOf(QWidget* widget, QPoint at) {
  QImage image(widget->size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  widget->render(&image, {}, {}, QWidget::DrawWindowBackground);
  return image.pixelColor(at).rgb() & 0xffffff;
}

struct Spot {
  QWidget* widget;
  QPoint at;
  QRgb colour;
};

void ExpectSpots(const std::vector<Spot>& spots) {
  for (const Spot& spot : spots) {
    ASSERT_NE(spot.widget, nullptr);
    EXPECT_EQ(PixelOf(spot.widget, spot.at), spot.colour)
        << spot.widget->objectName().toStdString() << " (" << spot.widget->metaObject()->className() << ") at "
        << spot.at.x() << "," << spot.at.y();
  }
}

// No style sheet on the application, on a window or on any of its controls.
void ExpectNoStyleSheet(QWidget* window) {
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->styleSheet().isEmpty()) << window->objectName().toStdString();
  for (const QWidget* w : window->findChildren<QWidget*>())
    EXPECT_TRUE(w->styleSheet().isEmpty()) << window->objectName().toStdString() << "/" << w->objectName().toStdString();
}

// Every window and box is drawn by the style, with the winter colours: the
// viewer, the about box, the socionics window with its tabs and small
// buttons, the boxes, and the dialogs the viewer opens.
TEST_F(WindowLookTest, EveryWindowIsPaintedWinterWithoutStyleSheet) {
  EXPECT_TRUE(qApp->styleSheet().isEmpty());

  WriteFile(dir_ / "report.txt", "x");
  on_modal = [](QDialog& dialog) {
    ExpectNoStyleSheet(&dialog);
    ExpectSpots({{Form2->MainMenu1, {-5, -1}, 0x8fb3d9}});
    // The viewer's own dialogs take the look from it.
    platform::FontColorDialog fonts({QFont(QStringLiteral("MS Sans Serif"), 8), QColor(0x33, 0x66, 0x99)}, &dialog);
    fonts.show();
    ExpectNoStyleSheet(&fonts);
    for (QPushButton* button : fonts.findChildren<QPushButton*>())
      if (button->text().isEmpty()) ExpectSpots({{button, {0, 10}, 0x404040}, {button, {10, 10}, 0x336699}});
  };
  platform::Guard([] { ShowReport("report.txt", U("Отчет"), ReportOrder::LoadThenCaption); });

  on_modal = [](QDialog& dialog) {
    TAboutBox& a = *AboutBox;
    ExpectNoStyleSheet(&dialog);
    ExpectSpots({{&dialog, {2, 2}, 0x77abca},      // the box's ground
                 {a.sGroupBox1, {0, 100}, 0x9cc3ea}, {a.sGroupBox1, {-1, 100}, 0x9cc3ea},
                 {a.sButton1, {0, 16}, 0x5f8dbf}});
    EXPECT_EQ(a.sLabel5->palette().color(QPalette::WindowText).rgb() & 0xffffff, 0xff0000u);
    EXPECT_EQ(a.sWebLabel1->palette().color(QPalette::WindowText).rgb() & 0xffffff, 0x0000ffu);
  };
  form->Marivond1->trigger();

  form->N4Click();
  TForm4& w = *Form4;
  ExpectNoStyleSheet(&w);
  QTabBar* tabs = w.sPageControl1->tabBar();
  const QRect chosen = tabs->tabRect(tabs->currentIndex());
  const QRect other = tabs->tabRect(1);
  ExpectSpots({
      {tabs, chosen.center() + QPoint(0, chosen.height() / 3), 0xf4f9ff},   // the chosen tab: ice
      {tabs, QPoint(other.left(), other.center().y()), 0x5f8dbf},          // a tab's edge
      {w.sSpeedButton6, {0, 7}, 0x5f8dbf},                                 // the small buttons: winter edges
      {w.sDragBar1, {1, 10}, 0x1d4f8c},
  });
  w.sPageControl2->setCurrentIndex(1);
  EXPECT_EQ(GroundOf(w.sTabSheet4, {5, 0}), 0x1d4f8cu);  // the questions' deep ground, at its top
  EXPECT_EQ(GroundOf(w.sTabSheet5, {5, 5}), 0x77abcau);  // the result page's
  ExpectSpots({{w.sMemo3, {100, 100}, 0xffffff},
               {w.sSpeedButton2, {0, 11}, 0x5f8dbf},
               {w.sSpeedButton2, {-1, 11}, 0x5f8dbf}});
  EXPECT_EQ(w.sRadioButton(1)->palette().color(QPalette::WindowText).rgb() & 0xffffff, 0x00ff80u);
  EXPECT_EQ(w.sDragBar1->palette().color(QPalette::WindowText).rgb() & 0xffffff, 0xffff00u);
  EXPECT_EQ(w.sSpeedButton2->palette().color(QPalette::ButtonText).rgb() & 0xffffff, 0x0f2d56u);

  // The boxes: the button has room for its icon and caption inside its edges.
  for (platform::BoxKind kind : {platform::BoxKind::Message, platform::BoxKind::Error, platform::BoxKind::Information}) {
    const std::unique_ptr<QMessageBox> box = platform::MakeBox({kind, U("Marivond v 2.0"), U("Текст"), form});
    box->show();
    ExpectNoStyleSheet(box.get());
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    ASSERT_NE(ok, nullptr);
    EXPECT_GE(ok->width(), 80);
    EXPECT_GE(ok->height(), 25);
    ExpectSpots({{ok, {0, ok->height() / 2}, 0x5f8dbf}});
  }
}

// A switched-off control keeps its shape, flat and pale with faded text, in
// every window; switched on again it is as before.
TEST_F(WindowLookTest, SwitchedOffControlsLookDimmed) {
  form->N4Click();
  TForm4& w = *Form4;
  w.sPageControl2->setCurrentIndex(1);
  struct Case {
    QWidget* widget;
    QPoint edge;
    QPoint ground;
  };
  const Case cases[] = {
      {form->sButton3, {0, 14}, {5, 14}},       {form->Edit1, {0, 12}, {10, 12}},
      {form->sComboBox1, {0, 13}, {10, 13}},   {form->sCheckBox2, {0, 12}, {7, 12}},
      {w.sButton4, {0, 12}, {20, 20}},          {w.sSpeedButton2, {0, 11}, {5, 3}},
      {form->sGroupBox1, {0, 70}, {3, 60}},
  };
  for (const Case& c : cases) {
    const QImage on = c.widget->grab().toImage();
    c.widget->setEnabled(false);
    ExpectSpots({{c.widget, c.edge, 0xaab8c6}, {c.widget, c.ground, 0xe9eef3}});
    c.widget->setEnabled(true);
    EXPECT_EQ(c.widget->grab().toImage(), on) << c.widget->objectName().toStdString();
  }
  QWidget* tab_page = w.sPageControl2;
  w.sPageControl2->setEnabled(false);
  QTabBar* tabs = w.sPageControl2->tabBar();
  ExpectSpots({{tabs, QPoint(tabs->tabRect(0).left() + 3, tabs->tabRect(0).center().y()), 0xe9eef3}});
  tab_page->setEnabled(true);
  for (QWidget* text : std::initializer_list<QWidget*>{form->sButton3, form->Edit1, w.sSpeedButton2}) {
    text->setEnabled(false);
    EXPECT_EQ(text->palette().color(QPalette::Disabled, text->foregroundRole()).rgb() & 0xffffff, 0x8a98a8u)
        << text->objectName().toStdString();
    text->setEnabled(true);
  }
}

TEST_F(WindowLookTest, ViewerMemoResolvesToItsOwnFont) {
  WriteFile(dir_ / "report.txt", "x");
  on_modal = [](QDialog&) { ExpectFonts({{Form2->result, kConsole, 24, false}}); };
  platform::Guard([] { ShowReport("report.txt", U("Отчет"), ReportOrder::LoadThenCaption); });
  EXPECT_EQ(shown, 1);
}

TEST_F(WindowLookTest, AboutBoxControlsResolveToTheWindowFont) {
  on_modal = [](QDialog&) {
    TAboutBox& a = *AboutBox;
    ExpectFonts({{a.sGroupBox1, kSans, 11, false},
                 {a.sLabel1, kSans, 20, true},
                 {a.sLabel2, kSans, 11, false},
                 {a.sLabel3, kSans, 11, false},
                 {a.sLabel4, kSans, 11, false},
                 {a.sLabel5, kSans, 11, false},
                 {a.sWebLabel1, kSans, 13, false},
                 {a.sLabel6, kSans, 11, false},
                 {a.sLabel7, kSans, 11, false},
                 {a.sButton1, kSans, 11, false}});
    EXPECT_TRUE(a.sWebLabel1->font().underline());
    EXPECT_TRUE(a.sLabel7->font().underline());
  };
  form->Marivond1->trigger();
  EXPECT_EQ(shown, 1);
}

TEST_F(WindowLookTest, SocionicsControlsResolveToTheWindowFont) {
  form->N4Click();
  TForm4& w = *Form4;
  const FontRow window_font{nullptr, kSans, 11, false};
  std::vector<FontRow> rows = {
      {w.sPageControl1->tabBar(), kSans, 11, false}, {w.sPageControl2->tabBar(), kSans, 11, false},
      {w.sPageControl3->tabBar(), kSans, 11, false}, {w.sDragBar1, kSans, 11, true},
      {w.sDragBar2, kSans, 11, true},                {w.sLabel1, kSans, 11, false},
      {w.sLabel2, kSans, 11, false},                 {w.sLabel5, kSans, 11, false},
      {w.sLabel3, kSans, 27, true},                  {w.sLabel4, kSans, 27, true},
      {w.sSpeedButton1, kSans, 11, true},            {w.sLabel6, kSans, 11, false},
  };
  for (QWidget* control : std::initializer_list<QWidget*>{w.sButton2, w.sButton6, w.sButton4, w.sButton10, w.sButton5,
                                                          w.sButton3, w.sButton1, w.sSpeedButton2, w.sSpeedButton4,
                                                          w.sSpeedButton3, w.sMemo1, w.sMemo2, w.sMemo3}) {
    FontRow row = window_font;
    row.widget = control;
    rows.push_back(row);
  }
  for (QToolButton* step : {w.sSpeedButton6, w.sSpeedButton5, w.sSpeedButton7, w.sSpeedButton8, w.sSpeedButton10,
                            w.sSpeedButton9})
    rows.push_back({step, kSans, 27, false});
  for (QComboBox* combo : {w.sComboBox1, w.sComboBox2, w.sComboBox3, w.sComboBox4}) AddList(rows, combo, window_font);
  for (int n = 1; n <= 56; ++n) rows.push_back({w.sGroupBox(n), kSans, 11, false});
  for (int n = 1; n <= 112; ++n) rows.push_back({w.sRadioButton(n), kSans, 11, false});
  ExpectFonts(rows);
}

// What the X11 backend puts on the title bar: the application's display name,
// once one is set, is appended to every title that does not end with it.
QString TitleBar(QWidget* window) {
  EXPECT_NE(window->windowHandle(), nullptr) << window->objectName().toStdString();
  if (window->windowHandle() == nullptr) return {};
  QString title = window->windowHandle()->title();
  const QString display = QGuiApplication::applicationDisplayName();
  if (display != QCoreApplication::applicationName() && !title.endsWith(display))
    title += QStringLiteral(" \u2014 ") + display;
  return title;
}

TEST_F(WindowLookTest, WindowSystemReceivesTheCaptionsExactly) {
  EXPECT_EQ(TitleBar(form), U("Marivond v 2.0.0.0"));

  SetDates("1980", "3", "15", "2026", "12", "13");
  QString viewer;
  on_modal = [&](QDialog& dialog) { viewer = TitleBar(&dialog); };
  form->sButton1->click();
  EXPECT_EQ(viewer, U("Ваш Гороскоп"));

  QString about;
  on_modal = [&](QDialog& dialog) { about = TitleBar(&dialog); };
  form->Marivond1->trigger();
  EXPECT_EQ(about, U("Marivond"));

  form->N4Click();
  EXPECT_EQ(TitleBar(Form4), U("Соционика"));
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().caption, U("Информация!!!"));
  const std::unique_ptr<QMessageBox> notice = platform::MakeBox(boxes.back());
  notice->show();
  EXPECT_EQ(TitleBar(notice.get()), U("Информация!!!"));
}

// The style's own arrow for a menu bar too narrow for its menus, which the
// program reads itself.
TEST_F(WindowLookTest, MenuBarOverflowArrowsAreWhole) {
  const std::pair<QStyle::StandardPixmap, QList<QSize>> arrows[] = {
      {QStyle::SP_ToolBarHorizontalExtensionButton, {QSize(8, 5), QSize(16, 10), QSize(32, 20)}},
      {QStyle::SP_ToolBarVerticalExtensionButton, {QSize(5, 8), QSize(10, 16), QSize(20, 32)}},
  };
  for (const auto& [which, sizes] : arrows) {
    const QIcon icon = QApplication::style()->standardIcon(which, nullptr, form->MainMenu1);
    QList<QSize> available = icon.availableSizes();
    std::sort(available.begin(), available.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    EXPECT_EQ(available, sizes) << which;
  }
}

// The width a caption needs within its control.
int CaptionWidth(QWidget* control) {
  if (auto* button = qobject_cast<QRadioButton*>(control)) return button->sizeHint().width();
  if (auto* label = qobject_cast<QLabel*>(control)) return label->sizeHint().width();
  if (auto* tool = qobject_cast<QToolButton*>(control)) return tool->fontMetrics().horizontalAdvance(tool->text()) + 4;
  return 0;
}

TEST_F(WindowLookTest, SocionicsCaptionsFitTheirControlsAndAnswersDoNotOverlap) {
  form->N4Click();
  TForm4& w = *Form4;
  std::vector<QWidget*> controls = {w.sDragBar1, w.sDragBar2, w.sLabel1, w.sLabel2, w.sLabel3, w.sLabel4,
                                    w.sLabel5, w.sLabel6, w.sSpeedButton1, w.sSpeedButton2, w.sSpeedButton3,
                                    w.sSpeedButton4};
  for (int n = 1; n <= 112; ++n) controls.push_back(w.sRadioButton(n));
  for (QWidget* control : controls)
    EXPECT_LE(CaptionWidth(control), control->width()) << control->objectName().toStdString();

  // Push buttons wrap their captions, word by word, inside their borders.
  for (QPushButton* button : {w.sButton1, w.sButton2, w.sButton3, w.sButton4, w.sButton5, w.sButton6, w.sButton10}) {
    const QRect room = button->rect().adjusted(2, 1, -2, -1);
    const QRect needed = button->fontMetrics().boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, button->text());
    EXPECT_TRUE(room.contains(needed)) << button->objectName().toStdString() << " needs " << needed.width() << " x "
                                       << needed.height();
  }

  // Within a box the two answers stand apart and inside it; no two boxes meet.
  for (int first_box : {1, 29}) {
    std::vector<QRect> boxes;
    for (int n = first_box; n < first_box + 28; ++n) {
      QGroupBox* box = w.sGroupBox(n);
      QRadioButton* a = w.sRadioButton(2 * n - 1);
      QRadioButton* b = w.sRadioButton(2 * n);
      EXPECT_FALSE(a->geometry().intersects(b->geometry())) << n;
      EXPECT_TRUE(box->rect().contains(a->geometry())) << n;
      EXPECT_TRUE(box->rect().contains(b->geometry())) << n;
      for (const QRect& other : boxes) EXPECT_FALSE(other.intersects(box->geometry())) << "box " << n;
      boxes.push_back(box->geometry());
    }
  }
}

// The pixels of a tick box drawn in the captions' orange.
int CaptionInk(QCheckBox* box) {
  const QImage image = box->grab().toImage();
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      ink += c.red() > 200 && c.green() > 60 && c.green() < 180 && c.blue() < 90;
    }
  return ink;
}

// The horoscope boxes' captions are drawn bold, visibly heavier than the same
// caption in the regular weight, although their face has no bold of its own.
TEST_F(WindowLookTest, HoroscopeCaptionsAreDrawnBold) {
  for (QCheckBox* box : {form->sCheckBox1, form->sCheckBox3, form->sCheckBox8}) {
    const int bold = CaptionInk(box);
    const QFont given = box->font();
    QFont regular = given;
    regular.setBold(false);
    box->setFont(regular);
    const int plain = CaptionInk(box);
    box->setFont(given);
    EXPECT_GT(plain, 100) << box->objectName().toStdString();
    EXPECT_GT(bold, plain * 5 / 4) << box->objectName().toStdString() << ": " << bold << " against " << plain;
  }
}

}  // namespace
}  // namespace marivond::testing
