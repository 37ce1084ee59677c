// Draws every bitmap of the program's artwork and writes them, with the
// resource list that embeds them, into the resources folder given as argument.
// The output depends only on this code and the DejaVu font files.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>
#include <cstdio>
#include <exception>
#include <vector>

#include "captions.h"
#include "digits.h"
#include "icon.h"
#include "painting.h"
#include "title.h"

namespace {

using velmora::artwork::Look;

// Every caption picture: the common stem of its C and H names, its size and caption.
struct Caption {
    const char* stem;
    int width;
    int height;
    const char* text;
};

constexpr Caption kButtons[] = {
    {"START", 85, 41, "Start"},   {"EDIT", 68, 44, "Edit"},         {"EXIT", 68, 44, "Exit"},
    {"ANSWER", 66, 28, "Answer"}, {"NEXT", 82, 30, "NextQuiz"},     {"RESET", 55, 28, "Reset"},
    {"TOCSV", 62, 28, "ToCSV"},   {"ALLCLEAR", 70, 29, "AllClear"}, {"ALLSET", 59, 29, "AllSet"},
    {"CLEAR", 52, 29, "Clear"},   {"SET", 41, 28, "Set"},           {"CHART", 55, 29, "Chart"},
    {"CANCEL", 59, 29, "Cancel"}, {"TRAIN", 68, 34, "Train"},       {"ROUND", 82, 30, "NewRound"},
    {"TODAY", 66, 28, "Today"},   {"CODE", 70, 28, "PlayCode"},     {"STATS", 68, 44, "Stats"},
    {"TOJSON", 62, 28, "ToJSON"},
};

constexpr Caption kToggles[] = {
    {"CANDLE", 40, 16, "Candle"}, {"IDOS", 40, 16, "Ido-S"}, {"IDOL", 40, 16, "Ido-L"},
    {"FSPAN", 40, 16, "FSpan"},   {"VR", 40, 16, "VR"},      {"RSI", 40, 16, "RSI"},
    {"PSYCHO", 40, 16, "Psycho"}, {"SK", 40, 16, "S&K%"},
};

constexpr int kIconSides[] = {16, 32, 48, 256};

struct Output {
    QString resource;  // the name the program loads it by
    QString file;      // relative to the resources folder
    QImage image;
};

std::vector<Output> DrawEverything() {
    std::vector<Output> out;
    auto bitmap = [&out](const QString& name, const QImage& image) {
        out.push_back({name, QStringLiteral("bitmaps/%1.png").arg(name), image});
    };
    for (const Caption& c : kButtons) {
        const QSize size(c.width, c.height);
        const QString text = QString::fromUtf8(c.text);
        bitmap(QStringLiteral("C") + c.stem,
               velmora::artwork::ButtonCaption(size, text, Look::Normal));
        bitmap(QStringLiteral("H") + c.stem,
               velmora::artwork::ButtonCaption(size, text, Look::Highlighted));
    }
    for (const Caption& c : kToggles) {
        const QSize size(c.width, c.height);
        const QString text = QString::fromUtf8(c.text);
        bitmap(QStringLiteral("C") + c.stem,
               velmora::artwork::ToggleCaption(size, text, Look::Normal));
        bitmap(QStringLiteral("H") + c.stem,
               velmora::artwork::ToggleCaption(size, text, Look::Highlighted));
    }
    for (int d = 0; d < 10; ++d) {
        bitmap(QStringLiteral("H%1").arg(d), velmora::artwork::DigitPicture(d));
    }
    bitmap(QStringLiteral("TITLE"), velmora::artwork::TitlePicture());
    for (int side : kIconSides) {
        const QString name = QStringLiteral("velmora-%1").arg(side);
        out.push_back(
            {name, QStringLiteral("icons/%1.png").arg(name), velmora::artwork::ProgramIcon(side)});
    }
    return out;
}

QString ResourceList(const std::vector<Output>& outputs) {
    QString text;
    QTextStream qrc(&text);
    qrc << "<!-- Written by the artwork generator (resources/generator); do not edit. -->\n"
        << "<RCC>\n";
    for (const char* folder : {"bitmaps", "icons"}) {
        qrc << "    <qresource prefix=\"/" << folder << "\">\n";
        for (const Output& o : outputs) {
            if (o.file.startsWith(QString::fromUtf8(folder) + '/')) {
                qrc << "        <file alias=\"" << o.resource << "\">" << o.file << "</file>\n";
            }
        }
        qrc << "    </qresource>\n";
    }
    qrc << "</RCC>\n";
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    // Fonts and painting need a GUI application, but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora-artwork RESOURCES_FOLDER\n");
        return 2;
    }
    try {
        const QDir root(QString::fromLocal8Bit(argv[1]));
        const std::vector<Output> outputs = DrawEverything();
        for (const char* folder : {"bitmaps", "icons"}) {
            root.mkpath(QString::fromUtf8(folder));
        }
        for (const Output& o : outputs) {
            if (!o.image.save(root.filePath(o.file), "PNG")) {
                std::fprintf(stderr, "velmora-artwork: cannot write %s\n",
                             qPrintable(root.filePath(o.file)));
                return 1;
            }
        }
        QFile qrc(root.filePath(QStringLiteral("artwork.qrc")));
        if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            qrc.write(ResourceList(outputs).toUtf8()) < 0) {
            std::fprintf(stderr, "velmora-artwork: cannot write %s\n", qPrintable(qrc.fileName()));
            return 1;
        }
        std::printf("velmora-artwork: %zu pictures written to %s\n", outputs.size(), argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora-artwork: %s\n", e.what());
        return 1;
    }
    return 0;
}
