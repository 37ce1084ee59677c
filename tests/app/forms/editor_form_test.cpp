// The stock list editor's form: its layout, how the list shows the rows, and
// how the form carries the player's selection and commands to the rules.

#include <QApplication>
#include <QFontInfo>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/forms/editor_form.h"
#include "app/forms/help_viewer.h"
#include "app/forms/stock_list_header.h"
#include "app/forms/stock_row_delegate.h"
#include "app/forms/tab_stops.h"
#include "app/screen_buttons.h"
#include "app/shell/rounded_region.h"
#include "app/shell/screen_fonts.h"
#include "app/startup/navigator.h"
#include "controls/click_label.h"
#include "controls/image_button.h"
#include "platform/encoding.h"
#include "platform/errors.h"
#include "temp_dir.h"

using velmora::app::EditorForm;
using velmora::app::HelpViewer;
using velmora::app::Navigator;
using velmora::app::ScreenId;
using velmora::app::WindowShell;
using velmora::controls::ClickLabel;
using velmora::controls::ImageButton;
using velmora::testing::TempDir;

namespace {

// Eight stocks; row 2 carries Japanese names, so the file holds CP932 bytes.
std::string MasterListBytes() {
    // The marks are mixed on purpose: row 1 has O, row 3 has X and the rest have a dash, so Set
    // All and Clear All each change the file. The fourth, fifth and seventh fields (r, NASDAQ and
    // x in row 0) do not appear in the text the list shows.
    const char* const lines[] = {
        "-0001,GOOG,Alpha,r,NASDAQ,Info,x,Nasdaq",
        "O0002,MSFT,Beta,r,NASDAQ,Info,x,Nasdaq",
        "-0003,1873,月影建設,ツキカゲケンセツ,TSE,建設業,x,東証プライム",
        "X0004,2298,Delta,r,TSE,Food,x,Prime",
        "-0005,3572,Epsilon,r,TSE,Chem,x,Prime",
        "-0006,3932,Zeta,r,TSE,Info,x,Growth",
        "-0007,4001,Eta,r,TSE,Cars,x,Prime",
        "-0008,4002,Theta,r,TSE,Cars,x,Prime",
    };
    std::string bytes;
    for (const char* line : lines) {
        // The source literals are UTF-8, so each line is converted before it is joined. Tests
        // compare the saved file with these bytes as a whole, so the encoding and the CRLF after
        // each line, the last one included, must be exactly what the editor writes.
        bytes += velmora::platform::Utf8ToCp932(line) + "\r\n";
    }
    return bytes;
}

// The game screen as far as the editor sees it.
class FakeChartView : public WindowShell {
  public:
    FakeChartView() : WindowShell(QSize(200, 100)) {}
    // The rows the navigator handed over, in order, filled by the ready callback of the chart
    // test. An empty list means the view was not asked for.
    QList<int> rows;
};

}  // namespace

