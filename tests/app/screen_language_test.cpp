// Every screen speaks one language: built as the program builds them, on a
// copy of the sample data, each screen shows in English no Japanese text and
// in Japanese no English word outside a few names that every language writes
// alike (RSI, CSV, Esc). The menu's language label switches every open screen
// at once and keeps the choice.

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <filesystem>
#include <memory>

#include "app/help_viewer.h"
#include "app/language.h"
#include "app/program_screens.h"
#include "app/program_settings.h"
#include "controls/click_label.h"
#include "settings_folder.h"
#include "temp_dir.h"

using velmora::app::ProgramScreens;
using velmora::testing::TempDir;

namespace {

// Runs two tests, each on a fresh set of five screens whose data folder is a temporary copy of the
// sample files. One gathers the texts a screen displays, searches them for the wrong script and
// compares tooltips with a fixed table; the other clicks the menu's language label and reads the
// same table again. The current language outlives the screens, so setup and teardown both put it
// back to English.
const std::filesystem::path kSampleData = VELMORA_SAMPLE_DATA;

// The texts a player reads on screen, its own controls' included: titles,
// labels, placeholders, list entries, tooltips and the names screen readers
// say. Controls that are hidden or outside the window do not count.
QStringList ShownTexts(QWidget& screen) {
    QStringList texts{screen.windowTitle()};
    // findChildren descends through all levels but leaves out the screen itself, which is added so
    // that its own tooltip and accessible names are read too.
    QList<QWidget*> widgets = screen.findChildren<QWidget*>();
    widgets.prepend(&screen);
    for (QWidget* w : widgets) {
        // A nested control's position is relative to its parent, so it is mapped to the screen's
        // coordinates before the comparison.
        const QRect place(w->mapTo(&screen, QPoint(0, 0)), w->size());
        // isVisibleTo asks whether the control would show if the screen did, which also works for
        // screens that were never shown. A control partly outside the window still counts.
        if (w != &screen && (!w->isVisibleTo(&screen) || !screen.rect().intersects(place))) {
            continue;
        }
        texts << w->toolTip() << w->accessibleName() << w->accessibleDescription();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            texts << label->text();
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            texts << edit->placeholderText();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            texts << button->text();
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i) {
                texts << combo->itemText(i);
            }
        }
    }
    // An empty string equals a null QString, so this drops the blanks that most controls add and
    // the count of texts means something.
    texts.removeAll(QString());
    return texts;
}

// Japanese letters or punctuation, apart from the help mark "？" that every
// language shows.
bool HasJapanese(QString text) {
    // The mark is U+FF1F, inside the second range below, and would match if it stayed. The
    // parameter is a copy, so the caller's text is unchanged.
    text.remove(QStringLiteral("？"));
    static const QRegularExpression kana(
        QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return kana.match(text).hasMatch();
}

// An English word of three letters or more, other than the names, keys and
// abbreviations that Japanese writes in Latin letters too.
bool HasEnglishWord(const QString& text) {
    // Matched whole and by case: "odds" passes, "Odds" counts as English.
    static const QStringList kShared{
        QStringLiteral("Velmora"),   QStringLiteral("RSI"),    QStringLiteral("CSV"),
        QStringLiteral("JSON"),      QStringLiteral("Esc"),    QStringLiteral("Enter"),
        QStringLiteral("Ctrl"),      QStringLiteral("Delete"), QStringLiteral("Space"),
        QStringLiteral("Backspace"), QStringLiteral("YYYY"),   QStringLiteral("odds")};
    // Takes the longest run of letters, so "Deleted" is not excused by "Delete", while "(T)" is
    // too short to count.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    for (auto it = word.globalMatch(text); it.hasNext();) {
        if (!kShared.contains(it.next().captured())) {
            return true;
        }
    }
    return false;
}

// A control's tooltip on each screen, in each language.
struct Caption {
    // The first two fields are lookup keys: a name that Screen() knows and the control's object
    // name.
    const char* screen;
    const char* control;
    const char* english;
    const char* japanese;
};

// The first row also serves to prove the switch back to English, so its two captions must differ.
constexpr Caption kCaptions[] = {
    {"menu", "btnStart", "Start (Return)", "スタート (Enter)"},
    {"menu", "btnTrain", "Train (T)", "練習 (T)"},
    {"menu", "btnStats", "Stats (S)", "成績 (S)"},
    {"menu", "btnEdit", "Edit (E)", "編集 (E)"},
    {"menu", "btnExit", "Exit (Esc)", "終了 (Esc)"},
    {"menu", "language", "Language", "言語"},
    {"game", "btnOk", "Answer (Return)", "解答 (Enter)"},
    {"game", "btnReset", "Reset (R)", "リセット (R)"},
    {"game", "indicator.ichimoku", "Ichimoku (4)", "一目均衡表 (4)"},
    {"editor", "btnAllClear", "Clear all", "全解除"},
    {"editor", "btnCancel", "Cancel (Esc)", "キャンセル (Esc)"},
    {"trainer", "btnRound", "New round (N)", "新しいラウンド (N)"},
    {"trainer", "indicator.stochastics", "Stochastics (8)", "ストキャスティクス (8)"},
    {"statistics", "btnToJson", "JSON", "JSON"},
};

}  // namespace

