#pragma once

#include <memory>

#include "base/token.h"
#include "features/dungeons/daily/pop/story_chapter_source.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/daily_fb_table.h"

namespace corvanth {

class ActPhRewardView;
class DailyDailyFbView;
class DailyJuQingFbView;
class DailyData;
class DailyTeamView;
class DailyView;
class FBWelkinPreView;
class PeteqRewardView;

// The daily dungeons' pop-ups: a resource dungeon's entry, making a team room, the ring bonus
// roll, a weapon chapter's star chest and the sky tower's title preview. The daily controller
// owns them; the pages that open them call the controller. Each also has a route and a tour stop.
class DailyPopups {
 public:
  explicit DailyPopups(DailyData& data);
  ~DailyPopups();

  // Routes, tour stops, the ghost hunt and tower chooser pages, and the roll's results.
  void PlugIn(Scope& scope, DailyView& window);

  void OpenDailyFbView(const DailyFbRow& record);
  void OpenDailyTeamView(int team_type);
  void OpenPhRewardView();
  // The chest counts from 1 within its chapter.
  void OpenPeteqRewardView(int chapter, int chest);
  void OpenWelkinPreView();
  // The story chapter pop-up exists once the story dungeon gives it its source; until then a
  // chapter opens nothing.
  void PlugStorySource(std::unique_ptr<StoryChapterSource> source);
  void OpenJuQingFbView(const StoryChapterRecord& record);

  // The resource dungeon of that kind; null without its row.
  const DailyFbRow* FindDailyFb(int dailyfb_type) const;

  DailyDailyFbView& DailyFbView() { return *dailyfb_view_; }
  DailyTeamView& TeamView() { return *dailyteam_view_; }
  ActPhRewardView& PhRewardView() { return *ph_reward_view_; }
  PeteqRewardView& PeteqView() { return *daliy_peteq_reward_view_; }
  FBWelkinPreView& WelkinPreView() { return *welkin_pre_view_; }
  // Null until the story source is plugged in.
  DailyJuQingFbView* JuQingFbView() { return juqingfb_view_.get(); }

 private:
  void AddRoutes(Scope& scope);
  void AddTourStops(Scope& scope);
  void AddPages(Scope& scope, DailyView& window);

  DailyData& data_;
  Table<DailyFbConfigTable> dailyfb_;
  std::unique_ptr<DailyDailyFbView> dailyfb_view_;
  std::unique_ptr<DailyTeamView> dailyteam_view_;
  std::unique_ptr<ActPhRewardView> ph_reward_view_;
  std::unique_ptr<PeteqRewardView> daliy_peteq_reward_view_;
  std::unique_ptr<FBWelkinPreView> welkin_pre_view_;
  std::unique_ptr<StoryChapterSource> story_source_;
  std::unique_ptr<DailyJuQingFbView> juqingfb_view_;
  Scope story_scope_;
};

}  // namespace corvanth
