/*
 * Checks how data tables are read and written in the Protocol Buffers wire format, first on bytes
 * in memory, then through the holders that load table files. The in-memory tests spell messages in
 * hex: Bytes turns the hex into a file, Row wraps a record in an entry, and TavloDataSerializer
 * reads or writes the result. The TableLoading tests write a file and relaunch the engine before a
 * holder reads it, or pass tables through protoc and compare the bytes. The last test feeds
 * randomly changed files to the reader.
 */
#include <cstdlib>
#include <random>
#include <sstream>

#include "data/all_tables.h"
#include "data/codec/column.h"
#include "data/data_loader.h"
#include "engine/app/resources.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// Splits at white space, so the number of blanks is free and "1 2 3" gives three bytes. Reading
// stops without an error at the first word that is no hex number.
std::string Bytes(const std::string& hex) {
  std::istringstream pairs(hex);
  std::string bytes;
  for (int byte = 0; pairs >> std::hex >> byte;) bytes += static_cast<char>(byte);
  return bytes;
}

/// The hex of a file's entry, around the hex of a short record.
std::string Row(int id, const std::string& record) {
  // The 4 extra bytes are the tag and value of the key and the tag and length of the record:
  // Row(1, "08 01") gives "0A 06 08 01 12 02 08 01 ". Lengths and ids are written as one byte, so
  // each must stay below 128, where a varint grows to two. The blank at the end lets rows be
  // joined with +.
  const size_t size = Bytes(record).size();
  return fmt::format("0A {:02X} 08 {:02X} 12 {:02X} {} ", size + 4, id, size, record);
}

Table<LEVEL_TYPE_DATA> ReadModes(const std::string& hex) {
  return TavloDataSerializer::Deserialize<LEVEL_TYPE_DATA>(Bytes(hex));
}

LEVEL_TYPE_DATA ReadMode(const std::string& record) { return ReadModes(Row(1, record))[1]; }

template <class Record>
std::string WriteRow(const Record& row) {
  // The entry's key is 1 whatever the row's own ID holds.
  Table<Record> table;
  table.Add(1, row);
  return TavloDataSerializer::Serialize(table);
}

/// A row with something in every column: a negative number, a text to escape and two elements in each list.
template <class Record>
Record FilledRow() {
  Record row;
  // Each column holds a pointer into `row`, so writing through it fills the row itself.
  for (const Column& column : ColumnsOf(row)) {
    const int n = column.number;
    const std::string text = fmt::format("蛇 \"{}\"\n", column.name);
    std::visit(
        [&](auto* value) {
          using Value = std::remove_pointer_t<decltype(value)>;
          // Column 9 gets -9 and column 10 gets 10. No number is zero, and the fractions below are
          // exact in binary, so they come back from text unchanged.
          if constexpr (std::is_same_v<Value, int>) *value = n % 2 == 0 ? n : -n;
          if constexpr (std::is_same_v<Value, float>) *value = n + 0.25F;
          if constexpr (std::is_same_v<Value, std::string>) *value = text;
          if constexpr (std::is_same_v<Value, List<int>>) *value = {n, -n};
          if constexpr (std::is_same_v<Value, List<float>>) *value = {n * 0.5F, -1.5F};
          if constexpr (std::is_same_v<Value, List<std::string>>) *value = {text, ""};
        },
        column.value);
  }
  return row;
}

template <class Record>
std::string Rewrite(std::string_view file) {
  return TavloDataSerializer::Serialize(TavloDataSerializer::Deserialize<Record>(file));
}

TEST(TableCodec, WritesTheCanonicalBytes) {
  // The entry is 9 bytes long: 2 for the key, 2 for the record's tag and length, and 5 for the
  // record.
  EXPECT_EQ(WriteRow(LEVEL_SYSTEM_DATA{{.ID = 1, .NAME = "a"}}), Bytes("0A 09 08 01 12 05 08 01 12 01 61"));

  const std::string mode =
      WriteRow(LEVEL_TYPE_DATA{.FOOD_ID = -1, .LEVEL_SCORE_MUL = 1.5f, .INITIAL_REWARD = {2010101, 10}});
  // Tag 48 is column 9 as a varint (9 * 8 + 0). A negative int is extended to 64 bits and so takes
  // ten bytes, and the zeros of columns 10 and 11 are written, not left out.
  EXPECT_THAT(mode, HasSubstr(Bytes("48 FF FF FF FF FF FF FF FF FF 01  50 00  58 00  65 00 00 C0 3F")));
  // Lists are written unpacked, with the tag 88 01 (17 * 8 + 0 = 136) before each element.
  EXPECT_THAT(mode, HasSubstr(Bytes("88 01 F5 D7 7A 88 01 0A")));

  // A pack's price text is column 13; 4 and 12 hold nothing, and no column is ever renumbered.
  EXPECT_EQ(WriteRow(IAP_DATA{.PRICE_US_TEXT = "$1"}),
            Bytes(Row(1, "08 00  28 00  30 00  38 00  50 00  58 00  6A 02 24 31")));
}

