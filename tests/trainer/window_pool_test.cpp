/*
 * Checks the pool of all question windows in a data folder. The master list names the stocks, each
 * stock's weekly file supplies its windows, and the pool numbers them in one sequence, stock after
 * stock and by rising end line. Window turns a number into a stock and an end line, and Find goes
 * back the other way. The numbering and the fingerprint must not depend on the order of the master
 * list.
 */
#include "trainer/window_pool.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "temp_dir.h"
#include "weekly_lines.h"

namespace velmora::trainer {
namespace {

using testing::RandomWalkCloses;
using testing::SeededNormal;
using testing::TempDir;
using testing::WeeklyFileText;

// Adding 1000 and dropping the first digit pads the row with zeros: row 5 becomes 1005 and then
// "-005". Rows from 0 to 999 get distinct numbers.
std::string MasterLine(int row, const std::string& code) {
    return "-" + std::to_string(1000 + row).substr(1) + "," + code + ",Name" + code +
           ",R,TSE,S,M,T\r\n";
}

// A data folder with stocks of the given lengths, listed in the given order.
void WriteFolder(const TempDir& dir, const std::vector<std::pair<std::string, int>>& stocks) {
    std::string master;
    int row = 0;
    for (const auto& [code, weeks] : stocks) {
        // The seed comes from the code and not from the row, so a stock gets the same prices
        // wherever it is listed. The order test needs this.
        SeededNormal normal(std::hash<std::string>{}(code) % 1000);
        dir.Write("W" + code + "TSE.dat",
                  WeeklyFileText(RandomWalkCloses(normal, weeks, 2000, 0.03), code));
        master += MasterLine(row++, code);
    }
    dir.Write("MMst.dat", master);
}

TEST(WindowPool, EveryQuestionWindowOfEveryStock) {
    TempDir dir;
    WriteFolder(dir, {{"1111", 70}, {"2222", 61}, {"3333", 40}});
    const WindowPool pool = WindowPool::FromDataFolder(dir.path());
    // Stock 3333 is too short for a window, but its file can be read, so it still counts as a
    // stock and is not among the unread ones.
    ASSERT_EQ(pool.StockCount(), 3);
    // 70 lines: ends 61..70; 61 lines: end 61; 40 lines: none.
    EXPECT_EQ(pool.WindowCount(), 11);
    EXPECT_EQ(pool.Stock(pool.Window(0).stock).stock.code, "1111");
    EXPECT_EQ(pool.Window(0).endLine, 61);
    EXPECT_EQ(pool.Stock(pool.Window(10).stock).stock.code, "2222");
    EXPECT_EQ(pool.Window(10).endLine, 61);
    // The valid indexes are 0 to 10.
    EXPECT_THROW(pool.Window(11), platform::IndexError);
    for (int i = 0; i < pool.WindowCount(); ++i) {
        const WindowRef w = pool.Window(i);
        // Find has to undo Window for each index.
        EXPECT_EQ(pool.Find(pool.Stock(w.stock).stock.code, "TSE", w.endLine), i);
    }
    // Stock 1111 comes first and its ends start at 61, so end 65 has index 4.
    EXPECT_EQ(pool.Find("1111", "TSE", 65), 4);
    EXPECT_EQ(pool.Find("1111", "TSE", 71), std::nullopt);
    EXPECT_EQ(pool.Find("3333", "TSE", 61), std::nullopt);
    EXPECT_TRUE(pool.UnreadStocks().empty());
}

TEST(WindowPool, SameWeeklyFilesSameWindowsAndFingerprint) {
    TempDir a;
    TempDir b;
    WriteFolder(a, {{"1111", 80}, {"2222", 90}});
    WriteFolder(b, {{"2222", 90}, {"1111", 80}});  // the master list in another order
    const WindowPool poolA = WindowPool::FromDataFolder(a.path());
    const WindowPool poolB = WindowPool::FromDataFolder(b.path());
    EXPECT_EQ(poolA.Fingerprint(), poolB.Fingerprint());
    ASSERT_EQ(poolA.WindowCount(), poolB.WindowCount());
    for (int i = 0; i < poolA.WindowCount(); ++i) {
        EXPECT_EQ(poolA.Stock(poolA.Window(i).stock).stock.code,
                  poolB.Stock(poolB.Window(i).stock).stock.code);
        EXPECT_EQ(poolA.Window(i).endLine, poolB.Window(i).endLine);
    }
    // One changed price changes the fingerprint.
    std::string text = b.Read("W1111TSE.dat");
    // Overwrites a single character in place, so the file keeps its length and number of lines.
    text[text.find(",TSE,") + 5] = '3';
    b.Write("W1111TSE.dat", text);
    EXPECT_NE(WindowPool::FromDataFolder(b.path()).Fingerprint(), poolA.Fingerprint());
}

TEST(WindowPool, StocksWithoutAReadableFileAreLeftOut) {
    TempDir dir;
    WriteFolder(dir, {{"1111", 70}});
    // Replaces the master list WriteFolder made: the first line is good, the second names a stock
    // without a file, the third has too few fields.
    dir.Write("MMst.dat", MasterLine(0, "1111") + MasterLine(1, "4444") + "short,line\r\n");
    const WindowPool pool = WindowPool::FromDataFolder(dir.path());
    EXPECT_EQ(pool.StockCount(), 1);
    EXPECT_EQ(pool.WindowCount(), 10);
    // The pool says which lines it left out and why.
    ASSERT_EQ(pool.UnreadStocks().size(), 2u);
    // Master lines count from 1, and the unread ones are reported in file order.
    EXPECT_EQ(pool.UnreadStocks()[0].masterLine, 2);
    EXPECT_NE(pool.UnreadStocks()[0].reason.find("W4444TSE.dat"), std::string::npos)
        << pool.UnreadStocks()[0].reason;
    EXPECT_EQ(pool.UnreadStocks()[1].masterLine, 3);
    EXPECT_FALSE(pool.UnreadStocks()[1].reason.empty());

    TempDir empty;
    // A missing master list is an error for the whole folder, not an empty pool.
    EXPECT_THROW(WindowPool::FromDataFolder(empty.path()), platform::FileOpenError);
}

}  // namespace
}  // namespace velmora::trainer
