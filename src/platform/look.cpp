#include "platform/look.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/widgets.h"

static void InitResources() { Q_INIT_RESOURCE(marivond); }

namespace marivond::platform {
namespace {

// The winter colours: pale ice on a deep blue ground. The one table of them;
// every window takes its look from here.
namespace winter {
constexpr QRgb kIce = 0xfff4f9ff;          // menus, top of the menu bar and group box, tick box, title box, tabs
constexpr QRgb kSnow = 0xfffbfdff;         // fields and lists, top of the panels
constexpr QRgb kWhite = 0xffffffff;        // focused field, top of the buttons, square caption
constexpr QRgb kMenuInk = 0xff102a4c;
constexpr QRgb kInk = 0xff0f2d56;          // panels, buttons, group box, square, tabs
constexpr QRgb kFieldInk = 0xff0c2140;
constexpr QRgb kMenuHighlight = 0xffb8d6f3;
constexpr QRgb kMenuBarFoot = 0xffd3e5f7;
constexpr QRgb kMenuBarLine = 0xff8fb3d9;
constexpr QRgb kFieldLine = 0xff7ea6d0;    // fields, lists, menus
constexpr QRgb kFieldFocusLine = 0xff2f6db3;
constexpr QRgb kQuoteField = 0xffe3edf7;   // the motto under the dates
constexpr QRgb kPanelMiddle = 0xffdceaf8;
constexpr QRgb kPanelFoot = 0xffb9d3ee;
constexpr QRgb kPanelLine = 0xff6f98c6;
constexpr QRgb kBevelLight = 0xff9cc3ea;   // also the group box and its title
constexpr QRgb kBevelShade = 0xff16487e;
constexpr QRgb kButtonMiddle = 0xffe2eefa;
constexpr QRgb kButtonFoot = 0xffbcd6f0;   // also the foot of the list's drop-down button
constexpr QRgb kHoverMiddle = 0xffeef6ff;
constexpr QRgb kHoverFoot = 0xffcfe4f9;
constexpr QRgb kPressed = 0xffa9c9ea;
constexpr QRgb kButtonLine = 0xff5f8dbf;   // also the open list, the answer marks and the tabs
constexpr QRgb kFocusLine = 0xff1d4f8c;    // focused button and square, left of the caption bars
constexpr QRgb kSelection = 0xff5b93cf;    // selected text and items, right of the caption bars
constexpr QRgb kTickLine = 0xffc6dcf2;
constexpr QRgb kTickCentre = 0xfff27900;
constexpr QRgb kTickMiddle = 0xfff29a40;
constexpr QRgb kTickFocus = 0x1effffff;    // white at 30 of 255 over a focused tick box
constexpr QRgb kGroupFoot = 0xffd5e6f6;
constexpr QRgb kSquareTop = 0xffeaf3fc;
constexpr QRgb kSquareFoot = 0xffc2daf1;
constexpr QRgb kNoteInk = 0xff480000;      // today's dream note
constexpr QRgb kQuestionInk = 0xffffff00;  // the caption over the test's questions
constexpr QRgb kAnswerInk = 0xff00ff80;    // the answers of the tests
constexpr QRgb kPage = 0xff77abca;         // the socionics window's pages
constexpr QRgb kDeepPageFoot = 0xff163d6e; // the questions' deep ground, from kFocusLine down
constexpr QRgb kSwatchLine = 0xff404040;   // the edge of a colour shown on a button
// A control that is switched off: flat, pale, its text faded.
constexpr QRgb kOffGround = 0xffe9eef3;
constexpr QRgb kOffLine = 0xffaab8c6;
constexpr QRgb kOffInk = 0xff8a98a8;
}  // namespace winter

// A gradient across the box it fills: 0 to 1 from top to bottom, or from left
// to right when across is set.
QBrush Gradient(std::initializer_list<std::pair<qreal, QRgb>> stops, bool across = false) {
  QLinearGradient gradient(0, 0, across ? 1 : 0, across ? 0 : 1);
  gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
  for (const auto& [at, colour] : stops) gradient.setColorAt(at, QColor::fromRgba(colour));
  return QBrush(gradient);
}

enum Side { kTop, kRight, kBottom, kLeft };

// A painted box: ground, edges of their own width and colour, round corners.
struct Box {
  QBrush ground;
  int width[4] = {};
  QRgb colour[4] = {};
  int radius = 0;
};

Box Outlined(const QBrush& ground, QRgb line, int radius) {
  Box box{ground};
  for (int side = 0; side < 4; ++side) {
    box.width[side] = 1;
    box.colour[side] = line;
  }
  box.radius = radius;
  return box;
}

// Round corners that do not fit the box are dropped.
int Radius(const Box& box, const QRect& r) {
  return 2 * box.radius > r.width() || 2 * box.radius > r.height() ? 0 : box.radius;
}

bool SameEdges(const Box& box) {
  for (int side = 1; side < 4; ++side)
    if (box.width[side] != box.width[kTop] || box.colour[side] != box.colour[kTop]) return false;
  return true;
}

// A rounded outline inset by half a line, so that a line of that width drawn
// along it stays inside the box.
QPainterPath RoundedOutline(const QRect& r, qreal line, int radius) {
  QPainterPath path;
  const qreal inset = line / 2;
  path.addRoundedRect(QRectF(r).adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
  return path;
}

void FillGround(QPainter* p, const Box& box, const QRect& r) {
  if (box.ground.style() == Qt::NoBrush) return;
  const int round = Radius(box, r);
  if (round == 0) {
    p->fillRect(r, box.ground);
    return;
  }
  p->save();
  p->setRenderHint(QPainter::Antialiasing);
  p->fillPath(RoundedOutline(r, SameEdges(box) ? box.width[kTop] : 0, round), box.ground);
  p->restore();
}

// Square boxes draw each edge as a strip of its own colour, the top and left
// last so that they hold the corners; round boxes have one line all round.
void DrawEdges(QPainter* p, const Box& box, const QRect& r) {
  const int round = Radius(box, r);
  if (round > 0 && SameEdges(box)) {
    if (box.width[kTop] == 0) return;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(QColor::fromRgba(box.colour[kTop]), box.width[kTop]));
    p->drawPath(RoundedOutline(r, box.width[kTop], round));
    p->restore();
    return;
  }
  const int* w = box.width;
  const auto strip = [&](Side side, const QRect& place) {
    if (w[side] > 0) p->fillRect(place, QColor::fromRgba(box.colour[side]));
  };
  strip(kBottom, QRect(r.left(), r.bottom() - w[kBottom] + 1, r.width(), w[kBottom]));
  strip(kRight, QRect(r.right() - w[kRight] + 1, r.top(), w[kRight], r.height()));
  strip(kLeft, QRect(r.left(), r.top(), w[kLeft], r.height()));
  strip(kTop, QRect(r.left(), r.top(), r.width(), w[kTop]));
}

void Paint(QPainter* p, const Box& box, const QRect& r) {
  FillGround(p, box, r);
  DrawEdges(p, box, r);
}

// A control that is switched off keeps its shape, flat and pale.
Box Off(Box box) {
  if (box.ground.style() != Qt::NoBrush) box.ground = QColor::fromRgba(winter::kOffGround);
  for (QRgb& colour : box.colour) colour = winter::kOffLine;
  return box;
}

void Paint(QPainter* p, const Box& box, const QRect& r, QStyle::State state) {
  Paint(p, state & QStyle::State_Enabled ? box : Off(box), r);
}

// The controls, as the style tells them apart: by their type, or by the role
// the window gave them (SetRole).
enum class Piece {
  kNone,
  kMenuBar,
  kMenu,
  kPanel,      // a caption over a column of fields
  kBevel,      // a column's raised edge
  kField,
  kStatusLine, // a field whose ground is its palette's, which the window changes
  kListField,  // the field typed into inside a list or a number box
  kButton,
  kSwatch,     // a button that shows a colour
  kTool,       // a small button without focus
  kTick,
  kAnswer,     // a radio button
  kList,
  kListPopup,  // the open list
  kGroup,
  kHolder,     // a group that only holds its controls
  kSquare,     // the frame that holds the Pythagoras square
  kSquareLabel,
  kDragBar,
  kQuestionBar,
  kNote,
  kPage,
  kDeepPage,
  kTabs,
  kTabPane,
  kScrollBar,  // keeps the desktop's colours, whatever ground its window has
  kSpin,       // a number box: a field with its arrows inside
};

// The roles the windows gave, by control: looked up at every metric and
// drawing the style gives, so kept apart from Qt's slower named properties.
QHash<const QObject*, Role>& Roles() {
  static QHash<const QObject*, Role> roles;
  return roles;
}

// The windows whose look the style draws, with their dialogs and popups. The
// style asks for every metric it gives, so a window is found by its address.
std::vector<const QObject*>& DrawnWindows() {
  static std::vector<const QObject*> windows;
  return windows;
}

bool Drawn(const QWidget* w) {
  const std::vector<const QObject*>& windows = DrawnWindows();
  if (windows.empty()) return false;
  for (; w; w = w->parentWidget())
    if (std::find(windows.begin(), windows.end(), w) != windows.end()) return true;
  return false;
}

Piece RolePiece(const QWidget* w) {
  const QHash<const QObject*, Role>& roles = Roles();
  const auto found = roles.constFind(w);
  if (found == roles.constEnd()) return Piece::kNone;
  switch (*found) {
    case Role::kPanel: return Piece::kPanel;
    case Role::kBevel: return Piece::kBevel;
    case Role::kStatusLine: return Piece::kStatusLine;
    case Role::kSquare: return Piece::kSquare;
    case Role::kDragBar: return Piece::kDragBar;
    case Role::kQuestionBar: return Piece::kQuestionBar;
    case Role::kNote: return Piece::kNote;
    case Role::kPage: return Piece::kPage;
    case Role::kDeepPage: return Piece::kDeepPage;
    case Role::kHolder: return Piece::kHolder;
    case Role::kSwatch: return Piece::kSwatch;
  }
  return Piece::kNone;
}

Piece PieceOf(const QWidget* w) {
  if (!w || !Drawn(w)) return Piece::kNone;
  if (const Piece part = RolePiece(w); part != Piece::kNone) return part;
  const QWidget* parent = w->parentWidget();
  if (qobject_cast<const QLineEdit*>(w))
    return qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent) ? Piece::kListField
                                                                                                 : Piece::kField;
  if (qobject_cast<const QPushButton*>(w)) return Piece::kButton;
  if (qobject_cast<const QToolButton*>(w)) return Piece::kTool;
  if (qobject_cast<const QCheckBox*>(w)) return Piece::kTick;
  if (qobject_cast<const QRadioButton*>(w)) return Piece::kAnswer;
  if (qobject_cast<const QComboBox*>(w)) return Piece::kList;
  if (qobject_cast<const QGroupBox*>(w)) return Piece::kGroup;
  if (qobject_cast<const QMenuBar*>(w)) return Piece::kMenuBar;
  if (qobject_cast<const QMenu*>(w)) return Piece::kMenu;
  if (qobject_cast<const QTabBar*>(w)) return Piece::kTabs;
  if (qobject_cast<const QTabWidget*>(w)) return Piece::kTabPane;
  if (qobject_cast<const QScrollBar*>(w)) return Piece::kScrollBar;
  if (qobject_cast<const QAbstractSpinBox*>(w)) return Piece::kSpin;
  // The open list: the view a list shows in its popup.
  if (qobject_cast<const QAbstractItemView*>(w) && parent && qobject_cast<const QComboBox*>(parent->parentWidget()))
    return Piece::kListPopup;
  if (qobject_cast<const QLabel*>(w) && parent && RolePiece(parent) == Piece::kSquare) return Piece::kSquareLabel;
  return Piece::kNone;
}

using namespace winter;

Box FieldBox(Piece part, QStyle::State state, const QPalette* palette = nullptr) {
  const bool focus = state & QStyle::State_HasFocus;
  QBrush ground = QColor::fromRgba(focus ? kWhite : kSnow);
  if (part == Piece::kStatusLine) ground = palette ? palette->base() : QBrush(QColor::fromRgba(kQuoteField));
  return Outlined(ground, focus ? kFieldFocusLine : kFieldLine, 2);
}

Box ButtonBox(QStyle::State state) {
  QBrush ground;
  if (state & (QStyle::State_Sunken | QStyle::State_On))
    ground = QColor::fromRgba(kPressed);
  else if ((state & QStyle::State_Enabled) && (state & QStyle::State_MouseOver))
    ground = Gradient({{0, kWhite}, {0.45, kHoverMiddle}, {1, kHoverFoot}});
  else
    ground = Gradient({{0, kWhite}, {0.45, kButtonMiddle}, {1, kButtonFoot}});
  return Outlined(ground, state & QStyle::State_HasFocus ? kFocusLine : kButtonLine, 4);
}

// A tick or an answer mark: ice, with an orange dot when on.
QBrush MarkGround(QStyle::State state) {
  if (!(state & QStyle::State_On)) return QColor::fromRgba(kIce);
  QRadialGradient gradient(0.5, 0.5, 0.6, 0.5, 0.5);
  gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
  gradient.setColorAt(0, QColor::fromRgba(kTickCentre));
  gradient.setColorAt(0.55, QColor::fromRgba(kTickMiddle));
  gradient.setColorAt(0.6, QColor::fromRgba(kIce));
  return QBrush(gradient);
}

Box TickBox(QStyle::State state) { return Outlined(MarkGround(state), kTickLine, 2); }
Box AnswerBox(QStyle::State state) { return Outlined(MarkGround(state), kButtonLine, 6); }

Box PanelBox() {
  return Outlined(Gradient({{0, kSnow}, {0.5, kPanelMiddle}, {1, kPanelFoot}}), kPanelLine, 3);
}

Box BevelBox() {
  Box box = Outlined(QBrush(), kBevelLight, 0);
  box.colour[kRight] = box.colour[kBottom] = kBevelShade;
  return box;
}

Box SquareBox(QStyle::State state) {
  return Outlined(Gradient({{0, kSquareTop}, {1, kSquareFoot}}),
                  state & QStyle::State_HasFocus ? kFocusLine : kPanelLine, 3);
}

Box DragBarBox() {
  Box box{Gradient({{0, kFocusLine}, {1, kSelection}}, true)};
  box.radius = 2;
  return box;
}

Box MenuBarBox() {
  Box box{Gradient({{0, kIce}, {1, kMenuBarFoot}})};
  box.width[kBottom] = 1;
  box.colour[kBottom] = kMenuBarLine;
  return box;
}

Box GroupBox() { return Outlined(Gradient({{0, kIce}, {1, kGroupFoot}}), kBevelLight, 4); }
Box GroupTitleBox() { return Outlined(QColor::fromRgba(kIce), kBevelLight, 3); }
Box ListBox() { return Outlined(QColor::fromRgba(kSnow), kFieldLine, 2); }
Box PageBox() { return Box{QColor::fromRgba(kPage)}; }
Box DeepPageBox() { return Box{Gradient({{0, kFocusLine}, {1, kDeepPageFoot}})}; }

Box DropDownBox() {
  Box box{Gradient({{0, kWhite}, {1, kButtonFoot}})};
  box.width[kLeft] = 1;
  box.colour[kLeft] = kFieldLine;
  return box;
}

// A tab: a button's colours, open toward its page; the chosen one in the
// page's ice.
Box TabBox(QStyle::State state) {
  Box box = ButtonBox(state & ~(QStyle::State_HasFocus | QStyle::State_Sunken));
  if (state & QStyle::State_Selected) box.ground = QColor::fromRgba(kIce);
  box.radius = 0;
  box.width[kBottom] = 0;
  return box;
}

Box TabPaneBox() { return Outlined(QColor::fromRgba(kIce), kButtonLine, 0); }

// The colour of a swatch button: its palette's button colour, a dark edge.
Box SwatchBox(const QPalette& palette) { return Outlined(palette.button(), kSwatchLine, 0); }

// The drop-down button at the right, inside the list's edge: 18 pixels and
// its own left edge.
constexpr int kDropDownWidth = 19;
QRect DropDownRect(const QRect& list) {
  const QRect inner = list.adjusted(1, 1, -1, -1);
  return QRect(inner.right() - kDropDownWidth + 1, inner.top(), kDropDownWidth, inner.height());
}

// Tick boxes: a box of 13 pixels within its edges at the left, the caption 6
// pixels after it. Answer marks: 13 pixels with their edge, the caption 4
// pixels after.
constexpr int kTickSize = 15;
constexpr int kTickSpacing = 6;
constexpr int kAnswerSize = 13;
constexpr int kAnswerSpacing = 4;

// The caption box of the group box: 8 pixels in, 4 pixels of room about the text.
QRect GroupLabelRect(const QStyleOptionGroupBox* box) {
  const int width = box->fontMetrics.size(Qt::TextShowMnemonic, box->text + u' ').width();
  return QRect(box->rect.x() + 8 + 1 + 4, box->rect.y() + 1, width, box->fontMetrics.height());
}
constexpr int kGroupTop = 9;  // room above the group box's frame for its caption

// The least a button of a box or dialog gets, as the desktop's style gives.
constexpr QSize kLeastButton(80, 25);

const QIcon& DropDownArrow() {
  static const QIcon arrow(LoadPng(QStringLiteral(":/marivond/arrow_down.png")));
  return arrow;
}

// A palette every colour of which is the widget's own, none handed down.
QPalette Whole(QPalette palette) {
  for (int group = 0; group < QPalette::NColorGroups; ++group)
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto g = QPalette::ColorGroup(group);
      const auto r = QPalette::ColorRole(role);
      if (r == QPalette::NoRole) continue;
      palette.setBrush(g, r, palette.brush(g, r));
    }
  return palette;
}