class ScreenLanguageTest : public QObject {
    Q_OBJECT

  private:
    // Members are built in this order and destroyed in reverse: the settings path is redirected
    // before the help viewer exists, and the viewer outlives the screens built with it.
    velmora::testing::SettingsFolder settings_;
    std::unique_ptr<TempDir> dir_;
    velmora::app::HelpViewer help_;
    std::unique_ptr<ProgramScreens> screens_;

    QWidget& Screen(const QString& name) {
        if (name == QStringLiteral("game")) {
            return screens_->Game();
        }
        if (name == QStringLiteral("editor")) {
            return screens_->Editor();
        }
        if (name == QStringLiteral("trainer")) {
            return screens_->Trainer();
        }
        if (name == QStringLiteral("statistics")) {
            return screens_->Statistics();
        }
        // Any unknown name ends here too, so a misspelt screen in the table is searched for in the
        // menu.
        return screens_->Menu();
    }
    static QStringList ScreenNames() {
        return {QStringLiteral("menu"), QStringLiteral("game"), QStringLiteral("editor"),
                QStringLiteral("trainer"), QStringLiteral("statistics")};
    }
    void Speak(const QString& language) {
        velmora::app::UseLanguage(language);
        // The windows hear of the change through posted events.
        QCoreApplication::processEvents();
        // A second pass picks up whatever handling the first one left in the queue.
        QCoreApplication::processEvents();
    }
    QString ToolTip(const Caption& c) {
        auto* control = Screen(QString::fromLatin1(c.screen))
                            .findChild<QWidget*>(QString::fromLatin1(c.control));
        // A missing control yields a text such as "(no btnStart)", so the comparison fails with
        // its name instead of crashing on null.
        return control == nullptr ? QStringLiteral("(no %1)").arg(QString::fromLatin1(c.control))
                                  : control->toolTip();
    }

  private slots:
    void init() {
        dir_ = std::make_unique<TempDir>();
        std::filesystem::create_directories(dir_->path() / "Data");
        // Copies a flat folder: the iterator does not descend, and copy_file throws on a
        // subdirectory.
        for (const auto& entry : std::filesystem::directory_iterator(kSampleData)) {
            std::filesystem::copy_file(entry.path(),
                                       dir_->path() / "Data" / entry.path().filename());
        }
        // Set before the screens are built, so the Japanese run tests screens that change language
        // after their creation.
        Speak(QStringLiteral("en"));
        screens_ = std::make_unique<ProgramScreens>(
            help_, QStringLiteral("/opt/velmora/bin/velmora"), dir_->path() / "Data");
        screens_->CreateRemaining();
    }
    void cleanup() {
        // The screens go first, while the folder they were given still exists.
        screens_.reset();
        dir_.reset();
        Speak(QStringLiteral("en"));
    }

    void everyScreenSpeaksOnlyItsLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("en");
        QTest::newRow("Japanese") << QStringLiteral("ja");
    }
    void everyScreenSpeaksOnlyItsLanguage() {
        QFETCH(QString, language);
        Speak(language);
        const bool japanese = language == QStringLiteral("ja");
        for (const QString& name : ScreenNames()) {
            const QStringList texts = ShownTexts(Screen(name));
            // Without a minimum, a screen that yielded no texts would pass the loop below
            // unchecked.
            QVERIFY2(texts.size() > 3, qPrintable(name));
            for (const QString& text : texts) {
                const bool foreign = japanese ? HasEnglishWord(text) : HasJapanese(text);
                QVERIFY2(!foreign, qPrintable(name + QStringLiteral(": ") + text));
            }
        }
        // The search above only finds foreign text; this also catches a caption in the right
        // language with the wrong words.
        for (const Caption& c : kCaptions) {
            QCOMPARE(ToolTip(c), QString::fromUtf8(japanese ? c.japanese : c.english));
        }
    }

    void theLanguageLabelSwitchesEveryScreenAtOnceAndIsKept() {
        screens_->Menu().show();
        QVERIFY(QTest::qWaitForWindowExposed(&screens_->Menu()));
        auto* label =
            screens_->Menu().findChild<velmora::controls::ClickLabel*>(QStringLiteral("language"));
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), QStringLiteral("English"));

        QTest::mouseClick(label, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(velmora::app::CurrentLanguage(), QStringLiteral("ja"));
        QCOMPARE(label->text(), QStringLiteral("日本語"));
        for (const Caption& c : kCaptions) {
            QCOMPARE(ToolTip(c), QString::fromUtf8(c.japanese));
        }
        // A newly made settings object shows that the choice was stored, not just applied to the
        // open windows.
        QCOMPARE(velmora::app::ProgramSettings().Language(), QStringLiteral("ja"));

        QTest::mouseClick(label, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(label->text(), QStringLiteral("English"));
        QCOMPARE(ToolTip(kCaptions[0]), QString::fromUtf8(kCaptions[0].english));
        QCOMPARE(velmora::app::ProgramSettings().Language(), QStringLiteral("en"));
    }
};

QTEST_MAIN(ScreenLanguageTest)
#include "screen_language_test.moc"
