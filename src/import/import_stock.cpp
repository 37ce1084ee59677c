/*
 * Imports daily price tables as weekly files and enters each stock in the master list, in two
 * phases. PrepareStock reads and checks one input and builds its weekly text in memory, writing
 * nothing; CommitStocks then writes the prepared stocks together with the list, under one save
 * lock. They share PreparedStock, whose problems list is the gate: a stock is written only while
 * it is empty. ImportStock runs both phases for a single file.
 */
#include "import/import_stock.h"

#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <set>

#include "import/commit_in_order.h"
#include "import/line_length_guard.h"
#include "import/question_weeks.h"
#include "import/week_grouping.h"
#include "import/weekly_file_text.h"
#include "market/weekly_file.h"
#include "master/list_text.h"
#include "master/mark_save.h"
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "platform/program_paths.h"
#include "platform/save_lock.h"
#include "platform/text_lines.h"
#include "platform/words.h"

namespace velmora::importer {
namespace {

// Problems of the call itself carry no file.
Problem OptionProblem(const platform::Error& e) {
    return {"", std::nullopt, DescribeWithoutPlace(e)};
}

// Tests ASCII ranges directly, so the answer does not depend on the locale and bytes of other
// characters are not letters.
bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Characters kept in a code or market: letters, digits, "-", "_" and any
// non-ASCII byte (Japanese names); "/" and the like would make a path.
std::string FileNameSafe(std::string_view text) {
    // Letters come out in upper case and a dot is dropped like any other mark: "brk/b" gives BRKB.
    // Text with none of the kept characters gives an empty string, which PrepareStock reports as a
    // missing code or market.
    std::string out;
    for (const char c : text) {
        if (IsAsciiLetter(c)) {
            out += static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
        } else if ((c >= '0' && c <= '9') || c == '-' || c == '_' ||
                   static_cast<unsigned char>(c) >= 0x80) {
            out += c;
        }
    }
    return out;
}

// A name or sector from the data, made fit for the list; what changed is
// noted for the summary. message has %1 for the text, %2 for its new form
// and %3 for the characters replaced.
std::string Refit(const std::string& utf8, const std::string& message,
                  std::vector<std::string>& notes) {
    master::ListText fit = master::FitListText(utf8);
    if (!fit.replaced.empty()) {
        std::string characters;
        // Each character gets its own quotes, so that a replaced comma or space can still be seen
        // in the note.
        for (const std::string& c : fit.replaced) {
            characters += (characters.empty() ? "\"" : " \"") + c + "\"";
        }
        notes.push_back(platform::Fill(message, {utf8, fit.text, characters}));
    }
    // The move is written out because a member of a local is copied on return, not moved by
    // itself.
    return std::move(fit.text);
}

// The stock as the list gets it, with what the file, its name and the list
// of names tell.
master::StockEntry NameStock(const StockNaming& naming, const PriceCsvReader& reader,
                             std::vector<std::string>& notes) {
    // Starts from what the call gave; every later source fills only fields that are still empty.
    master::StockEntry stock = naming.given;
    // stem() takes off the last extension alone: aapl.us.csv leaves aapl.us, which CodeAndMarket
    // splits into AAPL and US.
    const std::string fromName = std::filesystem::path(naming.fileName).stem().string();
    const std::string ticker = reader.ticker().empty() ? fromName : reader.ticker();
    auto [code, market] = CodeAndMarket(ticker);
    // A ticker column without a market ("BTCUSDT") leaves it to the file's
    // name ("btcusdt.bn.csv").
    if (market.empty()) {
        market = CodeAndMarket(fromName).second;
    }
    if (stock.code.empty()) {
        stock.code = code;
    }
    if (stock.market.empty()) {
        stock.market = market;
    }
    // The lookup has to wait until the code is settled above, as the code is part of its key.
    // Without a list of names, listed is null and the reader's own name is used.
    const ListedStock* listed =
        naming.names != nullptr ? naming.names->Find(stock.code, naming.fileName) : nullptr;
    if (stock.name.empty()) {
        const std::string& found =
            listed != nullptr && !listed->name.empty() ? listed->name : reader.name();
        // When neither the list nor the reader has a name, the code stands in for it.
        stock.name = found.empty() ? stock.code
                                   : Refit(found,
                                           platform::Words("Import",
                                                           "the name \"%1\" is written \"%2\": the "
                                                           "master list cannot hold %3"),
                                           notes);
    }
    if (!stock.sector && listed != nullptr && !listed->sector.empty()) {
        stock.sector = Refit(listed->sector,
                             platform::Words("Import",
                                             "the sector \"%1\" is written \"%2\": the master "
                                             "list cannot hold %3"),
                             notes);
    }
    return stock;
}

// The longest file name the data folder takes, in bytes.
std::size_t LongestFileName(const std::filesystem::path& dataDir) {
    // pathconf gives -1 when it fails, as it does for a data folder that is not there yet; it may
    // also state no limit. NAME_MAX serves in both cases.
    const long limit = ::pathconf(dataDir.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

}  // namespace

// Splits at the last dot, but only when something stands before it and one to four ASCII letters
// follow: 7203.T gives 7203 and T. In prices.2020 the ending is not letters, so the whole text
// becomes the code PRICES2020 and the market stays empty.
std::pair<std::string, std::string> CodeAndMarket(std::string_view ticker) {
    const auto dot = ticker.rfind('.');
    if (dot != std::string_view::npos && dot > 0 && dot + 1 < ticker.size() &&
        ticker.size() - dot - 1 <= 4) {
        const std::string_view suffix = ticker.substr(dot + 1);
        bool letters = true;
        for (const char c : suffix) {
            letters = letters && IsAsciiLetter(c);
        }
        if (letters) {
            return {FileNameSafe(ticker.substr(0, dot)), FileNameSafe(suffix)};
        }
    }
    return {FileNameSafe(ticker), ""};
}

// Returns a source, not the bytes: the file is opened when the source is called, and each call
// reads from the start. The path is captured by value, so the source may outlive the argument.
ByteSource FileBytes(const std::filesystem::path& file) {
    return [file](const std::function<void(std::string_view)>& take) {
        // The pointer closes the file on every way out, including an exception thrown by take.
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"),
                                                                 &std::fclose);
        if (!in) {
            throw platform::FileOpenError(
                platform::Fill(platform::Words("Import", "Cannot open file: %1"),
                               {platform::OpenFailureReason(errno)}),
                {.file = file.string()});
        }
        // Pieces end where the buffer fills, not at line ends, so the receiver has to join split
        // lines. A view holds only during the call to take, because the next read overwrites the
        // buffer.
        std::vector<char> buffer(1 << 16);
        std::size_t n = 0;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), in.get())) > 0) {
            take(std::string_view(buffer.data(), n));
        }
        // fread gives 0 both at the end and on an error; without this check a file that broke off
        // halfway would pass for a complete one.
        if (std::ferror(in.get())) {
            throw platform::FileOpenError(
                platform::Fill(platform::Words("Import", "Cannot read file: %1"),
                               {platform::OpenFailureReason(errno)}),
                {.file = file.string()});
        }
    };
}

