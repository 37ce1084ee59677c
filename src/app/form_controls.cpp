#include "app/form_controls.h"

#include "app/screen_fonts.h"
#include "controls/click_label.h"
#include "controls/img_btn.h"
#include "controls/img_chk.h"

namespace velmora::app {

using controls::ClickLabel;
using controls::TImgBtn;
using controls::TImgCHK;

ClickLabel* HiddenLabel(QWidget* parent, const char* name, const QString& text, QRect place) {
    auto* label = new ClickLabel(text, parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setGeometry(place);
    label->setFont(ScreenFont(17));
    label->hide();
    return label;
}

TImgBtn* ImageButton(QWidget* parent, const char* name, QRect place) {
    auto* button = new TImgBtn(parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(place);
    button->SetTransparent(true);
    return button;
}

TImgCHK* ImageToggle(QWidget* parent, const char* name, QRect place) {
    auto* toggle = new TImgCHK(parent);
    toggle->setObjectName(QString::fromUtf8(name));
    toggle->setGeometry(place);
    toggle->SetTransparent(true);
    return toggle;
}

ClickLabel* HelpMark(QWidget* parent, QPoint at) {
    auto* label = new ClickLabel(QStringLiteral("？"), parent);
    label->setObjectName(QStringLiteral("labHelp"));
    label->setGeometry(QRect(at, QSize(25, 24)));
    QFont font = ScreenFont(24);
    font.setBold(true);
    font.setItalic(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

}  // namespace velmora::app
