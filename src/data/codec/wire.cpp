/*
 * Decodes and encodes the Protocol Buffers wire format one field at a time. A caller reads a key,
 * then passes its type to the matching read, or the whole key to Skip, because the reader does not
 * remember it. Every read ends in Take, which checks the length and moves m_rest forward. The
 * writer appends to m_message in the same layout, a key and then its value.
 */
#include "data/codec/wire.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr int kTypeBits = 3;
constexpr int kVarintBits = 7;
constexpr uint64_t kVarintContinues = 0x80;

[[noreturn]] void ThrowWrongType(WireType type, std::string_view expected) {
  throw DamagedTable(fmt::format("Wire type {} cannot hold {}", static_cast<int>(type), expected));
}

// Takes the bits as signed, so a sign-extended -5 passes while 2147483648 throws instead of
// wrapping.
int NarrowInt(uint64_t bits) {
  const auto value = static_cast<int64_t>(bits);
  if (!std::in_range<int>(value)) throw DamagedTable(fmt::format("{} does not fit 32 bits", value));
  return static_cast<int>(value);
}

// Infinities and NaN pass, as a float can hold them; a finite value such as 1e39 throws.
float NarrowFloat(double value) {
  if (std::isfinite(value) && std::abs(value) > std::numeric_limits<float>::max()) {
    throw DamagedTable(fmt::format("{} does not fit a float", value));
  }
  return static_cast<float>(value);
}

}  // namespace

// The low three bits are the type and the rest is the number: 18 is field 2 of type Bytes. Keys
// are held to 32 bits, so the number fits an int.
FieldKey WireReader::ReadKey() {
  const uint64_t key = ReadVarint();
  const uint64_t number = key >> kTypeBits;
  const auto type = static_cast<WireType>(key & ((1 << kTypeBits) - 1));
  if (!std::in_range<uint32_t>(key) || number == 0 || type > WireType::Fixed32) {
    throw DamagedTable(fmt::format("{} is not a field key", key));
  }
  return {static_cast<int>(number), type};
}

int WireReader::ReadInt(WireType type) {
  switch (type) {
    case WireType::Varint: {
      // Some writers send a negative number as its 32 bits, without extending the sign.
      const uint64_t bits = ReadVarint();
      // 4294967295 becomes -1 here, though NarrowInt would reject it; a ten-byte -1 exceeds 32
      // bits and goes to NarrowInt.
      return std::in_range<uint32_t>(bits) ? static_cast<int>(bits) : NarrowInt(bits);
    }
    case WireType::Fixed32: return static_cast<int>(ReadLittleEndian(4));
    case WireType::Fixed64: return NarrowInt(ReadLittleEndian(8));
    default: ThrowWrongType(type, "an int");
  }
}

float WireReader::ReadFloat(WireType type) {
  switch (type) {
    case WireType::Fixed32: return std::bit_cast<float>(static_cast<uint32_t>(ReadLittleEndian(4)));
    case WireType::Fixed64: return NarrowFloat(std::bit_cast<double>(ReadLittleEndian(8)));
    default: ThrowWrongType(type, "a float");
  }
}

std::string_view WireReader::ReadBytes(WireType type) {
  if (type != WireType::Bytes) ThrowWrongType(type, "a text or a message");
  return Take(ReadVarint());
}

void WireReader::Skip(FieldKey key) {
  switch (key.type) {
    case WireType::Varint: ReadVarint(); break;
    case WireType::Fixed32: Take(4); break;
    case WireType::Fixed64: Take(8); break;
    case WireType::Bytes: ReadBytes(key.type); break;
    case WireType::GroupStart: SkipGroup(key.number); break;
    case WireType::GroupEnd: throw DamagedTable("A group ends that is not open");
  }
}

// A loop, so that deep nesting in a hostile file cannot overflow the stack.
void WireReader::SkipGroup(int number) {
  std::vector<int> open = {number};
  while (!open.empty()) {
    const FieldKey key = ReadKey();
    if (key.type == WireType::GroupStart) {
      open.push_back(key.number);
    } else if (key.type == WireType::GroupEnd && key.number == open.back()) {
      open.pop_back();
    } else {
      // An end that does not match the innermost group lands here too, and Skip throws on it. A
      // start never does, so Skip cannot recurse into SkipGroup.
      Skip(key);
    }
  }
}

uint64_t WireReader::ReadVarint() {
  uint64_t value = 0;
  for (int shift = 0;; shift += kVarintBits) {
    const uint64_t byte = ReadLittleEndian(1);
    // The tenth byte has room for one bit. Anything larger, a continuation bit included, throws,
    // which also bounds the loop.
    if (shift == 63 && byte > 1) throw DamagedTable("A varint is longer than 64 bits");
    value |= (byte & ~kVarintContinues) << shift;
    if (byte < kVarintContinues) return value;
  }
}

uint64_t WireReader::ReadLittleEndian(int size) {
  const std::string_view bytes = Take(size);
  uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
  return value;
}

// The result points into the caller's message, which must outlive it. The size is compared at its
// full 64 bits, before m_rest moves.
std::string_view WireReader::Take(uint64_t size) {
  if (size > m_rest.size()) throw DamagedTable("The data ends inside a field");
  const std::string_view taken = m_rest.substr(0, size);
  m_rest.remove_prefix(size);
  return taken;
}

void WireWriter::Write(int number, int value) {
  WriteKey(number, WireType::Varint);
  // Extends the sign to 64 bits, so -1 takes ten bytes and ReadInt gets it back.
  WriteVarint(static_cast<uint64_t>(int64_t{value}));
}

void WireWriter::Write(int number, float value) {
  WriteKey(number, WireType::Fixed32);
  const auto bits = std::bit_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) m_message += static_cast<char>(bits >> shift);
}

void WireWriter::Write(int number, std::string_view bytes) {
  WriteKey(number, WireType::Bytes);
  WriteVarint(bytes.size());
  m_message += bytes;
}

void WireWriter::WriteKey(int number, WireType type) {
  WriteVarint(static_cast<uint64_t>(number) << kTypeBits | static_cast<uint64_t>(type));
}

void WireWriter::WriteVarint(uint64_t value) {
  // The cast keeps the low eight bits: 300 gives AC, then the 2 that is left goes out below.
  for (; value >= kVarintContinues; value >>= kVarintBits) m_message += static_cast<char>(value | kVarintContinues);
  m_message += static_cast<char>(value);
}