namespace {

// Encodes stock for the master list into prepared and names its weekly
// file; false, with the problem added, when the list or the file system
// cannot take it.
bool EncodeStock(const master::StockEntry& stock, const std::filesystem::path& dataDir,
                 PreparedStock& prepared) {
    ImportResult& result = prepared.result;
    Problems& problems = result.problems;
    try {
        // The weekly file's name is made from the encoded code and market, so the length check
        // below counts encoded bytes, not characters.
        prepared.stock = master::EncodeStockEntry(stock);
        result.weeklyFile =
            market::WeeklyFilePath(dataDir, prepared.stock.code, prepared.stock.market);
        const std::size_t nameBytes = result.weeklyFile.filename().string().size();
        const std::size_t limit = LongestFileName(dataDir);
        if (nameBytes > limit) {
            // What the market and the fixed parts add to the code. A code of 250 bytes in a name
            // of 258 leaves 8, so with a limit of 255 the message allows 247. When these parts
            // alone exceed the limit it says 0, as the unsigned subtraction would wrap.
            const std::size_t around = nameBytes - prepared.stock.code.size();
            problems.push_back(
                {"", std::nullopt,
                 platform::Fill(
                     platform::Words("Import",
                                     "the stock code is too long: %1 bytes make a weekly file "
                                     "name of %2 bytes, and the file system takes at most %3 "
                                     "(a code of at most %4 bytes here)"),
                     {std::to_string(prepared.stock.code.size()), std::to_string(nameBytes),
                      std::to_string(limit),
                      std::to_string(limit > around ? limit - around : 0)})});
            return false;
        }
        return true;
    } catch (const platform::Error& e) {
        problems.push_back(OptionProblem(e));
        return false;
    }
}

// A question needs more weeks than the prices make.
Problem TooFewWeeks(const std::string& inputName, std::size_t weeks) {
    // The count is passed to both wordings, although the one for a single week does not use %1, so
    // that %2 and %3 mean the same in each.
    return {
        inputName,
        std::nullopt,
        platform::Fill(weeks == 1 ? platform::Words("Import",
                                                    "the prices make only 1 week; a question "
                                                    "needs at least %2 (%3 hidden and 1 shown)")
                                  : platform::Words("Import",
                                                    "the prices make only %1 weeks; a question "
                                                    "needs at least %2 (%3 hidden and 1 shown)"),
                       {std::to_string(weeks), std::to_string(kWeeksAQuestionNeeds),
                        std::to_string(kHiddenWeeks)}),
        ProblemKind::TooFewWeeks,
        {std::to_string(weeks), std::to_string(kWeeksAQuestionNeeds)}};
}

}  // namespace

