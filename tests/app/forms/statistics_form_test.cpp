// The statistics screen as the program wires it: after questions answered
// through the game's widgets, the menu's Stats shows the same figures
// `velmora-data history --json` prints for the same data folder, under each
// filter, and exports the answers.

#include <QApplication>
#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMap>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/forms/game_form.h"
#include "app/forms/help_viewer.h"
#include "app/forms/menu_form.h"
#include "app/forms/statistics_breakdown_table.h"
#include "app/forms/statistics_form.h"
#include "app/forms/statistics_plots.h"
#include "app/forms/theme_dashboard.h"
#include "controls/image_button.h"
#include "controls/image_control.h"
#include "history/history_database.h"
#include "history/statistics.h"
#include "temp_dir.h"
#include "tools/history-sample/generated_history.h"
#include "tools/velmora-data/commands.h"

using velmora::app::GameForm;
using velmora::app::HelpViewer;
using velmora::app::MenuForm;
using velmora::app::StatisticsForm;
using velmora::controls::ImageButton;
using velmora::testing::TempDir;
using Json = nlohmann::json;

namespace {

std::string WeeklyFile(const std::string& code, int base) {
    std::string text;
    for (int week = 0; week < 150; ++week) {
        const int close = base + (week * 37) % 41 - 20;
        text += code + ",T,2020/" + std::to_string(week) + "," + std::to_string(close - 3) + "," +
                std::to_string(close + 9) + "," + std::to_string(close - 8) + "," +
                std::to_string(close) + ",5000\r\n";
    }
    return text;
}

const std::string kMasterList =
    "-0,1001,Name0,r,T,Sector,x,Market\r\n"
    "-1,1002,Name1,r,T,Sector,x,Market\r\n"
    "-2,1003,Name2,r,T,Sector,x,Market\r\n";

// A bar set's values, in order.
std::vector<double> Bars(QChartView* view) {
    auto* series = qobject_cast<QAbstractBarSeries*>(view->chart()->series().value(0));
    std::vector<double> values;
    if (series != nullptr && !series->barSets().isEmpty()) {
        for (int i = 0; i < series->barSets()[0]->count(); ++i) {
            values.push_back(series->barSets()[0]->at(i));
        }
    }
    return values;
}

template <typename Series>
Series* Named(QChartView* view, const QString& name) {
    for (QAbstractSeries* s : view->chart()->series()) {
        if (s->name() == name) {
            return qobject_cast<Series*>(s);
        }
    }
    return nullptr;
}

double Figure(const Json& value) {
    return value.is_null() ? 0.0 : value.get<double>();
}

}  // namespace

class StatisticsFormTest : public QObject {
    Q_OBJECT

  private:
    TempDir dir_;
    HelpViewer help_;
    std::unique_ptr<MenuForm> menu_;
    std::unique_ptr<GameForm> game_;
    std::unique_ptr<StatisticsForm> statistics_;

    std::filesystem::path DataDir() const { return dir_.path() / "Data"; }

    template <typename T>
    T* In(QWidget* form, const char* name) {
        T* control = form->findChild<T*>(QString::fromLatin1(name));
        if (control == nullptr) {
            qFatal("no control %s", name);
        }
        return control;
    }

    // `velmora-data history --json` on the same folder, run in process.
    Json CommandLine(std::vector<std::string_view> options) {
        const std::string dataDir = DataDir().string();
        std::vector<std::string_view> args{"history", "--data-dir", dataDir, "--json"};
        args.insert(args.end(), options.begin(), options.end());
        std::ostringstream out, err;
        if (velmora::tools::RunVelmoraData(args, {out, err}) != 0) {
            qFatal("velmora-data history failed: %s", err.str().c_str());
        }
        return Json::parse(out.str());
    }

    // Plays count questions through the game's widgets: a coin on each x8 band
    // of the odd ones, every coin on the top bands of the even ones.
    void AnswerQuestions(int count) {
        menu_->show();
        QTest::mouseClick(In<ImageButton>(menu_.get(), "startButton"), Qt::LeftButton);
        for (int q = 0; q < count; ++q) {
            QVERIFY(QTest::qWaitFor(
                [&] { return game_->Game().phase() == velmora::screens::Phase::Question; }, 5000));
            auto* chart = In<velmora::controls::ImageControl>(game_.get(), "chartImage");
            for (int row = 0; row < 6; ++row) {
                QTest::mouseClick(chart, Qt::LeftButton, {},
                                  q % 2 == 0 ? QPoint(455, 25 + 30 * row) : QPoint(475, 25));
            }
            QTest::mouseClick(In<ImageButton>(game_.get(), "answerButton"), Qt::LeftButton);
            QCOMPARE(game_->Game().phase(), velmora::screens::Phase::Answer);
            QTest::mouseClick(In<ImageButton>(game_.get(), "answerButton"), Qt::LeftButton);
        }
        QTest::mouseClick(In<ImageButton>(game_.get(), "exitButton"), Qt::LeftButton);
        QVERIFY(menu_->isVisible());
        // The answers are written behind the screen, soon after.
        const auto file = velmora::history::HistoryDatabase::FileIn(DataDir());
        QTRY_COMPARE(velmora::history::HistoryDatabase(file).Answers().size(),
                     static_cast<std::size_t>(count));
    }

