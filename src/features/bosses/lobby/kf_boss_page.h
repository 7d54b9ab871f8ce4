#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "base/handle.h"
#include "features/bosses/boss_data.h"
#include "features/bosses/boss_layer_button.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;
class BossView;

// One entry of the cross-server or ShangGu list: icon, name and level, what is left of it, the
// time until it comes back and whether the player follows it.
class KfBossItemRender : public BaseRender<BossListRow> {
 public:
  void RefreshRemainTime();
  void RefreshConcernTag(bool shown) { Show("img_concern_kfboss", shown); }

 protected:
  void OnFlush() override;
  Node* CreateSelectEffect() override;
};

// One figure of the chosen entry: the key of its name, and its value.
using KfBossAttr = std::pair<std::string, int64_t>;

class KfBossInfoRender : public BaseRender<KfBossAttr> {
 protected:
  void OnFlush() override;
};

class KfBossLayerBtnRender : public BossLayerButton {
 protected:
  std::string_view LabelNode() const override { return "lbl_kflayer"; }
  std::string_view BackgroundNode() const override { return "img_kflayer_bg"; }
};

// The rules of the page that depend on nothing but their arguments.
namespace KfBossRules {
// The number in the name picture of a cross-server crystal or elite monster.
int WordPictureNumber(int boss_id);
// Drops shown with the star corner.
bool HasStarCorner(int item_id);
// The name beside a ShangGu crystal, elite or hidden boss: the hidden boss takes its mark.
std::string MarkedName(const BossListRow& entry, bool shanggu, std::string_view hide_mark);
// The name over a boss row: the marked name, and " Lv." with the level only above level 1.
std::string RowName(const BossListRow& entry, bool shanggu, std::string_view hide_mark);
// Whether a row shows the time until its boss comes back.
bool ShowsRemainTime(MonsterType type, double seconds_left);
}  // namespace KfBossRules

// The lobby page of the two-layer grounds: the cross-server tab and the ShangGu tab share its
// widgets and its code, and ask the lobby which of them shows wherever they differ.
class KfBossPage : public TabPage {
 public:
  static constexpr int kDropCells = 8;

  KfBossPage(BossView& lobby, BossData& data) : lobby_(lobby), data_(data) {}

  int CurrentBossId() const { return cur_boss_id_; }
  void GoToKillKfBoss();
  void FouseOnKfBoss();
  void freshSmallElementByIndex(int index);

 private:
  void LoadCallBack() override { InitKfBossView(); }
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override { DeleteKfBossView(); }

  bool IsShangGu() const;
  bool IsSiblingBuilt() const;
  void InitKfBossView();
  void OnFlushKfBossView();
  void DeleteKfBossView();
  void FillList();
  void OnSelectLayer(int layer);
  void OnSelectEntry(const BossListRow& entry);
  void RefreshEntryView();
  void KfBossSmallElement(const BossListRow& entry);
  void SGBossSmallElement(const BossListRow& entry);
  void RefreshModel(const BossListRow& entry);
  void RefreshFigures(const BossListRow& entry);
  void RefreshDrops(const BossListRow& entry);
  void BrowseKfRareFallRecord();
  void BrowseKfBossInfo();
  void BrowseKfPlayInfo();
  void BrowseKfKillRecord();
  void SendConcern(bool following);
  const BossListRow* SelectedEntry() const;

  BossView& lobby_;
  BossData& data_;
  int cur_boss_id_ = 1;
  Handle<ListView<KfBossLayerBtnRender>> layers_;
  Handle<ListView<KfBossItemRender>> entries_;
  Handle<ListView<KfBossInfoRender>> figures_;
  std::array<Handle<BaseCell>, kDropCells> drop_cells_;
  Handle<AnimateSprite> model_;
  Handle<Node> info_pane_;
  Handle<Node> drops_pane_;
};

}  // namespace corvanth
