// Any CSV either yields problems or rows that group into weeks whose weekly
// file the game's own loader reads without an error; and reading it in
// pieces finds exactly what reading it whole finds.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "import/price_csv.h"
#include "import/week_grouping.h"
#include "import/weekly_file_text.h"
#include "market/weekly_file.h"
#include "platform/errors.h"

namespace {

// The rows and problems of bytes read in pieces of size bytes.
velmora::importer::PriceCsv ReadInPieces(std::string_view bytes, std::size_t size) {
    velmora::importer::PriceCsv csv;
    velmora::importer::PriceCsvReader reader(
        "fuzz.csv", {},
        [&csv](const velmora::importer::DailyPrice& row) { csv.rows.push_back(row); });
    for (std::size_t at = 0; at < bytes.size(); at += size) {
        reader.Add(bytes.substr(at, size));
    }
    csv.problems = reader.Finish();
    csv.skipped = reader.skipped();
    return csv;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const velmora::importer::PriceCsv csv = velmora::importer::ReadPriceCsv(bytes, "fuzz.csv");
    const velmora::importer::PriceCsv pieces = ReadInPieces(bytes, 1 + size % 13);
    if (pieces.problems != csv.problems || pieces.skipped != csv.skipped) {
        std::abort();  // the pieces changed what was read
    }
    if (!csv.problems.empty()) {
        return 0;
    }
    const auto weeks = velmora::importer::GroupByWeek(csv.rows);
    const auto file = velmora::importer::ComposeWeeklyFile(weeks, "F", "Z", 1.0, "fuzz.csv");
    if (!file.problems.empty()) {
        return 0;
    }
    velmora::market::Weeks series;
    try {
        velmora::market::LoadWeeklyText(file.text, "WFZ.dat", series);
    } catch (const velmora::platform::Error&) {
        std::abort();  // the importer wrote something the game cannot read
    }
    return 0;
}
