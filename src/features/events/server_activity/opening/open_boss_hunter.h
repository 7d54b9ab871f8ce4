#pragma once

#include <string_view>
#include <vector>

#include "base/handle.h"
#include "features/events/server_activity/hall/act_page_bases.h"
#include "protocol/hall_records.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"

namespace corvanth {

class BaseCell;

// A guild of the boss hunters' ranking at its place: leader, points and the gold of the place.
class ActBossHunterItemRender : public UnmarkedRender<BossHunterGuild> {
 public:
  static constexpr int64_t kScoreThreshold = 200;  // Below it a guild is still hunting.
  static constexpr int kPicturedPlaces = 3;

 private:
  void CreateChild() override;
  void OnFlush() override;

  Handle<BaseCell> cell_;
};

// The opening week's boss hunters: guilds by their boss points, and the role's own guild with the
// gold its place earns.
class OpenBossHunter final : public ActBaseViewTwo {
 public:
  static constexpr std::string_view kLayout = "layout_boss_hunter";
  static constexpr int kGoldItem = 65534;

  explicit OpenBossHunter(const OperatorPageArgs& args);

  void RefreshView(std::string_view flush_param) override;
  // The rows shown: up to three ranked guilds over the standing rows, or more than three alone.
  static std::vector<BossHunterGuild> ShownRows(const SCOpenGameBossHunterInfo& info,
                                                std::vector<BossHunterGuild> standing);

 private:
  void InitView() override;
  void FlushRanking();

  Handle<ListView<ActBossHunterItemRender>> list_;
  Handle<BaseCell> own_cell_;
};

}  // namespace corvanth
