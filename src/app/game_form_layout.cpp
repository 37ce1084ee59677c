// The game screen's controls at their places. Only the client area of
// 543 x 443 shows; the controls placed below it are never seen.

#include <QCheckBox>
#include <QLabel>
#include <QTimer>

#include "app/form_controls.h"
#include "app/game_form.h"
#include "app/screen_fonts.h"
#include "controls/click_label.h"
#include "controls/image_control.h"
#include "controls/img_btn.h"
#include "controls/img_chk.h"
#include "controls/img_cnt.h"

namespace velmora::app {
namespace {

using controls::ClickLabel;
using controls::TImgCNT;

// A plain check box below the client area. Nobody sees it, but it can take the
// keyboard focus.
QCheckBox* HiddenCheckBox(QWidget* parent, const char* name, const QString& text, QRect place,
                          bool checked) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setGeometry(place);
    box->setChecked(checked);
    return box;
}

}  // namespace

void TGMainFrm::CreateControls() {
    labExit = HiddenLabel(this, "labExit", QStringLiteral("Exit"), {480, 488, 28, 17});

    imgChart = new controls::ImageControl(this);
    imgChart->setObjectName(QStringLiteral("imgChart"));
    imgChart->setGeometry(16, 32, 510, 360);

    labOk = HiddenLabel(this, "labOk", QStringLiteral("Ok"), {344, 488, 20, 17});
    labReset = HiddenLabel(this, "labReset", QStringLiteral("Reset"), {128, 488, 43, 17});

    labBet = new QLabel(this);
    labBet->setObjectName(QStringLiteral("labBet"));
    labBet->setGeometry(16, 480, 5, 17);
    labBet->setFont(ScreenFont(17));
    labBet->hide();

    labToCSV = new ClickLabel(QStringLiteral("ToCSV"), this);
    labToCSV->setObjectName(QStringLiteral("labToCSV"));
    labToCSV->setGeometry(480, 456, 45, 15);

    btnReset = ImageButton(this, "btnReset", {184, 408, 75, 25});
    btnOk = ImageButton(this, "btnOk", {264, 408, 75, 25});
    btnExit = ImageButton(this, "btnExit", {448, 400, 75, 25});
    btnToCSV = ImageButton(this, "btnToCSV", {352, 408, 75, 25});

    // Ichimoku, psycho and S&K sit two pixels lower than the others.
    icbCan = ImageToggle(this, "icbCan", {16, 8, 57, 25});
    icbIdo5 = ImageToggle(this, "icbIdo5", {72, 8, 57, 25});
    icbIdo25 = ImageToggle(this, "icbIdo25", {128, 8, 57, 25});
    icbHitomoku = ImageToggle(this, "icbHitomoku", {184, 10, 57, 25});
    icbVR = ImageToggle(this, "icbVR", {240, 8, 57, 25});
    icbRSI = ImageToggle(this, "icbRSI", {296, 8, 57, 25});
    icbSai = ImageToggle(this, "icbSai", {352, 10, 57, 25});

    icntBet = new TImgCNT(this);
    icntBet->setObjectName(QStringLiteral("icntBet"));
    icntBet->setGeometry(8, 408, 161, 25);
    icntBet->SetTransparent(true);
    // Black until the first count is shown.
    QImage blank(TImgCNT::kDigits * TImgCNT::kDigitWidth, TImgCNT::kDigitHeight,
                 QImage::Format_RGB32);
    blank.fill(Qt::black);
    icntBet->SetPicture(blank);

    labHelp = HelpMark(this, {504, 4});

    icbSK = ImageToggle(this, "icbSK", {408, 10, 57, 25});

    icntBet2 = new QLabel(QStringLiteral("0000000"), this);
    icntBet2->setObjectName(QStringLiteral("icntBet2"));
    icntBet2->setGeometry(8, 360, 112, 38);
    QFont counterFont(QStringLiteral("Comic Sans MS"));
    counterFont.setPixelSize(27);
    counterFont.setBold(true);
    icntBet2->setFont(counterFont);
    icntBet2->setStyleSheet(QStringLiteral("color: yellow; background: transparent;"));
    icntBet2->hide();

    cbHitomoku =
        HiddenCheckBox(this, "cbHitomoku", QStringLiteral("一目"), {232, 456, 49, 17}, false);
    cbVR = HiddenCheckBox(this, "cbVR", QStringLiteral("VR"), {293, 456, 49, 17}, false);
    cbRSI = HiddenCheckBox(this, "cbRSI", QStringLiteral("RSI"), {341, 456, 49, 17}, false);
    cbSai = HiddenCheckBox(this, "cbSai", QStringLiteral("ｻｲｺﾛ"), {397, 456, 57, 17}, false);
    cbIdo5 = HiddenCheckBox(this, "cbIdo5", QStringLiteral("移平短"), {77, 456, 65, 17}, true);
    cbIdo25 = HiddenCheckBox(this, "cbIdo25", QStringLiteral("移平長"), {157, 456, 65, 17}, true);
    cbCan = HiddenCheckBox(this, "cbCan", QStringLiteral("ﾛｰｿｸ"), {13, 456, 65, 17}, true);
    QWidget::setTabOrder(cbHitomoku, cbVR);
    QWidget::setTabOrder(cbVR, cbRSI);
    QWidget::setTabOrder(cbRSI, cbSai);
    QWidget::setTabOrder(cbSai, cbIdo5);
    QWidget::setTabOrder(cbIdo5, cbIdo25);
    QWidget::setTabOrder(cbIdo25, cbCan);

    timStart = new QTimer(this);
    timStart->setObjectName(QStringLiteral("timStart"));
    timStart->setSingleShot(true);
    timStart->setInterval(1000);
}

}  // namespace velmora::app
