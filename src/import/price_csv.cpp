#include "import/price_csv.h"

#include <algorithm>
#include <deque>

#include "import/csv_text.h"
#include "import/date_order_check.h"
#include "import/day_month_decision.h"
#include "import/decimal_decision.h"
#include "import/header_finder.h"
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
          headerFinder(problems),
          dates(given.dateOrder, problems,
                [this, onRow = std::move(onRow)](const DailyPrice& row) {
                    orderCheck.Add(row);
                    ++usable;
                    onRow(row);
                }),
          orderCheck(problems) {}

    void AddLine(std::string_view text, int line);
    void Read(const RowCells& cells);
    // Where the problems of one row go: they refuse the file only when strict.
    ProblemCollector& RowProblems() { return options.strict ? problems : skipped; }

    PriceCsvOptions options;
    ProblemCollector problems;
    ProblemCollector skipped;
    LineReader lineReader;
    HeaderFinder headerFinder;
    std::optional<Header> header;
    std::optional<PlainRowCutter> cutter;  // for the lines without quotes
    RowCells plainCells;                   // the cells it cuts, kept from line to line
    PendingRow pending;                    // the row being read, kept likewise
    std::optional<DecimalDecision> decimal;
    std::deque<HeldRow> waiting;           // rows whose numbers wait for the decimal mark
    std::vector<std::string_view> fields;  // of the line being read, reused
    std::string unquoted;                  // the quoted fields that SplitCsvFields unescapes
    bool stopped = false;                  // the header had problems: nothing more is read
    int rows = 0;                          // data rows read after the header
    int usable = 0;                        // rows passed on
    std::string ticker;
    std::string name;
    DayMonthDecision dates;
    DateOrderCheck orderCheck;
};

void PriceCsvReader::State::AddLine(std::string_view text, int line) {
    if (!header) {
        if (line > kHeaderSearchLines) {
            return;
        }
        header = headerFinder.Offer(text, line);
        if (header && !problems.empty()) {
            stopped = true;
            lineReader.Stop();
        } else if (header) {
            ticker = header->ticker;
            decimal.emplace(options.decimal, header->separator, problems);
            cutter.emplace(*header);
        }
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
    if (!waiting.empty()) {
        for (const HeldRow& held : waiting) {
            Read(held.View());
        }
        waiting.clear();
    }
    Read(*cells);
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
    ProblemCollector& problems = s.problems;
    if (s.lineReader.lines() == 0) {
        problems.AddToFile(platform::Words("Import", "the file is empty"));
    } else if (!s.header) {
        problems.AddToFile(platform::Fill(
            platform::Words("Import",
                            "no header row naming the columns date, open, high, low and close "
                            "(日付, 始値, 高値, 安値, 終値) in the first %1 lines"),
            {std::to_string(kHeaderSearchLines)}));
    } else if (!s.stopped) {
        if (s.rows == 0 && problems.empty()) {
            problems.Add(s.header->line,
                         platform::Words("Import", "no price rows follow the header"));
        }
        // Rows still waiting are refused with the cell that kept them.
        s.decimal->Finish();
        s.waiting.clear();
        s.dates.Finish();
        s.orderCheck.Finish();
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
    if (!result.problems.empty()) {
        result.rows.clear();
    } else if (reader.newestFirst()) {
        std::reverse(result.rows.begin(), result.rows.end());
    }
    return result;
}

}  // namespace velmora::importer
