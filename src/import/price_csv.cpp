#include "import/price_csv.h"

#include <algorithm>

#include "import/csv_text.h"
#include "import/date_order_check.h"
#include "import/day_month_decision.h"
#include "import/header_finder.h"
#include "import/line_reader.h"
#include "import/problem_collector.h"
#include "import/row_reader.h"

namespace velmora::importer {
namespace {

bool IsBlankRow(const std::vector<std::string>& cells) {
    return std::all_of(cells.begin(), cells.end(),
                       [](const std::string& c) { return TrimBlanks(c).empty(); });
}

}  // namespace

// The stages a line goes through: lines, the header, rows, their dates, the
// order check, then the caller.
struct PriceCsvReader::State {
    State(std::string fileName, DayMonthOrder order, RowHandler onRow)
        : problems(std::move(fileName)),
          lineReader(problems, [this](std::string_view text, int line) { AddLine(text, line); }),
          dates(order, problems,
                [this, onRow = std::move(onRow)](const DailyPrice& row) {
                    orderCheck.Add(row);
                    onRow(row);
                }),
          orderCheck(problems) {}

    void AddLine(std::string_view text, int line);

    ProblemCollector problems;
    LineReader lineReader;
    std::optional<Header> header;
    bool stopped = false;  // the header had problems: nothing more is read
    int rows = 0;          // data rows read after the header
    DayMonthDecision dates;
    DateOrderCheck orderCheck;
};

void PriceCsvReader::State::AddLine(std::string_view text, int line) {
    if (!header) {
        if (line > kHeaderSearchLines) {
            return;
        }
        header = HeaderIn(text, line, problems);
        if (header && !problems.empty()) {
            stopped = true;
            lineReader.Stop();
        }
        return;
    }
    const std::vector<std::string> cells = SplitCsvRow(text, header->separator);
    if (IsBlankRow(cells)) {
        return;
    }
    ++rows;
    if (auto row = ReadRow(cells, *header, line, problems)) {
        dates.Add(std::move(*row));
    }
}

PriceCsvReader::PriceCsvReader(std::string fileName, DayMonthOrder order, RowHandler onRow)
    : state_(std::make_unique<State>(std::move(fileName), order, std::move(onRow))) {}

PriceCsvReader::~PriceCsvReader() = default;

void PriceCsvReader::Add(std::string_view bytes) {
    state_->lineReader.Add(bytes);
}

Problems PriceCsvReader::Finish() {
    State& s = *state_;
    s.lineReader.Finish();
    ProblemCollector& problems = s.problems;
    if (s.lineReader.lines() == 0) {
        problems.AddToFile("the file is empty");
    } else if (!s.header) {
        problems.AddToFile(
            "no header row naming the columns date, open, high, low, close and volume "
            "(日付, 始値, 高値, 安値, 終値, 出来高) in the first " +
            std::to_string(kHeaderSearchLines) + " lines");
    } else if (!s.stopped) {
        if (s.rows == 0 && problems.empty()) {
            problems.Add(s.header->line, "no price rows follow the header");
        }
        s.dates.Finish();
        s.orderCheck.Finish();
        problems.SortByLine();
    }
    return std::move(problems).Take();
}

bool PriceCsvReader::newestFirst() const {
    return state_->orderCheck.newestFirst();
}

PriceCsv ReadPriceCsv(std::string_view bytes, const std::string& fileName, DayMonthOrder order) {
    PriceCsv result;
    PriceCsvReader reader(fileName, order,
                          [&result](const DailyPrice& row) { result.rows.push_back(row); });
    reader.Add(bytes);
    result.problems = reader.Finish();
    if (!result.problems.empty()) {
        result.rows.clear();
    } else if (reader.newestFirst()) {
        std::reverse(result.rows.begin(), result.rows.end());
    }
    return result;
}

}  // namespace velmora::importer
