/*
 * Writes records to JSON and reads them back, fixing the exact text as well as the tolerance of
 * the reader. The record types list their members through one Fields template, which serves both
 * directions. Reading starts from a default-built record, so whatever the text omits keeps its
 * default. ReadJson returns the paths of values it passed over, while text that is unsound as a
 * whole raises SaveFormatError.
 */
#include "framework/save/save_json.h"

#include <limits>

#include "support/engine_test.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

enum class Mode { Infinity, Time, Team };

// Links to its own type through a shared pointer, which lets the tests build nested objects and
// chains of references.
struct Entry {
  int id = 0;
  std::shared_ptr<Entry> next;

  void Fields(auto& field) {
    field("id", id);
    field("next", next);
  }
};

struct Module {
  int level = 1;
  int stars = 2;

  void Fields(auto& field) {
    field("level", level);
    field("stars", stars);
  }
};

// Most defaults are deliberately distinct from zero or empty, so a value that was kept can be told
// from one that was reset.
struct Record {
  bool flag = true;
  Mode mode = Mode::Time;
  std::string name = "Player";
  Module module;
  std::shared_ptr<Entry> current = std::make_shared<Entry>();
  // The first entry is the same object as current, so even a default record contains a shared
  // reference.
  List<std::shared_ptr<Entry>> entries{current, std::make_shared<Entry>()};
  List<int> numbers{7, 8, 9};
  OrderedSet<int> unlocked{1};
  OrderedMap<Mode, int> byMode;
  OrderedMap<int, double> byId{{1, 1}};
  OrderedMap<int, int> empty;
  List<DateTime> dates;
  std::optional<int64_t> stamp;

  void Fields(auto& field) {
    field("flag", flag);
    field("mode", mode);
    field("name", name);
    field("module", module);
    field("current", current);
    field("entries", entries);
    field("numbers", numbers);
    field("unlocked", unlocked);
    field("byMode", byMode);
    field("byId", byId);
    field("empty", empty);
    field("dates", dates);
    field("stamp", stamp);
  }
};

/// A count that a save may not make negative.
struct Purse {
  double count = 5;

  void Fields(auto& field) {
    // The third argument tests a saved value before it is accepted. A value that fails leaves the
    // member as it was.
    field("count", count, [](double saved) { return saved >= 0; });
  }
};

template <class T>
struct Box {
  T v{};

  void Fields(auto& field) { field("v", v); }
};

// Drops the list of passed-over paths, so tests that need it call ReadJson themselves. Exceptions
// still reach the caller.
Record Load(std::string_view json) {
  Record record;
  ReadJson(record, json);
  return record;
}

using SaveJsonTest = EngineTest;

TEST_F(SaveJsonTest, ARecordIsWrittenExactlyAndComesBack) {
  // Local time is 10:00 at an offset of 330 minutes, which makes UTC 04:30. The expected dates
  // show the three endings: none, Z and +05:30.
  m_clock = VirtualClock(DateTime(2027, 1, 4, 10), TimeSpan::FromMinutes(330));
  Record record;
  record.flag = false;
  record.mode = Mode::Infinity;
  // The s suffix keeps the text whole despite the embedded null character, at which a plain C
  // string would end.
  record.name = "\"\\\0\a\b\t\n\f\r\x01/é蛇🐍"s;
  record.entries[1]->id = 5;
  // The object is now reached twice. It is written in full with an "$id" where it first occurs,
  // under current, and as a "$ref" in entries; the entry reached once gets no id.
  record.current = record.entries[1];
  record.numbers = {};
  record.unlocked = {9, 3};
  record.byMode = {{Mode::Team, 2}, {Mode::Infinity, 0}};
  record.byId = {{1, 200}, {-4, 0.5}};
  record.dates = {DateTime::Min(), DateTime::Max(), DateTime::UtcNow(), DateTime::Now().AddSeconds(0.25)};
  // This is 2^53 + 1, which a double cannot hold, so a detour through floating point would change
  // the last digit.
  record.stamp = 9'007'199'254'740'993;

  // Maps take two forms: enum keys become member names, integer keys become a list of Key and
  // Value pairs, yet an empty map is {} in either case. Characters beyond ASCII are escaped, the
  // last one as a surrogate pair, while the control character \x01 stays raw.
  const std::string expected =
      R"({"flag":false,"mode":"Infinity","name":"\"\\\0\a\b\t\n\f\r)"
      "\x01"
      R"(/\u00e9\u86c7\ud83d\udc0d","module":{"level":1,"stars":2},"current":{"id":5,"next":null,"$id":"0"},)"
      R"("entries":[{"id":0,"next":null},{"$ref":"0"}],"numbers":[],"unlocked":[9,3],)"
      R"("byMode":{"Team":2,"Infinity":0},"byId":[{"Key":1,"Value":200.0},{"Key":-4,"Value":0.5}],"empty":{},)"
      R"("dates":["0001-01-01T00:00:00.0000000","9999-12-31T23:59:59.9999999","2027-01-04T04:30:00.0000000Z",)"
      R"("2027-01-04T10:00:00.2500000+05:30"],"stamp":9007199254740993})";
  EXPECT_EQ(WriteJson(record), expected);

  const Record loaded = Load(expected);
  EXPECT_EQ(WriteJson(loaded), expected);
  EXPECT_EQ(loaded.name, record.name);
  // Compares pointers, not contents: the reference must lead back to one shared object.
  EXPECT_EQ(loaded.current, loaded.entries[1]);
}

