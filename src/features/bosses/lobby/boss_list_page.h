#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/handle.h"
#include "features/bosses/boss_data.h"
#include "features/bosses/boss_layer_button.h"
#include "features/bosses/lobby/boss_page_sections.h"
#include "features/bosses/lobby/boss_view.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;
class ModelAnimate;

// One boss of a lobby list: its picture, name and level, the time until it comes back, and
// whether the player follows it.
class BossWorldItemRender : public BaseRender<BossListRow> {
 public:
  // Redraws only the time left; the page's clock calls it every second.
  void FlushTime();

 protected:
  void OnFlush() override;
  // The layout's gold frame, a little larger than the row and drawn above it.
  Node* CreateSelectEffect() override;
};

// One layer button of the VIP and dabao tabs. Its own picture shows the choice: no frame is added.
class BossLayerBtnRender : public BossLayerButton {
 protected:
  Node* CreateSelectEffect() override { return nullptr; }
};

// One figure of a boss: its name in words, then its value.
struct BossAttrLine {
  std::string key;  // An entry of BossAttrName.
  int64_t value = 0;
};

class BossInfoRender : public BaseRender<BossAttrLine> {
 protected:
  void OnFlush() override;
};

// The world, VIP and dabao tabs: the layers, the bosses of the chosen one with the time until
// each comes back, the chosen boss's figure, figures or drops, the follow switch and the way to
// the boss. Rules of the kinds stay in the model and the controller.
class BossListPage : public TabPage {
 public:
  static constexpr int kDropCells = 8;

  BossListPage(BossView& lobby, BossData& data, const BossPageSections& sections)
      : lobby_(lobby), data_(data), section_kinds_(sections) {}
  ~BossListPage() override;

  // ---- What tests and tutorials look at.
  int CurrentBossId() const { return cur_boss_id_; }
  bool IsFollowTicked() const;
  int SelectedLayer() const;

  // ---- The page's rules, by which the defaults are chosen.
  // The world list's default place for a role of that level, from 1.
  static int DefaultWorldPosition(const std::vector<BossListRow>& list, int role_level);
  // The VIP layer that fits a VIP level.
  static int DefaultVipLayer(int vip_level);

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;

  void SetUp();
  void BindButtons();
  void BuildLists();
  void BuildSections();
  void ApplyJump(const BossJumpInfo& jump);
  void Refresh();
  int LayerToSelect();
  void OnSelectLayer(int layer);
  void RedrawVipCost(int layer);
  void FillList();
  int PositionToSelect(const std::vector<BossListRow>& list);
  void OnSelectBoss(const BossListRow& entry);
  void RedrawSide(const BossListRow& entry);
  void RedrawAttributes(const BossListRow& entry);
  void RedrawDrops(const BossListRow& entry);
  void ShowAttributePanel(bool shown);
  void OnGo();
  void OnFollow();
  void SendFollow(bool following);
  void MarkFollowed(bool following);
  void RedrawOwnLine();
  void Tick();

  bool IsWorld() const;
  bool IsVip() const;
  bool IsDabao() const;
  const std::vector<BossListRow>* ListOfTab() const;
  std::vector<std::string> LayerLabels() const;
  const BossListRow* ChosenEntry() const;

  BossView& lobby_;
  BossData& data_;
  const BossPageSections& section_kinds_;
  int cur_boss_id_ = 1;
  int cur_scene_id_ = 0;
  std::string go_title_;
  bool attribute_shown_ = false;
  Handle<ListView<BossLayerBtnRender>> layers_;
  Handle<ListView<BossWorldItemRender>> bosses_;
  Handle<ListView<BossInfoRender>> attributes_;
  std::array<Handle<BaseCell>, kDropCells> drop_cells_;
  Handle<ModelAnimate> figure_;
  std::vector<std::unique_ptr<BossPageSection>> sections_;
};

}  // namespace corvanth
