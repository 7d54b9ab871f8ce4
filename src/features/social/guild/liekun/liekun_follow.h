#pragma once

#include <cstddef>
#include <string>

#include "base/handle.h"
#include "base/token.h"
#include "features/hud/mainui_multi_layout.h"
#include "ui/layout/xui.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"

namespace corvanth {

class GuildData;

// One boss of the scene's zone as the follow panel lists it: the monster the server names, or 0
// for the zone's chief, at its place in the server's list.
struct LieKunFbBossEntry {
  int boss_id = 0;
  size_t position = 0;  // From 0; the boss's slot is one more.
};

// A boss row of the follow panel: name and level, and the time until the boss comes back,
// counted down every second by the row's own count-down. A tap walks the role to the boss.
class LieKunFbBossItemRender : public UnmarkedRender<LieKunFbBossEntry> {
 public:
  LieKunFbBossItemRender();
  ~LieKunFbBossItemRender() override;

 protected:
  void OnFlush() override;

 private:
  void DrawTime();
  std::string CountDownKey() const;

  Token countdown_;
};

// The panel at the left edge of the HUD in the hunting ground: the bosses of the zone with their
// return, and the activity's description, on two pages chosen by the bar at its left. It folds out
// of sight and back. It exists from entering the ground to leaving it; while it does not, its
// fill calls do nothing. A new one starts unfolded on the boss page.
class LieKunFollow {
 public:
  static constexpr float Width = 280;
  static constexpr float Height = 250;
  static constexpr float Bar = 50;
  static constexpr float kFoldedX = -(Width + Bar);
  static constexpr double kSlideSeconds = 0.3;
  enum Page { kBossPage = 1, kTipPage = 2 };

  explicit LieKunFollow(GuildData& data) : data_(data) {}
  ~LieKunFollow();

  // Does nothing while the panel is built.
  void Init();
  void DestroyTaskView();
  bool IsBuilt() const { return static_cast<bool>(panel_); }

  void FlushBossInfo();
  void FlushActTip();
  void FlushLieKunFollowView();
  void OnClickBarBtn(int page);
  void OnClickFold();

  int ShownPage() const { return page_; }
  bool IsFolded() const { return folded_; }
  MainuiMultiLayout* Panel() const { return panel_.Get(); }
  LayoutPanel* Content() const { return content_.Get(); }

 private:
  GuildData& data_;
  Handle<MainuiMultiLayout> panel_;
  Handle<LayoutPanel> content_;
  Handle<ListView<LieKunFbBossItemRender>> boss_list_;
  Token part_;
  int page_ = kBossPage;
  bool folded_ = false;
  float rest_x_ = 0;  // Where the unfolded panel stands.
};

}  // namespace corvanth