template <class Number>
void ExpectNumbers(std::initializer_list<std::pair<Number, std::string>> cases) {
  for (const auto& [number, text] : cases) {
    EXPECT_EQ(WriteJson(Box<Number>{number}), "{\"v\":" + text + "}");
    // The copy must write the same text as the original. The largest double is the hard case: its
    // 15-digit form, 1.79769313486232E+308, lies above the true 1.7976931348623157E+308 and would
    // overflow if parsed plainly.
    EXPECT_EQ(WriteJson(TL::FileHelper::DeepCopyJson(Box<Number>{number})), "{\"v\":" + text + "}");
  }
}

TEST_F(SaveJsonTest, NumbersHaveTheirOwnForms) {
  ExpectNumbers<double>({{3, "3.0"},
                         {1.0 / 3, "0.333333333333333"},
                         {1e15, "1E+15"},
                         {-1e-5, "-1E-05"},
                         {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
                         {NAN, "NaN"},
                         {-INFINITY, "-Infinity"}});
  // Floats are cut to seven digits, so 16777216 becomes 16777220, but the largest float is written
  // with fifteen.
  ExpectNumbers<float>({{0.1F, "0.1"},
                        {16'777'216.F, "16777220.0"},
                        {std::numeric_limits<float>::max(), "3.40282346638529E+38"},
                        {INFINITY, "Infinity"}});
}

// Unknown members are skipped silently, whereas a known member of the wrong form is reported by
// its dotted path. One bad element rejects its whole list, as in [1,"x"]. A number too large for
// an int and a day that does not exist count as wrong forms too.
TEST_F(SaveJsonTest, WhatTheFileLacksOrHoldsInAnotherFormKeepsItsValueAndAnotherFormIsTold) {
  const struct {
    const char* text;
    List<std::string> passedOver;
  } cases[] = {
      {R"( { "unknown" : [ 1, { } ] , "module" : { } , "byId" : { } } )", {}},
      {R"({"flag":1,"mode":"Sprint","name":5,"module":3,"current":[],"numbers":[1,"x"],"byId":7,"stamp":true})",
       {"flag", "mode", "name", "module", "current", "numbers", "byId", "stamp"}},
      {R"({"module":{"level":3000000000,"stars":NaN},"dates":["2027-02-30"]})",
       {"module.level", "module.stars", "dates"}},
      {R"({"current":{"id":"x","next":{"id":[]}},"numbers":null,"unlocked":null})",
       {"current.id", "current.next.id", "numbers", "unlocked"}},
  };
  for (const auto& [text, passedOver] : cases) {
    Record record;
    EXPECT_EQ(ReadJson(record, text), passedOver) << text;
    // The last case creates a next entry even though its id is unusable. It is removed here so
    // that the rest can be compared with a default record.
    record.current->next = nullptr;
    EXPECT_EQ(WriteJson(record), WriteJson(Record())) << text;
  }
}

TEST_F(SaveJsonTest, AValueThatFailsItsFieldsTestIsOneOfAnotherForm) {
  const struct {
    const char* text;
    double count;
  } cases[] = {{R"({"count":2.0})", 2}, {R"({"count":0.0})", 0}, {R"({"count":-1.0})", 5}, {R"({"count":"x"})", 5}};
  for (const auto& [text, count] : cases) {
    Purse purse;
    // The count stays at 5 exactly when the value was passed over, so the returned list must be
    // empty in the other cases.
    EXPECT_EQ(ReadJson(purse, text).empty(), count != 5) << text;
    EXPECT_EQ(purse.count, count) << text;
  }
  EXPECT_EQ(WriteJson(Purse()), R"({"count":5.0})");
}

// Level keeps its default 1 while 4.0 is accepted as the integer 4. The null entry is dropped, the
// duplicate 2 collapses in the set, and key 6 joins the default key 1. Both maps arrive in the
// form that the writer uses for the other kind of key, and both are understood.
TEST_F(SaveJsonTest, ListsAreReplacedMapsMergedAndOnlyPointersBecomeNone) {
  const Record record = Load(R"({"name":null,"module":{"stars":4.0},"current":null,"entries":[null,{"id":3}],
      "numbers":[1],"unlocked":[2,2],"byId":{"6":2},"byMode":[{"Key":"Team","Value":8}]})");
  EXPECT_EQ(record.name, "");
  EXPECT_EQ(std::pair(record.module.level, record.module.stars), std::pair(1, 4));
  EXPECT_EQ(record.current, nullptr);
  EXPECT_THAT(record.entries, ElementsAre(testing::Pointee(testing::Field(&Entry::id, 3))));
  EXPECT_THAT(record.numbers, ElementsAre(1));
  EXPECT_EQ(record.unlocked, OrderedSet<int>{2});
  EXPECT_EQ(record.byId, (OrderedMap<int, double>{{1, 1}, {6, 2}}));
  EXPECT_EQ(record.byMode[Mode::Team], 8);
}

