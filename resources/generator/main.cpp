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
#include <utility>
#include <vector>

#include "captions.h"
#include "digits.h"
#include "icon.h"
#include "painting.h"
#include "title.h"

namespace {

using velmora::artwork::Look;

// Every caption picture: the common stem of its C and H names, its size, and
// its caption in English and in Japanese. The classic screens' captions are
// their own words (NextQuiz, ToCSV); ours are written as words ("Next
// question", "Save as CSV"). Japanese pictures go to bitmaps/ja/
// where the captions differ; the program falls back to the English ones.
struct Caption {
    const char* stem;
    int width;
    int height;
    const char* english;
    const char* japanese;
};

constexpr Caption kButtons[] = {
    {"START", 85, 41, "Start", "スタート"},
    {"EDIT", 68, 44, "Edit", "編集"},
    {"EXIT", 68, 44, "Exit", "終了"},
    {"ANSWER", 66, 28, "Answer", "解答"},
    {"NEXT", 82, 30, "NextQuiz", "次の問題"},
    {"RESET", 55, 28, "Reset", "リセット"},
    {"TOCSV", 62, 28, "ToCSV", "CSV保存"},
    {"ALLCLEAR", 70, 29, "AllClear", "全解除"},
    {"ALLSET", 59, 29, "AllSet", "全設定"},
    {"CLEAR", 52, 29, "Clear", "解除"},
    {"SET", 41, 28, "Set", "設定"},
    {"CHART", 55, 29, "Chart", "チャート"},
    {"CANCEL", 59, 29, "Cancel", "取消"},
    {"TRAIN", 68, 44, "Train", "練習"},
    {"ROUND", 100, 30, "New round", "新しいラウンド"},
    {"TODAY", 66, 28, "Today", "今日"},
    {"CODE", 90, 28, "Play code", "コードで遊ぶ"},
    {"STATS", 68, 44, "Stats", "成績"},
    {"SAVECSV", 104, 28, "Save as CSV", "CSVで保存"},
    {"SAVEJSON", 110, 28, "Save as JSON", "JSONで保存"},
    {"NEXTQUESTION", 116, 30, "Next question", "次の問題"},
    {"COPY", 56, 28, "Copy", "コピー"},
    {"IMPORT", 62, 29, "Import", "取込"},
    {"PRACTICE", 166, 28, "Practise weak spots", "苦手を特訓"},
};

constexpr Caption kToggles[] = {
    {"CANDLE", 40, 16, "Candle", "ローソク"},
    {"IDOS", 40, 16, "Ido-S", "移平短"},
    {"IDOL", 40, 16, "Ido-L", "移平長"},
    {"FSPAN", 40, 16, "FSpan", "一目"},
    {"VR", 40, 16, "VR", "VR"},
    {"RSI", 40, 16, "RSI", "RSI"},
    {"PSYCHO", 40, 16, "Psycho", "サイコロ"},
    {"SK", 40, 16, "S&K%", "S&K%"},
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
    using CaptionPicture = QImage (*)(QSize, const QString&, Look, const char*);
    const auto captions = [&out, &bitmap](const auto& table, CaptionPicture draw) {
        for (const Caption& c : table) {
            const QSize size(c.width, c.height);
            const QString english = QString::fromUtf8(c.english);
            const QString japanese = QString::fromUtf8(c.japanese);
            for (const auto& [prefix, look] :
                 {std::pair{"C", Look::Normal}, std::pair{"H", Look::Highlighted}}) {
                const QString name = QString::fromLatin1(prefix) + QString::fromLatin1(c.stem);
                bitmap(name, draw(size, english, look, velmora::artwork::kSansBold));
                if (japanese != english) {
                    out.push_back({QStringLiteral("ja/") + name,
                                   QStringLiteral("bitmaps/ja/%1.png").arg(name),
                                   draw(size, japanese, look, velmora::artwork::kJapaneseGothic)});
                }
            }
        }
    };
    captions(kButtons, velmora::artwork::ButtonCaption);
    captions(kToggles, velmora::artwork::ToggleCaption);
    for (int d = 0; d < 10; ++d) {
        bitmap(QStringLiteral("H%1").arg(d), velmora::artwork::DigitPicture(d));
    }
    bitmap(QStringLiteral("TITLE"),
           velmora::artwork::TitlePicture(QStringLiteral("WEEKLY CHART QUIZ"),
                                          velmora::artwork::kSansBold, 2.2));
    out.push_back({QStringLiteral("ja/TITLE"), QStringLiteral("bitmaps/ja/TITLE.png"),
                   velmora::artwork::TitlePicture(QStringLiteral("週足チャート・クイズ"),
                                                  velmora::artwork::kJapaneseGothic, 1.0)});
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
        for (const char* folder : {"bitmaps", "bitmaps/ja", "icons"}) {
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
