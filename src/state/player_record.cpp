/*
 * Connects the save store and the platform services to the player record through two interfaces,
 * so that neither has to know the record's modules. PlayerRecordAccess works on the record it is
 * handed: it creates, reads, writes and starts it, and reaches single fields. RecordedAccount
 * instead asks GameSaver for the current record when it needs one. InstallPlayerRecord registers
 * both with App.
 */
#include "state/player_record.h"

#include "engine/app/app.h"
#include "framework/save/record_access.h"
#include "framework/save/save_json.h"
#include "services/player_account.h"
#include "state/all_modules.h"
#include "state/inventory/track_names.h"

namespace {

class PlayerRecordAccess final : public RecordAccess {
 public:
  std::shared_ptr<ObjPlayer> Create() override { return std::make_shared<ObjPlayer>(); }

  // Fills the given record in place and returns what ReadJson passed over. A league without its
  // player is refused with an exception, because sorting the league reads the player's score
  // through that pointer.
  List<std::string> Read(ObjPlayer& record, std::string_view json) override {
    List<std::string> passedOver = ReadJson(record, json);
    // The one shared entry that `Init` does not rebuild.
    if (!record.rankingChart->player) throw SaveFormatError("The save's league has no player");
    return passedOver;
  }

  std::string Write(ObjPlayer& record) override { return WriteJson(record); }
  void Init(ObjPlayer& record) override { record.Init(); }

  void RecordLoginTime(ObjPlayer& record) override { record.achievement->RecordLoginTime(); }
  void RecordQuitTime(ObjPlayer& record) override { record.achievement->RecordQuitTime(); }
  void SetExitTimeStamp(ObjPlayer& record, int64_t unixSeconds) override { record.exitTimeStamp = unixSeconds; }

  AudioSetting& GetAudioSetting(ObjPlayer& record) override { return record.audioSetting; }
  int GetCurrentLevelID(ObjPlayer& record) override { return record.levels->currentLevelID; }
  void LevelPassed(ObjPlayer& record, int score) override { record.levels->LevelPassed(score); }
};

class RecordedAccount final : public PlayerAccount {
 public:
  // The record is looked up at each call and not held, so the object can be installed before any
  // record is loaded.
  int Level() override { return GameSaver::Record().achievement->m_level; }
  // The leading `::` picks the free function. Without it the method would call itself without end.
  bool GrantStorePack(int packId) override { return ::GrantStorePack(packId); }
  std::string PackName(int packId) override { return GameConsts2TrackConsts::IAP2PackageName(packId); }
};

}  // namespace

void InstallPlayerRecord() {
  App::Install<RecordAccess>(std::make_shared<PlayerRecordAccess>());
  App::Install<PlayerAccount>(std::make_shared<RecordedAccount>());
}
