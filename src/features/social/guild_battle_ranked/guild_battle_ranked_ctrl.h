#pragma once

#include <memory>

#include "features/social/guild_battle_ranked/guild_battle_ranked_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class GuildBattleRankedView;
class GuildBattleRankedEndView;

// The ranked guild battle: keeps the server's records, opens the in-scene view while the role is
// in the battle and the end view when the battle is over, and buys war machines.
class GuildBattleRankedCtrl : public BaseController, public Singleton<GuildBattleRankedCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[GuildBattleRankedCtrl]:Attempt to create singleton twice!";

  GuildBattleRankedCtrl();
  ~GuildBattleRankedCtrl() override;

  GuildBattleRankedData& Data() { return data_; }
  GuildBattleRankedView& View() { return *view_; }
  GuildBattleRankedEndView& EndView() { return *end_view_; }

  void OpenGuildBattleRankedView();
  void CloseGuildBattleRankedView();
  void OpenGuildBattleRankedEndView();
  static void SendGuildBattleBuyMachineReq(int machine_type);

 private:
  void OnUserInfo();
  void RegisterTour();

  GuildBattleRankedData data_;
  std::unique_ptr<GuildBattleRankedView> view_;
  std::unique_ptr<GuildBattleRankedEndView> end_view_;
};

}  // namespace corvanth
