#pragma once

#include <memory>

#include "base/singleton.h"
#include "base/token.h"
#include "protocol/guild_activity.h"

namespace corvanth {

class GuildActivities;
class GuildData;
class LieKunBossListView;
class LieKunFollow;

// The cross-server hunting ground, for the guild controller that owns it: the guild window's
// page, the boss list window and the follow panel, the ground's scene logic, and what the scene
// push brings to the panel and the scene's count-down.
class GuildLieKun : public Singleton<GuildLieKun> {
 public:
  // The console's way into the ground of the practice server; the real hop comes from the tab.
  static constexpr std::string_view kFollowRoute = "liekun_follow";

  GuildLieKun(GuildData& data, GuildActivities& activities);
  ~GuildLieKun();

  void OpenLkBossListView();
  // On the HUD's root layout; the scene logic builds it on entering and ends it on leaving.
  void OpenLieKunFollow();
  void CloseLieKunFollow();

  LieKunBossListView& BossListView() { return *boss_list_view_; }
  LieKunFollow& Follow() { return *follow_; }

 private:
  void RegisterPages();
  void OnSceneInfo(const SCCrossLieKunFBSceneInfo& info);
  // The panel with a zone's bosses as a scene push would tell them, for the tour and the console.
  void ShowSampleFollow();

  GuildData& data_;
  GuildActivities& activities_;
  std::unique_ptr<LieKunBossListView> boss_list_view_;
  std::unique_ptr<LieKunFollow> follow_;
  bool showing_sample_ = false;  // The model holds the tour's sample, not the server's word.
  Scope scope_;
};

}  // namespace corvanth
