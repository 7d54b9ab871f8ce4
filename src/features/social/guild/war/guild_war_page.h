#pragma once

#include <vector>

#include "base/handle.h"
#include "protocol/guild_records.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class GuildData;

// One tier of the guild war's final order: its guilds from first to fourth; no guilds when the
// order has no such tier.
class RanListItemRender : public UnmarkedRender<std::vector<GuildBattleRankEntry>> {
 public:
  static constexpr int kPlaces = 4;

 protected:
  void OnFlush() override;
};

// One tier of the guild war's pairings: two matches of two guilds, each with its winner marked
// once it is decided.
class GuildWarProgressItemRender : public UnmarkedRender<std::vector<GuildBattleMatch>> {
 protected:
  void OnFlush() override;

 private:
  void ShowMatch(int match, const GuildBattleMatch* pairing);
};

// The guild war: while it runs, its progress with each tier's pairings and winners; after it, the
// final order of each tier. Which half shows is chosen as the tab is shown, from the war's state
// at that moment.
class GuildWarPage : public TabPage {
 public:
  static constexpr int kRankRows = 5;

  explicit GuildWarPage(GuildData& data) : data_(data) {}

  static void OnclickZhanChang();
  static void OnClickSHENDIan();
  static void TipsWar();

 private:
  void LoadCallBack() override { InitWARattleView(); }
  void ShowIndexCallBack() override { ShowGuildWarCallBack(); }
  void OnFlush(const FlushRequests&) override { OnFlushWar(); }
  void ReleaseCallBack() override { DeleteGuildWar(); }

  void InitWARattleView();
  void ShowGuildWarCallBack();
  void OnFlushWar();
  void DeleteGuildWar();

  GuildData& data_;
  Handle<ListView<RanListItemRender>> rank_rows_;
  Handle<ListView<GuildWarProgressItemRender>> progress_list_;
};

}  // namespace corvanth
