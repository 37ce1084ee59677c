// Every bitmap the screens ask for is in the program, at the size its control
// is laid out for, and carries a picture on a black background.

#include <QLocale>
#include <QTest>

#include "controls/resource_bitmap.h"

using velmora::controls::LoadResourceBitmap;

namespace {

// The name is a stem without its leading letter: the tests put C or H in front to get the two
// looks of one control. Both looks have to share the size given here.
struct Expected {
    const char* name;
    int width;
    int height;
};

// The sizes the screen layouts are made for: buttons, toggles, digits, title.
constexpr Expected kBitmaps[] = {
    {"START", 85, 41},     {"EDIT", 68, 44},   {"EXIT", 68, 44},      {"ANSWER", 66, 28},
    {"NEXT", 82, 30},      {"RESET", 55, 28},  {"TOCSV", 62, 28},     {"ALLCLEAR", 70, 29},
    {"ALLSET", 59, 29},    {"CLEAR", 52, 29},  {"SET", 41, 28},       {"CHART", 55, 29},
    {"CANCEL", 59, 29},    {"CANDLE", 40, 16}, {"IDOS", 40, 16},      {"IDOL", 40, 16},
    {"FSPAN", 40, 16},     {"VR", 40, 16},     {"RSI", 40, 16},       {"PSYCHO", 40, 16},
    {"SK", 40, 16},        {"TRAIN", 68, 44},  {"STATS", 68, 44},     {"SAVECSV", 104, 28},
    {"SAVEJSON", 110, 28}, {"ROUND", 100, 30}, {"CODE", 90, 28},      {"NEXTQUESTION", 116, 30},
    {"COPY", 56, 28},      {"IMPORT", 62, 29}, {"PRACTICE", 166, 28},
};

// How many pixels of the image are not black.
int LitPixels(const QImage& image) {
    // qRgb gives an opaque black, and the comparison includes alpha, so a transparent pixel would
    // count as lit even if its colour parts are zero.
    int lit = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            lit += image.pixel(x, y) != qRgb(0, 0, 0) ? 1 : 0;
        }
    }
    return lit;
}

// The size is compared first because the corner reads below rely on it. A failed QCOMPARE only
// returns from this helper, so the calling test goes on to its next statement.
void CheckBitmap(const QString& name, QSize size) {
    const QImage image = LoadResourceBitmap(name);
    QCOMPARE(image.size(), size);
    // A black background, seen at the corners, and something drawn on it.
    QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(size.width() - 1, size.height() - 1), qRgb(0, 0, 0));
    // More than a twentieth of the area has to be lit: for a 40 by 16 toggle that is 640 / 20 =
    // 32, so at least 33 pixels.
    QVERIFY2(LitPixels(image) > image.width() * image.height() / 20, qPrintable(name));
}

}  // namespace

class ArtworkTest : public QObject {
    Q_OBJECT

  private slots:
    // The default locale is shared by the whole process. Qt Test runs this after each test
    // function and each data row, also after a failure, so a Japanese setting can't leak into the
    // next one.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English)); }

    // Makes one row per language and stem, 2 * 31 = 62 in all, with names such as "en START". The
    // values have to be streamed in the order of the columns, and the column names have to match
    // those fetched in the test.
    void captionPairsHaveTheirLayoutSizes_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QSize>("size");
        for (const char* language : {"en", "ja"}) {
            for (const Expected& e : kBitmaps) {
                QTest::addRow("%s %s", language, e.name)
                    << QString::fromLatin1(language) << QString::fromLatin1(e.name)
                    << QSize(e.width, e.height);
            }
        }
    }
    void captionPairsHaveTheirLayoutSizes() {
        QFETCH(QString, language);
        QFETCH(QString, stem);
        QFETCH(QSize, size);
        // Has to come before the loads, since the picture that a name gives depends on the default
        // locale at that moment.
        QLocale::setDefault(QLocale(language));
        CheckBitmap(QStringLiteral("C") + stem, size);
        CheckBitmap(QStringLiteral("H") + stem, size);
        // The two looks differ.
        QVERIFY(LoadResourceBitmap(QStringLiteral("C") + stem) !=
                LoadResourceBitmap(QStringLiteral("H") + stem));
    }

    // Captions with words are drawn again in Japanese; names that Japanese
    // writes in Latin letters too keep the one picture.
    void japaneseCaptionsReplaceTheWordsOnly() {
        const QStringList shared{QStringLiteral("VR"), QStringLiteral("RSI"), QStringLiteral("SK")};
        for (const Expected& e : kBitmaps) {
            const QString name = QStringLiteral("C") + QString::fromLatin1(e.name);
            QLocale::setDefault(QLocale(QLocale::English));
            const QImage english = LoadResourceBitmap(name);
            QLocale::setDefault(QLocale(QLocale::Japanese));
            const QImage japanese = LoadResourceBitmap(name);
            // Compares two truth values, so it fails both ways: when a worded caption is left the
            // same in Japanese, and when one of the shared names gets a second picture.
            QCOMPARE(english == japanese, shared.contains(QString::fromLatin1(e.name)));
        }
        QLocale::setDefault(QLocale(QLocale::Japanese));
        const QImage japaneseTitle = LoadResourceBitmap(QStringLiteral("TITLE"));
        QLocale::setDefault(QLocale(QLocale::English));
        QVERIFY(japaneseTitle != LoadResourceBitmap(QStringLiteral("TITLE")));
    }

    void digitsFillTheCounterBlocksAndDiffer() {
        QList<QImage> digits;
        for (int d = 0; d < 10; ++d) {
            const QString name = QStringLiteral("H%1").arg(d);
            CheckBitmap(name, QSize(23, 25));
            const QImage digit = LoadResourceBitmap(name);
            // Each digit is compared with those already collected, so by the end all ten are known
            // to differ from one another.
            QVERIFY2(!digits.contains(digit), qPrintable(name));
            digits.append(digit);
        }
    }

    void titlePictureAndIconAreThere() {
        CheckBitmap(QStringLiteral("TITLE"), QSize(272, 83));
        for (int side : {16, 32, 48, 256}) {
            QImage icon;
            // Icons are read straight from the Qt resources and not through LoadResourceBitmap, so
            // the locale has no part in this.
            QVERIFY(icon.load(QStringLiteral(":/icons/velmora-%1").arg(side)));
            QCOMPARE(icon.size(), QSize(side, side));
        }
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
