#include "framework/save/game_saver_storage.h"

#include <span>
#include <vector>

#include "engine/app/app.h"
#include "engine/app/files.h"
#include "engine/app/settings.h"
#include "engine/core/date_time.h"
#include "framework/log/debugger.h"
#include "framework/save/record_access.h"
#include "framework/save/save_format_error.h"
#include "framework/toolbox/file_helper.h"

using namespace GameSaverConstant;
using TL::Debugger;

namespace {

void DeleteOldSaves() {
  if (m_oldSaveDataName.empty()) return;
  Debugger::LogDebug("[Tavlo] 开始删除旧存档......");
  for (const std::string_view name : m_oldSaveDataName) {
    TL::FileHelper::DeleteFile(SaveFiles::PathOf(name));
    TL::FileHelper::DeleteFile(SaveFiles::PathOf(name) += "_backup");
  }
  Debugger::LogDebug("[Tavlo] 删除旧存档结束.");
}

/// The ending after `mark` that no kept file has yet, so that a later unreadable pair never replaces an earlier one.
std::string FreeEnding(std::span<const std::string_view> names, std::string_view mark) {
  const DateTime now = DateTime::Now();
  const std::string stamp = fmt::format("{}{:04}{:02}{:02}-{:02}{:02}{:02}", mark, now.Year(), now.Month(), now.Day(),
                                        now.Hour(), now.Minute(), now.Second());
  for (int count = 1;; ++count) {
    std::string ending = count == 1 ? stamp : fmt::format("{}-{}", stamp, count);
    const auto isTaken = [&](std::string_view name) { return SaveFiles::Exists(std::string(name) + ending); };
    if (std::ranges::none_of(names, isTaken)) return ending;
  }
}

/// Neither file gave a record, so any that exists cannot be read: written under another password, say, or damaged.
/// The fresh record's first save would write over it, and it may still hold a player's whole progress.
void KeepUnreadableSaves() {
  std::vector<std::string_view> unreadable;
  for (const std::string_view name : {g_identifier, g_identifierBackUp}) {
    if (SaveFiles::Exists(name)) unreadable.push_back(name);
  }
  if (unreadable.empty()) return;  // A first launch.

  const std::string ending = FreeEnding(unreadable, g_unreadableMark);
  std::vector<std::string> kept;
  try {
    for (const std::string_view name : unreadable) {
      const std::filesystem::path keptPath = SaveFiles::PathOf(std::string(name) + ending);
      App::Devices().files->Rename(SaveFiles::PathOf(name), keptPath);
      kept.push_back(keptPath.string());
    }
  } catch (const std::exception& error) {
    return Debugger::LogError("[Tavlo] The saves cannot be read, nor kept aside, and the next save replaces them: {}",
                              Describe(error));
  }
  Debugger::LogError("[Tavlo] The saves cannot be read; they are kept as {}, and a new record begins",
                     fmt::join(kept, " and "));
}

/// The record keeps its first-run values where the file held something else, and its next save would lose what the file
/// held there: a bag given as a text, say.
void KeepPartlyReadSave(std::string_view name, const List<std::string>& passedOver) {
  const std::string_view names[] = {name};
  const std::filesystem::path keptPath = SaveFiles::PathOf(std::string(name) + FreeEnding(names, g_partlyReadMark));
  try {
    Files& files = *App::Devices().files;
    files.Write(keptPath, files.Read(SaveFiles::PathOf(name)).value());
  } catch (const std::exception& error) {
    return Debugger::LogError(
        "[Tavlo] The save {} holds {} in a form that cannot be read, and cannot be kept aside: {}", name,
        fmt::join(passedOver, ", "), Describe(error));
  }
  Debugger::LogError(
      "[Tavlo] The save {} holds {} in a form that cannot be read; those begin afresh, and it is kept as {}", name,
      fmt::join(passedOver, ", "), keptPath.string());
}

}  // namespace

void GameSaverStorage::Init() {
  Debugger::LogDebug("[Tavlo] 开始初始化存档数据，保存存档路径为:{}", GetSaveDataPath().string());
  const std::string& password = Settings::Get("save.password");
  // Saves under an empty one would set the player's record aside as unreadable, and be set aside in turn once the
  // setting is mended.
  if (password.empty()) throw std::invalid_argument("settings.ini gives save.password no value");
  m_files.EncodeWith(password);
  Debugger::LogDebug("[Tavlo] 初始化存档数据完成，保存存档路径为:{}", GetSaveDataPath().string());
}

void GameSaverStorage::Save(ObjPlayer* record) {
  if (!record) return Debugger::LogError("[Tavlo] 保存存档失败:objPlayer为空，objPlayer == null:True");
  std::string json;
  try {
    json = App::Get<RecordAccess>().Write(*record);
    m_files.Save(g_identifier, json);
  } catch (const std::exception& error) {
    return Debugger::LogError("[Tavlo] 保存主存档失败!!!!:{}", Describe(error));
  }
  Debugger::LogDebug("[Tavlo] 保存主存档成功");
  try {
    m_files.Save(g_identifierBackUp, json);
  } catch (const std::exception& error) {
    // The record is safe in the main file, and the next save tries again.
    Debugger::LogError("[Tavlo] 保存备份存档失败:{}", Describe(error));
  }
}

std::shared_ptr<ObjPlayer> GameSaverStorage::Load() {
  DeleteOldSaves();
  if (auto record = LoadFile(g_identifier, "主")) return record;
  if (auto record = LoadFile(g_identifierBackUp, "备份")) {
    if (SaveFiles::Exists(g_identifier)) {
      Log::Warning(
          "[Tavlo] The main save cannot be read; the backup's record is loaded, and the next save replaces it");
    }
    return record;
  }
  auto fresh = App::Get<RecordAccess>().Create();
  KeepUnreadableSaves();
  Debugger::LogDebug("[Tavlo] 没有存档，创建一份新的存档");
  return fresh;
}

std::shared_ptr<ObjPlayer> GameSaverStorage::LoadFile(std::string_view name, std::string_view role) {
  std::optional<std::string> json;
  try {
    json = m_files.Load(name);
  } catch (const std::exception& error) {
    Debugger::LogWarning("[Tavlo] 加载{}存档失败:{}", role, Describe(error));
  }
  if (!json) return nullptr;

  auto& access = App::Get<RecordAccess>();
  auto record = access.Create();
  List<std::string> passedOver;
  try {
    passedOver = access.Read(*record, *json);
  } catch (const SaveFormatError& error) {
    Log::Exception(error, fmt::format("reading {}", name));
    return nullptr;
  }
  if (!passedOver.empty()) KeepPartlyReadSave(name, passedOver);
  Debugger::LogDebug("[Tavlo] 加载{}存档成功", role);
  return record;
}