// Id "12" is used before it is defined, so references must be resolved once the whole text is
// known. The list with id "3" is wrapped in an object to carry its id, and a set can take its
// elements.
TEST_F(SaveJsonTest, ReferencesMayComeFirstOrNameAWrappedList) {
  const Record record = Load(R"({"current":{"$ref":"12"},"entries":[{"$id":"12","id":4}],
      "numbers":{"$content":[5,6],"$id":"3"},"unlocked":{"$ref":"3"}})");
  EXPECT_EQ(record.current, record.entries[0]);
  EXPECT_EQ(record.current->id, 4);
  EXPECT_EQ(record.unlocked, (OrderedSet<int>{5, 6}));
}

TEST_F(SaveJsonTest, HalfASurrogatePairBecomesTheReplacementCharacter) {
  EXPECT_EQ(Load(R"({"name":"\ud83d\u0041\udc0d"})").name, "\uFFFDA\uFFFD");
}

TEST_F(SaveJsonTest, UnsoundTextsAreRefused) {
  // Builds 10,001 objects in which each but the last refers to the one after it, so resolving the
  // first leads through the entire chain. The other text gives a set 10,001 numbers. Both are
  // well-formed JSON and must still be refused.
  std::string chain = R"({"current":{"$ref":"0"},"spare":[)";
  std::string crowd = R"({"unlocked":[)";
  for (int i = 0; i < 10'000; ++i) {
    chain += fmt::format(R"({{"$id":"{}","next":{{"$ref":"{}"}}}},)", i, i + 1);
    crowd += fmt::format("{},", i);
  }
  const std::string texts[] = {
      "",
      "[]",
      "null",
      "{} x",
      R"({"flag":})",
      R"({"flag":yes})",
      R"({"name":"\q"})",
      R"({"name":"\u12)",
      R"({"module":null})",
      R"({"spare":{"$ref":"1"}})",
      R"({"current":{"$id":"1","$ref":"1"}})",
      R"({"spare":)" + std::string(100'000, '['),
      chain + R"({"$id":"10000"}]})",
      crowd + "0]}",
  };
  // Deep nesting and long chains must end in this exception too, not in an exhausted stack. Only
  // the first 40 characters are printed, as some texts are huge.
  for (const std::string& text : texts) EXPECT_THROW(Load(text), SaveFormatError) << text.substr(0, 40);

  const std::string whole = WriteJson(Record());
  // Cuts the text at each position short of its full length, so even a missing final brace has to
  // be noticed.
  for (size_t cut = 0; cut < whole.size(); ++cut) EXPECT_THROW(Load(whole.substr(0, cut)), SaveFormatError);
}

}  // namespace
