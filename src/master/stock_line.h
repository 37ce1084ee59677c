#pragma once

#include <string>
#include <string_view>

namespace velmora::master {

// Fields of a master line, counted from 0.
inline constexpr int kFieldMarkAndNumber = 0;
inline constexpr int kFieldCode = 1;
inline constexpr int kFieldName = 2;
inline constexpr int kFieldReading = 3;
inline constexpr int kFieldMarket = 4;
inline constexpr int kFieldSector = 5;
inline constexpr int kFieldMemo = 6;
inline constexpr int kFieldMarketName = 7;
// Fields the game needs (0 to kFieldSector) and the editor needs (all eight).
inline constexpr int kGameFieldCount = kFieldSector + 1;
inline constexpr int kEditorFieldCount = kFieldMarketName + 1;

// The stock a master line names, CP932 bytes as they stand in the file.
struct StockLine {
    std::string code;
    std::string name;
    std::string market;
    std::string sector;

    bool operator==(const StockLine&) const = default;
};

// The stock of a master line. IndexError naming the first missing field
// the game reads (code, market, name, sector in that order) when the line is
// shorter than kGameFieldCount fields.
StockLine ParseStockLine(std::string_view line);

}  // namespace velmora::master
