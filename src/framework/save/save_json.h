#pragma once

// Objects to the save's JSON and back. A saved class lists its fields once, in the file's order, and includes nothing
// for it; only the one or two sources that read or write the record include this header.
//
//   struct ObjChest {
//     ChestState state = ChestState::Lock;     // An enum class is saved by name as it is (values 0 to 64).
//     DateTime openedAt;
//     OrderedMap<int, double> prizes;
//     List<std::shared_ptr<ObjKey>> keys;
//     std::shared_ptr<ObjKey> currentKey;      // One of `keys`, and one of them again after loading.
//
//     void Fields(auto& field) {
//       field("state", state);
//       field("openedAt", openedAt);
//       field("prizes", prizes);
//       field("keys", keys);
//       field("currentKey", currentKey);
//       ObjBase::Fields(field);                // A base class's fields, if it has any, come last.
//     }
//   };
//
// Fields may be bool, int, int64_t, float, double, std::string, enumerations, DateTime, saved classes, and List,
// OrderedSet, OrderedMap, std::optional, std::shared_ptr and std::unique_ptr of those.
//
// A field may take a test as a third argument, which a value read must pass: `field("count", count, IsCount)`.
//
// Reading fills in an object that already holds its first-run values:
//   - A member that the file lacks, or holds in another form, keeps its value. One in another form, or failing its
//     test, is told by `ReadJson`, since the file may hold a player's progress that the record now lacks.
//   - Lists and sets are replaced; a map keeps the entries that the file lacks. New objects are made as `T()`.
//   - Only std::shared_ptr and std::optional may be none; a list or a set given as null is one of another form. Null
//   for a class held by value or by std::unique_ptr makes
//     the file unreadable; null in a list of objects is dropped.

#include "framework/save/json_reader.h"
#include "framework/save/json_writer.h"

template <class T>
std::string WriteJson(const T& object) {
  JsonWriter writer;
  writer.Write(object);
  return writer.Finish();
}

/// Throws `SaveFormatError` for a text that does not hold such an object; `object` may be half filled then. Gives the
/// members that kept their values because the text held them in another form.
template <class T>
List<std::string> ReadJson(T& object, std::string_view json) {
  JsonReader reader(json);
  reader.Read(reader.Root(), object);
  return reader.PassedOver();
}

namespace TL::FileHelper {

/// A copy of all that `object` saves, sharing nothing with it.
template <class T>
/// Unreached: the game never runs this.
T DeepCopyJson(const T& object) {
  T copy;
  ReadJson(copy, WriteJson(object));
  return copy;
}

}  // namespace TL::FileHelper
