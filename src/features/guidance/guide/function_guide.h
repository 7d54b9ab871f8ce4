#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "base/seam.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "features/guidance/guide/function_guide_table.h"
#include "features/guidance/item_prompts/item_prompts.h"
#include "framework/tables/config_manager.h"
#include "protocol/scene_type.h"
#include "ui/windows/atlas_set.h"

namespace corvanth {

class TaskGuide;

class BuiltInGuides;
class GuideOverlays;
class GuideRun;

// Leads the player by the hand: the tutorials of function_guide_auto, and the built-in guides.
// Windows offer their controls to it through GuideTargets.
class FunctionGuide : public Singleton<FunctionGuide> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[FunctionGuide] attempt to create singleton twice!";

  FunctionGuide();
  ~FunctionGuide();

  // Tutorials stand still while any answers true: a cut-scene plays, or an unlock is announced.
  Hooks<bool()> pause_holders{"pause_holders"};
  // True for a tutorial that has nothing left to teach the role.
  Hooks<bool(const GuideRow&)> skip_rules{"skip_rules"};
  // A new role's welcome screen is about to open, and has closed: the cue for its birth.
  Signal<> welcome_opening;
  Signal<> welcome_over;
  // The player has made the swipe that a tutorial asked for, and the role should mount.
  Signal<> mount_asked;

  // The first row with that trigger, or null.
  const GuideRow* GetGuideCfgByTrigger(GuideTriggerType type, int param) const;
  // Ends the running tutorial, unless it is this one, and starts the row if there is one.
  void SetCurrentGuideCfg(const GuideRow* row);
  void TriggerGuideById(int id);
  void StartNextStep();
  void OnDragUiComplete();
  void StopGuideByModuleName(std::string_view module_name);
  bool GetIsGuideing() const { return run_ != nullptr; }
  bool GetIsOnMountGuiding() const;

  // While this is set, the player cannot move the role.
  bool GetIsNewPlayer() const { return is_new_player_; }
  void SetIsNewPlayer(bool is_new_player) { is_new_player_ = is_new_player; }
  // The verses that unroll over the scene during the birth.
  void WelcomeTwoViewOpen();
  // Whether the verses have faded away; unset until they first have.
  std::optional<bool> GetIsCloseWelcomeTwoView() const { return is_close_welcome_two_view_; }
  void SetIsCloseWelcomeTwoView(bool is_closed) { is_close_welcome_two_view_ = is_closed; }

 private:
  void WatchTriggers();
  void Trigger(GuideTriggerType type, int param);
  void OnSceneChangeComplete(SceneType old_type, SceneType new_type);
  bool GetIsNeedJumpGuide(const GuideRow& row) const;
  bool IsPausing() const;
  void StartGuide(const GuideRow& row);
  void EndGuide();
  void Check();
  void RegisterFastModeClicks(TaskGuide& tasking);

  Table<FunctionGuideTable> table_;
  ItemPrompts item_prompts_;
  std::unique_ptr<GuideOverlays> overlays_;
  std::unique_ptr<BuiltInGuides> built_in_;
  std::shared_ptr<GuideRun> run_;
  // Held from a tutorial's start to its end, so that its overlays come and go without reloading.
  AtlasSet guide_atlas_;
  bool is_new_player_ = false;
  std::optional<bool> is_close_welcome_two_view_;
  Token hidden_windows_;
  Token periodic_check_;
  Scope scope_;
};

}  // namespace corvanth