// Goes through its checks in stages and returns at the first stage that finds a problem. The
// weekly text is filled in after the last stage has passed, so a stock with problems carries none.
PreparedStock PrepareStock(const ByteSource& bytes, const std::string& inputName,
                           const StockNaming& naming, const ImportRequest& options,
                           std::uintmax_t inputBytes) {
    PreparedStock prepared;
    ImportResult& result = prepared.result;
    Problems& problems = result.problems;
    result.masterFile = platform::MasterListPath(options.dataDir);

    // A stock named by the call is checked before its input is read.
    const bool namedByCall = !naming.given.code.empty();
    // With a code given by the call, the file name, the ticker column and the list of names are
    // not consulted at all.
    if (namedByCall && !EncodeStock(naming.given, options.dataDir, prepared)) {
        return prepared;
    }
    // Written as a negation so that NaN is refused as well; a plain test for less than 1.0 would
    // let it through.
    if (!(options.volumeUnit >= 1.0)) {
        problems.push_back({"", std::nullopt, "the volume unit must be 1 or more",
                            ProblemKind::VolumeUnitTooSmall});
        return prepared;
    }

    // One pass over the input; only the weeks are kept.
    WeekGrouper grouper(inputBytes);
    // The callback keeps references to grouper and result, which are declared before reader and so
    // outlive it. Rows are counted as they are handed over; a row that never gets this far is not
    // in result.rows.
    PriceCsvReader reader(
        inputName,
        {.dateOrder = options.dateOrder, .decimal = options.decimal, .strict = options.strict},
        [&grouper, &result](const DailyPrice& row) {
            grouper.Add(row);
            ++result.rows;
        });
    try {
        LineLengthGuard guard;
        bytes([&reader, &guard](std::string_view piece) {
            // The guard comes before the reader, so a piece it refuses by throwing is not taken
            // in.
            guard.Check(piece);
            reader.Add(piece);
        });
    } catch (const platform::Error& e) {
        problems.push_back(ProblemFrom(e));
        // An error that names no file gets the input's name, so that a problem among many inputs
        // can be traced to its source.
        if (problems.back().file.empty()) {
            problems.back().file = inputName;
        }
        return prepared;
    }
    // Assigning loses nothing: every earlier problem has already returned, so the list is still
    // empty here.
    problems = reader.Finish();
    result.skipped = reader.skipped();
    const auto noMarket = [&] {
        problems.push_back(
            {inputName,
             std::nullopt,
             platform::Words("Import", "no market: the file name has no suffix such as .us or .T"),
             ProblemKind::NoMarket,
             {naming.fileName}});
    };
    // Every question a file leaves open is asked at once: the market too,
    // when the other problems are only questions.
    const bool onlyQuestions = std::all_of(problems.begin(), problems.end(), [](const Problem& p) {
        return p.kind == ProblemKind::DecimalUnknown || p.kind == ProblemKind::DecimalConflict ||
               p.kind == ProblemKind::DateOrderUnknown;
    });
    // onlyQuestions is true for an empty list too, so it has a meaning only inside this branch.
    if (!problems.empty()) {
        // NameStock is run here just to see whether a market comes out. Its notes go into a list
        // that is thrown away, since nothing is imported this time.
        std::vector<std::string> unused;
        if (onlyQuestions && !namedByCall && NameStock(naming, reader, unused).market.empty()) {
            noMarket();
        }
        return prepared;
    }
    if (!namedByCall) {
        const master::StockEntry stock = NameStock(naming, reader, result.refitted);
        // The code is asked for before the market, so an input that gives neither is reported for
        // its code alone.
        if (stock.code.empty()) {
            problems.push_back(
                {inputName,
                 std::nullopt,
                 platform::Words("Import",
                                 "no stock code: neither a ticker column nor the file name "
                                 "holds a letter or digit of one"),
                 ProblemKind::NoCode,
                 {naming.fileName}});
            return prepared;
        }
        if (stock.market.empty()) {
            noMarket();
            return prepared;
        }
        if (!EncodeStock(stock, options.dataDir, prepared)) {
            // EncodeStock leaves the file empty, which suits a stock named by the call; here the
            // code came from the input, so the problem names it.
            problems.back().file = inputName;
            return prepared;
        }
    }
    // Finish is called on an rvalue and may use up the grouper, so nothing may be added to it
    // afterwards.
    const std::vector<WeekBar> weeks = std::move(grouper).Finish();
    if (static_cast<int>(weeks.size()) < kWeeksAQuestionNeeds) {
        problems.push_back(TooFewWeeks(inputName, weeks.size()));
        return prepared;
    }
    WeeklyFileText weekly = ComposeWeeklyFile(weeks, prepared.stock.code, prepared.stock.market,
                                              options.volumeUnit, inputName);
    if (!weekly.problems.empty()) {
        problems = std::move(weekly.problems);
        return prepared;
    }
    // The game must read whatever we write; its loader has the last word.
    try {
        // Loads the text from memory under the path it will get, so a file the game would refuse
        // is found before anything on disk changes. The number of decimals is taken from the
        // loaded weeks, which makes it the one the game sees.
        market::Weeks loaded;
        market::LoadWeeklyText(weekly.text, result.weeklyFile, loaded);
        result.decimals = loaded.priceDecimals();
    } catch (const platform::Error& e) {
        problems.push_back(
            {inputName, std::nullopt,
             platform::Fill(
                 platform::Words("Import", "the weekly file would not load in the game: %1"),
                 {e.what()})});
        return prepared;
    }
    prepared.weeklyText = std::move(weekly.text);
    result.weeks = static_cast<int>(weeks.size());
    // front and back need at least one week, which the check against kWeeksAQuestionNeeds has
    // ensured. Both dates are a week's firstDay, so lastWeek is not the day of the last price.
    result.firstWeek = FormatDate(std::chrono::year_month_day(weeks.front().firstDay));
    result.lastWeek = FormatDate(std::chrono::year_month_day(weeks.back().firstDay));
    return prepared;
}

