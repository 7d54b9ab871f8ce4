#pragma once

#include <string>

#include "base/handle.h"
#include "framework/tables/guild_tables.h"
#include "ui/lists/base_render.h"
#include "ui/lists/page_scroll_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class GuildData;
class ModelAnimate;

// One guild boss on its card: sealed until its turn, then next, then killed with its killer's
// name and the member's reward to take once.
class GuildBossItemRender : public UnmarkedRender<GuildBossRow> {
 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  void ShowKilled(const std::string& killer_name, int key);
  void ShowAlive(int next_boss);

  Handle<ModelAnimate> model_;
  std::string reward_title_;  // The reward button's own words, from its layout.
};

using GuildBossList = PageScrollView<GuildBossItemRender>;

// The guild bosses, one card each, which the guild kills in order. The challenge button sends the
// member to the next living boss and closes the window.
class GuildBossPage : public TabPage {
 public:
  static constexpr float kSideScale = 0.74f;

  explicit GuildBossPage(GuildData& data) : data_(data) {}

  // The page last jumped to, 0 before the first jump.
  int JumpedPage() const { return jumped_page_; }
  void OnClickChallenge();

 private:
  void LoadCallBack() override { InitBossView(); }
  void OnFlush(const FlushRequests&) override { OnFlushBossView(); }
  void ReleaseCallBack() override { DeleteBossView(); }

  void InitBossView();
  void OnFlushBossView();
  void DeleteBossView();

  GuildData& data_;
  Handle<GuildBossList> boss_list_;
  int jumped_page_ = 0;
};

}  // namespace corvanth
