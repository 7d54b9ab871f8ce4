#pragma once

#include <vector>

#include "base/handle.h"
#include "features/dungeons/tower/welkin_data.h"
#include "features/dungeons/tower/welkin_renders.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;
class RoleDisplay;

// The hall's sky-tower tab: the next three floors as terraces with their guardians, the player's
// figure on the last floor passed, the ranking and the rune ahead. Tapping the next terrace walks
// the figure there and enters the tower.
class WelkinPage : public TabPage {
 public:
  static constexpr int kTerraces = 3;

  explicit WelkinPage(WelkinData& data) : data_(data) {}

  // A tap on terrace 1 to 3, or on the challenge button, which aims at the next floor.
  void OnClickTerraceCallBack(int index, bool from_button);
  bool IsWalking() const { return is_play_anim_; }

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void CloseCallBack() override;

  void PlaceTerraces();
  void ShowNextRune();
  void ShowDisPlay();
  void FlushRanking();
  void StandFigure(bool at_start);
  void FlushTerraces(bool top_ahead);
  void PlaceGuides();
  void RoleMove(Vec2 target, double seconds);
  void StopWalk();
  void Enter();
  Vec2 TerraceTop(int terrace) const;

  WelkinData& data_;
  // The one step back that is allowed: from a group's start point to its first terrace.
  static constexpr int kBackStep = -2;
  int cur_role_index_ = kTerraces;
  bool is_play_anim_ = false;
  std::vector<Handle<TerraceItemRender>> terrace_list_;
  Handle<ListView<FuWenRankItemRender>> rank_list_;
  Handle<RoleDisplay> role_display_;
  Handle<BaseCell> pt_reward_;
  Scope retry_;
};

}  // namespace corvanth