    void OpenStatistics() {
        QTest::mouseClick(In<ImageButton>(menu_.get(), "statisticsButton"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return statistics_->isVisible(); }, 5000));
        QVERIFY(QTest::qWaitFor(
            [&] { return !In<QLabel>(statistics_.get(), "verdict")->text().isEmpty(); }, 5000));
    }

    // Every figure the screen shows against the command line's. The score is
    // judged against the model in both modes, so it is drawn over both too.
    void CompareWith(const Json& json) {
        StatisticsForm* form = statistics_.get();
        // The score's lines lead; the invitation or the empty range's words stand alone.
        const std::string headline = json["headline"].get<std::string>();
        QCOMPARE(In<QLabel>(form, "verdict")->text().toStdString(),
                 headline.empty() ? json["verdict"].get<std::string>() : headline);

        // The score over time ends at the command line's figure and interval.
        auto* skill = In<QChartView>(form, "chartSkill");
        auto* line = Named<QLineSeries>(skill, QStringLiteral("you"));
        auto* band = Named<QAreaSeries>(skill, QStringLiteral("95 % interval"));
        if (json["skill"]["ci95"].is_null()) {
            QVERIFY(line == nullptr && !skill->isVisible());
        } else {
            QVERIFY(line != nullptr && band != nullptr);
            QCOMPARE(line->points().back().x(), json["skill"]["answers"].get<double>());
            QCOMPARE(line->points().back().y(), json["skill"]["log_edge_per_answer"].get<double>());
            QCOMPARE(band->upperSeries()->points().back().y(),
                     json["skill"]["ci95"][1].get<double>());
            QCOMPARE(band->lowerSeries()->points().back().y(),
                     json["skill"]["ci95"][0].get<double>());
        }
        QVERIFY(!In<QLabel>(form, "readingSkill")->text().isEmpty());
        // Each mode's rating line ends at its rating.
        auto* rating = In<QChartView>(form, "chartRating");
        for (const auto& [mode, figures] : json["ratings"].items()) {
            auto* modeLine = Named<QLineSeries>(rating, QString::fromStdString(mode));
            QVERIFY(modeLine != nullptr);
            QCOMPARE(modeLine->points().back().y(), figures["value"].get<double>());
        }
        QCOMPARE(rating->chart()->series().size(), 2 * json["ratings"].size());
        CompareBars(json);
    }

    // The table of breakdowns: a line per group with the command line's name,
    // answers, return and band, in its order, each text whole inside the table.
    void CompareBreakdowns(const Json& json) {
        using velmora::history::FixedTwo;
        const auto two = [](const Json& v) {
            return v.is_null() ? QStringLiteral("-") : QString::fromStdString(FixedTwo(v));
        };
        QList<QStringList> expected;
        for (const Json& b : json["breakdowns"]) {
            for (const Json& g : b["groups"]) {
                const Json& band = g["chance_band"];
                expected.append(
                    {QString::fromStdString(g["name"].get<std::string>()),
                     QString::number(g["answers"].get<int>()), two(g["return_per_coin"]),
                     band.is_null() ? QStringLiteral("-")
                                    : two(band["low"]) + QStringLiteral("–") + two(band["high"])});
            }
        }
        auto* table = In<velmora::app::BreakdownTable>(statistics_.get(), "tableBreakdowns");
        QVERIFY(table->isVisible());
        QVERIFY(!In<QLabel>(statistics_.get(), "readingBreakdowns")->text().isEmpty());
        // At 100 % and at the largest zoom, once the layout has given the table its room.
        for (const double scale : {1.0, 3.0}) {
            table->SetScale(scale);
            QTRY_VERIFY(table->width() >= table->minimumSizeHint().width() &&
                        table->height() >= table->minimumSizeHint().height());
            QMap<int, QStringList> lines;
            const QFontMetrics metrics(table->font());
            for (const auto& cell : table->Cells()) {
                QVERIFY2(metrics.horizontalAdvance(cell.text) <= cell.box.width() &&
                             table->rect().contains(cell.box),
                         qPrintable(cell.text));
                if (!cell.heading) {
                    lines[cell.row].append(cell.text);
                }
            }
            QCOMPARE(lines.values(), expected);
        }
        table->SetScale(1);
    }

    // The strategies, breakdowns and calibration against the command line's.
    void CompareBars(const Json& json) {
        StatisticsForm* form = statistics_.get();

        std::vector<double> strategies{Figure(json["return_per_coin"])};
        for (const Json& s : json["strategies"]) {
            strategies.push_back(Figure(s["return_per_coin"]));
        }
        QCOMPARE(Bars(In<QChartView>(form, "chartStrategies")), strategies);

        CompareBreakdowns(json);
        // The player's calibration: one point per bin, or an invitation.
        auto* calibration = In<QChartView>(form, "chartStakeCalibration");
        auto* cells = Named<QScatterSeries>(calibration, QStringLiteral("bands you backed"));
        if (json["stake_calibration"].empty()) {
            QVERIFY(cells == nullptr && !calibration->isVisible());
        } else {
            QVERIFY(cells != nullptr);
            QCOMPARE(cells->count(), static_cast<int>(json["stake_calibration"].size()));
            for (int i = 0; i < cells->count(); ++i) {
                const Json& bin = json["stake_calibration"][static_cast<std::size_t>(i)];
                QCOMPARE(cells->at(i).x(), bin["mean_share"].get<double>());
                QCOMPARE(cells->at(i).y(), bin["hit_rate"].get<double>());
            }
        }
        std::vector<double> pit;
        if (json["pit_answers"].get<int>() > 0) {
            for (const Json& count : json["pit"]) {
                pit.push_back(count.get<double>());
            }
        }
        QCOMPARE(Bars(In<QChartView>(form, "chartPit")), pit);
        QVERIFY(!In<QLabel>(form, "readingPit")->text().isEmpty());
    }

  private slots:
    void init() {
        dir_.Write("Data/MMst.dat", kMasterList);
        dir_.Write("Data/W1001T.dat", WeeklyFile("1001", 1000));
        dir_.Write("Data/W1002T.dat", WeeklyFile("1002", 2000));
        dir_.Write("Data/W1003T.dat", WeeklyFile("1003", 3000));
        std::filesystem::remove(velmora::history::HistoryDatabase::FileIn(DataDir()));
        menu_ = std::make_unique<MenuForm>(help_, QStringLiteral("/opt/velmora/bin/velmora"));
        game_ = std::make_unique<GameForm>(*menu_, help_, DataDir());
        statistics_ = std::make_unique<StatisticsForm>(*menu_, DataDir());
        menu_->SetGameScreen(game_.get());
        menu_->SetStatisticsScreen(statistics_.get());
    }
    void cleanup() {
        statistics_.reset();
        game_.reset();
        menu_.reset();
    }

    void afterAFewAnswersTheFiguresAreThoseOfTheCommandLine() {
        // Answers without a coin have no return yet; no plot may be fed that.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("NaN|nan")));
        AnswerQuestions(3);
        // Some trainer answers too, so that every plot has something to show.
        const auto trainer = velmora::tools::GenerateHistory({.answers = 12, .seed = 3});
        velmora::history::HistoryDatabase(velmora::history::HistoryDatabase::FileIn(DataDir()))
            .AppendAll(trainer);
        OpenStatistics();
        const Json all = CommandLine({});
        QCOMPARE(all["answers"].get<int>(), 15);
        CompareWith(all);

        // Filters: classic only, then one stock, then a date range with nothing.
        auto* mode = In<QComboBox>(statistics_.get(), "modeChoice");
        mode->setCurrentIndex(1);
        emit mode->activated(1);
        const Json classic = CommandLine({"--mode", "classic"});
        QCOMPARE(classic["answers"].get<int>(), 3);
        CompareWith(classic);

        // The game draws its stocks at random: take one it asked.
        const std::string code =
            velmora::history::HistoryDatabase(velmora::history::HistoryDatabase::FileIn(DataDir()))
                .Answers({.mode = velmora::history::Mode::Classic})
                .front()
                .code;
        auto* stock = In<QComboBox>(statistics_.get(), "stockChoice");
        const int index = stock->findText(QString::fromStdString(code));
        QVERIFY(index > 0);
        stock->setCurrentIndex(index);
        emit stock->activated(index);
        CompareWith(CommandLine({"--mode", "classic", "--code", code}));

        mode->setCurrentIndex(0);
        emit mode->activated(0);
        stock->setCurrentIndex(0);
        emit stock->activated(0);
        auto* to = In<QLineEdit>(statistics_.get(), "toDateField");
        to->setText(QStringLiteral("2000-01-01"));
        emit to->editingFinished();
        // A range without answers says so rather than inviting to play.
        QVERIFY(In<QLabel>(statistics_.get(), "verdict")
                    ->text()
                    .startsWith(QStringLiteral("No answers in the chosen dates; the history "
                                               "holds 15")));
        QCOMPARE(CommandLine({"--to", "2000-01-01"})["answers"].get<int>(), 0);
    }

    // Tab goes down the screen as it reads, past the plots, which are only
    // looked at; the themes tab's drop-down follows the tabs while it shows;
    // a button Tab reaches is pressed by Return.
    void tabGoesDownTheScreenAndReturnPressesAButton() {
        AnswerQuestions(2);
        OpenStatistics();
        QVERIFY(QTest::qWaitForWindowActive(statistics_.get()));
        const auto tabs = [this](int steps) {
            QStringList reached;
            for (int step = 0; step < steps; ++step) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                reached << QApplication::focusWidget()->objectName();
            }
            return reached;
        };
        In<QWidget>(statistics_.get(), "modeChoice")->setFocus(Qt::TabFocusReason);
        QCOMPARE(tabs(9), QStringList({"stockChoice", "fromDateField", "toDateField",
                                       "qt_tabwidget_tabbar", "statisticsScroller", "csvButton",
                                       "jsonButton", "importButton", "exitButton"}));
        In<QTabWidget>(statistics_.get(), "statisticsTabs")->setCurrentIndex(1);
        In<QWidget>(statistics_.get(), "toDateField")->setFocus(Qt::TabFocusReason);
        QCOMPARE(tabs(3),
                 QStringList({"qt_tabwidget_tabbar", "themePeriod", "statisticsScroller"}));

        auto* exit = In<ImageButton>(statistics_.get(), "exitButton");
        exit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(exit, Qt::Key_Return);
        QVERIFY(!statistics_->isVisible());
        QVERIFY(menu_->isVisible());
    }

    // The themes tab's two lists: a weak theme is never among those read
    // best, however it ranks, and the next one not weak takes its place;
    // each list holds at most eight.
    void theThemeListsNeverShowAWeakThemeAmongTheBest_data() {
        QTest::addColumn<QList<int>>("weak");  // themes 0.. in ranked order
        QTest::addColumn<int>("themes");
        QTest::addColumn<QList<int>>("best");
        QTest::addColumn<QList<int>>("worst");
        // Theme t's interval tops at (t * 7) % 10 / 10: the order of those
        // read worst, by that top, is not the ranking's.
        QTest::newRow("a weak theme ranked high")
            << QList<int>{1} << 6 << QList<int>{0, 2, 3} << QList<int>{1, 5, 4};
        QTest::newRow("none weak") << QList<int>{} << 5 << QList<int>{0, 1, 2} << QList<int>{3, 4};
        QTest::newRow("weak ones first among the worst")
            << QList<int>{0, 4} << 6 << QList<int>{1, 2, 3} << QList<int>{0, 4, 5};
        QTest::newRow("eight at most") << QList<int>{} << 20 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7}
                                       << QList<int>{10, 13, 16, 19, 12, 15, 18, 11};
    }
    void theThemeListsNeverShowAWeakThemeAmongTheBest() {
        QFETCH(QList<int>, weak);
        QFETCH(int, themes);
        QFETCH(QList<int>, best);
        QFETCH(QList<int>, worst);
        velmora::history::ThemeBoard board;
        for (int t = 0; t < themes; ++t) {
            velmora::history::ThemeScore score;
            score.theme = t;
            score.score.answers = 10;
            score.score.high = (t * 7) % 10 / 10.0;
            score.weak = weak.contains(t);
            board.themes.push_back(score);
        }
        const auto indices = [](const std::vector<velmora::history::ThemeScore>& rows) {
            QList<int> list;
            for (const auto& row : rows) {
                list << row.theme;
            }
            return list;
        };
        const velmora::app::ThemeLists lists = velmora::app::SplitThemes(board);
        QCOMPARE(indices(lists.best), best);
        QCOMPARE(indices(lists.worst), worst);
    }

    // Answers without a coin leave no return to show: the table gives way to
    // a line inviting to stake, and one staked answer brings it back with a
    // "-" for the group still without coins.
    void theBreakdownsWithoutStakesInviteToStake() {
        QWidget host;
        auto* plots = new velmora::app::StatisticsPlots(&host);
        host.show();
        auto* table = In<velmora::app::BreakdownTable>(&host, "tableBreakdowns");
        auto* reading = In<QLabel>(&host, "readingBreakdowns");
        velmora::history::ReturnFigures unstaked, staked;
        unstaked.Add(0, 0, 0, 0);
        staked.Add(4, 6, 4, 2);
        velmora::history::Statistics s;
        s.breakdowns = {{"mode", {{"classic", unstaked}}}};
        plots->Show(s);
        QVERIFY(!table->isVisible());
        QCOMPARE(reading->text(),
                 QStringLiteral("Stake some coins and this shows where your return per coin is "
                                "best."));

        s.breakdowns = {{"mode", {{"classic", unstaked}, {"trainer", staked}}}};
        plots->Show(s);
        QVERIFY(table->isVisible());
        QVERIFY(!reading->text().startsWith(QStringLiteral("Stake some coins")));
        QMap<int, QStringList> lines;
        for (const auto& cell : table->Cells()) {
            if (!cell.heading) {
                lines[cell.row].append(cell.text);
            }
        }
        const QString band = QString::fromStdString(velmora::history::FixedTwo(staked.band->low)) +
                             QStringLiteral("–") +
                             QString::fromStdString(velmora::history::FixedTwo(staked.band->high));
        QCOMPARE(lines.values(),
                 QList<QStringList>({{"classic", "1", "-", "-"}, {"trainer", "1", "1.50", band}}));
    }

    void anEmptyHistoryInvitesToPlayAndDrawsNoAxes() {
        // Axes over nothing warned on standard error and showed ticks of 0.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("invalid range")));
        menu_->show();
        OpenStatistics();
        QVERIFY(In<QLabel>(statistics_.get(), "verdict")
                    ->text()
                    .startsWith(QStringLiteral("No answers yet: play a game or a trainer round")));
        QVERIFY(!In<QChartView>(statistics_.get(), "chartSkill")->isVisible());
        QVERIFY(In<QChartView>(statistics_.get(), "chartSkill")->chart()->axes().isEmpty());
        QVERIFY(!In<QLabel>(statistics_.get(), "noteLine")->isVisible());
    }

    // Clicks button and answers the file dialog it opens with target; gives
    // the name the dialog proposed.
    QString ClickAndChooseFile(const char* button, const QString& target) {
        QString proposed;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return;
            }
            answer.stop();
            proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (nameEdit == nullptr) {
                dialog->reject();
                QFAIL("the file dialog has no file name field");
            }
            nameEdit->setText(target);
            static_cast<QDialog*>(dialog)->accept();
        });
        answer.start(20);
        QTest::mouseClick(In<ImageButton>(statistics_.get(), button), Qt::LeftButton);
        return proposed;
    }

    void exitReturnsToTheMenuAndExportWritesTheShownAnswers() {
        AnswerQuestions(2);
        OpenStatistics();
        const QString target = QString::fromStdString((dir_.path() / "answers.json").string());
        QCOMPARE(ClickAndChooseFile("jsonButton", target), QStringLiteral("answers.json"));
        // The keys are the screen's again once the dialog has gone.
        QTRY_COMPARE(QApplication::activeWindow(), statistics_.get());
        const Json exported = Json::parse(dir_.Read("answers.json"));
        QCOMPARE(exported.size(), std::size_t{2});
        QCOMPARE(exported[0]["mode"].get<std::string>(), std::string("classic"));

        // The Import button, drawn as its neighbours, reads an export back:
        // its answers are there already.
        ClickAndChooseFile("importButton", target);
        auto* notice = In<QLabel>(statistics_.get(), "noticeLine");
        QVERIFY(notice->isVisible());
        QVERIFY2(notice->text().startsWith(QStringLiteral("Added 0 of the 2 answers in ")),
                 qPrintable(notice->text()));
        QTRY_COMPARE(QApplication::activeWindow(), statistics_.get());

        QTest::mouseClick(In<ImageButton>(statistics_.get(), "exitButton"), Qt::LeftButton);
        QVERIFY(!statistics_->isVisible());
        QVERIFY(menu_->isVisible());
    }
};

QTEST_MAIN(StatisticsFormTest)
#include "statistics_form_test.moc"
