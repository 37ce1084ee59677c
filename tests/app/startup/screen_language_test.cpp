// Every screen speaks one language: built as the program builds them, on a
// copy of the sample data, each screen shows in English no Japanese text and
// in Japanese no English word outside a few names that every language writes
// alike (RSI, CSV, Esc), on every screen and at every step a player takes
// through them. The menu's language label switches every open screen at once
// and keeps the choice.

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QAbstractSeries>
#include <QBarCategoryAxis>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLegend>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/forms/help_viewer.h"
#include "app/settings_folder.h"
#include "app/startup/language.h"
#include "app/startup/program_screens.h"
#include "app/startup/program_settings.h"
#include "controls/click_label.h"
#include "controls/image_button.h"
#include "controls/image_control.h"
#include "game/classic_answer.h"
#include "history/history_database.h"
#include "master/master_list.h"
#include "master/stock_line.h"
#include "platform/encoding.h"
#include "screens/game_screen.h"
#include "screens/trainer_screen.h"
#include "temp_dir.h"

using velmora::app::ProgramScreens;
using velmora::testing::TempDir;

namespace {

const std::filesystem::path kSampleData = VELMORA_SAMPLE_DATA;

// The texts a player reads on screen, its own controls' included: titles,
// labels, placeholders, list entries, tooltips and the names screen readers
// say. Controls that are hidden or outside the window do not count.
QStringList ShownTexts(QWidget& screen) {
    QStringList texts{screen.windowTitle()};
    QList<QWidget*> widgets = screen.findChildren<QWidget*>();
    widgets.prepend(&screen);
    for (QWidget* w : widgets) {
        const QRect place(w->mapTo(&screen, QPoint(0, 0)), w->size());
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
        } else if (auto* view = qobject_cast<QChartView*>(w)) {
            // A plot's title, axis titles, category names and legend.
            QChart* chart = view->chart();
            texts << chart->title();
            for (QAbstractAxis* axis : chart->axes()) {
                texts << axis->titleText();
                if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis)) {
                    texts << categories->categories();
                }
            }
            if (chart->legend()->isVisible()) {
                for (QAbstractSeries* series : chart->series()) {
                    texts << series->name();
                }
            }
        }
    }
    texts.removeAll(QString());
    return texts;
}

