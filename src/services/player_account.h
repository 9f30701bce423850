#pragma once

#include <string>

/// What the services need of the player's record. The record's layer installs it with `App::Install`.
class PlayerAccount {
 public:
  virtual ~PlayerAccount() = default;

  /// The player's level. Loads the save if nothing has yet.
  virtual int Level() = 0;
  /// Hands over a pack that was bought in the store; false when the `IAP` table has no such row.
  virtual bool GrantStorePack(int packId) = 0;
  /// What reports call that pack. An unknown pack has a name too.
  virtual std::string PackName(int packId) = 0;
};