namespace {

void CreateDataFolder(const std::filesystem::path& dataDir) {
    std::error_code ec;
    // Missing parent folders are made as well, and a folder that exists already is no error.
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        throw platform::FileWriteError(
            platform::Fill(platform::Words("Import", "Cannot create the folder: %1"),
                           {ec.message()}),
            {.file = dataDir.string()});
    }
}

// Puts each ready stock's line into the list's lines; the stocks listed, less
// those whose weekly file another input writes or whose line the list refuses.
std::vector<PreparedStock*> PutOnList(std::vector<std::string>& lines,
                                      std::span<PreparedStock* const> ready,
                                      const std::filesystem::path& masterFile) {
    std::vector<PreparedStock*> listed;
    std::set<std::filesystem::path> weeklyFiles;
    for (PreparedStock* stock : ready) {
        ImportResult& result = stock->result;
        // Two inputs with the same code and market would overwrite each other's weekly file. The
        // first in the order of ready keeps the path; each later one gets a problem and stays off
        // the list.
        if (!weeklyFiles.insert(result.weeklyFile).second) {
            result.problems.push_back(
                {"", std::nullopt,
                 DisplayPath(result.weeklyFile.string()) + " comes from another input too"});
            continue;
        }
        try {
            // The lines are changed in place, so each stock is put into a list that already holds
            // the ones before it. A refusal is caught per stock, and the others go on.
            result.row = master::PutStockLine(lines, stock->stock);
            listed.push_back(stock);
        } catch (const platform::Error& e) {
            result.problems.push_back(ProblemFrom(e));
            if (result.problems.back().file.empty()) {
                result.problems.back().file = DisplayPath(masterFile.string());
            }
        }
    }
    return listed;
}

// One stock: its weekly file and the list change together or not at all,
// both flushed before either is renamed.
void WriteOne(PreparedStock& stock, platform::StagedFile& masterStaged) {
    ImportResult& result = stock.result;
    platform::StagedFile weeklyStaged(result.weeklyFile, stock.weeklyText,
                                      platform::StagedFile::Flushing::Later);
    // Flushing is where a full disk is likely to show, and at this point both old files still
    // stand untouched.
    weeklyStaged.Flush();
    masterStaged.Flush();
    // writtenAlone is set only if CommitInOrder calls back. WriteMany sets the same field for a
    // weekly file that stays replaced although the import failed.
    CommitInOrder(weeklyStaged, masterStaged,
                  [&] { result.writtenAlone = DisplayPath(weeklyStaged.file().string()); });
}