// The colours a control's text and ground take from its palette; switched
// off, its text fades. An ink or selection of 0 is none: every colour of the
// table is opaque.
constexpr QRgb kNoColour = 0;
void SetColours(QWidget* w, const QBrush& ground, QRgb ink = kNoColour, QRgb selection = kNoColour) {
  QPalette palette = w->palette();
  if (ground.style() != Qt::NoBrush)
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, w->backgroundRole(), QPalette::Window})
      palette.setBrush(role, ground);
  if (ink != kNoColour) {
    for (QPalette::ColorRole role : {QPalette::ButtonText, w->foregroundRole(), QPalette::WindowText, QPalette::Text}) {
      palette.setColor(role, QColor::fromRgba(ink));
      palette.setColor(QPalette::Disabled, role, QColor::fromRgba(kOffInk));
    }
    QColor placeholder = QColor::fromRgba(ink);
    placeholder.setAlpha((placeholder.alpha() + 1) / 2);
    palette.setColor(QPalette::PlaceholderText, placeholder);
  }
  if (selection != kNoColour) palette.setColor(QPalette::Highlight, QColor::fromRgba(selection));
  w->setPalette(palette);
}

// The desktop's own style, drawing the winter look of every window given to
// DrawLook and, for every window, the menu bar's overflow arrow, which every
// menu bar asks for when it is made: read as PNG outright (see LoadPng), it
// spares the start-up the loading of every image plug-in.
class Style : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
      return QProxyStyle::standardIcon(which, option, widget);
    const bool horizontal = which == SP_ToolBarHorizontalExtensionButton;
    const bool rtl = horizontal && (widget ? widget->isRightToLeft() : QGuiApplication::isRightToLeft());
    const QString name = horizontal ? (rtl ? QStringLiteral("toolbar-ext-h-rtl-%1") : QStringLiteral("toolbar-ext-h-%1"))
                                    : QStringLiteral("toolbar-ext-v-%1");
    static constexpr int kSizes[2][3] = {{5, 10, 20}, {8, 16, 32}};
    QIcon icon;
    for (int size : kSizes[horizontal])
      icon.addPixmap(LoadPng(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1.png").arg(name.arg(size))));
    return icon;
  }

  void polish(QWidget* w) override {
    QProxyStyle::polish(w);
    const Piece part = PieceOf(w);
    switch (part) {
      case Piece::kNone:
      case Piece::kSwatch:  // its colour is the window's
        return;
      case Piece::kField:
        SetColours(w, FieldBox(part, {}).ground, kFieldInk, kSelection);
        break;
      case Piece::kStatusLine: {
        // A status colour set before the line was first shown stays.
        const bool status = w->palette().isBrushSet(QPalette::Active, QPalette::Base);
        SetColours(w, status ? w->palette().base() : FieldBox(part, {}).ground, kFieldInk, kSelection);
        break;
      }
      case Piece::kListField:
        // A list's field selects in the desktop's colour, as the list would.
        SetColours(w, QColor::fromRgba(kSnow), kFieldInk);
        break;
      case Piece::kList:
        // The ink of the chosen item where one cannot type; the open list
        // takes the desktop's colours again (kListPopup).
        SetColours(w, QBrush(), kFieldInk);
        break;
      case Piece::kListPopup: {
        // The open list and its scroll bar start from the desktop's colours,
        // not from those the list hands on to its popup.
        QPalette colours = Whole(QApplication::palette());
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
          colours.setColor(role, QColor::fromRgba(kSnow));
        colours.setColor(QPalette::Highlight, QColor::fromRgba(kSelection));
        w->setPalette(colours);
        for (QScrollBar* bar : w->findChildren<QScrollBar*>()) bar->setPalette(Whole(QApplication::palette()));
        break;
      }
      case Piece::kButton:
      case Piece::kTool:
        SetColours(w, ButtonBox(QStyle::State_Enabled).ground, kInk);
        break;
      case Piece::kTick: {
        // The caption keeps a colour its window gives it, else the desktop's
        // window text (not the ink of a group box around it); switched off, it fades.
        const bool own = w->testAttribute(Qt::WA_SetPalette);
        SetColours(w, QColor(Qt::transparent));
        QPalette caption = w->palette();
        if (!own) caption.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
        caption.setColor(QPalette::Disabled, QPalette::WindowText, QColor::fromRgba(kOffInk));
        w->setPalette(caption);
        break;
      }
      case Piece::kAnswer:
        SetColours(w, QColor(Qt::transparent), kAnswerInk);
        break;
      case Piece::kPanel:
        SetColours(w, PanelBox().ground, kInk);
        break;
      case Piece::kBevel:
      case Piece::kHolder:
        SetColours(w, QColor(Qt::transparent));
        break;
      case Piece::kGroup:
        SetColours(w, GroupBox().ground, kInk);
        break;
      case Piece::kSquare:
        SetColours(w, SquareBox({}).ground);
        break;
      case Piece::kSquareLabel:
        SetColours(w, QColor(Qt::transparent), kInk);
        break;
      case Piece::kDragBar:
        SetColours(w, DragBarBox().ground, kWhite);
        break;
      case Piece::kQuestionBar:
        SetColours(w, DragBarBox().ground, kQuestionInk);
        break;
      case Piece::kNote:
        SetColours(w, QColor(Qt::transparent), kNoteInk);
        break;
      case Piece::kPage:
      case Piece::kDeepPage:
        break;  // painted whole; their controls keep the window's colours
      case Piece::kScrollBar:
        w->setPalette(Whole(QApplication::palette()));
        break;
      case Piece::kSpin:
        SetColours(w, QColor::fromRgba(kSnow), kFieldInk, kSelection);
        break;
      case Piece::kMenuBar:
        SetColours(w, MenuBarBox().ground);
        break;
      case Piece::kMenu:
        SetColours(w, QColor::fromRgba(kIce), kMenuInk);
        break;
      case Piece::kTabs:
        SetColours(w, QBrush(), kInk);
        break;
      case Piece::kTabPane:
        break;
    }
    switch (part) {
      case Piece::kPanel:
      case Piece::kBevel:
      case Piece::kSquare:
      case Piece::kDragBar:
      case Piece::kQuestionBar:
      case Piece::kMenuBar:
      case Piece::kListPopup:
      case Piece::kPage:
      case Piece::kDeepPage:
        w->setAttribute(Qt::WA_StyledBackground);
        break;
      default:
        break;
    }
    // The frame's edges and room come from this style only now that the
    // frame is known for what it is.
    if (auto* frame = qobject_cast<QFrame*>(w)) frame->setFrameStyle(frame->frameStyle());
  }

  void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const override {
    const Piece part = PieceOf(w);
    if (part == Piece::kNone) return QProxyStyle::drawPrimitive(pe, opt, p, w);
    const State state = opt->state;
    switch (pe) {
      case PE_Widget:
        switch (part) {
          case Piece::kPanel: return Paint(p, PanelBox(), opt->rect, state);
          case Piece::kBevel: return Paint(p, BevelBox(), opt->rect, state);
          case Piece::kSquare: return Paint(p, SquareBox(state), opt->rect, state);
          case Piece::kDragBar:
          case Piece::kQuestionBar: return Paint(p, DragBarBox(), opt->rect, state);
          case Piece::kMenuBar: return Paint(p, MenuBarBox(), opt->rect, state);
          case Piece::kListPopup: return Paint(p, Outlined(QColor::fromRgba(kSnow), kButtonLine, 0), opt->rect, state);
          case Piece::kPage: return Paint(p, PageBox(), opt->rect);
          case Piece::kDeepPage: return Paint(p, DeepPageBox(), opt->rect);
          default: break;
        }
        break;
      case PE_PanelLineEdit:
        if (part == Piece::kListField) return;  // the list draws its own ground
        if (part == Piece::kField || part == Piece::kStatusLine)
          return Paint(p, FieldBox(part, state, &opt->palette), opt->rect, state);
        break;
      case PE_IndicatorCheckBox:
        if (part == Piece::kTick) return Paint(p, TickBox(state), opt->rect, state);
        break;
      case PE_IndicatorRadioButton:
        if (part == Piece::kAnswer) return Paint(p, AnswerBox(state), opt->rect, state);
        break;
      case PE_PanelMenuBar:
        if (part == Piece::kMenuBar) return;
        break;
      case PE_PanelMenu:
        // The menu asks for its panel with no state at all.
        if (part == Piece::kMenu) return Paint(p, Outlined(QColor::fromRgba(kIce), kFieldLine, 0), opt->rect);
        break;
      case PE_FrameMenu:
        if (part == Piece::kMenu) return;  // drawn with the panel
        break;
      case PE_FrameGroupBox:
        if (part == Piece::kHolder) return;
        break;
      case PE_FrameTabWidget:
        if (part == Piece::kTabPane) return Paint(p, TabPaneBox(), opt->rect, state);
        break;
      case PE_FrameTabBarBase:
        if (part == Piece::kTabs) return;  // the pane's edge runs under the tabs
        break;
      case PE_PanelButtonTool:
      case PE_PanelButtonBevel:
        if (part == Piece::kTool || part == Piece::kButton) return Paint(p, ButtonBox(state), opt->rect, state);
        break;
      default:
        break;
    }
    QProxyStyle::drawPrimitive(pe, opt, p, w);
  }

  void drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p, const QWidget* w) const override {
    const Piece part = PieceOf(w);
    if (part == Piece::kNone) return QProxyStyle::drawControl(ce, opt, p, w);
    switch (ce) {
      case CE_PushButton:
        if (part == Piece::kButton) return DrawButton(opt, p, w);
        if (part == Piece::kSwatch) return Paint(p, SwatchBox(opt->palette), opt->rect);
        break;
      case CE_CheckBox:
        if (part == Piece::kTick) return DrawTick(opt, p, w);
        break;
      case CE_ShapedFrame:
        if (part == Piece::kPanel || part == Piece::kBevel || part == Piece::kSquare || part == Piece::kDragBar ||
            part == Piece::kQuestionBar || part == Piece::kListPopup)
          return;
        break;
      case CE_ComboBoxLabel:
        // The field typed into shows the text of a list one may type into.
        if (part == Piece::kList && static_cast<const QComboBox*>(w)->isEditable()) return;
        break;
      case CE_MenuBarItem:
        if (part == Piece::kMenuBar) return DrawMenuBarItem(opt, p, w);
        break;
      case CE_MenuBarEmptyArea:
        if (part == Piece::kMenuBar) return;
        break;
      case CE_MenuItem:
        if (part == Piece::kMenu)
          if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(opt)) {
            if (item->menuItemType != QStyleOptionMenuItem::Separator) return DrawMenuItem(item, p, w);
            // A groove: a line in the menu's ground darkened, one lightened under it.
            const QRect& r = item->rect;
            const int y = r.y() - 1 + r.height() / 2;
            const QColor ground = QColor::fromRgba(kIce);
            p->setPen(ground.darker(150));
            p->drawLine(r.x() + 2, y, r.x() + r.width() - 4, y);
            p->setPen(ground.lighter(115));
            p->drawLine(r.x() + 2, y + 1, r.x() + r.width() - 4, y + 1);
            return;
          }
        break;
      case CE_MenuEmptyArea:
        if (part == Piece::kMenu) return;
        break;
      case CE_TabBarTabShape:
        if (part == Piece::kTabs)
          if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(opt)) return DrawTabShape(tab, p);
        break;
      default:
        break;
    }
    QProxyStyle::drawControl(ce, opt, p, w);
  }

  void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                          const QWidget* w) const override {
    const Piece part = PieceOf(w);
    if (cc == CC_ComboBox && part == Piece::kList) {
      Paint(p, ListBox(), opt->rect, opt->state);
      if (opt->subControls & SC_ComboBoxArrow) {
        const QRect drop = DropDownRect(opt->rect);
        Paint(p, DropDownBox(), drop, opt->state);
        DropDownArrow().paint(p, drop.adjusted(1, 0, 0, 0), Qt::AlignCenter, opt->state & State_Enabled ? QIcon::Normal
                                                                                                            : QIcon::Disabled);
      }
      return;
    }
    if (cc == CC_GroupBox && part == Piece::kGroup) {
      if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(opt)) return DrawGroup(box, p, w);
    }
    if (cc == CC_SpinBox && part == Piece::kSpin) {
      if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(opt)) {
        QStyleOptionSpinBox bare = *spin;
        bare.frame = false;
        QProxyStyle::drawComplexControl(cc, &bare, p, w);
        const Box field = FieldBox(Piece::kField, opt->state);
        DrawEdges(p, opt->state & State_Enabled ? field : Off(field), opt->rect);
        return;
      }
    }
    if (cc == CC_ToolButton && part == Piece::kTool) {
      if (const auto* tool = qstyleoption_cast<const QStyleOptionToolButton*>(opt)) return DrawTool(tool, p, w);
    }
    QProxyStyle::drawComplexControl(cc, opt, p, w);
  }

  QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                       const QWidget* w) const override {
    const Piece part = PieceOf(w);
    if (cc == CC_ComboBox && part == Piece::kList) {
      switch (sc) {
        case SC_ComboBoxFrame: return opt->rect;
        case SC_ComboBoxEditField: return opt->rect.adjusted(4, 1, -4 - kDropDownWidth, -1);
        case SC_ComboBoxArrow: return DropDownRect(opt->rect);
        default: break;
      }
    }
    if (cc == CC_GroupBox && part == Piece::kGroup) {
      switch (sc) {
        case SC_GroupBoxFrame: return opt->rect.adjusted(0, kGroupTop, 0, 0);
        case SC_GroupBoxContents: return opt->rect.adjusted(1, kGroupTop + 1, -1, -1);
        case SC_GroupBoxLabel:
          if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(opt)) return GroupLabelRect(box);
          break;
        default: break;
      }
    }
    if (cc == CC_GroupBox && part == Piece::kHolder) {
      switch (sc) {
        case SC_GroupBoxFrame:
        case SC_GroupBoxContents: return opt->rect;
        default: return {};
      }
    }
    return QProxyStyle::subControlRect(cc, opt, sc, w);
  }

  QRect subElementRect(SubElement se, const QStyleOption* opt, const QWidget* w) const override {
    const Piece part = PieceOf(w);
    switch (se) {
      case SE_LineEditContents:
        if (part == Piece::kField || part == Piece::kStatusLine) return opt->rect.adjusted(4, 1, -4, -1);
        break;
      case SE_PushButtonContents:
      case SE_PushButtonFocusRect:
        if (part == Piece::kButton) return opt->rect.adjusted(3, 3, -3, -3);
        break;
      case SE_PushButtonBevel:
        if (part == Piece::kButton || part == Piece::kSwatch) return opt->rect;
        break;
      case SE_CheckBoxIndicator:
        if (part == Piece::kTick) return TickRect(opt->rect);
        break;
      case SE_CheckBoxContents:
        if (part == Piece::kTick) return TickCaptionRect(opt->rect);
        break;
      case SE_CheckBoxFocusRect:
        if (part == Piece::kTick)
          if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(opt))
            return TickFocusRect(button);
        break;
      case SE_CheckBoxClickRect:
        if (part == Piece::kTick)
          if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(opt))
            return TickFocusRect(button) | TickRect(opt->rect);
        break;
      case SE_FrameContents:
      case SE_ShapedFrameContents:
        if (part == Piece::kPanel || part == Piece::kBevel || part == Piece::kSquare || part == Piece::kListPopup)
          return opt->rect.adjusted(1, 1, -1, -1);
        if (part == Piece::kDragBar || part == Piece::kQuestionBar) return opt->rect.adjusted(2, 0, 0, 0);
        break;
      default:
        break;
    }
    return QProxyStyle::subElementRect(se, opt, w);
  }

  int pixelMetric(PixelMetric m, const QStyleOption* opt, const QWidget* w) const override {
    const Piece part = PieceOf(w);
    if (part != Piece::kNone) {
      switch (m) {
        case PM_DefaultFrameWidth:
          switch (part) {
            case Piece::kField:
            case Piece::kStatusLine:
            case Piece::kListField:
            case Piece::kList:
            case Piece::kListPopup:
            case Piece::kPanel:
            case Piece::kBevel:
            case Piece::kSquare:
            case Piece::kGroup:
              return 1;
            case Piece::kDragBar:
            case Piece::kQuestionBar:
            case Piece::kHolder:
              return 0;
            default:
              break;
          }
          break;
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
          if (part == Piece::kTick) return kTickSize;
          break;
        case PM_CheckBoxLabelSpacing:
          if (part == Piece::kTick) return kTickSpacing;
          break;
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
          if (part == Piece::kAnswer) return kAnswerSize;
          break;
        case PM_RadioButtonLabelSpacing:
          if (part == Piece::kAnswer) return kAnswerSpacing;
          break;
        case PM_ButtonShiftHorizontal:
        case PM_ButtonShiftVertical:
        case PM_ButtonMargin:
        case PM_ButtonDefaultIndicator:
          if (part == Piece::kButton) return 0;
          break;
        case PM_MenuBarPanelWidth:
          if (part == Piece::kMenuBar) return 0;
          break;
        case PM_MenuPanelWidth:
          if (part == Piece::kMenu) return 1;
          break;
        case PM_ScrollView_ScrollBarSpacing:
          if (part == Piece::kListPopup) return 0;
          break;
        default:
          break;
      }
    }
    return QProxyStyle::pixelMetric(m, opt, w);
  }

  QSize sizeFromContents(ContentsType ct, const QStyleOption* opt, const QSize& size,
                         const QWidget* w) const override {
    const Piece part = PieceOf(w);
    if (part != Piece::kNone) {
      switch (ct) {
        case CT_MenuBar:
          if (part == Piece::kMenuBar) return size;
          break;
        case CT_MenuBarItem:
          if (part == Piece::kMenuBar) return size + QSize(16, 6);
          break;
        case CT_PushButton:
          if (part == Piece::kButton) {
            const QSize edged = size + QSize(6, 6);
            // A button of a box or dialog, laid out by its size, gets room enough.
            return w && qobject_cast<const QDialogButtonBox*>(w->parentWidget()) ? edged.expandedTo(kLeastButton)
                                                                                  : edged;
          }
          if (part == Piece::kSwatch) return QSize(size.width() + 6, std::max(size.height() + 6, 26));
          break;
        case CT_Menu:
          if (part == Piece::kMenu) return size;
          break;
        case CT_MenuItem:
          if (part == Piece::kMenu)
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(opt);
                item && item->menuItemType != QStyleOptionMenuItem::Separator)
              return MenuItemSize(item, size);
          break;
        case CT_LineEdit:
          // A number box is as high as its field would be alone.
          if (part == Piece::kField || part == Piece::kStatusLine ||
              (part == Piece::kListField && qobject_cast<const QAbstractSpinBox*>(w->parentWidget())))
            return size + QSize(8, 2);
          break;
        case CT_ComboBox:
          if (part == Piece::kList) return size + QSize(kDropDownWidth + 2 + 8, 2);
          break;
        case CT_CheckBox:
          if (part == Piece::kTick)
            return QSize(size.width() + kTickSize + kTickSpacing, std::max(size.height(), kTickSize));
          break;
        case CT_RadioButton:
          if (part == Piece::kAnswer)
            return QSize(size.width() + kAnswerSize + kAnswerSpacing, std::max(size.height(), kAnswerSize));
          break;
        case CT_GroupBox:
          if (part == Piece::kGroup) return size + QSize(2, kGroupTop + 2);
          if (part == Piece::kHolder) return size;
          break;
        default:
          break;
      }
    }
    return QProxyStyle::sizeFromContents(ct, opt, size, w);
  }

  int styleHint(StyleHint sh, const QStyleOption* opt, const QWidget* w, QStyleHintReturn* ret) const override {
    if (sh == SH_GroupBox_TextLabelColor && PieceOf(w) == Piece::kGroup) return int(kInk);
    if (sh == SH_ComboBox_PopupFrameStyle && PieceOf(w) == Piece::kList) return QFrame::NoFrame;
    return QProxyStyle::styleHint(sh, opt, w, ret);
  }

 private:
  static QRect TickRect(const QRect& r) {
    return alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter, QSize(kTickSize, kTickSize), r);
  }
  static QRect TickCaptionRect(const QRect& r) {
    return QRect(r.x() + kTickSize + kTickSpacing, r.y(), r.width() - kTickSize - kTickSpacing, r.height());
  }
  QRect TickFocusRect(const QStyleOptionButton* button) const {
    const QRect text = itemTextRect(button->fontMetrics, TickCaptionRect(button->rect),
                                    Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                    button->state & State_Enabled, button->text);
    return text.adjusted(-3, -2, 3, 2).intersected(button->rect);
  }

  int Mnemonics(const QStyleOption* opt, const QWidget* w) const {
    return proxy()->styleHint(SH_UnderlineShortcut, opt, w) ? 0 : int(Qt::TextHideMnemonic);
  }

  void DrawFocus(const QStyleOption* opt, const QRect& r, QPainter* p, const QWidget* w) const {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(*opt);
    focus.rect = r;
    proxy()->drawPrimitive(PE_FrameFocusRect, &focus, p, w);
  }

  void DrawButton(const QStyleOption* opt, QPainter* p, const QWidget* w) const {
    Paint(p, ButtonBox(opt->state), opt->rect, opt->state);
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(opt);
    if (button && !button->icon.isNull()) {
      // Icon and caption side by side, centred within the edges.
      QStyleOptionButton label = *button;
      label.rect = opt->rect.adjusted(3, 3, -3, -3);
      QProxyStyle::drawControl(CE_PushButtonLabel, &label, p, w);
    } else if (button && !button->text.isEmpty()) {
      proxy()->drawItemText(p, opt->rect.adjusted(3, 3, -3, -3), Qt::AlignCenter | Qt::TextShowMnemonic | Mnemonics(opt, w),
                            opt->palette, opt->state & State_Enabled, button->text, QPalette::ButtonText);
    }
    if (opt->state & State_HasFocus) DrawFocus(opt, opt->rect.adjusted(3, 3, -3, -3), p, w);
  }

  void DrawTool(const QStyleOptionToolButton* tool, QPainter* p, const QWidget* w) const {
    State state = tool->state;
    if (tool->activeSubControls & SC_ToolButton) state |= State_Sunken;
    if (!(tool->state & State_Sunken)) state &= ~State_Sunken;
    Paint(p, ButtonBox(state & ~State_HasFocus), tool->rect, state);
    QStyleOptionToolButton label = *tool;
    label.rect = tool->rect.adjusted(1, 1, -1, -1);
    proxy()->drawControl(CE_ToolButtonLabel, &label, p, w);
  }

  void DrawTabShape(const QStyleOptionTab* tab, QPainter* p) const {
    QRect r = tab->rect;
    // The chosen tab stands over its page's edge; the others sit lower.
    if (tab->state & State_Selected) r.adjust(0, 0, 0, 1);
    else r.adjust(0, 2, 0, 0);
    Paint(p, TabBox(tab->state), r, tab->state);
  }

  void DrawTick(const QStyleOption* opt, QPainter* p, const QWidget* w) const {
    if (opt->state & State_HasFocus) p->fillRect(opt->rect, QColor::fromRgba(kTickFocus));
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(opt);
    if (!button) return;
    QStyleOptionButton part = *button;
    part.rect = TickRect(opt->rect);
    proxy()->drawPrimitive(PE_IndicatorCheckBox, &part, p, w);
    if (!button->text.isEmpty())
      proxy()->drawItemText(p, TickCaptionRect(opt->rect),
                            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Mnemonics(opt, w), opt->palette,
                            opt->state & State_Enabled, button->text, QPalette::WindowText);
    if (opt->state & State_HasFocus) DrawFocus(opt, TickFocusRect(button), p, w);
  }
  void DrawMenuBarItem(const QStyleOption* opt, QPainter* p, const QWidget* w) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(opt);
    if (!item) return;
    if (opt->state & State_Selected) {
      Box box{QColor::fromRgba(kMenuHighlight)};
      box.radius = 3;
      FillGround(p, box, opt->rect);
    }
    QPalette palette = opt->palette;
    palette.setColor(QPalette::ButtonText, QColor::fromRgba(kMenuInk));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor::fromRgba(kOffInk));
    proxy()->drawItemText(p, opt->rect.adjusted(8, 3, -8, -3),
                          Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine |
                              Mnemonics(opt, w),
                          palette, opt->state & State_Enabled, item->text, QPalette::ButtonText);
  }

  // A menu item's room about its icon and text.
  static constexpr QMargins kMenuItemPadding{26, 4, 22, 4};

  QSize MenuItemSize(const QStyleOptionMenuItem* item, QSize size) const {
    if (item->text.contains(u'\t')) size.rwidth() += 12;
    if (!item->icon.isNull()) {
      const int small = QProxyStyle::pixelMetric(PM_SmallIconSize, nullptr, nullptr);
      size.rwidth() += std::max(item->maxIconWidth, item->icon.actualSize(QSize(small, small)).width()) + 4;
    } else {
      size.rwidth() += item->maxIconWidth;
    }
    return size.grownBy(kMenuItemPadding);
  }

  void DrawMenuItem(const QStyleOptionMenuItem* item, QPainter* p, const QWidget* w) const {
    const QRect& r = item->rect;
    const QRect content = r.marginsRemoved(kMenuItemPadding);
    const bool enabled = item->state & State_Enabled;
    if (item->state & State_Selected) p->fillRect(r, QColor::fromRgba(kMenuHighlight));
    if (!item->icon.isNull()) {
      const QIcon::Mode mode = enabled ? (item->state & State_Selected ? QIcon::Active : QIcon::Normal) : QIcon::Disabled;
      const bool on = item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked;
      const QPixmap pixmap = item->icon.pixmap(QProxyStyle::pixelMetric(PM_SmallIconSize, nullptr, nullptr), mode,
                                               on ? QIcon::On : QIcon::Off);
      const QSize extent = pixmap.deviceIndependentSize().toSize();
      p->drawPixmap(alignedRect(item->direction, Qt::AlignLeft | Qt::AlignVCenter, extent, r).topLeft(), pixmap);
    }
    QRect text = content;
    text.setLeft(text.left() + item->maxIconWidth);
    text.setWidth(text.width() - item->reservedShortcutWidth);
    const QFont font = p->font();
    p->setFont(item->font);
    p->setPen(QColor::fromRgba(enabled ? kMenuInk : kOffInk));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine |
                      Mnemonics(item, w);
    QStringView caption(item->text);
    if (const qsizetype tab = caption.indexOf(u'\t'); tab >= 0) {
      p->drawText(QRect(text.topRight(), QPoint(content.right(), text.bottom())), flags,
                  caption.mid(tab + 1).toString());
      caption = caption.left(tab);
    }
    p->drawText(text, flags, caption.toString());
    p->setFont(font);
  }

  void DrawGroup(const QStyleOptionGroupBox* box, QPainter* p, const QWidget* w) const {
    const Box frame = box->state & State_Enabled ? GroupBox() : Off(GroupBox());
    const QRect frame_rect = box->rect.adjusted(0, kGroupTop, 0, 0);
    FillGround(p, frame, frame_rect);
    const QRect label = GroupLabelRect(box);
    const QRect title = label.adjusted(-5, -1, 5, 1);
    p->save();
    p->setClipRegion(QRegion(box->rect) - title);
    DrawEdges(p, frame, frame_rect);
    p->restore();
    Paint(p, GroupTitleBox(), title, box->state);
    if (box->text.isEmpty()) return;
    QPalette palette = box->palette;
    if (box->textColor.isValid()) palette.setColor(QPalette::WindowText, box->textColor);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor::fromRgba(kOffInk));
    proxy()->drawItemText(p, label, Qt::AlignCenter | Qt::TextShowMnemonic | Mnemonics(box, w), palette,
                          box->state & State_Enabled, box->text, QPalette::WindowText);
    if (box->state & State_HasFocus) DrawFocus(box, label, p, w);
  }
};

