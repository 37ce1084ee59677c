#include "import/price_csv.h"

#include <algorithm>
#include <deque>

#include "import/bar_period.h"
#include "import/csv_text.h"
#include "import/date_order_check.h"
#include "import/day_month_decision.h"
#include "import/decimal_decision.h"
#include "import/header_finder.h"
#include "import/layout_finder.h"
#include "import/line_reader.h"
#include "import/problem_collector.h"
#include "import/row_reader.h"
#include "platform/words.h"

namespace velmora::importer {
namespace {

bool IsBlankRow(const std::vector<std::string_view>& cells) {
    return std::all_of(cells.begin(), cells.end(),
                       [](std::string_view c) { return TrimBlanks(c).empty(); });
}

}  // namespace

// The stages a line goes through: lines, the header, the cells of a row, the
// decimal mark, the row's values, its date, the order check, then the caller.
struct PriceCsvReader::State {
    State(std::string fileName, const PriceCsvOptions& given, RowHandler onRow)
        : options(given),
          problems(fileName),
          skipped(std::move(fileName)),
          lineReader(problems, [this](std::string_view text, int line) { AddLine(text, line); }),
          dates(given.dateOrder, problems,
                [this, onRow = std::move(onRow)](const DailyPrice& row) {
                    orderCheck.Add(row);
                    period.Add(row);
                    ++usable;
                    onRow(row);
                }),
          orderCheck(problems) {}

    void AddLine(std::string_view text, int line);
    // Decides the columns from the lines kept so far, then reads their rows.
    void DecideLayout();
    void AddRow(std::string_view text, int line);
    void Read(const RowCells& cells);
    // Reads the rows that waited for the decimal mark with mark.
    void ReadWaiting();
    // Where the problems of one row go: they refuse the file only when strict.
    ProblemCollector& RowProblems() { return options.strict ? problems : skipped; }

