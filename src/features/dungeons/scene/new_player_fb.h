#pragma once

#include <optional>

#include "base/singleton.h"
#include "base/token.h"
#include "features/dungeons/scene/new_player_table.h"
#include "framework/base_controller.h"
#include "protocol/fuben.h"

namespace corvanth {

// The new-player dungeon: its run's record, the scene logic of its scene type, the panel that the
// logic opens, the end figure of a passed run, and the portal that leads a newcomer in.
class NewPlayerFb : public BaseController, public Singleton<NewPlayerFb> {
 public:
  // The type of door that leads into the dungeon, in the scenes that have one.
  static constexpr int kTrialDoorType = 42;

  NewPlayerFb();

  // An empty record when none came.
  NewPlayerFbData GetNewPlayerFBInfo() const { return record_.value_or(NewPlayerFbData{}); }
  // The first row of the variant, or none.
  static std::optional<NewPlayerFbTable::Variant> GetNewPlayerFbCfg(int fb_type);

  void OpenNewPlayerView();
  void CloseNewPlayerView();
  void FlushNewPlayerView() const;
  bool IsNewPlayerViewOpen() const { return fuben_new_player_view_.Active(); }

 private:
  void OnSCNewPlayerFBInfo(const SCNewPlayerFBInfo& msg);
  void EnterThroughDoor();

  std::optional<NewPlayerFbData> record_;
  Token fuben_new_player_view_;
};

}  // namespace corvanth
