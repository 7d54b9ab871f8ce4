#pragma once

#include <memory>

#include "features/social/guild/war/battle/guild_battle_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class Alert;
class GuildBattleFinish;
class GuildBattleInfoView;

// The guild war: keeps the server's word on the war in the model, redraws the name boards of the
// areas' markers and of roles on a streak, asks the player to follow a guild call, and opens the
// result. The war's scene builds the info panel on the HUD with Open and ends it with Close.
class GuildBattleCtrl : public BaseController, public Singleton<GuildBattleCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[GuildBattleCtrl]:Attempt to create singleton twice!";

  // The console's way to the info panel, which only the war's scene builds otherwise.
  static constexpr std::string_view kInfoRoute = "guild_battle_info";

  GuildBattleCtrl();
  ~GuildBattleCtrl() override;

  GuildBattleData& Data() { return data_; }
  GuildBattleInfoView& InfoView() { return *info_view_; }
  GuildBattleFinish& FinishView() { return *finish_view_; }

  // Building a built panel does nothing; closing an unbuilt one neither.
  void Open();
  void Close();
  // Every marker of the scene reads its owner again.
  static void SetDefendAreaName();

  static void SendXianMengZhanGuildCall(int use_gold);
  static void SendXianMengZhanGuildFollow();
  static void SendLingyuShuishouOperaReq(int opera_type, int param = 0);

 private:
  void OnDefendAreaInfo(const SCXianMengZhanDefendAreaInfo& message);
  void OnGuildRankInfo(const SCXianMengZhanGuildRankInfo& message);
  void OnUserInfo(const SCXianMengZhanUserInfo& message);
  void OnGuildInfo(const SCXianMengZhanGuildInfo& message);
  void OnGuildCallNotice(const SCXianMengZhanGuildCallNotice& message);
  void OnResult(const SCXianMengZhanResult& message);
  void OnLianzhanChange(const SCXianmengzhanLianzhanChange& message);
  void RegisterWindows();
  // A war's figures as the server might tell them, for the tour and the console.
  void ShowSample();

  GuildBattleData data_;
  std::unique_ptr<GuildBattleInfoView> info_view_;
  std::unique_ptr<GuildBattleFinish> finish_view_;
  std::unique_ptr<Alert> call_alert_;  // Made on the first call heard.
};

}  // namespace corvanth
