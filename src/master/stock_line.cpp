#include "master/stock_line.h"

#include <vector>

#include "platform/comma_fields.h"

namespace velmora::master {

StockLine ParseStockLine(std::string_view line) {
    std::vector<std::string_view> fields;
    platform::SplitCommaFieldViews(line, fields);
    StockLine stock;
    // The code and market name the weekly file, so they are looked up first.
    stock.code = platform::FieldAt(fields, kFieldCode);
    stock.market = platform::FieldAt(fields, kFieldMarket);
    stock.name = platform::FieldAt(fields, kFieldName);
    stock.sector = platform::FieldAt(fields, kFieldSector);
    return stock;
}

}  // namespace velmora::master
