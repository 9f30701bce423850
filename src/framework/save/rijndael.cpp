#include "framework/save/rijndael.h"

#include <algorithm>
#include <bit>

namespace {

using Columns = Rijndael::Columns;
using ByteTable = std::array<uint8_t, 256>;

/// The product in the cipher's field, GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr uint8_t Multiply(uint8_t a, uint8_t b) {
  uint8_t product = 0;
  for (; b != 0; b >>= 1) {
    if (b & 1) product ^= a;
    a = static_cast<uint8_t>(a << 1 ^ (a & 0x80 ? 0x1B : 0));
  }
  return product;
}

/// Each byte's inverse in the field, through an affine map.
constexpr ByteTable MakeSubstitution() {
  constexpr uint8_t kGenerator = 3;
  constexpr uint8_t kInverseOfGenerator = 0xF6;
  ByteTable table{0x63};
  uint8_t value = 1;
  uint8_t inverse = 1;
  do {
    table[value] = 0x63;
    for (int turn = 0; turn < 5; ++turn) table[value] ^= std::rotl(inverse, turn);
    value = Multiply(value, kGenerator);
    inverse = Multiply(inverse, kInverseOfGenerator);
  } while (value != 1);
  return table;
}

constexpr ByteTable Inverted(const ByteTable& table) {
  ByteTable inverse{};
  for (size_t i = 0; i < table.size(); ++i) inverse[table[i]] = static_cast<uint8_t>(i);
  return inverse;
}

/// The tables of a round. Enciphering and deciphering differ only in these and in their keys.
struct RoundTables {
  constexpr RoundTables(const ByteTable& box, std::array<uint8_t, 4> mix, std::array<size_t, 4> rowShifts)
      : shifts(rowShifts) {
    for (size_t i = 0; i < box.size(); ++i) {
      substituted[i] = box[i];
      for (size_t row = 0; row < 4; ++row) mixed[i] |= uint32_t{Multiply(box[i], mix[row])} << 8 * row;
    }
  }

  /// What a byte of the top row adds to its column, without and with the mixing; lower rows add the same, rotated.
  std::array<uint32_t, 256> substituted{};
  std::array<uint32_t, 256> mixed{};
  /// How many columns to the right each row takes its byte from.
  std::array<size_t, 4> shifts;
};

constexpr RoundTables kForward(MakeSubstitution(), {2, 1, 1, 3}, {0, 1, 3, 4});
constexpr RoundTables kBackward(Inverted(MakeSubstitution()), {14, 9, 13, 11}, {0, 7, 5, 4});

uint32_t Contribution(const std::array<uint32_t, 256>& table, uint32_t column, int row) {
  return std::rotl(table[column >> 8 * row & 0xFF], 8 * row);
}

uint32_t MapColumn(const std::array<uint32_t, 256>& table, uint32_t column) {
  uint32_t mapped = 0;
  for (int row = 0; row < 4; ++row) mapped ^= Contribution(table, column, row);
  return mapped;
}

uint32_t Substitute(uint32_t column) { return MapColumn(kForward.substituted, column); }

Columns ToColumns(std::span<const uint8_t, Rijndael::kBlockSize> bytes) {
  Columns columns{};
  for (size_t i = 0; i < bytes.size(); ++i) columns[i / 4] |= uint32_t{bytes[i]} << 8 * (i % 4);
  return columns;
}

template <const RoundTables& kTables>
void RunRounds(Rijndael::Block block, const Rijndael::RoundKeys& keys) {
  Columns state = ToColumns(block);
  for (size_t i = 0; i < state.size(); ++i) state[i] ^= keys[0][i];
  for (size_t round = 1; round < keys.size(); ++round) {
    const auto& table = round + 1 < keys.size() ? kTables.mixed : kTables.substituted;
    const Columns before = state;
    for (size_t i = 0; i < state.size(); ++i) {
      const auto from = [&](int row) { return Contribution(table, before[(i + kTables.shifts[row]) % 8], row); };
      state[i] = keys[round][i] ^ from(0) ^ from(1) ^ from(2) ^ from(3);
    }
  }
  for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(state[i / 4] >> 8 * (i % 4));
}

}  // namespace

Rijndael::Rijndael(const Key& key) {
  m_encryptKeys[0] = ToColumns(key);
  uint8_t roundConstant = 1;
  for (size_t round = 1; round < m_encryptKeys.size(); ++round) {
    const Columns& previous = m_encryptKeys[round - 1];
    uint32_t column = Substitute(std::rotr(previous.back(), 8)) ^ roundConstant;
    for (size_t i = 0; i < previous.size(); ++i) {
      column = previous[i] ^ (i == 4 ? Substitute(column) : column);
      m_encryptKeys[round][i] = column;
    }
    roundConstant = Multiply(roundConstant, 2);
  }

  // With the inner keys unmixed, deciphering has the same shape as enciphering.
  std::ranges::reverse_copy(m_encryptKeys, m_decryptKeys.begin());
  for (size_t round = 1; round + 1 < m_decryptKeys.size(); ++round) {
    for (uint32_t& column : m_decryptKeys[round]) column = MapColumn(kBackward.mixed, Substitute(column));
  }
}

void Rijndael::Encrypt(Block block) const { RunRounds<kForward>(block, m_encryptKeys); }
void Rijndael::Decrypt(Block block) const { RunRounds<kBackward>(block, m_decryptKeys); }
