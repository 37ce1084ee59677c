/*
 * Turns a board's cells into one byte string and back. PackCells writes a marker byte and then a
 * fixed-size record per cell; UnpackCellsInto looks for the marker to pick the record size, checks
 * the total length, then walks the bytes with one running offset. UnpackCells does the same into a
 * fresh vector.
 */
#include "history/cell_blob.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/errors.h"

namespace velmora::history {
namespace {

// The first cells stored had no chance; a leading byte no column has marks
// the cells that carry one (NaN for none), so both read back.
constexpr std::size_t kCellBytes = 3 + 4 + 3 * 8;
// 31 bytes without a chance, 39 with one, so two cells take 62 bytes in the older form and 1 + 78
// = 79 in the newer.
constexpr std::size_t kCellWithChanceBytes = kCellBytes + 8;
constexpr char kWithChance = '\xff';

template <typename Unsigned>
void PutLittleEndian(std::string& out, Unsigned value) {
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
        out += static_cast<char>(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// Reads at the offset and moves it past the value. No bounds are checked here: the caller must
// know that the bytes are there.
template <typename Unsigned>
Unsigned GetLittleEndian(std::string_view bytes, std::size_t& at) {
    Unsigned value = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // The stored order is the machine's: one copy instead of a byte loop,
        // which long histories feel.
        std::memcpy(&value, bytes.data() + at, sizeof value);
    } else {
        for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
            value |= static_cast<Unsigned>(static_cast<std::uint8_t>(bytes[at + i])) << (8 * i);
        }
    }
    at += sizeof(Unsigned);
    return value;
}

}  // namespace

std::string PackCells(std::span<const CellRecord> cells) {
    std::string out;
    out.reserve(1 + cells.size() * kCellWithChanceBytes);
    out += kWithChance;
    for (const CellRecord& cell : cells) {
        out += static_cast<char>(static_cast<std::uint8_t>(cell.column));
        // One byte is kept, so a row reads back unchanged only from 0 to 255.
        out += static_cast<char>(static_cast<std::uint8_t>(cell.row));
        out += static_cast<char>(cell.won ? 1 : 0);
        PutLittleEndian(out, static_cast<std::uint32_t>(cell.stake));
        const double chance = cell.chance.value_or(std::numeric_limits<double>::quiet_NaN());
        for (const double value : {cell.low, cell.high, cell.odds, chance}) {
            PutLittleEndian(out, std::bit_cast<std::uint64_t>(value));
        }
    }
    return out;
}

std::vector<CellRecord> UnpackCells(std::string_view bytes) {
    std::vector<CellRecord> cells;
    UnpackCellsInto(bytes, cells);
    return cells;
}

void UnpackCellsInto(std::string_view bytes, std::vector<CellRecord>& cells) {
    // Empty input has no marker and leaves no remainder, so it gives no cells, as does a lone
    // marker byte.
    const bool withChance = !bytes.empty() && bytes.front() == kWithChance;
    if (withChance) {
        bytes.remove_prefix(1);
    }
    const std::size_t cellBytes = withChance ? kCellWithChanceBytes : kCellBytes;
    // This check is what keeps the reads of the loop below inside bytes.
    if (bytes.size() % cellBytes != 0) {
        throw platform::DataError("The stored cells of an answer are cut short");
    }
    // Cells start from their defaults: a NaN chance is skipped below, so in a reused vector the
    // chance of an earlier answer would otherwise stay.
    cells.assign(bytes.size() / cellBytes, CellRecord{});
    std::size_t at = 0;
    for (CellRecord& cell : cells) {
        const auto column = static_cast<std::uint8_t>(bytes[at]);
        if (column > static_cast<std::uint8_t>(Column::X2)) {
            throw platform::DataError("A stored cell names no column of the board");
        }
        cell.column = static_cast<Column>(column);
        cell.row = static_cast<std::uint8_t>(bytes[at + 1]);
        cell.won = bytes[at + 2] != 0;
        at += 3;
        cell.stake = static_cast<int>(GetLittleEndian<std::uint32_t>(bytes, at));
        for (double* value : {&cell.low, &cell.high, &cell.odds}) {
            *value = std::bit_cast<double>(GetLittleEndian<std::uint64_t>(bytes, at));
        }
        if (withChance) {
            const double chance = std::bit_cast<double>(GetLittleEndian<std::uint64_t>(bytes, at));
            if (!std::isnan(chance)) {
                cell.chance = chance;
            }
        }
    }
}

}  // namespace velmora::history
