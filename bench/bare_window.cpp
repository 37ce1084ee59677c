// The yardstick for Velmora's start: a bare Qt Widgets window with one label.
// Like `velmora --quit-after-first-paint` it prints "painted" once its window
// was painted, then ends.

#include <QApplication>
#include <QLabel>
#include <cstdio>

#include "app/shell/first_paint.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Velmora"));
    const velmora::app::AfterFirstPaint afterFirstPaint(label, [] {
        std::fputs("painted\n", stdout);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    label.show();
    return QApplication::exec();
}
