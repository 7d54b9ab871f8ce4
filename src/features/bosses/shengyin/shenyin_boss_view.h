#pragma once

#include <memory>

#include "base/handle.h"
#include "base/token.h"
#include "features/bosses/shengyin/shengyin_table.h"
#include "features/common/arenas/follow_slide.h"
#include "features/hud/mainui_multi_layout.h"
#include "ui/layout/xui.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"

namespace corvanth {

class BossData;
class ProgressBar;

// One spawn point of the ground: the boss's name and the totem that stands there. A tap walks
// the role to it.
class MosterItemRender : public BaseRender<ShengYinSpawnRow> {
 public:
  MosterItemRender();

 protected:
  void OnFlush() override;
};

// The panel at the top left of the screen inside a ShengYin ground: the role's energy and the
// totems' count-down on one tab, the ground's spawn points on the other. It slides out of sight
// and back. One object lives as long as the boss feature; Init builds the panel anew each time a
// ground is entered.
class ShenYinBossView {
 public:
  static constexpr float kPanelWidth = 260;
  static constexpr float kPanelHeight = 340;
  static constexpr float kPanelTop = 225;
  static constexpr float kExpandTop = 220;
  static constexpr float kHiddenX = -247;
  static constexpr double kSlideSeconds = 0.3;

  explicit ShenYinBossView(BossData& data);
  ~ShenYinBossView();

  void Init();
  void FlushShenYuView();
  void DestroyTaskView();
  bool IsBuilt() const { return slide_.Panel() != nullptr; }

  void OnClickInfo();
  void OnClickMoster();
  void OnClickLeft();
  void OnClickRight();
  void ShowIndexCallBack() {}
  void OnFlush() {}

  // The panel on the screen with a ground's sample figures, for the tour and the console.
  void ShowSample();

  // The bar's share for an energy: at most full.
  static double EnergyPercent(int jingli);

  LayoutPanel* Content() const { return content_.Get(); }
  Node* ExpandButton() const { return slide_.ShowButton(); }

 private:
  void FlushInfo();
  void FlushMonsters();
  void MarkTab(bool info);

  BossData& data_;
  Handle<LayoutPanel> content_;
  Handle<ProgressBar> energy_bar_;
  Handle<ListView<MosterItemRender>> monsters_;
  FollowSlide slide_;
  Token countdown_;
};

}  // namespace corvanth