    PriceCsvOptions options;
    ProblemCollector problems;
    ProblemCollector skipped;
    LineReader lineReader;
    std::vector<NumberedLine> firstLines;  // kept until the columns are decided
    std::optional<Header> header;
    std::optional<PlainRowCutter> cutter;  // for the lines without quotes
    RowCells plainCells;                   // the cells it cuts, kept from line to line
    PendingRow pending;                    // the row being read, kept likewise
    std::optional<DecimalDecision> decimal;
    std::deque<HeldRow> waiting;           // rows whose numbers wait for the decimal mark
    std::vector<std::string_view> fields;  // of the line being read, reused
    std::string unquoted;                  // the quoted fields that SplitCsvFields unescapes
    bool stopped = false;                  // the header had problems: nothing more is read
    bool noColumns = false;                // no lines hold dates and prices
    int rows = 0;                          // data rows read after the header
    int usable = 0;                        // rows passed on
    std::string ticker;
    std::string name;
    DayMonthDecision dates;
    DateOrderCheck orderCheck;
    BarPeriod period;
};

void PriceCsvReader::State::AddLine(std::string_view text, int line) {
    if (header) {
        AddRow(text, line);
        return;
    }
    firstLines.push_back({std::string(text), line});
    if (static_cast<int>(firstLines.size()) >= kLayoutLines) {
        DecideLayout();
    }
}

void PriceCsvReader::State::DecideLayout() {
    // A header that names every column is read as it says; otherwise the
    // values say where the columns are, with whatever names there are as hints.
    ProblemCollector named(problems.fileName());
    HeaderFinder finder(named);
    std::optional<Header> found;
    for (const NumberedLine& l : firstLines) {
        if (l.line > kHeaderSearchLines) {
            break;
        }
        if ((found = finder.Offer(l.text, l.line))) {
            break;
        }
    }
    if (!found || !named.empty()) {
        if (std::optional<Header> byContent = FindColumnsByContent(firstLines)) {
            found = std::move(byContent);
            named = ProblemCollector(problems.fileName());
        }
    }
    std::vector<NumberedLine> lines = std::move(firstLines);
    firstLines.clear();
    if (!found) {
        header.emplace();  // only to stop the search; nothing is read
        stopped = true;
        lineReader.Stop();
        noColumns = true;
        return;
    }
    header = std::move(found);
    for (Problem& p : std::move(named).Take()) {
        problems.Add(std::move(p));
    }
    if (!problems.empty()) {
        stopped = true;
        lineReader.Stop();
        return;
    }
    ticker = header->ticker;
    decimal.emplace(options.decimal, header->separator, problems);
    cutter.emplace(*header);
    for (const NumberedLine& l : lines) {
        if (l.line > header->line) {
            AddRow(l.text, l.line);
        }
    }
}

void PriceCsvReader::State::AddRow(std::string_view text, int line) {
    if (stopped) {
        return;
    }
    // Comment lines ("# exported by ...") say nothing about prices.
    if (const std::string_view trimmed = TrimBlanks(text); trimmed.starts_with('#')) {
        return;
    }
    std::optional<RowCells> split;
    const RowCells* cells = &plainCells;
    if (!cutter->Cut(text, line, plainCells)) {
        SplitCsvFields(text, header->separator, fields, unquoted);
        if (IsBlankRow(fields)) {
            return;
        }
        split = CellsOf(fields, *header, line, RowProblems());
        ++rows;
        if (!split) {
            return;
        }
        cells = &*split;
    } else {
        ++rows;
    }
    if (ticker.empty() && header->Has(PriceColumn::Ticker)) {
        ticker = TrimBlanks((*cells)[PriceColumn::Ticker]);
    }
    if (name.empty() && header->Has(PriceColumn::Name)) {
        name = TrimBlanks((*cells)[PriceColumn::Name]);
    }
    // Once decided, only a cell holding the other mark can tell otherwise,
    // and cells cut at the separators hold none when it is the separator.
    const char otherMark = decimal->mark() == DecimalMark::Point ? ',' : '.';
    const bool readable =
        (decimal->decided() && cells == &plainCells && otherMark == header->separator) ||
        decimal->Note(*cells);
    if (!decimal->decided() && (!readable || !waiting.empty())) {
        waiting.emplace_back(*cells);
        return;
    }
    ReadWaiting();
    Read(*cells);
}

void PriceCsvReader::State::ReadWaiting() {
    for (const HeldRow& held : waiting) {
        Read(held.View());
    }
    waiting.clear();
}

void PriceCsvReader::State::Read(const RowCells& cells) {
    if (ReadRow(cells, decimal->mark(), RowProblems(), pending)) {
        dates.Add(std::move(pending));
    }
}

PriceCsvReader::PriceCsvReader(std::string fileName, const PriceCsvOptions& options,
                               RowHandler onRow)
    : state_(std::make_unique<State>(std::move(fileName), options, std::move(onRow))) {}

PriceCsvReader::~PriceCsvReader() = default;

void PriceCsvReader::Add(std::string_view bytes) {
    state_->lineReader.Add(bytes);
}

Problems PriceCsvReader::Finish() {
    State& s = *state_;
    s.lineReader.Finish();
    if (!s.header && !s.firstLines.empty()) {
        s.DecideLayout();
    }
    ProblemCollector& problems = s.problems;
    if (s.lineReader.lines() == 0) {
        problems.AddToFile(platform::Words("Import", "the file is empty"));
    } else if (!s.header || s.noColumns) {
        problems.AddToFile(platform::Fill(
            platform::Words("Import",
                            "found no columns of dates and prices: no header row names the "
                            "columns date, open, high, low and close (日付, 始値, 高値, 安値, "
                            "終値) in the first %1 lines, and no rows hold a date and four prices "
                            "of which one is the high and one the low"),
            {std::to_string(kHeaderSearchLines)}));
    } else if (!s.stopped) {
        if (s.rows == 0 && problems.empty()) {
            problems.Add(s.header->line,
                         platform::Words("Import", "no price rows follow the header"));
        }
        // Where the numbers never tell, the header's language does.
        if (!s.decimal->decided() && s.header->decimalHint != 0) {
            s.decimal->Decide(s.header->decimalHint == ',' ? DecimalMark::Comma
                                                           : DecimalMark::Point);
            s.ReadWaiting();
        }
        // Rows still waiting are refused with the cell that kept them.
        s.decimal->Finish();
        s.waiting.clear();
        s.dates.Finish();
        s.orderCheck.Finish();
        if (const int gap = s.period.TypicalGap();
            gap > BarPeriod::kLongestWeeklyGap && problems.empty()) {
            problems.Add(
                0,
                platform::Fill(platform::Words("Import",
                                               "the rows lie %1 days apart, as monthly or longer "
                                               "prices do; the game needs daily or weekly prices"),
                               {std::to_string(gap)}),
                ProblemKind::NotWeekly, {std::to_string(gap)});
        }
        if (s.rows > 0 && s.usable == 0 && problems.empty()) {
            problems.AddToFile(platform::Fill(
                platform::Words("Import", "no row holds a usable price; all %1 were skipped"),
                {std::to_string(s.rows)}));
        }
        problems.SortByLine();
    }
    return std::move(problems).Take();
}

const Problems& PriceCsvReader::skipped() const {
    return state_->skipped.problems();
}

bool PriceCsvReader::newestFirst() const {
    return state_->orderCheck.newestFirst();
}

const std::string& PriceCsvReader::ticker() const {
    return state_->ticker;
}

const std::string& PriceCsvReader::name() const {
    return state_->name;
}

PriceCsv ReadPriceCsv(std::string_view bytes, const std::string& fileName,
                      const PriceCsvOptions& options) {
    PriceCsv result;
    PriceCsvReader reader(fileName, options,
                          [&result](const DailyPrice& row) { result.rows.push_back(row); });
    reader.Add(bytes);
    result.problems = reader.Finish();
    result.skipped = reader.skipped();
    result.ticker = reader.ticker();
    result.name = reader.name();
    // Rows were collected before all problems were known, so a refused file must drop them here.
    if (!result.problems.empty()) {
        result.rows.clear();
    } else if (reader.newestFirst()) {
        std::reverse(result.rows.begin(), result.rows.end());
    }
    return result;
}

}  // namespace velmora::importer