// The faces the windows name and the Linux faces that stand in for them,
// with whether the stand-ins hold every letter the windows show.
struct Substitute {
  const char* face;
  const char* first;
  const char* second;
  bool covers_cyrillic;
};
constexpr Substitute kSubstitutes[] = {
    {"Arial Narrow", "Liberation Sans Narrow", "Nimbus Sans Narrow", true},
    {"Courier New", "Liberation Mono", "Nimbus Mono PS", true},
    {"Lucida Console", "DejaVu Sans Mono", "Liberation Mono", true},
    {"MS Sans Serif", "Liberation Sans", "DejaVu Sans", true},
    // Z003 has no Cyrillic letters; Qt falls back per character to a face that has them.
    {"Monotype Corsiva", "Z003", "URW Chancery L", false},
};

bool& LookLeftToQt() {
  static bool left = false;
  return left;
}

}  // namespace

void LeaveLookToQt() { LookLeftToQt() = true; }

void InstallLook() {
  InitResources();
  if (!LookLeftToQt()) QApplication::setStyle(new Style);
  for (const Substitute& substitute : kSubstitutes)
    QFont::insertSubstitutions(QLatin1String(substitute.face),
                               {QLatin1String(substitute.first), QLatin1String(substitute.second)});
}

void SkipFallbackSearch(QFont& font) {
  for (const Substitute& substitute : kSubstitutes)
    if (font.family() == QLatin1String(substitute.face) && substitute.covers_cyrillic)
      font.setStyleStrategy(QFont::NoFontMerging);
}

QFont WindowFace(const QString& family, int pixels, bool bold, bool italic) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setItalic(italic);
  SkipFallbackSearch(font);
  return font;
}

void DrawLook(QWidget* window) {
  if (LookLeftToQt()) return;
  DrawnWindows().push_back(window);
  QObject::connect(window, &QObject::destroyed, [](QObject* gone) {
    std::erase(DrawnWindows(), gone);
  });
}

void SetRole(QWidget* widget, Role role) {
  if (!Roles().contains(widget))
    QObject::connect(widget, &QObject::destroyed, [](QObject* gone) { Roles().remove(gone); });
  Roles().insert(widget, role);
}

}  // namespace marivond::platform
