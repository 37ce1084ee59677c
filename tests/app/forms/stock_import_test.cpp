// Importing from the program: the editor's Import button through the choice
// and the real file dialog, files dropped on the editor and the menu, the
// progress dialog's Cancel, and the summary the player can copy.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "app/forms/editor_form.h"
#include "app/forms/help_viewer.h"
#include "app/forms/import_questions.h"
#include "app/forms/menu_form.h"
#include "app/forms/stock_import.h"
#include "app/settings_folder.h"
#include "app/startup/language.h"
#include "app/startup/program_settings.h"
#include "controls/image_button.h"
#include "temp_dir.h"

using velmora::app::EditorForm;
using velmora::app::HelpViewer;
using velmora::app::ImportProgressDialog;
using velmora::app::ImportQuestionDialog;
using velmora::app::ImportSummaryDialog;
using velmora::app::MenuForm;
using velmora::app::ProgramSettings;
using velmora::app::StockImporter;
using velmora::app::WindowShell;
using velmora::controls::ImageButton;
using velmora::testing::SettingsFolder;
using velmora::testing::TempDir;
namespace importer = velmora::importer;

namespace {

// A daily CSV of weeks weeks from Monday 2024-01-01, one row a weekday; the
// rows numbered in nullRows get "null" for their high.
std::string DailyCsv(int weeks, std::vector<int> nullRows = {}) {
    using namespace std::chrono;
    std::string text = "Date,Open,High,Low,Close,Volume\n";
    sys_days day = sys_days(year(2024) / January / 1);
    int row = 0;
    // d counts calendar days and row counts the rows written, so the two drift apart at each
    // weekend: row 6 is Monday 8 January, where d is 7. Twelve weeks give 60 rows.
    for (int d = 0; d < weeks * 7; ++d, day += days(1)) {
        const unsigned weekday = std::chrono::weekday(day).c_encoding();
        // c_encoding gives 0 for Sunday and 6 for Saturday.
        if (weekday == 0 || weekday == 6) {
            continue;
        }
        ++row;
        const year_month_day ymd(day);
        // Opens run from 100 to 108. With a high 5 above, a low 5 below and a close 1 above, each
        // row without a "null" is consistent: row 7 has d = 8, so it opens at 108 and closes at
        // 109.
        const int price = 100 + d % 9;
        const bool null = std::find(nullRows.begin(), nullRows.end(), row) != nullRows.end();
        // Month and day are written without a leading zero, as in 2024-1-1.
        text += std::to_string(static_cast<int>(ymd.year())) + "-" +
                std::to_string(static_cast<unsigned>(ymd.month())) + "-" +
                std::to_string(static_cast<unsigned>(ymd.day())) + "," + std::to_string(price) +
                "," + (null ? std::string("null") : std::to_string(price + 5)) + "," +
                std::to_string(price - 5) + "," + std::to_string(price + 1) + ",1000\n";
    }
    return text;
}

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

}  // namespace

