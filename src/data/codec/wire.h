#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

/// Bytes that are not a valid table file.
class DamagedTable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class WireType { Varint = 0, Fixed64 = 1, Bytes = 2, GroupStart = 3, GroupEnd = 4, Fixed32 = 5 };

struct FieldKey {
  int number = 0;
  WireType type = WireType::Varint;
};

/// Reads the fields of one Protocol Buffers message. Every read throws `DamagedTable` rather than guess.
class WireReader {
 public:
  explicit WireReader(std::string_view message) : m_rest(message) {}

  bool AtEnd() const { return m_rest.empty(); }

  FieldKey ReadKey();
  int ReadInt(WireType type);
  float ReadFloat(WireType type);
  /// A text, a packed list or a nested message.
  std::string_view ReadBytes(WireType type);
  void Skip(FieldKey key);

 private:
  uint64_t ReadVarint();
  uint64_t ReadLittleEndian(int size);
  std::string_view Take(uint64_t size);
  void SkipGroup(int number);

  std::string_view m_rest;
};

/// Builds one Protocol Buffers message, field by field.
/// Unreached: the game never runs this.
class WireWriter {
 public:
  void Write(int number, int value);
  void Write(int number, float value);
  void Write(int number, std::string_view bytes);

  const std::string& Message() const { return m_message; }

 private:
  void WriteKey(int number, WireType type);
  void WriteVarint(uint64_t value);

  std::string m_message;
};
