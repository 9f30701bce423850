/*
 * Wraps a JSON text in Base64 and password-based encryption, and takes those layers off in the
 * opposite order. Both directions derive the key in CipherFor from the password and the salt,
 * which is the first block of the data; the second block is the vector. Layers that do not fit
 * throw SaveFormatError, while failing key derivation or random bytes throw std::runtime_error.
 */
#include "framework/save/save_envelope.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/core/number_text.h"
#include "framework/save/rijndael.h"
#include "framework/save/save_format_error.h"
#include "framework/text/byte_order_mark.h"

namespace {

constexpr size_t kBlock = Rijndael::kBlockSize;
/// The salt and the vector.
constexpr size_t kHeader = 2 * kBlock;
// Part of the file format: another count gives another key, and existing saves would no longer
// open.
constexpr int kKeyRounds = 1000;

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
int Size(std::string_view text) { return static_cast<int>(text.size()); }

std::string ToBase64(std::string_view bytes) {
  // Four characters for each begun group of three bytes: 32 bytes take 44. EVP_EncodeBlock adds a
  // terminating zero, which falls on the string's own.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(Bytes(text), Bytes(bytes), Size(bytes));
  return text;
}

std::string FromBase64(std::string_view text) {
  // EVP_DecodeBlock counts padding as zero bytes: for "TQ==" it reports 3, and the two signs
  // counted here bring that down to 1.
  const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  std::string bytes(text.size() / 4 * 3, '\0');
  if (text.empty() || text.size() % 4 != 0 || EVP_DecodeBlock(Bytes(bytes), Bytes(text), Size(text)) != Size(bytes)) {
    throw SaveFormatError("The text is not Base64");
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

Rijndael CipherFor(std::string_view password, std::string_view salt) {
  Rijndael::Key key;
  const int derived = PKCS5_PBKDF2_HMAC_SHA1(password.data(), Size(password), Bytes(salt), Size(salt), kKeyRounds,
                                             static_cast<int>(key.size()), key.data());
  if (derived != 1) throw std::runtime_error("The save's key cannot be derived");
  return Rijndael(key);
}

Rijndael::Block BlockAt(std::string& data, size_t offset) { return Rijndael::Block(Bytes(data) + offset, kBlock); }

/// CBC's link. The vector lies just before the first block, so that block needs no special case.
void MixWithPreviousBlock(std::string& data, size_t offset) {
  unsigned char* block = Bytes(data) + offset;
  for (size_t i = 0; i < kBlock; ++i) block[i] ^= (block - kBlock)[i];
}

std::string Encipher(std::string_view plain, std::string_view password) {
  std::string data(kHeader, '\0');
  if (RAND_bytes(Bytes(data), Size(data)) != 1) throw std::runtime_error("No random bytes for the save");
  const Rijndael cipher = CipherFor(password, data.substr(0, kBlock));
  // From 1 to 32, so a full block is added when the text already fills its last one, and the final
  // byte can be relied on to give the length. A text of 70 bytes gets 26 and grows to 96.
  const size_t padding = kBlock - plain.size() % kBlock;
  data.append(plain).append(padding, static_cast<char>(padding));
  for (size_t offset = kHeader; offset < data.size(); offset += kBlock) {
    MixWithPreviousBlock(data, offset);
    cipher.Encrypt(BlockAt(data, offset));
  }
  return data;
}

std::string Decipher(std::string data, std::string_view password) {
  // Even an empty text is padded to one block, so a header alone is too short.
  if (data.size() <= kHeader || data.size() % kBlock != 0) throw SaveFormatError("The file is cut short");
  const Rijndael cipher = CipherFor(password, data.substr(0, kBlock));
  // From the back, so that each block's predecessor is still enciphered.
  for (size_t offset = data.size() - kBlock; offset >= kHeader; offset -= kBlock) {
    // Undoes Encipher's two steps in reverse: there the mixing comes before the cipher, here after
    // it.
    cipher.Decrypt(BlockAt(data, offset));
    MixWithPreviousBlock(data, offset);
  }
  const size_t padding = static_cast<unsigned char>(data.back());
  // The range is tested first, which also keeps the comparison string to 32 bytes at most. A wrong
  // password usually shows here, as its output seldom ends in fitting padding.
  if (padding == 0 || padding > kBlock || !data.ends_with(std::string(padding, data.back()))) {
    throw SaveFormatError("The file is damaged, or has another password");
  }
  return data.substr(kHeader, data.size() - kHeader - padding);
}

}  // namespace

std::string SealSave(std::string_view json, std::string_view password) {
  return WithByteOrderMark(ToBase64(Encipher(ToBase64(WithByteOrderMark(json)), password)));
}

std::string OpenSave(std::string_view file, std::string_view password) {
  // The outer mark has to go before decoding, because its bytes are not Base64 characters.
  const std::string json = FromBase64(Decipher(FromBase64(Trimmed(WithoutByteOrderMark(file))), password));
  return std::string(WithoutByteOrderMark(json));
}
