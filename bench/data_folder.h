#pragma once

#include <cstdint>
#include <filesystem>

namespace velmora::bench {

// Writes a data folder of stocks × weeks simulated weekly prices: a master
// list MMst.dat and one weekly file per stock, codes 10000 up, market TSE.
// The same arguments always give the same bytes, so figures measured on two
// machines, or before and after a change, compare.
void WriteDataFolder(const std::filesystem::path& folder, int stocks, int weeks,
                     std::uint64_t seed = 1);

}  // namespace velmora::bench
