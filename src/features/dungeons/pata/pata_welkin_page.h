#pragma once

#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "features/dungeons/tower/welkin_renders.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class RoleDisplay;
class WelkinData;

// The climbing tower window's sky-tower tab: four terraces on a rising path with the player's
// figure on the floor last passed. Tapping the next terrace walks the figure up and enters.
class PataWelkinPage : public TabPage {
 public:
  static constexpr int kTerraces = 4;

  // A tap on terrace 1 to 4.
  void OnClickTerrace(int index);
  int CurRoleIndex() const { return cur_role_index_; }
  bool IsPlayAnim() const { return is_play_anim_; }

 private:
  void LoadCallBack() override { IntiWelkin(); }
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests&) override { OnFlushWelkin(); }

  void IntiWelkin();
  void OnFlushWelkin();
  void CloseCallBack() override;

  void ShowDisplay();
  Vec2 FigureSpot(int terrace) const;
  void WalkTo(int terrace);
  WelkinData* Tower() const;

  std::vector<Handle<TerraceItemRender>> terrace_list_;
  Handle<RoleDisplay> role_display_;
  int cur_role_index_ = 1;
  bool is_play_anim_ = false;
  Scope retry_;
};

}  // namespace corvanth