// Many: each weekly file is whole, and on disk, before the list names it.
// Replaced together, they share their flushes; when one of them or the list
// cannot be written (a full disk), every weekly file replaced by then is put
// back, so the import is one change or none.
void WriteMany(std::span<PreparedStock* const> ready, platform::StagedFile& masterStaged) {
    std::vector<platform::NewContent> weekly;
    weekly.reserve(ready.size());
    for (const PreparedStock* stock : ready) {
        weekly.push_back({stock->result.weeklyFile, stock->weeklyText});
    }
    // Flushed before any weekly file is replaced, and outside the try: if the list's new text does
    // not fit on the disk, there is nothing to put back yet.
    masterStaged.Flush();
    platform::ReplacedFiles replaced;
    try {
        platform::ReplaceFiles(weekly, &replaced);
        masterStaged.Commit();
    } catch (const platform::Error&) {
        // The paths Restore returns are taken as the weekly files still in their new state, and
        // their stocks are marked. Each stock's path goes through WritableTarget first so that it
        // can be compared with them.
        const std::vector<std::filesystem::path> kept = replaced.Restore();
        for (PreparedStock* stock : ready) {
            if (std::find(kept.begin(), kept.end(),
                          platform::WritableTarget(stock->result.weeklyFile)) != kept.end()) {
                stock->result.writtenAlone = DisplayPath(stock->result.weeklyFile.string());
            }
        }
        // Passed on so that CommitStocks adds the problem to every stock of the batch.
        throw;
    }
    for (PreparedStock* stock : ready) {
        // With many stocks the texts add up, and they are on disk now; clear alone would keep the
        // memory.
        stock->weeklyText.clear();
        stock->weeklyText.shrink_to_fit();
    }
}

}  // namespace

void CommitStocks(const std::filesystem::path& dataDir, std::span<PreparedStock*> stocks) {
    std::vector<PreparedStock*> ready;
    for (PreparedStock* stock : stocks) {
        // A stock that already has problems is left out here and does not hold up the others.
        if (stock->result.problems.empty()) {
            ready.push_back(stock);
        }
    }
    // With nothing to write, neither the folder nor the lock is touched.
    if (ready.empty()) {
        return;
    }
    // A problem of the folder or the list is every ready stock's problem.
    auto failAll = [&](const Problem& problem) {
        // ready is captured by reference, so once PutOnList has narrowed it, a failed write is
        // charged to the listed stocks alone; those dropped keep just their own problem.
        for (PreparedStock* stock : ready) {
            stock->result.problems.push_back(problem);
        }
    };
    const std::filesystem::path masterFile = platform::MasterListPath(dataDir);
    try {
        CreateDataFolder(dataDir);
        // The list is read, changed and written back under the folder's save
        // lock, so no other importer, game or editor saves in between.
        const platform::SaveLock lock(dataDir);
        std::vector<std::string> lines;
        try {
            // Without a list yet, lines stays empty and the import creates the list with its first
            // stocks.
            if (std::filesystem::exists(masterFile)) {
                lines = master::ReadListForSave(masterFile);
            }
        } catch (const platform::Error& e) {
            Problem problem = ProblemFrom(e);
            if (problem.file.empty()) {
                problem.file = DisplayPath(masterFile.string());
            }
            failAll(problem);
            return;
        }
        ready = PutOnList(lines, ready, masterFile);
        if (ready.empty()) {
            return;
        }
        // One staged list carries the lines of all listed stocks. It is declared after the lock
        // and so destroyed before it, which means that even its cleanup happens while the lock is
        // held.
        platform::StagedFile masterStaged(masterFile, platform::JoinTextLines(lines),
                                          platform::StagedFile::Flushing::Later);
        if (ready.size() == 1) {
            WriteOne(*ready[0], masterStaged);
        } else {
            WriteMany(ready, masterStaged);
        }
    } catch (const platform::Error& e) {
        failAll(ProblemFrom(e));
    }
}

ImportResult ImportStock(const ImportRequest& request) {
    std::error_code ec;
    // A size that cannot be read is no error here: 0 is passed on in place of the huge value
    // file_size returns, and opening the file decides whether the import fails.
    const std::uintmax_t size = std::filesystem::file_size(request.csv, ec);
    PreparedStock prepared = PrepareStock(FileBytes(request.csv), request.csv.string(),
                                          {.given = request.stock}, request, ec ? 0 : size);
    PreparedStock* one = &prepared;
    CommitStocks(request.dataDir, std::span(&one, 1));
    // PrepareStock may have set the week count before the commit failed, so it is reset to keep
    // the result from claiming weeks for a failed import.
    if (!prepared.result.problems.empty()) {
        prepared.result.weeks = 0;
    }
    return std::move(prepared.result);
}

}  // namespace velmora::importer