// Fixture and tests in one object: Qt Test runs init() and cleanup() around each test function,
// and around each data row of one, so each gets a fresh folder, menu and editor. Only help_ lives
// through the whole run.
class EditorFormTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TempDir> dir_;
    HelpViewer help_;
    std::unique_ptr<WindowShell> menu_;
    std::unique_ptr<EditorForm> editor_;

    // Finds a child by type and object name, so renaming a control in the form breaks the tests
    // here. A missing one ends the run through qFatal: QVERIFY would expand to a plain return,
    // which a function returning a pointer cannot have.
    template <typename T>
    T* Control(const char* name) {
        T* control = editor_->findChild<T*>(QString::fromLatin1(name));
        if (control == nullptr) {
            qFatal("no control %s", name);
        }
        return control;
    }
    QListView* List() { return Control<QListView>("stockList"); }
    // The text the model gives for display, tabs included, not the line as it stands in the file.
    QString Row(int row) { return List()->model()->index(row, 0).data().toString(); }
    int RowCount() { return List()->model()->rowCount(); }
    void Click(const char* button) {
        QTest::mouseClick(Control<ImageButton>(button), Qt::LeftButton);
    }
    // A click on a row, as the player selects it.
    void ClickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // visualRect is in viewport coordinates, so the row is scrolled into view first; otherwise
        // the centre of a hidden row would lie outside the viewport and the click would miss it.
        // With extended selection a plain click replaces the selection, Ctrl toggles one row and
        // Shift selects a range.
        const QModelIndex index = List()->model()->index(row, 0);
        List()->scrollTo(index);
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, modifiers,
                          List()->visualRect(index).center());
    }
    std::string File() { return dir_->Read("Data/MMst.dat"); }
    // Opens the editor from the menu and fills it as its start timer would.
    void Open() {
        // Shaping must be asked for before show(): a show without it leaves the rows as they were
        // and does not start the timer. The tick is then called directly, so that tests need not
        // wait the timer's full second for their rows.
        editor_->SetNeedsShaping(true);
        editor_->show();
        menu_->hide();
        QVERIFY(QTest::qWaitForWindowExposed(editor_.get()));
        editor_->StartDelayElapsed();
    }
    // Answers the next question box with button.
    void AnswerNextBox(QMessageBox::StandardButton button) {
        // Call this before the action that raises the box. The box runs its own event loop inside
        // that action, so the caller cannot go on until it is answered; the zero timer fires
        // within that loop, when the box is already the active modal widget.
        QTimer::singleShot(0, this, [button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            box->button(button)->click();
        });
    }

  private slots:
    void init() {
        dir_ = std::make_unique<TempDir>();
        dir_->Write("Data/MMst.dat", MasterListBytes());
        // The menu is made before the editor, which takes a reference to it, and the folder before
        // both, as the editor is given a path inside it.
        menu_ = std::make_unique<WindowShell>(QSize(100, 100));
        editor_ = std::make_unique<EditorForm>(*menu_, help_, dir_->path() / "Data");
    }
    void cleanup() {
        // The reverse of init(): the editor goes before the menu it was built with, and the folder
        // last, when no screen is left to use its files.
        editor_.reset();
        menu_.reset();
        dir_.reset();
    }

    void controlsSitWhereTheLayoutPutsThem() {
        Open();
        // The height has to hold the import strip: that button starts at 254 and is 29 high, so it
        // ends at 283 and leaves 3 pixels. The mask is compared at the same size, so a change of
        // size must reach both.
        QCOMPARE(editor_->size(), QSize(575, 286));
        QCOMPARE(editor_->mask(), velmora::app::RoundedRegion(QSize(575, 286)));
        QCOMPARE(List()->geometry(), QRect(16, 16, 537, 193));
        QCOMPARE(List()->frameShape(), QFrame::NoFrame);
        // Image buttons take the size of their bitmaps.
        QCOMPARE(Control<ImageButton>("clearAllButton")->geometry(), QRect(16, 216, 70, 29));
        QCOMPARE(Control<ImageButton>("setAllButton")->geometry(), QRect(96, 216, 59, 29));
        QCOMPARE(Control<ImageButton>("clearButton")->geometry(), QRect(176, 216, 52, 29));
        QCOMPARE(Control<ImageButton>("setButton")->geometry(), QRect(248, 216, 41, 28));
        QCOMPARE(Control<ImageButton>("chartButton")->geometry(), QRect(312, 216, 55, 29));
        QCOMPARE(Control<ImageButton>("cancelButton")->geometry(), QRect(416, 216, 59, 29));
        QCOMPARE(Control<ImageButton>("exitButton")->geometry(), QRect(488, 208, 68, 44));
        // Import sits in a strip of its own below the classic controls.
        QCOMPARE(Control<ImageButton>("importButton")->geometry(), QRect(16, 254, 62, 29));

        auto* help = Control<ClickLabel>("helpMark");
        QCOMPARE(help->geometry(), QRect(376, 218, 25, 24));
        QVERIFY(help->isVisible());
        QCOMPARE(help->text(), QStringLiteral("？"));
        QVERIFY(help->font().bold() && help->font().italic());
        QCOMPARE(help->font().pixelSize(), 24);

        auto* timer = Control<QTimer>("startTimer");
        QCOMPARE(timer->interval(), 1000);
        // Single shot, so one opening loads the list once; a repeating timer would load it again
        // each second and drop marks not yet saved.
        QVERIFY(timer->isSingleShot());
    }

    void buttonsShowTheirImages_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("stem");
        QTest::newRow("AllClear") << QStringLiteral("clearAllButton") << QStringLiteral("ALLCLEAR");
        QTest::newRow("AllSet") << QStringLiteral("setAllButton") << QStringLiteral("ALLSET");
        QTest::newRow("Clear") << QStringLiteral("clearButton") << QStringLiteral("CLEAR");
        QTest::newRow("Set") << QStringLiteral("setButton") << QStringLiteral("SET");
        QTest::newRow("Chart") << QStringLiteral("chartButton") << QStringLiteral("CHART");
        QTest::newRow("Cancel") << QStringLiteral("cancelButton") << QStringLiteral("CANCEL");
        QTest::newRow("Exit") << QStringLiteral("exitButton") << QStringLiteral("EXIT");
    }
    void buttonsShowTheirImages() {
        QFETCH(QString, button);
        QFETCH(QString, stem);
        // The array made by toLatin1() lives until the end of this full expression, which is long
        // enough for the lookup. Keeping the pointer in a variable for later use would leave it
        // dangling.
        auto* b = Control<ImageButton>(button.toLatin1().constData());
        velmora::testing::VerifyScreenButtonImages(*b, stem);
        QVERIFY(b->Transparent());
    }

    void theListIsYellowGothicOnBlackWithFifteenPixelRows() {
        Open();
        QListView* list = List();
        QCOMPARE(list->palette().color(QPalette::Base), QColor(Qt::black));
        QCOMPARE(list->palette().color(QPalette::Text), QColor(Qt::yellow));
        QCOMPARE(list->font().pixelSize(), 15);
        // The Windows face is missing here; the IPA gothic stands in, not a
        // Latin-only face.
        const QString family = QFontInfo(list->font()).family();
        QVERIFY2(family == QStringLiteral("ＭＳ ゴシック") || family.startsWith("IPAGothic") ||
                     family == QStringLiteral("IPAゴシック"),
                 qPrintable(family));
        QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(RowCount(), 8);
        // The first and last rows stand for all: eight rows of 15 pixels take 120 of the list's
        // 193, so both are laid out without scrolling.
        for (int row : {0, 7}) {
            QCOMPARE(list->visualRect(list->model()->index(row, 0)).height(), 15);
        }
    }

    void rowsAreDecodedForDisplayWithTheirTabs() {
        Open();
        // The shown text has nine pieces when cut at the tabs: number with mark, code, name, three
        // empty ones, sector, one empty one and market. StockRowDelegate::Fields relies on this
        // shape, so the tabs must not be collapsed.
        QCOMPARE(Row(0), QStringLiteral("-0001\tGOOG\tAlpha\t\t\t\tInfo\t\tNasdaq"));
        QCOMPARE(Row(2), QStringLiteral("-0003\t1873\t月影建設\t\t\t\t建設業\t\t東証プライム"));
        // The file keeps its bytes: opening and leaving with Exit writes them back.
        Click("exitButton");
        QCOMPARE(File(), MasterListBytes());
    }

    void tabStopsAreEightDialogUnits() {
        Open();
        const QFontMetrics metrics(List()->font());
        const int average = velmora::app::AverageCharWidth(metrics);
        // A range instead of one number, because the average width depends on which of the
        // accepted gothic faces is installed.
        QVERIFY(average >= 6 && average <= 9);
        auto* delegate = qobject_cast<velmora::app::StockRowDelegate*>(List()->itemDelegate());
        QVERIFY(delegate != nullptr);
        QCOMPARE(delegate->StopDistance(), velmora::app::DialogUnitsToPixels(8, average));
        // A horizontal dialog unit is a quarter of the average character width, so eight of them
        // are two characters: with an average of 8 pixels the stops are 16 apart.
        QCOMPARE(delegate->StopDistance(), 2 * average);
    }

    // A row's text is cut into its columns: the mark apart from the number it
    // precedes; rows of another shape have none.
    void rowsAreCutIntoTheirColumns_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("out") << "O0012\tSPY\tSPDR S&P 500\t\t\t\tETF\t\tNYSE Arca"
                             << QStringList{"O", "0012", "SPY", "SPDR S&P 500", "ETF", "NYSE Arca"};
        QTest::newRow("open, Japanese")
            << "-0003\t1873\t月影建設\t\t\t\t建設業\t\t東証プライム"
            << QStringList{"-", "0003", "1873", "月影建設", "建設業", "東証プライム"};
        // Eight tabs give nine empty-able pieces, so the shape is right and the fields are present
        // but blank. The next row has nine tabs, hence ten pieces, and the last has two; neither
        // shape can be assigned to columns, so no fields come back.
        QTest::newRow("empty fields")
            << "X\t\t\t\t\t\t\t\t" << QStringList{"X", "", "", "", "", ""};
        QTest::newRow("a field holding a TAB") << "-0001\tA\tB\tC\t\t\t\tD\t\tE" << QStringList{};
        QTest::newRow("too few pieces") << "-0001\tA" << QStringList{};
    }
    void rowsAreCutIntoTheirColumns() {
        QFETCH(QString, row);
        QFETCH(QStringList, columns);
        const auto fields = velmora::app::StockRowDelegate::Fields(row);
        // An empty expected list stands for no result at all, which differs from a result whose
        // fields are blank.
        QCOMPARE(fields.has_value(), !columns.isEmpty());
        if (fields) {
            // The extra parentheses keep the commas inside the braces from being read as separate
            // macro arguments. Vectors written in braces with several values need them below too.
            QCOMPARE((QStringList{fields->mark, fields->number, fields->code, fields->name,
                                  fields->sector, fields->market}),
                     columns);
        }
    }

    // Headed columns that start on the list's tab stops, each clear of the
    // widest text before it, so every row's fields stand in line; the mark
    // has a column of its own.
    void theListHasHeadedAlignedColumns() {
        Open();
        auto* delegate = qobject_cast<velmora::app::StockRowDelegate*>(List()->itemDelegate());
        auto* header =
            editor_->findChild<velmora::app::StockListHeader*>(QStringLiteral("stockListHeader"));
        QVERIFY(header != nullptr);
        QVERIFY(header->isVisible());
        QCOMPARE(header->Headings()[0], QStringLiteral("Mark"));
        QCOMPARE(header->Headings()[3], QStringLiteral("Name"));
        // QRect::bottom() is top + height - 1, hence the + 1: the header ends exactly where the
        // list begins, with neither gap nor overlap.
        QCOMPARE(header->geometry().bottom() + 1, List()->geometry().top());
        const QFontMetrics metrics(List()->font());
        using velmora::app::StockColumn;
        const StockColumn order[] = {StockColumn::Mark, StockColumn::Number, StockColumn::Code,
                                     StockColumn::Name, StockColumn::Sector, StockColumn::Market};
        // Starts at 1 because each column is measured against the one before it. The comparison is
        // strict, so at least one pixel stays free between a column's widest text and the next
        // start.
        for (int c = 1; c < velmora::app::kStockColumns; ++c) {
            const int start = delegate->ColumnStart(order[c]);
            QCOMPARE(start % delegate->StopDistance(), 0);
            QVERIFY(start >
                    delegate->ColumnStart(order[c - 1]) + delegate->ColumnWidth(order[c - 1]));
        }
        // The widest code of the rows fits before the names.
        QVERIFY(delegate->ColumnStart(StockColumn::Code) + metrics.horizontalAdvance("1873") <
                delegate->ColumnStart(StockColumn::Name));
        // Everything inside the list's width.
        QVERIFY(velmora::app::StockRowDelegate::kTextInset +
                    delegate->ColumnStart(StockColumn::Market) +
                    delegate->ColumnWidth(StockColumn::Market) <=
                List()->width());
    }

    // At every zoom the last row scrolls wholly into view.
    void theLastRowIsWhollyShownAtTheEndOfTheList_data() {
        QTest::addColumn<int>("zoom");
        for (const int zoom : {100, 125, 150, 200}) {
            QTest::addRow("%d%%", zoom) << zoom;
        }
    }
    void theLastRowIsWhollyShownAtTheEndOfTheList() {
        QFETCH(int, zoom);
        std::string many;
        // Forty rows of 15 pixels need 600, far more than the list's height of 193, so there is
        // something to scroll.
        for (int i = 1; i <= 40; ++i) {
            many += "-" + std::to_string(1000 + i) + ",C" + std::to_string(i) + ",N,r,M,S,x,K\r\n";
        }
        // Replaces the list written by init(). This works because the editor reads the file when
        // its start delay elapses, which happens inside Open().
        dir_->Write("Data/MMst.dat", many);
        editor_->SetZoom(zoom);
        Open();
        QCOMPARE(RowCount(), 40);
        // The scroll bar dragged to its end.
        QScrollBar* bar = List()->verticalScrollBar();
        // The view sets the bar's range when it lays out its items, which may come after the fill,
        // so the test waits. With a maximum still at 0 the next line would scroll nowhere.
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        const QRect last = List()->visualRect(List()->model()->index(39, 0));
        // bottom() is the last pixel inside the row, so it must be strictly less than the height:
        // in a viewport 193 high, 192 is the lowest pixel that shows.
        QVERIFY2(last.top() >= 0 && last.bottom() < List()->viewport()->height(),
                 qPrintable(QStringLiteral("row at %1..%2 in %3")
                                .arg(last.top())
                                .arg(last.bottom())
                                .arg(List()->viewport()->height())));
    }

    void dialogUnitsBecomePixels_data() {
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("average");
        QTest::addColumn<int>("pixels");
        // Pixels are units * average / 4, rounded to the nearest: 8 * 8 / 4 = 16 and 8 * 7 / 4 =
        // 14, while 1 * 6 / 4 = 1.5 becomes 2 and 1 * 5 / 4 = 1.25 becomes 1.
        QTest::newRow("8 units of an 8-pixel face") << 8 << 8 << 16;
        QTest::newRow("8 units of a 7-pixel face") << 8 << 7 << 14;
        QTest::newRow("a quarter rounds up") << 1 << 6 << 2;
        QTest::newRow("below a half rounds down") << 1 << 5 << 1;
        QTest::newRow("none") << 0 << 8 << 0;
    }
    void dialogUnitsBecomePixels() {
        QFETCH(int, units);
        QFETCH(int, average);
        QFETCH(int, pixels);
        QCOMPARE(velmora::app::DialogUnitsToPixels(units, average), pixels);
    }

    // Positions in character cells of the fixed-pitch list face; tab stops
    // every two cells.
    void tabsMoveToTheNextStopStrictlyRight_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QList<int>>("cells");
        QTest::newRow("no tab") << "abc" << QStringList{"abc"} << QList<int>{0};
        QTest::newRow("short piece") << "a\tX" << QStringList{"a", "X"} << QList<int>{0, 2};
        // The text ends at cell 2, itself a stop, yet the tab moves on to 4. If it stayed at 2,
        // the two pieces would touch.
        QTest::newRow("piece ending on a stop")
            << "ab\tX" << QStringList{"ab", "X"} << QList<int>{0, 4};
        // Tabs at either end move the position but give no empty piece, so only text to be drawn
        // is returned.
        QTest::newRow("leading tab") << "\tX" << QStringList{"X"} << QList<int>{2};
        QTest::newRow("tabs in a row")
            << "abc\t\t\tX" << QStringList{"abc", "X"} << QList<int>{0, 8};
        QTest::newRow("trailing tab") << "a\t" << QStringList{"a"} << QList<int>{0};
        // X1234 ends at 5, so ABC starts at 6 and ends at 9; DEF starts at 10 and ends at 13. Its
        // four tabs step through 14, 16 and 18 to 20. IJK ends at 23, and two tabs step through 24
        // to 26.
        QTest::newRow("a row") << "X1234\tABC\tDEF\t\t\t\tIJK\t\tMN"
                               << QStringList{"X1234", "ABC", "DEF", "IJK", "MN"}
                               << QList<int>{0, 6, 10, 20, 26};
    }
    void tabsMoveToTheNextStopStrictlyRight() {
        QFETCH(QString, text);
        QFETCH(QStringList, pieces);
        QFETCH(QList<int>, cells);
        const QFontMetrics metrics(velmora::app::ListFont(15));
        const int cell = metrics.horizontalAdvance(QLatin1Char('a'));
        // The expected positions are whole cells, which only holds if narrow and wide letters
        // advance alike. This fails first if a proportional face was picked.
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("abcXM")), 5 * cell);
        const auto laidOut = velmora::app::LayOutTabs(text, metrics, 2 * cell);
        QStringList gotPieces;
        QList<int> gotX;
        for (const auto& piece : laidOut) {
            gotPieces.append(piece.text);
            gotX.append(piece.x);
        }
        QList<int> wantX;
        for (int c : cells) {
            wantX.append(c * cell);
        }
        QCOMPARE(gotPieces, pieces);
        QCOMPARE(gotX, wantX);
    }

    void rowsArePaintedYellowOnBlackAndSelectedOnesHighlighted() {
        Open();
        ClickRow(1);
        const QImage shot = List()->viewport()->grab().toImage();
        // Collects the colours in the first 60 pixels of a row, where its mark and number are
        // drawn. The alpha byte is masked off so that plain RGB values can be looked up. Checking
        // for presence leaves room for blended shades at the edges of letters.
        const auto colours = [&](int row) {
            QSet<QRgb> seen;
            const QRect rect = List()->visualRect(List()->model()->index(row, 0));
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                for (int x = rect.left(); x < rect.left() + 60; ++x) {
                    seen.insert(shot.pixel(x, y) & 0xFFFFFF);
                }
            }
            return seen;
        };
        const QSet<QRgb> plain = colours(0);
        QVERIFY(plain.contains(0x000000));
        QVERIFY(plain.contains(0xFFFF00));
        QVERIFY(!plain.contains(0x000080));
        const QSet<QRgb> selected = colours(1);
        QVERIFY(selected.contains(0x000080));
        QVERIFY(selected.contains(0xFFFFFF));
        QVERIFY(!selected.contains(0xFFFF00));
    }

    void selectedRowsComeLowestFirst() {
        Open();
        // The higher row is clicked first, so a result in click order would be 5, 2 and fail.
        ClickRow(5);
        ClickRow(2, Qt::ControlModifier);
        QCOMPARE(editor_->SelectedRows(), (std::vector<int>{2, 5}));
        // Shift selects from the row clicked last, 2, through 6, and so takes in 5, which was
        // already selected.
        ClickRow(6, Qt::ShiftModifier);
        QCOMPARE(editor_->SelectedRows(), (std::vector<int>{2, 3, 4, 5, 6}));
        ClickRow(0);
        QCOMPARE(editor_->SelectedRows(), std::vector<int>{0});
    }

    void setMarksTheSelectedRowsAndKeepsTheSelection() {
        Open();
        ClickRow(5);
        ClickRow(2, Qt::ControlModifier);
        Click("setButton");
        QVERIFY(Row(2).startsWith(QStringLiteral("O0003\t")));
        QVERIFY(Row(5).startsWith(QStringLiteral("O0006\t")));
        // Row 4 lies between the selected rows but is not one of them, so marking the whole span
        // would show here.
        QVERIFY(Row(4).startsWith(QStringLiteral("-0005\t")));
        QCOMPARE(editor_->SelectedRows(), (std::vector<int>{2, 5}));
        Click("clearButton");
        QVERIFY(Row(2).startsWith(QStringLiteral("-0003\t")));
        Click("setAllButton");
        for (int row = 0; row < 8; ++row) {
            QVERIFY(Row(row).startsWith(QLatin1Char('O')));
        }
        // The marks change only in the editor's memory; the file keeps its bytes until the player
        // leaves with a save.
        QCOMPARE(File(), MasterListBytes());
    }

    void theStartTimerFillsTheListASecondAfterOpening() {
        Open();
        // Reopened from the menu: emptied at once, filled by the timer's tick.
        editor_->hide();
        // The file is changed while the editor is hidden, so the row that appears proves a fresh
        // read. Its fields show which ones are displayed: 1, 2, 3, 6 and 8, that is O9, 1, a, d
        // and f.
        dir_->Write("Data/MMst.dat", "O9,1,a,b,c,d,e,f\r\n");
        editor_->SetNeedsShaping(true);
        editor_->show();
        QCOMPARE(RowCount(), 0);
        QVERIFY(Control<QTimer>("startTimer")->isActive());
        // Here the real timer does the work. The default wait of five seconds leaves room for its
        // one second.
        QTRY_COMPARE(RowCount(), 1);
        QCOMPARE(Row(0), QStringLiteral("O9\t1\ta\t\t\t\td\t\tf"));
        QVERIFY(!Control<QTimer>("startTimer")->isActive());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void aFailedLoadGivesTheDefaultCursorBack() {
        // Open() is not used, because the error comes out of StartDelayElapsed() and has to be
        // caught at that call.
        std::filesystem::remove(dir_->path() / "Data/MMst.dat");
        editor_->SetNeedsShaping(true);
        editor_->show();
        QVERIFY_THROWS_EXCEPTION(velmora::platform::Error, editor_->StartDelayElapsed());
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QCOMPARE(RowCount(), 0);
    }

    void chartOpensTheViewOfTheFirstSelectedRowAndComesBackAsLeft() {
        FakeChartView game;
        Navigator navigator;
        // The screen is given as a function, looked up when it is needed. The editor's ready
        // callback stays empty, as this test passes no row to it.
        navigator.Place(
            ScreenId::Editor,
            {.screen = [this]() -> WindowShell* { return editor_.get(); }, .ready = {}});
        navigator.Place(ScreenId::ChartView,
                        {.screen = [&game]() -> WindowShell* { return &game; },
                         .ready = [&game](int row) { game.rows.append(row); }});
        editor_->SetNavigator(navigator);
        Open();
        // With nothing selected there is no row to open, so the click must leave the view alone.
        Click("chartButton");
        QVERIFY(game.rows.isEmpty());
        // The plain click on 1 drops 7 and 3, which Ctrl then adds again, giving 1, 3 and 7. Row 7
        // was clicked last but the lowest, 1, is the one handed to the view.
        ClickRow(7);
        ClickRow(3, Qt::ControlModifier);
        ClickRow(1);
        ClickRow(3, Qt::ControlModifier);
        ClickRow(7, Qt::ControlModifier);
        Click("setButton");
        Click("chartButton");
        QCOMPARE(game.rows, QList<int>{1});
        QVERIFY(game.isVisible());
        QVERIFY(!editor_->isVisible());

        // The view's Exit shows the editor again, without reshaping it.
        editor_->show();
        game.hide();
        // An idle timer matters here: a tick would reload the file and lose both the selection and
        // the unsaved marks set above.
        QVERIFY(!Control<QTimer>("startTimer")->isActive());
        QCOMPARE(RowCount(), 8);
        QCOMPARE(editor_->SelectedRows(), (std::vector<int>{1, 3, 7}));
        QVERIFY(Row(3).startsWith(QLatin1Char('O')));
    }

    void exitSavesAndCancelDrops_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Exit") << QStringLiteral("exitButton") << true;
        QTest::newRow("Cancel") << QStringLiteral("cancelButton") << false;
    }
    void exitSavesAndCancelDrops() {
        QFETCH(QString, button);
        QFETCH(bool, saved);
        Open();
        Click("setAllButton");
        Click(button.toLatin1().constData());
        QVERIFY(menu_->isVisible());
        QVERIFY(!editor_->isVisible());
        // Row 0 starts with a dash in the original file, so an O there can only come from the
        // saved Set All.
        QCOMPARE(File().starts_with("O0001,GOOG"), saved);
        QCOMPARE(File() == MasterListBytes(), !saved);
    }

    void closingAsksWhenMarksChanged_data() {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stays");
        QTest::addColumn<bool>("saved");
        // No answer is lined up for this row, so close() must return without asking; a box would
        // wait with nobody to answer it.
        QTest::newRow("nothing changed") << false << int(QMessageBox::NoButton) << false << false;
        QTest::newRow("save") << true << int(QMessageBox::Save) << false << true;
        QTest::newRow("discard") << true << int(QMessageBox::Discard) << false << false;
        QTest::newRow("stay") << true << int(QMessageBox::Cancel) << true << false;
    }
    void closingAsksWhenMarksChanged() {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(bool, stays);
        QFETCH(bool, saved);
        Open();
        if (changed) {
            // Clearing turns the O of row 1 and the X of row 3 into dashes, which is the change
            // the question is about.
            Click("clearAllButton");
            AnswerNextBox(QMessageBox::StandardButton(answer));
        }
        editor_->close();
        QCOMPARE(editor_->isVisible(), stays);
        QCOMPARE(menu_->isVisible(), !stays);
        // The original has O0002, so a dash before 0002 is found only after a save. The leading
        // line feed ties the mark to the start of its line.
        QCOMPARE(File().find("\n-0002,MSFT") != std::string::npos, saved);
        QCOMPARE(File() == MasterListBytes(), !saved);
        if (stays) {
            // Still there, with the changed marks.
            QVERIFY(Row(1).startsWith(QLatin1Char('-')));
        }
    }
};

// Makes the QApplication the widgets need and runs the private slots as tests. As the class is
// declared in a .cpp file, its generated meta-object code has to be included below.
QTEST_MAIN(EditorFormTest)
#include "editor_form_test.moc"
