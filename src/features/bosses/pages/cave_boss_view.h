#pragma once

#include <array>
#include <optional>

#include "base/handle.h"
#include "base/token.h"
#include "features/bosses/boss_side_records.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class BossData;
class ModelAnimate;

// The operations of the cave layers' request.
namespace DONGKU_BOSS_OPERA_TYPE {
inline constexpr int DONGKU_BOSS_OPERA_TYPE_ENTER = 0;
inline constexpr int DONGKU_BOSS_OPERA_TYPE_LAYER_BOSS_INFO = 2;
}  // namespace DONGKU_BOSS_OPERA_TYPE

// One layer in the strip: a picture that brightens while it is chosen, the ground's name, and
// whether any of its bosses stands.
class CaveScrollItemRender : public UnmarkedRender<CaveBossLayer> {
 private:
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void ShowPicture(bool selected);
};

// One boss of a layer: its name, its picture, and how long until it returns.
class CaveBossDataRender : public BaseRender<CaveBossEntry> {
 private:
  void OnFlush() override;
  Node* CreateSelectEffect() override;
  void BossCountDownTime(int64_t next_refresh_time);
};

// The panel that unfolds under the chosen layer: its bosses, the chosen one's card with its
// drops and needs, and the way in.
class CaveListItemRender : public UnmarkedRender<CaveBossLayer> {
 public:
  static constexpr int kDropCells = 3;

  const std::optional<CaveBossEntry>& Current() const { return current_; }

 private:
  void CreateChild() override;
  void OnFlush() override;

  void SelectBossItemCallBack(const CaveBossEntry& entry);
  void OnFlushListData();
  void OnSelectChange(bool selected) override;
  void ShowModel();
  void GoToKillBoss();
  void OnGoToKillBoss();

  std::optional<CaveBossEntry> current_;
  std::array<Handle<BaseCell>, kDropCells> drop_cells_;
  Handle<ListView<CaveBossDataRender>> boss_list_;
  Handle<ModelAnimate> model_;
  Token confirm_;
};

// The cave layers as the dabao grounds give them: a layer for each dabao layer, with the
// bosses' sheet rows and the server's records of them.
std::vector<CaveBossLayer> CaveLayersOfDabao(const BossData& data);

// The cave layers, each a boss ground of its own. The lobby has no tab for them, so this stands
// as a window of its own; it shows whatever layers the model holds.
class BossCaveView : public XuiBaseView {
 public:
  explicit BossCaveView(BossData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;

  void CreateCaveScroll();
  void FlushCaveScroll();
  void SelectCaveBossScrollCallBack(const CaveBossLayer& layer, int position);

  BossData& data_;
  Handle<ListView<CaveScrollItemRender>> strip_;
  Handle<CaveListItemRender> tips_;
};

}  // namespace corvanth
