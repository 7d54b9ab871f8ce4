#pragma once

#include <array>
#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "features/bosses/boss_side_records.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class BossData;
class ModelAnimate;

// Nothing in the game fills the elite list: until something does, it is the first elite monster
// of each ancient ground, of which the server keeps refresh records.
std::vector<EliteBossRow> ElitesOfTheAncientGrounds(const BossData& data);

// The two elite bosses side by side: their models, how long until each comes back, what the
// first may drop, and a flight to the first. The lobby has no tab for it, so it stands as a
// window of its own; it shows whatever elite list the model holds.
class EliteBossView : public XuiBaseView {
 public:
  static constexpr int kDropCells = 4;
  static constexpr int kBosses = 2;
  // The page's one count-down, restarted at each redraw.
  static constexpr std::string_view kCountDownKey = "elite_boss_countdown";

  explicit EliteBossView(BossData& data);

  void InitEliteBossView();
  void OnFlushEliteBossView();
  void DeleteEliteBossView();
  // Writes both bosses' times; nothing while the model has no two of them.
  void UpdateEliteBossTime();
  void StopEliteBossCountDown();
  // Flies to where the first elite boss rises, to fight it on arrival.
  void EliteGoToKillRightNow();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;
  void ReleaseCallBack() override { DeleteEliteBossView(); }

  BossData& data_;
  std::array<Handle<BaseCell>, kDropCells> drop_cells_;
  std::array<Handle<ModelAnimate>, kBosses> models_;
  Token count_down_;
};

}  // namespace corvanth
