/*
 * Builds the controls that several screens share and adds two event filters that settle who gets a
 * key when a control has the focus. Qt offers a key first as a ShortcutOverride: accepted, it
 * comes back to the focused widget as a key press; left alone, it can trigger the screen's
 * shortcut. PressKeysFilter accepts it so that a focused button is pressed, while BoardFocusFilter
 * keeps Space unaccepted so that the screen's own key works on the board. Each filter is a child
 * of the widget it watches and ends with it.
 */
#include "app/forms/form_controls.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <utility>

#include "app/forms/key_bindings.h"
#include "app/shell/screen_fonts.h"
#include "controls/click_label.h"
#include "controls/image_button.h"
#include "controls/image_control.h"
#include "controls/image_toggle.h"

namespace velmora::app {

using controls::ClickLabel;
using controls::ImageButton;
using controls::ImageToggle;

namespace {

// Watches the chart for the board's Tab stop.
class BoardFocusFilter final : public QObject {
  public:
    BoardFocusFilter(QObject* parent, std::function<void()> onFocus)
        : QObject(parent), onFocus_(std::move(onFocus)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // FocusIn also comes when the window becomes active again with the chart focused, so
        // onFocus has to bear repeated calls. The event then goes on, and the chart still handles
        // its focus.
        if (event->type() == QEvent::FocusIn) {
            onFocus_();
        } else if (event->type() == QEvent::ShortcutOverride) {
            // Left unaccepted, Space reaches the screen's shortcut.
            const auto* key = static_cast<QKeyEvent*>(event);
            // Returning true stops the event before the chart can accept it. Space with Shift or
            // another modifier passes on untouched.
            if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> onFocus_;
};

// True for Space, Return and the keypad's Enter without modifiers; Shift+Return or Ctrl+Space is
// false and stays with the screen.
bool IsPressKey(const QKeyEvent& key) {
    // Return on the keypad carries the keypad modifier.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::NoModifier &&
           (key.key() == Qt::Key_Space || key.key() == Qt::Key_Return ||
            key.key() == Qt::Key_Enter);
}

// Keeps Space and Return for the focused button it watches.
class PressKeysFilter final : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Works in two steps: accepting the override keeps the key from the shortcuts, and the key
    // press that follows then presses the button.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride &&
            IsPressKey(*static_cast<QKeyEvent*>(event))) {
            event->accept();  // delivered as a key press, not as the screen's shortcut
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Space is the buttons' own key already; Return is added here.
            if (IsPressKey(*key) && key->key() != Qt::Key_Space && !key->isAutoRepeat()) {
                // Image controls are tried first and Qt's own buttons second; a watched widget of
                // neither kind gets the key unchanged.
                if (auto* image = qobject_cast<controls::ImageControl*>(watched)) {
                    image->Activate();
                    return true;
                }
                if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
                    button->click();
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void PressedByKeysWhenFocused(QWidget* button) {
    // Installing a filter gives no ownership, so the button is also made its parent.
    button->installEventFilter(new PressKeysFilter(button));
}

ImageButton* MakeImageButton(QWidget* parent, const char* name, QRect place) {
    auto* button = new ImageButton(parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(place);
    button->SetTransparent(true);
    return button;
}

ImageToggle* MakeImageToggle(QWidget* parent, const char* name, QRect place) {
    auto* toggle = new ImageToggle(parent);
    toggle->setObjectName(QString::fromUtf8(name));
    toggle->setGeometry(place);
    toggle->SetTransparent(true);
    return toggle;
}

void SetScreenButtonImages(ImageButton* button, const QString& stem) {
    // With the stem RESET the button shows CRESET, and HRESET both under the mouse and when
    // pressed.
    button->SetNormalImage(QStringLiteral("C") + stem);
    button->SetHoverImage(QStringLiteral("H") + stem);
    button->SetPressedImage(QStringLiteral("H") + stem);
}

void MakeBoardTabStop(QWidget* chart, std::function<void()> onFocus) {
    // Tab reaches the chart, but a mouse click doesn't move the focus there.
    chart->setFocusPolicy(Qt::TabFocus);
    chart->installEventFilter(new BoardFocusFilter(chart, std::move(onFocus)));
}

QLabel* StatusLine(QWidget* parent, const char* name, QRect place) {
    auto* line = new QLabel(parent);
    line->setObjectName(QString::fromUtf8(name));
    line->setGeometry(place);
    // Starts from the parent's font as it is now, so a screen sets its own font before it makes
    // its lines.
    QFont lineFont = parent->font();
    lineFont.setPixelSize(12);
    line->setFont(lineFont);
    line->setStyleSheet(QStringLiteral("color: #c4f6ff; background: transparent;"));
    line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return line;
}

ClickLabel* HelpMark(QWidget* parent, QPoint at) {
    auto* label = new ClickLabel(QStringLiteral("？"), parent);
    label->setObjectName(QStringLiteral("helpMark"));
    // The place gives the top left corner; the size is fixed. At 376, 218 the mark reaches to 401
    // across and 242 down.
    label->setGeometry(QRect(at, QSize(25, 24)));
    QFont font = ScreenFont(kHelpMarkSize);
    font.setBold(true);
    font.setItalic(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

}  // namespace velmora::app
