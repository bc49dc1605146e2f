#include "viewer/report_viewer.h"

#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtEndian>

#include <cmath>

#include "platform/handlers.h"
#include "platform/look.h"
#include "platform/platform.h"
#include "platform/saved_look.h"
#include "platform/widgets.h"
#include "platform/settings_store.h"
#include "platform/text.h"
#include "report/work_files.h"

namespace marivond {

TForm2* Form2 = nullptr;

namespace {

constexpr int kFirstPoints = 18;  // the memo's size until one is saved or picked
constexpr int kMinPoints = platform::kMinLookPoints;
constexpr int kMaxPoints = platform::kMaxLookPoints;

}  // namespace

TForm2::TForm2(QWidget* owner) : BuiltOnFirstShow(owner) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Результат выполнения"));
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  platform::DrawLook(this);
  // The frame sizes the viewer; a grip in the corner would lie over the
  // scroll bar's down arrow.
  setSizeGripEnabled(false);
  resize(862, 614);  // an outer size of about 870 x 640 with a thin tool frame
  QPalette window_palette = palette();
  window_palette.setColor(QPalette::Window, QColor(242, 239, 223));
  setPalette(window_palette);
}

// Made at the first load or showing, whichever comes first.
void TForm2::Build() {
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  N1 = MainMenu1->addMenu(QStringLiteral("Настройка"));
  N2 = N1->addAction(QStringLiteral("Шрифт"));
  N3 = N1->addAction(QStringLiteral("Фон"));
  platform::Connect(N2, &QAction::triggered, this, &TForm2::N2Click);
  platform::Connect(N3, &QAction::triggered, this, &TForm2::N3Click);

  result = new QPlainTextEdit(this);
  result->setObjectName(QStringLiteral("result"));
  result->setReadOnly(true);
  result->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  result->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  result->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  result->setTabChangesFocus(false);
  result->setFocusPolicy(Qt::ClickFocus);  // no tab stop, yet focused at every showing
  QFont memo_font(QStringLiteral("Lucida Console"));
  memo_font.setPointSize(kFirstPoints);
  memo_font.setWeight(QFont::Normal);
  platform::SkipFallbackSearch(memo_font);
  result->setFont(memo_font);
  // Ctrl with the wheel sizes the text wherever the mouse is over the memo,
  // its scroll bar included.
  result->installEventFilter(this);
  result->viewport()->installEventFilter(this);
  result->verticalScrollBar()->installEventFilter(this);
  SetBackground(platform::kInfoBackground);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(MainMenu1);
  layout->addWidget(result);
}

void TForm2::LoadReport(const std::string& file_name, WorkFileOrigin origin) {
  EnsureBuilt();
  result->setPlainText(platform::LoadReportText(file_name, origin));
}

int TForm2::ShowModal() { return platform::ExecModal(*this); }

void TForm2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::Guard([this] { FormShow(); });
}

void TForm2::FormShow() {
  if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  result->setFocus();
  ApplySavedLook();
}

void TForm2::ApplySavedLook() {
  const std::optional<platform::SavedLook> look = platform::ReadSavedLook();
  if (!look) return;
  if (look->background) SetBackground(*look->background);
  if (!look->face.isEmpty()) {
    QFont font = result->font();
    font.setFamily(look->face);
    font.setStyleStrategy(QFont::PreferDefault);  // a face of the user's may lack letters
    result->setFont(font);
  }
  if (look->points) SetFontSize(*look->points);
}

void TForm2::done(int code) {
  // The close always goes ahead, even when saving the look fails: the failure
  // is shown, and the user is not held in the viewer.
  platform::Guard([this] { FormClose(); });
  QDialog::done(code);
}

void TForm2::FormClose() {
  DeleteWorkFiles(kDeletedByViewer);
  SaveLook();
}

namespace {

int PointsOf(const QFont& font) {
  if (font.pointSize() > 0) return font.pointSize();
  return static_cast<int>(std::lround(font.pixelSize() * 72.0 / 96.0));
}

}  // namespace

void TForm2::SaveLook() {
  const std::int32_t points = PointsOf(result->font());
  const platform::ColorValue color = background_;
  platform::SettingStore store;
  unsigned char bytes[4];
  store.WriteString("font", result->font().family());
  store.WriteString("cool", QStringLiteral("true"));
  qToLittleEndian<quint32>(color, bytes);
  store.WriteBinary("color", bytes, 4);
  qToLittleEndian<quint32>(static_cast<quint32>(points), bytes);
  store.WriteBinary("size", bytes, 4);
  store.Flush();
}

void TForm2::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched == result &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    close();
    return true;
  }
  if (event->type() == QEvent::Wheel) {
    bool eaten = false;
    platform::Guard([&] { eaten = MouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y()); });
    return eaten;
  }
  return QDialog::eventFilter(watched, event);
}

// With Ctrl held the wheel sizes the font and the memo does not scroll;
// without it the memo scrolls as usual.
bool TForm2::MouseWheel(int delta) {
  if (delta == 0 || !platform::CtrlDown()) return false;
  if (delta < 0) FormMouseWheelDown();
  else FormMouseWheelUp();
  return true;
}

// The steps stop at the bounds.
void TForm2::FormMouseWheelDown() {
  const int points = PointsOf(result->font());
  SetFontSize(points > kMinPoints ? points - 1 : kMinPoints);
}

void TForm2::FormMouseWheelUp() {
  const int points = PointsOf(result->font());
  SetFontSize(points < kMaxPoints ? points + 1 : points);
}

void TForm2::SetFontSize(int points) {
  QFont font = result->font();
  font.setPointSize(points);
  result->setFont(font);
}

// The font dialog starts from the pane as it is now: its face and size (as
// saved, zoomed or picked) and its text colour.
void TForm2::N2Click() {
  const QColor text = text_color_.value_or(result->palette().color(QPalette::Text));
  if (const auto choice = platform::ChooseFont(this, {result->font(), text})) {
    result->setFont(choice->font);
    text_color_ = choice->color;
    ApplyMemoColors();
  }
}

void TForm2::N3Click() {
  if (const auto color = platform::ChooseColor(this, color_dialog_choice_)) {
    color_dialog_choice_ = *color;
    SetBackground(platform::FromQColor(*color));
  }
}

void TForm2::SetBackground(platform::ColorValue value) {
  background_ = value;
  ApplyMemoColors();
}

void TForm2::ApplyMemoColors() {
  QPalette colours = result->palette();
  // The ground, and the frame drawn a shade darker than it.
  for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window})
    colours.setColor(role, platform::ToQColor(background_));
  if (text_color_) colours.setColor(QPalette::Text, *text_color_);
  result->setPalette(colours);
}

}  // namespace marivond
