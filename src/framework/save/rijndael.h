#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

/// The Rijndael cipher with a 256-bit block and a 256-bit key. AES, and so OpenSSL, has only the 128-bit block.
/// It looks up tables by secret bytes, which is fine for a save file and for nothing that needs real secrecy.
class Rijndael {
 public:
  static constexpr size_t kBlockSize = 32;
  using Key = std::array<uint8_t, 32>;
  using Block = std::span<uint8_t, kBlockSize>;
  /// Eight columns of four bytes, the top row in the lowest byte.
  using Columns = std::array<uint32_t, 8>;
  /// One before the first round and one for each of the fourteen.
  using RoundKeys = std::array<Columns, 15>;

  explicit Rijndael(const Key& key);

  void Encrypt(Block block) const;
  void Decrypt(Block block) const;

 private:
  RoundKeys m_encryptKeys{};
  RoundKeys m_decryptKeys{};
};
