#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string_view>

#include "framework/save/save_files.h"
#include "framework/singleton/singleton.h"

class ObjPlayer;

namespace GameSaverConstant {
constexpr std::string_view g_identifier = "SaveData_1";
constexpr std::string_view g_identifierBackUp = "SaveData_1_BackUp";
/// Saves that could not be read are kept under their name followed by this, the time and, if need be, a count:
/// "SaveData_1_Unreadable_20270104-100000", then "..._20270104-100000-2".
constexpr std::string_view g_unreadableMark = "_Unreadable_";
/// A copy of a save that loaded with members that could not be read is kept under its name followed by this, likewise.
constexpr std::string_view g_partlyReadMark = "_PartlyRead_";
/// Saves of retired formats, deleted before loading.
constexpr std::array<std::string_view, 0> m_oldSaveDataName{};
}  // namespace GameSaverConstant

/// Keeps the record in a main file and a backup.
class GameSaverStorage : public TL::Singleton<GameSaverStorage> {
 public:
  /// Throws when the password is not set, or set to nothing.
  void Init();
  /// The main file, then the backup. When the main file cannot be written, the backup keeps the previous record.
  void Save(ObjPlayer* record);
  /// From the main file, else from the backup, else a fresh record, before which files that exist but could not be
  /// read are moved aside. An error that is not the files' fault is thrown.
  std::shared_ptr<ObjPlayer> Load();

  std::filesystem::path GetSaveDataPath() const { return SaveFiles::PathOf(GameSaverConstant::g_identifier); }

 private:
  /// Null when the file is missing or unreadable. `role` names it in the log. A copy of one that loads with members
  /// passed over is kept aside, before a save can replace them.
  std::shared_ptr<ObjPlayer> LoadFile(std::string_view name, std::string_view role);

  SaveFiles m_files;
};
