#pragma once

#include "base/handle.h"
#include "features/common/arenas/follow_slide.h"
#include "features/hud/mainui_multi_layout.h"
#include "protocol/guild_war.h"
#include "ui/layout/xui.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"

namespace corvanth {

class Alert;
class GuildBattleData;

// A guild of the war's ranking: its place, name in its camp's colour, score, and the mark of the
// area it holds.
class RankItemRender : public UnmarkedRender<XianMengZhanGuildRank> {
 protected:
  void OnFlush() override;
};

// The guild war's panel at the left of the HUD: the guilds' ranking on one page, the player's own
// figures, the areas the guild holds and the guild call on the other. It slides out of sight
// behind an expand button and back. It exists from Init to DestroyTaskView; meanwhile its
// refreshes do nothing.
class GuildBattleInfoView {
 public:
  static constexpr float Width = 247;
  static constexpr float Height = 297;
  static constexpr float kBarHeight = 47;
  static constexpr double kSlideSeconds = 0.3;
  static constexpr float kRankMarkX = 50;
  static constexpr float kInfoMarkX = 150;
  enum Page { kRankPage = 1, kInfoPage = 2 };

  explicit GuildBattleInfoView(const GuildBattleData& data);
  ~GuildBattleInfoView();

  void Init();
  void DestroyTaskView();
  void FlushGuildBattleInfoView();
  void SetVisible(bool visible);
  bool GetVisible() const;

  bool IsBuilt() const { return slide_.Panel() != nullptr; }
  int ShownPage() const { return page_; }
  MainuiMultiLayout* Panel() const { return slide_.Panel(); }
  LayoutPanel* Content() const { return content_.Get(); }
  LayoutPanel* ExpandButton() const { return expand_.Get(); }

  void OnClickTab(int page);
  void OnClickCollapse();
  void OnClickExpand();
  void OnCallGuildFriend();

 private:
  void FlushSelfInfo();
  void FlushRankAndAreas();

  const GuildBattleData& data_;
  Handle<LayoutPanel> content_;
  Handle<LayoutPanel> expand_;
  Handle<ListView<RankItemRender>> rank_list_;
  std::unique_ptr<Alert> alert_;  // The paid call's confirmation, made on first use.
  FollowSlide slide_;  // Its pending hide ends with the panel, so a late tick finds nothing.
  int page_ = kRankPage;
};

}  // namespace corvanth
