#pragma once

#include <string>
#include <string_view>

// The bytes of a save file, from the outside in:
//
//   a byte-order mark, then Base64 of
//     32 bytes of salt, 32 bytes of vector, then Rijndael-256 in CBC mode with PKCS#7 padding, under a key that
//     1000 rounds of PBKDF2-HMAC-SHA1 draw from the password and the salt, of
//       Base64 of
//         a byte-order mark, then the JSON text.
//
// There is no checksum: a damaged file may still open.

/// Salt and vector are new each time.
std::string SealSave(std::string_view json, std::string_view password);
/// The JSON text. Throws `SaveFormatError` when a layer does not come off.
std::string OpenSave(std::string_view file, std::string_view password);