// Japanese letters or punctuation, apart from the help mark "？" that every
// language shows.
bool HasJapanese(QString text) {
    text.remove(QStringLiteral("？"));
    static const QRegularExpression kana(
        QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return kana.match(text).hasMatch();
}

// An English word of three letters or more, other than the names, keys and
// abbreviations that Japanese writes in Latin letters too.
bool HasEnglishWord(const QString& text) {
    static const QStringList kShared{
        QStringLiteral("Velmora"),   QStringLiteral("RSI"),    QStringLiteral("CSV"),
        QStringLiteral("JSON"),      QStringLiteral("Esc"),    QStringLiteral("Enter"),
        QStringLiteral("Ctrl"),      QStringLiteral("Delete"), QStringLiteral("Space"),
        QStringLiteral("Backspace"), QStringLiteral("YYYY"),   QStringLiteral("odds"),
        QStringLiteral("ETF")};
    // Codes of letters and digits (a round's code, a ticker) are no words.
    static const QRegularExpression code(QStringLiteral("\\b[A-Z0-9]*[0-9][A-Z0-9]*\\b"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    const QString words = QString(text).remove(code);
    for (auto it = word.globalMatch(words); it.hasNext();) {
        if (!kShared.contains(it.next().captured())) {
            return true;
        }
    }
    return false;
}

// A control's tooltip on each screen, in each language.
struct Caption {
    const char* screen;
    const char* control;
    const char* english;
    const char* japanese;
};

constexpr Caption kCaptions[] = {
    {"menu", "startButton", "Start (Return)", "スタート (Enter)"},
    {"menu", "trainButton", "Train (T)", "練習 (T)"},
    {"menu", "statisticsButton", "Stats (S)", "成績 (S)"},
    {"menu", "editButton", "Edit (E)", "編集 (E)"},
    {"menu", "exitButton", "Exit (Esc)", "終了 (Esc)"},
    {"menu", "language", "Language", "言語"},
    {"game", "answerButton", "Answer (Return)", "解答 (Enter)"},
    {"game", "resetButton", "Reset (R)", "リセット (R)"},
    {"game", "indicator.ichimoku", "Ichimoku (4)", "一目均衡表 (4)"},
    {"editor", "clearAllButton", "Clear all", "全解除"},
    {"editor", "cancelButton", "Cancel (Esc)", "取消 (Esc)"},
    {"trainer", "roundButton", "New round (N)", "新しいラウンド (N)"},
    {"trainer", "indicator.stochastics", "Stochastics (8)", "ストキャスティクス (8)"},
    {"statistics", "jsonButton", "Save as JSON", "JSONで保存"},
};

// What a screen says at a step of the walk through the screens, in each
// language: a control's text begins with it.
struct StepCaption {
    const char* step;
    const char* control;
    const char* english;
    const char* japanese;
};

constexpr StepCaption kStepCaptions[] = {
    {"statistics, empty", "verdict", "No answers yet: play a game", "まだ解答がありません。"},
    {"trainer, start", "statusLine", "New round: ten windows you have not answered yet.",
     "新しいラウンド: まだ解答していない 10 問。"},
    {"trainer, question", "statusLine", "Question 1 of 10    round code ",
     "第 1 問 / 全 10 問    ラウンドのコード "},
    {"trainer, answer", "statusLine", "Question 1 of 10", "第 1 問 / 全 10 問"},
    {"statistics, history", "verdict", "Classic score ", "クラシックの得点 "},
    {"statistics, history", "verdict", "Trainer score ", "練習の得点 "},
    // The random classic question may fall on a stock too short for chances.
    {"statistics, history", "noteLine", "1 classic answer has no chances for its cells",
     "クラシックの解答 1 件はマスの確率を持たない"},
};

// The codes, names and markets of the sample's stocks, longest first: a
// screen of either language writes them as the master list does.
QStringList StockNames() {
    velmora::master::MasterList list;
    list.Load(kSampleData / "MMst.dat");
    QStringList names;
    for (const std::string& line : list.Lines()) {
        const velmora::master::StockLine stock = velmora::master::ParseStockLine(line);
        for (const std::string* part : {&stock.code, &stock.name, &stock.market}) {
            names << QString::fromStdString(velmora::platform::Cp932ToUtf8(*part));
        }
    }
    names.removeDuplicates();
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return names;
}

template <typename T>
T* In(QWidget& screen, const char* name) {
    T* control = screen.findChild<T*>(QString::fromLatin1(name));
    if (control == nullptr) {
        qFatal("no control %s", name);
    }
    return control;
}

void Click(QWidget& screen, const char* button) {
    QTest::mouseClick(In<velmora::controls::ImageButton>(screen, button), Qt::LeftButton);
}

}  // namespace

class ScreenLanguageTest : public QObject {
    Q_OBJECT

  private:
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
        QCoreApplication::processEvents();
    }
    // Every text screen shows is in language, and the captions of step read
    // as the table says.
    void ExpectOneLanguage(const QString& language, const char* step, QWidget& screen) {
        const bool japanese = language == QStringLiteral("ja");
        static const QStringList stockNames = StockNames();
        QVERIFY2(screen.isVisible(), step);
        for (QString text : ShownTexts(screen)) {
            for (const QString& name : stockNames) {
                text.replace(name, QStringLiteral("_"));
            }
            const bool foreign = japanese ? HasEnglishWord(text) : HasJapanese(text);
            QVERIFY2(!foreign, qPrintable(QString::fromLatin1(step) + QStringLiteral(": ") + text));
        }
        // A control passes when it starts with one of the captions its rows allow.
        for (const StepCaption& c : kStepCaptions) {
            if (qstrcmp(c.step, step) != 0) {
                continue;
            }
            // A hidden line shows nothing (the note, when nothing is left out).
            if (!In<QLabel>(screen, c.control)->isVisible()) {
                continue;
            }
            const QString shown = In<QLabel>(screen, c.control)->text();
            const bool allowed = std::ranges::any_of(kStepCaptions, [&](const StepCaption& row) {
                return qstrcmp(row.step, step) == 0 && qstrcmp(row.control, c.control) == 0 &&
                       shown.startsWith(QString::fromUtf8(japanese ? row.japanese : row.english));
            });
            QVERIFY2(allowed, qPrintable(QString::fromLatin1(step) + QStringLiteral(": ") + shown));
        }
    }
    QString ToolTip(const Caption& c) {
        auto* control = Screen(QString::fromLatin1(c.screen))
                            .findChild<QWidget*>(QString::fromLatin1(c.control));
        return control == nullptr ? QStringLiteral("(no %1)").arg(QString::fromLatin1(c.control))
                                  : control->toolTip();
    }

  private slots:
    void init() {
        dir_ = std::make_unique<TempDir>();
        std::filesystem::create_directories(dir_->path() / "Data");
        for (const auto& entry : std::filesystem::directory_iterator(kSampleData)) {
            std::filesystem::copy_file(entry.path(),
                                       dir_->path() / "Data" / entry.path().filename());
        }
        Speak(QStringLiteral("en"));
        screens_ = std::make_unique<ProgramScreens>(
            help_, QStringLiteral("/opt/velmora/bin/velmora"), dir_->path() / "Data");
        screens_->CreateRemaining();
    }
    void cleanup() {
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
            QVERIFY2(texts.size() > 3, qPrintable(name));
            for (const QString& text : texts) {
                const bool foreign = japanese ? HasEnglishWord(text) : HasJapanese(text);
                QVERIFY2(!foreign, qPrintable(name + QStringLiteral(": ") + text));
            }
        }
        for (const Caption& c : kCaptions) {
            QCOMPARE(ToolTip(c), QString::fromUtf8(japanese ? c.japanese : c.english));
        }
    }

    // Menu, empty statistics, a classic question answered, the editor, a
    // trainer question from its start page to its answer, and the statistics
    // of both answers.
    void aWalkThroughEveryScreenStaysInOneLanguage_data() {
        everyScreenSpeaksOnlyItsLanguage_data();
    }
    void aWalkThroughEveryScreenStaysInOneLanguage() {
        QFETCH(QString, language);
        Speak(language);
        auto& menu = screens_->Menu();
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        ExpectOneLanguage(language, "menu", menu);

        Click(menu, "statisticsButton");
        QVERIFY(QTest::qWaitFor([&] { return screens_->Statistics().isVisible(); }, 5000));
        ExpectOneLanguage(language, "statistics, empty", screens_->Statistics());
        Click(screens_->Statistics(), "exitButton");

        Click(menu, "startButton");
        auto& game = screens_->Game();
        QVERIFY(QTest::qWaitFor(
            [&] { return game.Game().phase() == velmora::screens::Phase::Question; }, 5000));
        auto* gameChart = In<velmora::controls::ImageControl>(game, "chartImage");
        QTest::mouseClick(gameChart, Qt::LeftButton, {}, QPoint(455, 25));
        ExpectOneLanguage(language, "game, question", game);
        Click(game, "answerButton");
        QCOMPARE(game.Game().phase(), velmora::screens::Phase::Answer);
        ExpectOneLanguage(language, "game, answer", game);
        Click(game, "exitButton");
        QVERIFY(menu.isVisible());

        Click(menu, "editButton");
        QVERIFY(QTest::qWaitFor([&] { return screens_->Editor().isVisible(); }, 5000));
        ExpectOneLanguage(language, "editor", screens_->Editor());
        Click(screens_->Editor(), "cancelButton");
        QVERIFY(menu.isVisible());

        Click(menu, "trainButton");
        auto& trainer = screens_->Trainer();
        ExpectOneLanguage(language, "trainer, start", trainer);
        Click(trainer, "roundButton");
        // The round starts once the price files are read, on a thread of their own.
        QVERIFY(QTest::qWaitFor(
            [&] { return trainer.Trainer().phase() != velmora::screens::TrainerPhase::Reading; },
            10000));
        QCOMPARE(trainer.Trainer().phase(), velmora::screens::TrainerPhase::Question);
        // A coin on the top x8 band, by keys: the board's cells lie where the
        // question's prices put them.
        trainer.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&trainer));
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up,
                                  Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Space}) {
            QTest::keyClick(&trainer, key);
        }
        ExpectOneLanguage(language, "trainer, question", trainer);
        Click(trainer, "answerButton");
        QCOMPARE(trainer.Trainer().phase(), velmora::screens::TrainerPhase::Answer);
        ExpectOneLanguage(language, "trainer, answer", trainer);
        // Leaving the round in the middle asks first; the player agrees.
        trainer.SetLeaveConfirmation([](const std::function<void()>& leave) { leave(); });
        Click(trainer, "exitButton");
        QVERIFY(menu.isVisible());
        // Answers are written in the background; the statistics read what is stored.
        QVERIFY(QTest::qWaitFor(
            [&] {
                const auto stored = velmora::history::HistoryDatabase::OpenToRead(
                    velmora::history::HistoryDatabase::FileIn(dir_->path() / "Data"));
                return stored && stored->Answers().size() == 2;
            },
            5000));

        Click(menu, "statisticsButton");
        QVERIFY(QTest::qWaitFor([&] { return screens_->Statistics().isVisible(); }, 5000));
        ExpectOneLanguage(language, "statistics, history", screens_->Statistics());
    }

    // Qt's own dialogs follow, where the system carries Qt's translations.
    void qtsOwnButtonsSpeakTheLanguage() {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_ja.qm"))) {
            QSKIP("Qt's translations (qt6-translations-l10n) are not installed");
        }
        const auto buttons = [] {
            QMessageBox box;
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
            return QStringList{box.button(QMessageBox::Yes)->text(),
                               box.button(QMessageBox::Cancel)->text()};
        };
        Speak(QStringLiteral("ja"));
        QCOMPARE(buttons(), (QStringList{"はい(&Y)", "キャンセル"}));
        Speak(QStringLiteral("en"));
        QCOMPARE(buttons(), (QStringList{"&Yes", "Cancel"}));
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