TEST(TableCodec, ReadsEveryAcceptedFormOfANumber) {
  // In order: a 64-bit varint, a 32-bit varint, a fixed 4-byte number and a fixed 8-byte number.
  // The low three bits of the tag choose the form, and the column stays 9.
  for (const char* minusOne :
       {"48 FF FF FF FF FF FF FF FF FF 01", "48 FF FF FF FF 0F", "4D FF FF FF FF", "49 FF FF FF FF FF FF FF FF"}) {
    EXPECT_EQ(ReadMode(minusOne).FOOD_ID, -1) << minusOne;
  }
  EXPECT_EQ(ReadMode("65 00 00 C0 3F").LEVEL_SCORE_MUL, 1.5f);
  // Tag 61 is column 12 with 8 bytes, a double that is narrowed to the float.
  EXPECT_EQ(ReadMode("61 00 00 00 00 00 00 F8 3F").LEVEL_SCORE_MUL, 1.5f);
}

TEST(TableCodec, JoinsPackedAndUnpackedRunsOfAList) {
  EXPECT_THAT(ReadMode("88 01 F5 D7 7A 88 01 0A").INITIAL_REWARD, ElementsAre(2010101, 10));
  EXPECT_THAT(ReadMode("8A 01 04 F5 D7 7A 0A").INITIAL_REWARD, ElementsAre(2010101, 10));
  // The column 9 between the 1 and the packed block matters: a block straight after a run of the
  // same list is refused, as the damage test below shows. A single element after a block is
  // accepted.
  EXPECT_THAT(ReadMode("88 01 01  48 07  8A 01 02 02 03  88 01 04").INITIAL_REWARD, ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(ReadMode("FA 01 08 00 00 C0 3F 00 00 00 40").AD_BIGSNAKE, ElementsAre(1.5f, 2));
}

TEST(TableCodec, SkipsUnknownFieldsInEveryKindOfMessage) {
  // Field 50 as a varint, 8 bytes, a text, 4 bytes, and a group that holds a group and a field 9.
  const std::string unknown = "90 03 05  91 03 1 2 3 4 5 6 7 8  92 03 01 48  95 03 1 2 3 4  93 03 0B 0C 48 09 94 03 ";
  // The group's inner field 9 comes after the real one, so a reader that looked inside the group
  // would give 9 here.
  EXPECT_EQ(ReadMode("48 07 " + unknown).FOOD_ID, 7);
  // Unknown fields stand before and after the entry, and the entry itself begins with an unknown
  // field 3 (18 05), ahead of its key.
  EXPECT_EQ(ReadModes(unknown + "0A 08 18 05 08 02 12 02 48 07 " + unknown)[2].FOOD_ID, 7);
}

TEST(TableCodec, MergesASecondRecordIntoTheFirst) {
  // One entry with two records: the second replaces FOOD_ID but leaves COIN, which it does not
  // mention.
  const LEVEL_TYPE_DATA row = ReadModes("0A 0C 08 01  12 04 48 07 50 08  12 02 48 09")[1];
  EXPECT_EQ(row.FOOD_ID, 9);
  EXPECT_EQ(row.COIN, 8);
}

TEST(TableCodec, KeepsRowOrderAndTellsBlankTextsFromAbsentOnes) {
  // Row 5 has an empty NAME and row 1 has none. Equal bytes after a rewrite prove that the table
  // keeps this difference as well as the order 5, 1, 3.
  const std::string file = Bytes(Row(5, "08 05 12 00") + Row(1, "08 01") + Row(3, "08 03 1A 00"));
  EXPECT_EQ(Rewrite<LEVEL_SYSTEM_DATA>(file), file);
}

/// Holders that read LEVEL_TYPE from a file that the test writes.
class TableLoading : public EngineTest {
 protected:
  void LaunchWithModes(const std::string& hex) {
    // The folder and the file must be in place before the relaunch, since a table that has been
    // loaded is not read again until the next launch.
    m_options.tablesFolder = m_dataFolder.Path();
    m_files.Write(m_options.tablesFolder / "LEVEL_TYPE", Bytes(hex));
    Relaunch();
  }

  /// What protoc prints when it is fed `input`.
  std::string RunProtoc(const std::string& action, std::string_view input) {
    // Each call overwrites both files, so the result is returned as a copy of the contents.
    const auto in = m_dataFolder.Path() / "in";
    const auto out = m_dataFolder.Path() / "out";
    m_files.Write(in, input);
    const std::string command = fmt::format("protoc {} -I '{}' tables.proto < '{}' > '{}'", action,
                                            BuiltContentFolder().string(), in.string(), out.string());
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return m_files.Read(out).value();
  }
};

TEST_F(TableLoading, LoadsOnceAndWalksInFileOrder) {
  LaunchWithModes(Row(5, "08 05") + Row(1, "08 01") + Row(3, "08 03"));
  const LEVEL_TYPE_DATA* first = &DICT_LEVEL_TYPE::Para()[5];
  // From here on the file is empty, so the rows found below can only come from the first load. The
  // pointer check also shows that the rows have not moved.
  m_files.Write(m_options.tablesFolder / "LEVEL_TYPE", "");

  List<int> ids;
  for (const LEVEL_TYPE_DATA& row : DICT_LEVEL_TYPE::Para()) ids.push_back(row.ID);
  EXPECT_THAT(ids, ElementsAre(5, 1, 3));
  EXPECT_EQ(DICT_LEVEL_TYPE::Para().Find(5), first);
  EXPECT_EQ(DICT_LEVEL_TYPE::Para().Find(2), nullptr);
  EXPECT_THROW(DICT_LEVEL_TYPE::Para()[2], std::out_of_range);
  EXPECT_THROW(first->AI_SCORE[0], std::out_of_range);

  Relaunch();
  EXPECT_EQ(DICT_LEVEL_TYPE::Para().Count(), 0) << "an empty file is an empty table";
}

TEST_F(TableLoading, AMissingFileThrowsWithoutALogLine) {
  m_options.contentFolder = m_dataFolder.Path();
  Relaunch();
  EXPECT_THROW(DICT_LEVEL_TYPE::Para(), std::runtime_error);
  // The second call must fail like the first, not hand out an empty table.
  EXPECT_THROW(DICT_LEVEL_TYPE::Para(), std::runtime_error);
  EXPECT_THAT(m_log, IsEmpty());
}

TEST_F(TableLoading, DamageLogsOneLineThatSaysWhereAndFailsOnlyThatTableForGood) {
  // Damage met before an entry's key is known can only be placed by the last good row, which is
  // row 1 in each case.
  constexpr const char* kAfter = "The row after row 1: ";
  // `where` is only the start of the message's detail. The limits are tight: 48 80 80 80 80 10
  // encodes 2^32, just past the largest 32-bit varint, FF FF FF FF 0F, which is accepted above.
  const struct {
    const char* damage;
    std::string hex;
    std::string where;
  } damages[] = {
      {"ends inside an entry", "0A 05 08 02", kAfter},
      {"ends inside a length", "0A 80", kAfter},
      {"ends inside a varint", Row(2, "48 80"), "Row 2, column FOOD_ID: "},
      {"ends inside a float", Row(2, "65 00 00"), "Row 2, column LEVEL_SCORE_MUL: "},
      {"ends inside a packed element", Row(2, "FA 01 03 00 00 00"), "Row 2, column AD_BIGSNAKE: "},
      {"ends inside a group", Row(2, "93 03"), "Row 2, "},
      {"a huge length", "0A FF FF FF FF FF FF FF FF FF 01", kAfter},
      {"an entry as a number", "08 01", kAfter},
      {"a record as a number", "0A 04 08 02 10 01", kAfter},
      {"no record", "0A 02 08 02", "The row after row 1: Row 2 has no record"},
      {"an int as bytes", Row(2, "4A 01 00"), "Row 2, column FOOD_ID: "},
      {"a float as a varint", Row(2, "60 01"), "Row 2, column LEVEL_SCORE_MUL: "},
      {"a text as a varint", Row(2, "10 00"), "Row 2, column NAME: "},
      {"a packed block straight after a run", Row(2, "88 01 01 8A 01 01 02"), "Row 2, A packed block"},
      {"a varint over 32 bits", Row(2, "48 80 80 80 80 10"), "Row 2, column FOOD_ID: "},
      {"a fixed int over 32 bits", Row(2, "49 00 00 00 00 01 00 00 00"), "Row 2, column FOOD_ID: "},
      {"a double too big for a float", Row(2, "61 00 00 00 00 00 00 E0 7F"), "Row 2, column LEVEL_SCORE_MUL: "},
      {"a repeated id", Row(1, "08 01"), "Row 1 occurs twice"},
      {"an endless varint", Row(2, "90 03 80 80 80 80 80 80 80 80 80 80 00"), "Row 2, "},
      {"field number 0", Row(2, "00 00"), "Row 2, "},
      {"wire type 7", Row(2, "97 03"), "Row 2, "},
      {"a stray group end", Row(2, "94 03"), "Row 2, "},
  };
  for (const auto& [damage, hex, where] : damages) {
    SCOPED_TRACE(damage);
    LaunchWithModes(Row(1, "08 01") + hex);
    EXPECT_THROW(DICT_LEVEL_TYPE::Para(), std::runtime_error);
    // The second failure must add no log line, and the other table must still load.
    EXPECT_THROW(DICT_LEVEL_TYPE::Para(), std::runtime_error);
    EXPECT_GT(DICT_LEVEL::Para().Count(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(StartsWith("can not Deserialize file LEVEL_TYPE "),
                                                         HasSubstr("DamagedTable: " + where))));
  }
}

TEST_F(TableLoading, ProtocAndOurWriterAgreeOnEveryShippedTable) {
  LoadedTables::ForEach([&]<class Record>(Record) {
    const std::string ours = TavloDataSerializer::Serialize(TableHolder<Record>::Para());
    const std::string text = RunProtoc(fmt::format("--decode={}", Record::kTable), ours);
    // Comparing inside EXPECT_TRUE makes a failure name the table instead of printing two binary
    // files.
    EXPECT_TRUE(RunProtoc(fmt::format("--encode={}", Record::kTable), text) == ours) << Record::kTable;
  });
}

TEST_F(TableLoading, ProtocKnowsEveryColumnOfAllFiftyTwoTables) {
  int tables = 0;
  const auto check = [&]<class Record>(Record) {
    ++tables;
    Record row = FilledRow<Record>();
    Table<Record> table;
    // A negative key tests the sign of the entry's key too.
    table.Add(-3, row);
    const std::string ours = TavloDataSerializer::Serialize(table);
    const std::string text = RunProtoc(fmt::format("--decode={}", Record::kTable), ours);
    for (const Column& column : ColumnsOf(row)) {
      // protoc prints a field it does not know by number, so the name shows that the schema has
      // this column. The line break and four blanks match only a whole name at the depth of a
      // record.
      EXPECT_THAT(text, HasSubstr(fmt::format("\n    {}: ", column.name))) << Record::kTable;
    }
    EXPECT_TRUE(RunProtoc(fmt::format("--encode={}", Record::kTable), text) == ours) << Record::kTable;
    EXPECT_TRUE(Rewrite<Record>(ours) == ours) << Record::kTable;
  };
  LoadedTables::ForEach(check);
  UnloadedTables::ForEach(check);
  EXPECT_EQ(tables, 52);
}

TEST_F(TableLoading, ReadsWhatProtocWrites) {
  // The empty value of row 2 still counts as a record, and the keys must come back in file order,
  // not sorted.
  const std::string file = RunProtoc("--encode=PRIZEWHEEL", R"(
      row { key: 9 value { CD: -5 NAME: "轮" CHANCE: [0.25, 0.75] REWARD_DESCRIPTION: ["a", "", "b"] } }
      row { key: 2 value {} })");
  const auto table = TavloDataSerializer::Deserialize<PRIZEWHEEL_DATA>(file);
  EXPECT_THAT(table.Keys(), ElementsAre(9, 2));
  EXPECT_EQ(table[9].CD, -5);
  EXPECT_EQ(table[9].NAME, "轮");
  EXPECT_THAT(table[9].CHANCE, ElementsAre(0.25f, 0.75f));
  EXPECT_THAT(table[9].REWARD_DESCRIPTION, ElementsAre("a", "", "b"));
}

/// Any outcome is fine but a crash, a hang or an error of another kind.
template <class Record>
void ReadMutations(int count) {
  const std::string sound = Resources::ReadBytes(fmt::format("Data/{}", Record::kTable)).value();
  // The fixed seed repeats the same changes on every run.
  std::mt19937 random(1);
  int refused = 0;
  for (int i = 0; i < count; ++i) {
    std::string file = sound;
    // One to three edits, each of which inserts, removes or replaces a byte, or does nothing when
    // both draws are 0.
    for (int edits = 1 + i % 3; edits > 0; --edits) {
      const size_t place = random() % file.size();
      const size_t removed = random() % 2;
      const size_t inserted = random() % 2;
      file.replace(place, removed, inserted, static_cast<char>(random()));
    }
    // Every eighth file is also cut short, possibly to nothing.
    if (i % 8 == 0) file.resize(random() % file.size());
    try {
      // Writing the rows again also checks that whatever was accepted can be serialized. Any other
      // exception escapes the catch and fails the test.
      Rewrite<Record>(file);
    } catch (const DamagedTable&) {
      ++refused;
    }
  }
  // Both outcomes must occur, or the changes would have tested only one path.
  EXPECT_GT(refused, 0);
  EXPECT_LT(refused, count);
}

TEST_F(TableLoading, SurvivesRandomlyMutatedFiles) {
  ReadMutations<LEVEL_TYPE_DATA>(3000);
  ReadMutations<PRIZEWHEEL_DATA>(3000);
}

}  // namespace