// The tests act on the windows as a player does and then compare three places: the summary's text,
// the rows the editor lists and the files in the Data folder. Where a menu or dialog must be
// answered, Poll is started before the action that opens it, as its timer also fires inside the
// event loop of that menu or dialog.
class StockImportTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<SettingsFolder> settings_;
    std::unique_ptr<TempDir> dir_;
    HelpViewer help_;
    std::unique_ptr<WindowShell> menu_;
    std::unique_ptr<EditorForm> editor_;
    // Set by Poll when a step ran out of time and cleared by init. A failed check inside a timer's
    // function could not end the test, so each test that polls looks at this right after the
    // action.
    bool stuck_ = false;

    std::filesystem::path Data() const { return dir_->path() / "Data"; }
    QListView* List() { return editor_->findChild<QListView*>(QStringLiteral("stockList")); }
    // What the editor shows at this moment, unsaved marks included; MasterCodes reads the file on
    // disk instead. A row is the mark, the number, a tab and then the code, as in "O0002\tMSFT".
    QStringList Rows() {
        QStringList rows;
        for (int row = 0; row < List()->model()->rowCount(); ++row) {
            rows << List()->model()->index(row, 0).data().toString();
        }
        return rows;
    }
    // For the tests that act on the editor itself; the menu's case of dropsImport leaves it
    // closed.
    void OpenEditor() {
        editor_->SetNeedsShaping(true);
        editor_->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor_.get()));
        editor_->StartDelayElapsed();
    }
    // Runs step every few milliseconds until it returns true; after ten
    // seconds closes whatever waits for an answer and marks the test stuck.
    void Poll(std::function<bool()> step) {
        auto* timer = new QTimer(this);
        // Shared, because the timer's function is const and could not change a plain copy of the
        // count.
        auto tries = std::make_shared<int>(0);
        // step is copied here and runs after Poll has returned. Whatever it captures by reference
        // must therefore live until it has returned true or the time is up.
        connect(timer, &QTimer::timeout, this, [this, timer, tries, step] {
            if (step()) {
                // The timer is deleted later because this runs from its own signal; stopping it
                // keeps step from running again until then.
                timer->deleteLater();
                timer->stop();
            } else if (++*tries > 500) {
                // The 501st failed try gets here, at 20 ms a try just over ten seconds. Closing
                // the open popup and dialog ends the event loops they run, so that the test goes
                // on and fails instead of hanging.
                stuck_ = true;
                timer->stop();
                timer->deleteLater();
                if (QWidget* popup = QApplication::activePopupWidget()) {
                    popup->close();
                }
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    modal->close();
                }
            }
        });
        timer->start(20);
    }
    // The open summary, once the import has ended.
    ImportSummaryDialog* WaitForSummary(QWidget* screen) {
        // The summary is looked for among the children of screen, so the caller has to pass the
        // window the import was started from. After ten seconds the result is null, even if a
        // summary exists but is hidden; callers check it before use.
        ImportSummaryDialog* summary = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                summary = screen->findChild<ImportSummaryDialog*>();
                return summary != nullptr && summary->isVisible();
            },
            10000);
        return shown ? summary : nullptr;
    }
    QStringList MasterCodes() {
        const std::string text = dir_->Read("Data/MMst.dat");
        QStringList codes;
        // Fields count from 0: 1 is the code and 4 the market, so "-0001,GOOG,Alpha,r,NASDAQ,..."
        // becomes "GOOG.NASDAQ". Skipping empty parts drops the one after the last line's end.
        for (const QString& line : Text(text).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            codes << line.section(QLatin1Char(','), 1, 1) + QLatin1Char('.') +
                         line.section(QLatin1Char(','), 4, 4);
        }
        return codes;
    }

  private slots:
    // English is the language every test starts from. A test that switches to another one has to
    // switch back itself, since init does not.
    void initTestCase() { velmora::app::UseLanguage(QStringLiteral("en")); }
    void init() {
        settings_ = std::make_unique<SettingsFolder>();
        dir_ = std::make_unique<TempDir>();
        // The stocks are chosen for their markets. IBM is in US, so an ibm.us file updates it,
        // while MSFT is in NASDAQ, so msft.us.csv adds a second stock, MSFT.US.
        dir_->Write("Data/MMst.dat",
                    "-0001,GOOG,Alpha,r,NASDAQ,Info,x,Nasdaq\r\n"
                    "-0002,MSFT,Beta,r,NASDAQ,Info,x,Nasdaq\r\n"
                    "-0003,IBM,Gamma,r,US,Info,x,NYSE\r\n");
        // A bare window is enough as the editor's menu here; only dropsImport needs a real
        // MenuForm, and makes its own.
        menu_ = std::make_unique<WindowShell>(QSize(100, 100));
        editor_ = std::make_unique<EditorForm>(*menu_, help_, Data());
        stuck_ = false;
    }
    void cleanup() {
        // The reverse of init's order: the editor was built on the menu and on a path inside the
        // temporary folder, so it goes before both.
        editor_.reset();
        menu_.reset();
        dir_.reset();
        settings_.reset();
    }

    // The button offers files or a folder; either goes through Qt's file
    // dialog, and the summary tells what became of every file.
    void importButtonThroughTheFileDialog_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("typed");  // into the dialog's name field
        QTest::addColumn<bool>("byKey");
        // Qt's file dialog takes several files in its name field as quoted names with spaces
        // between them.
        QTest::newRow("files by the button")
            << "importFiles"
            << "\"aapl.us.csv\" \"ibm.us.csv\" \"gaps.us.csv\" \"short.us.csv\"" << false;
        QTest::newRow("a folder by the key") << "importFolder"
                                             << "" << true;
    }
    void importButtonThroughTheFileDialog() {
        QFETCH(QString, choice);
        QFETCH(QString, typed);
        QFETCH(bool, byKey);
        const auto input = dir_->path() / "downloads";
        // One file for each outcome: AAPL is new, IBM is in the list already, GAPS is new with two
        // unusable rows, and SHORT has too few weeks. That makes the summary's 3 of 4 imported,
        // with 2 added, 1 updated and 1 refused.
        dir_->Write("downloads/aapl.us.csv", DailyCsv(12));
        dir_->Write("downloads/ibm.us.csv", DailyCsv(13));
        dir_->Write("downloads/gaps.us.csv", DailyCsv(12, {3, 7}));
        dir_->Write("downloads/short.us.csv", DailyCsv(3));
        OpenEditor();
        auto* notice = editor_->findChild<QLabel*>(QStringLiteral("sampleNotice"));
        QVERIFY(notice != nullptr && notice->isVisible());
        QVERIFY(notice->text().contains(QStringLiteral("1962–2017")));
        auto* button = editor_->findChild<ImageButton*>(QStringLiteral("importButton"));
        QVERIFY(button != nullptr);
        QVERIFY(button->toolTip().contains(QStringLiteral("(I)")));
        // A mark set and not saved yet stays on its stock through the import.
        List()->setCurrentIndex(List()->model()->index(1, 0));
        // The key marks the current row, the second one, and its text changes from "-0002" to
        // "O0002". The same row is looked at again after the import.
        QTest::keyClick(editor_.get(), Qt::Key_O);
        QVERIFY(Rows().at(1).startsWith(QLatin1Char('O')));

        // Both polls start before the click or key. The one for the file dialog simply finds
        // nothing while the menu is open, and its ten seconds run from here too.
        Poll([choice] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                return false;
            }
            // The entry is found by its object name, not by its words, and Return then triggers it
            // as a player's key would.
            menu->setActiveAction(menu->findChild<QAction*>(choice));
            QTest::keyClick(menu, Qt::Key_Return);
            return true;
        });
        Poll([input, typed] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) {
                return false;
            }
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // A folder is chosen from outside, by standing in its parent and naming it; files are
            // chosen from inside, by standing in their folder and naming them.
            if (typed.isEmpty()) {
                dialog->setDirectory(Text(input.parent_path().string()));
                name->setText(Text(input.filename().string()));
            } else {
                dialog->setDirectory(Text(input.string()));
                name->setText(typed);
            }
            // As the dialog's Open button does.
            QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
            // The queued accept runs only after this step has returned and its timer has stopped,
            // so the dialog does not close underneath the code that is still using it.
            return true;
        });
        if (byKey) {
            QTest::keyClick(editor_.get(), Qt::Key_I);
        } else {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QVERIFY(!stuck_);

        ImportSummaryDialog* summary = WaitForSummary(editor_.get());
        QVERIFY(summary != nullptr);
        const QString text = summary->Text();
        QVERIFY2(text.startsWith(QStringLiteral("3 of 4 files imported: 2 added, 1 updated, 1 not "
                                                "imported.")),
                 qPrintable(text));
        // AAPL's figures follow from DailyCsv(12): 12 weeks of 5 rows are 60 rows, and the twelfth
        // week starts 77 days after 1 January 2024, on 18 March. Its 12 weeks pass the 11 a
        // question needs but not the trainer's 61, so it is both added and warned about.
        for (const char* part : {
                 "Not imported, and why:\n  Too few weeks for a question:\n    ",
                 "short.us.csv: the prices make only 3 weeks; a question needs at least 11",
                 "Imported with rows skipped, and why:\n  ",
                 "gaps.us.csv\n    line 4: ",
                 "Added:\n  ",
                 "AAPL US: 12 weeks, 2024/01/01 to 2024/03/18, 60 rows, whole prices, from ",
                 "the trainer will not ask them: it needs 61 weeks of a stock:\n  AAPL US: 12 "
                 "weeks\n",
                 "Updated (mark and place in the list kept):\n  IBM US: 13 weeks",
             }) {
            QVERIFY2(text.contains(QString::fromUtf8(part)), part);
        }
        QCOMPARE(text.count(QStringLiteral("    line ")), 2);
        QVERIFY(!text.contains(QStringLiteral("cancelled")));
        // Copy hands the whole text to the clipboard.
        QApplication::clipboard()->clear();
        QTest::mouseClick(summary->findChild<QPushButton*>(QStringLiteral("copySummaryButton")),
                          Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), text);

        // The list shows the new stocks at once, after the old ones; the
        // unsaved mark is still there.
        QCOMPARE(MasterCodes(),
                 (QStringList{"GOOG.NASDAQ", "MSFT.NASDAQ", "IBM.US", "AAPL.US", "GAPS.US"}));
        // IBM was updated, yet it keeps its mark, number and place; the added stocks take the next
        // numbers, 4 and 5.
        const QStringList rows = Rows();
        QCOMPARE(rows.size(), 5);
        QVERIFY(rows.at(1).startsWith(QStringLiteral("O0002\tMSFT")));
        QVERIFY(rows.at(2).startsWith(QStringLiteral("-0003\tIBM")));
        QVERIFY(rows.at(3).startsWith(QStringLiteral("-0004\tAAPL")));
        QVERIFY(rows.at(4).startsWith(QStringLiteral("-0005\tGAPS")));
        QVERIFY(!notice->isVisible());
        // A new ProgramSettings is asked, so this sees what the import stored and not the state of
        // an object the test held.
        QVERIFY(ProgramSettings().Imported());
        summary->close();
    }

    // Files, folders and archives dropped on the editor or on the menu import;
    // a drag that carries no local file is refused.
    void dropsImport_data() {
        QTest::addColumn<bool>("onMenu");
        QTest::newRow("editor") << false;
        QTest::newRow("menu") << true;
    }
    void dropsImport() {
        QFETCH(bool, onMenu);
        const auto folder = dir_->path() / "drop";
        dir_->Write("drop/xom.us.csv", DailyCsv(12));
        // One folder further down, with another extension, and 11 weeks long, the fewest a
        // question can be made from.
        dir_->Write("drop/deep/ibm.us.txt", DailyCsv(11));
        const auto single = dir_->Write("msft.us.csv", DailyCsv(14));
        // Stays null in the editor's case. As a local it is destroyed before cleanup removes the
        // folder whose path it was given.
        std::unique_ptr<MenuForm> menu;
        QWidget* target = editor_.get();
        if (onMenu) {
            menu = std::make_unique<MenuForm>(help_, QCoreApplication::applicationFilePath());
            menu->EnableImport(Data());
            target = menu.get();
        } else {
            OpenEditor();
        }
        target->show();
        // Until the first import the menu says where its market comes from.
        QLabel* marketNotice =
            menu ? menu->findChild<QLabel*>(QStringLiteral("marketNotice")) : nullptr;
        if (onMenu) {
            QVERIFY(marketNotice != nullptr && marketNotice->isVisible());
            QVERIFY(marketNotice->text().contains(QStringLiteral("1962–2017")));
        }

        // The events hold only a pointer to their mime data, so it is declared before them and
        // lives to the end of the test.
        QMimeData web;
        web.setUrls({QUrl(QStringLiteral("https://example.org/prices.csv"))});
        QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &web, Qt::LeftButton,
                                Qt::NoModifier);
        // Cleared by hand before each event is sent, so that an accepted event afterwards can only
        // be the window's own answer.
        refused.setAccepted(false);
        QApplication::sendEvent(target, &refused);
        QVERIFY(!refused.isAccepted());

        QMimeData files;
        // One drop carries both a folder and a single file, and all three price files must end up
        // in the same summary.
        files.setUrls({QUrl::fromLocalFile(Text(folder.string())),
                       QUrl::fromLocalFile(Text(single.string()))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton,
                              Qt::NoModifier);
        enter.setAccepted(false);
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        drop.setAccepted(false);
        QApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());

        ImportSummaryDialog* summary = WaitForSummary(target);
        QVERIFY(summary != nullptr);
        QVERIFY2(summary->Text().startsWith(
                     QStringLiteral("3 of 3 files imported: 2 added, 1 updated, 0 not imported.")),
                 qPrintable(summary->Text()));
        // MSFT now stands twice: a stock is known by its code and market together, so the US file
        // left the NASDAQ one alone.
        QCOMPARE(MasterCodes(),
                 (QStringList{"GOOG.NASDAQ", "MSFT.NASDAQ", "IBM.US", "XOM.US", "MSFT.US"}));
        if (!onMenu) {
            QCOMPARE(Rows().size(), 5);
        } else {
            QVERIFY(!marketNotice->isVisible());
        }
        summary->close();
    }

    // What the files leave open is asked in the import dialog, in the player's
    // language and with the dialog's own choices (never a command-line
    // option); the answers read the files right and are offered next time.
    void questionsSettleWhatTheFilesLeaveOpen_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("Japanese") << "ja";
    }
    void questionsSettleWhatTheFilesLeaveOpen() {
        QFETCH(QString, language);
        velmora::app::UseLanguage(language);
        // Every price has three decimals and the header is between semicolons:
        // 118.894 may be 118894. The name has no market suffix.
        std::string prices = "Date;Open;High;Low;Close;Volume\n";
        std::string dates = "Date,Open,High,Low,Close,Volume\n";
        // Months 10 to 12 with days 3, 10, 17 and 24: twelve rows from 2024-10-3 to 2024-12-24.
        // They lie at least seven days apart, so each falls in a week of its own and the file
        // passes the minimum of 11.
        for (int w = 0; w < 12; ++w) {
            prices += "2024-" + std::to_string(10 + w / 4) + "-" + std::to_string(3 + w % 4 * 7) +
                      ";118.894;119.500;117.250;118.894;1.234\n";
        }
        // Days 1, 5, 9 and 12 of January to May: no number above 12, so
        // 05/01/2023 reads both ways.
        for (int month = 1; month <= 5; ++month) {
            // The last row, 12/05/2023, is 12 May with the day first and 5 December with the month
            // first. Read month first, the rows would cover only days 1 to 5 of four months, at
            // most 7 weeks and too few to import, so the count of imported files also shows which
            // reading was used.
            for (const int d : {1, 5, 9, 12}) {
                dates += (d < 10 ? "0" : "") + std::to_string(d) + "/0" + std::to_string(month) +
                         "/2023,10,12,9,11,5\n";
            }
        }
        const auto unsure = dir_->Write("in/prices.csv", prices);
        dir_->Write("in/dates.us.csv", dates);
        // Refused for its length whatever the answers are, so the dialog must not ask about it.
        dir_->Write("in/short.us.csv", DailyCsv(3));
        OpenEditor();
        QStringList asked;
        Poll([&] {
            auto* dialog = qobject_cast<ImportQuestionDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) {
                return false;
            }
            // All the dialog's words are collected before it is answered, as they are checked only
            // after the import.
            for (const QLabel* label : dialog->findChildren<QLabel*>()) {
                asked << label->text();
            }
            auto* market = dialog->findChild<QComboBox*>(QStringLiteral("marketChoice"));
            auto* decimal = dialog->findChild<QComboBox*>(QStringLiteral("decimalChoice"));
            auto* order = dialog->findChild<QComboBox*>(QStringLiteral("dateOrderChoice"));
            // Without one of the choices the dialog is dismissed and the polling ends; the checks
            // on the summary then fail at once, with no wait for the time limit.
            if (market == nullptr || decimal == nullptr || order == nullptr) {
                dialog->reject();
                return true;
            }
            // Typed in lower case on purpose: the stock and the remembered answer are both
            // expected with "T".
            market->setCurrentText(QStringLiteral("t"));
            // The entries are found by their data, which is the same in both languages, and not by
            // the text shown.
            decimal->setCurrentIndex(decimal->findData(QStringLiteral("comma")));
            order->setCurrentIndex(order->findData(QStringLiteral("dmy")));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("answerImportButton")),
                              Qt::LeftButton);
            return true;
        });
        editor_->Importer().Import({dir_->path() / "in"});
        QVERIFY(!stuck_);
        const QString questions = asked.join(QLatin1Char('\n'));
        QVERIFY2(questions.contains(QStringLiteral("prices.csv")), qPrintable(questions));
        QVERIFY2(questions.contains(QStringLiteral("118.894")), qPrintable(questions));
        QVERIFY2(questions.contains(QStringLiteral("dates.us.csv")), qPrintable(questions));
        QVERIFY2(!questions.contains(QStringLiteral("short.us.csv")), qPrintable(questions));
        QVERIFY2(!questions.contains(QStringLiteral("--")), qPrintable(questions));

        ImportSummaryDialog* summary = WaitForSummary(editor_.get());
        QVERIFY(summary != nullptr);
        const QString text = summary->Text();
        summary->close();
        // Back to English before the checks on the text, since each of them leaves the test when
        // it fails. The text was taken above, while the language was still set.
        velmora::app::UseLanguage(QStringLiteral("en"));
        QVERIFY2(!text.contains(QStringLiteral("--")), qPrintable(text));
        // The counts agree with the list: three files, two read with the answers.
        QVERIFY2(text.startsWith(language == QStringLiteral("en")
                                     ? QStringLiteral("2 of 3 files imported: 2 added, 0 updated, "
                                                      "1 not imported.")
                                     : QStringLiteral("3 ファイル中 2 件を取り込みました")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("PRICES T")), qPrintable(text));
        QVERIFY2(text.contains(language == QStringLiteral("en") ? QStringLiteral("only 3 weeks")
                                                                : QStringLiteral("3 週")),
                 qPrintable(text));
        QCOMPARE(MasterCodes(),
                 (QStringList{"GOOG.NASDAQ", "MSFT.NASDAQ", "IBM.US", "DATES.US", "PRICES.T"}));
        // With the decimal comma 118.894 is 118894; day first 02/01/2023 is 2 January.
        const std::string weekly = dir_->Read("Data/WPRICEST.dat");
        QVERIFY2(weekly.find(",118894,119500,117250,118894,") != std::string::npos, weekly.c_str());
        QVERIFY(dir_->Read("Data/WDATESUS.dat").starts_with("DATES,US,2023/01/01,"));
        // The answers are offered first the next time.
        QCOMPARE(ProgramSettings().ImportAnswer(QStringLiteral("market")), QStringLiteral("T"));
        QCOMPARE(ProgramSettings().ImportAnswer(QStringLiteral("decimal")),
                 QStringLiteral("comma"));
        // Made by hand and never shown: the dialog must already hold the stored answers when it is
        // constructed.
        velmora::app::OpenQuestions again;
        again.marketFiles << QStringLiteral("x.csv");
        again.decimalFiles << QStringLiteral("x.csv");
        ImportQuestionDialog next(again, editor_.get());
        QCOMPARE(next.Market(), std::string("T"));
        QCOMPARE(next.Decimal(), importer::DecimalMark::Comma);
        (void)unsure;
    }

    // The counts agree with the list: an archive's members count one by one,
    // an archive that cannot be read counts as a file not imported; one week
    // is a week in both languages; problems are listed under their kind.
    void theSummaryCountsWhatItLists_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("counts");
        QTest::addColumn<QString>("archives");
        QTest::addColumn<QString>("oneWeek");
        QTest::newRow("English") << "en"
                                 << "1 of 3 files imported: 1 added, 0 updated, 2 not imported."
                                 << "2 of them came from 1 archive: /d/a.zip."
                                 << "the prices make only 1 week; a question needs at least 11";
        QTest::newRow("Japanese")
            << "ja"
            << "3 ファイル中 1 件を取り込みました: 追加 1、更新 0、"
               "取り込めなかったもの 2。"
            << "そのうち 2 件は 1 個のアーカイブから取り出しました: /d/a.zip。"
            << "価格から 1 週しかできません。出題には 11 週以上が必要です";
    }
    void theSummaryCountsWhatItLists() {
        QFETCH(QString, language);
        QFETCH(QString, counts);
        QFETCH(QString, archives);
        QFETCH(QString, oneWeek);
        velmora::app::UseLanguage(language);
        // The result is filled in by hand, so the counts and wording are tested without any file
        // being read.
        importer::BulkImportResult result;
        importer::FileOutcome added{.input = "/d/a.zip/x.us.csv"};
        added.result.weeks = 1;
        added.result.rows = 1;
        added.result.firstWeek = added.result.lastWeek = "2024/01/01";
        added.result.row.added = true;
        added.stock = {.code = "X", .market = "US", .name = "X"};
        importer::FileOutcome refused{.input = "/d/a.zip/y.us.csv"};
        // The message carries "--flag" as a trap. The summary has to word the reason from the kind
        // and its two values, 1 and 11; had it copied the message, the check for "--" below would
        // fail.
        refused.result.problems.push_back({"/d/a.zip/y.us.csv",
                                           std::nullopt,
                                           "the prices make only 1 week; --flag",
                                           importer::ProblemKind::TooFewWeeks,
                                           {"1", "11"}});
        result.files = {added, refused};
        result.imported = 1;
        result.failed = 1;
        // This archive has no entry in files and is not in failed, yet it counts: 1 imported, 1
        // failed and this one make 3 files, 2 of them not imported. Only the two members of a.zip
        // count as having come from an archive.
        result.problems.push_back({"/d/b.zip", std::nullopt, "Cannot open the archive: broken"});
        const QString text = StockImporter::SummaryText(result);
        velmora::app::UseLanguage(QStringLiteral("en"));
        QVERIFY2(text.startsWith(counts + QLatin1Char('\n') + archives + QLatin1Char('\n')),
                 qPrintable(text));
        QVERIFY2(text.contains(oneWeek), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("/d/b.zip")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("--")), qPrintable(text));
        // One week and one archive must be worded in the singular, not as "week(s)".
        QVERIFY2(!text.contains(QStringLiteral("(s)")), qPrintable(text));
    }

    // The importer's reasons reach a Japanese player in Japanese.
    void aJapaneseSummaryGivesTheReasonsInJapanese() {
        velmora::app::UseLanguage(QStringLiteral("ja"));
        const auto empty = dir_->Write("empty.us.csv", "");
        OpenEditor();
        editor_->show();
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(Text(empty.string()))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(editor_.get(), &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor_.get(), &drop);
        ImportSummaryDialog* summary = WaitForSummary(editor_.get());
        // Switched back before the checks, which may leave the test early. Text is called only
        // after this, and the reasons are still expected in Japanese.
        velmora::app::UseLanguage(QStringLiteral("en"));
        QVERIFY(summary != nullptr);
        const QString text = summary->Text();
        summary->close();
        QVERIFY2(text.contains(QStringLiteral("ファイルが空です")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("the file is empty")), qPrintable(text));
    }

    // Cancel during the reading: the stock read by then is written whole and
    // listed, the files not read are named, and nothing of them is written.
    void aCancelledImportKeepsWhatWasWrittenAndSaysWhich() {
        for (const char* name : {"a.us.csv", "b.us.csv", "c.us.csv", "d.us.csv", "e.us.csv"}) {
            dir_->Write(std::string("many/") + name, DailyCsv(12));
        }
        // One reading thread, held after its first file until Cancel is pressed.
        std::atomic<bool> held = false;
        // The runner takes the request the importer made, changes only the thread count and the
        // progress function, and runs the real import.
        editor_->Importer().SetRunner([&held](const importer::BulkImportRequest& given) {
            importer::BulkImportRequest request = given;
            // With a single thread exactly one file is done when the reading is held, which fixes
            // the counts below at 1 read and 4 not read.
            request.threads = 1;
            request.onProgress = [&given, &held, cancel = given.cancel](int done, int found,
                                                                        std::uintmax_t bytes,
                                                                        std::uintmax_t total) {
                // Passed on before the wait, or the progress dialog would never show the "1 of 5"
                // that Poll looks for.
                given.onProgress(done, found, bytes, total);
                held = true;
                // The limit lets the import run on if Cancel is never pressed. Once it is pressed,
                // the flag stays set and later calls pass straight through.
                const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                while (!cancel->load() && std::chrono::steady_clock::now() < deadline) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
            };
            return importer::ImportMany(request);
        });
        OpenEditor();
        QString shownBeforeCancel;
        Poll([&] {
            // Being held is not enough: the label may change a little later, so the step also
            // waits until it reads "1 of 5" before it presses the button.
            auto* progress = editor_->findChild<ImportProgressDialog*>();
            if (!held || progress == nullptr || !progress->isVisible() ||
                !progress->labelText().contains(QStringLiteral("1 of 5"))) {
                return false;
            }
            shownBeforeCancel = progress->labelText();
            QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
            return true;
        });
        editor_->Importer().Import({dir_->path() / "many"});
        QVERIFY(!stuck_);
        QCOMPARE(shownBeforeCancel, QStringLiteral("Reading price files: 1 of 5 done"));

        ImportSummaryDialog* summary = WaitForSummary(editor_.get());
        QVERIFY(summary != nullptr);
        const QString text = summary->Text();
        // Files not read are counted apart from those not imported: 1 imported, 0 refused and 4
        // unread make the 5.
        QVERIFY2(text.startsWith(QStringLiteral(
                     "1 of 5 files imported: 1 added, 0 updated, 0 not imported.\nThe import was "
                     "cancelled. The stocks added and updated below were written whole; 4 files "
                     "were not read and nothing of them was written.\n")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Added:\n  A US: 12 weeks")), qPrintable(text));
        // Cuts out the list between its heading, which ends in "cancelled:", and the next blank
        // line. With the ends trimmed, three line breaks mean four files.
        const QString notRead = text.section(QStringLiteral("cancelled:\n"), 1)
                                    .section(QStringLiteral("\n\n"), 0, 0)
                                    .trimmed();
        QCOMPARE(notRead.count(QLatin1Char('\n')) + 1, 4);
        for (const char* name : {"b.us.csv", "c.us.csv", "d.us.csv", "e.us.csv"}) {
            QVERIFY2(notRead.contains(QString::fromLatin1(name)), name);
            // Subtracting 32 turns an ASCII small letter into its capital, so "b.us.csv" is looked
            // for as WBUS.dat.
            QVERIFY(
                !std::filesystem::exists(Data() / ("W" + std::string(1, name[0] - 32) + "US.dat")));
        }
        QCOMPARE(MasterCodes(), (QStringList{"GOOG.NASDAQ", "MSFT.NASDAQ", "IBM.US", "A.US"}));
        // The one stock that was read is complete on disk: a line for each of its 12 weeks, the
        // last one ended too.
        const std::string weekly = dir_->Read("Data/WAUS.dat");
        QCOMPARE(std::count(weekly.begin(), weekly.end(), '\n'), 12);
        QCOMPARE(Rows().size(), 4);
        summary->close();
    }
};

// Supplies main with a QApplication, which the windows need. The moc file is included below it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(StockImportTest)
#include "stock_import_test.moc"
