#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "features/bosses/boss_data.h"
#include "features/bosses/boss_layer_button.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class Alert;
class AnimateSprite;
class BaseCell;
class ShengYinBoss;

// One layer button: the layer's name, light when chosen.
class SYLayerBtnRender : public BossLayerButton {};

// One ShengYin boss in the list: its picture and name, and a mark when the worn seals meet its
// layer's pair.
class SYBossItemRender : public BaseRender<ShengYinBossEntry> {
 protected:
  void OnFlush() override;
  Node* CreateSelectEffect() override;
};

// One figure of the chosen boss: the key of its name in SYAttrName, and its value.
using SYBossFigure = std::pair<std::string, int64_t>;

class SyBossInfoRender : public BaseRender<SYBossFigure> {
 protected:
  void OnFlush() override;
};

// The lobby's ShengYin tab: three layers of cross-server bosses, each asking a pair of seal
// figures of the one who fights it, entries a day by VIP level, tickets at each entry, and the
// totems' count-down.
class ShengYinBossPage : public TabPage {
 public:
  static constexpr int kDropCells = 8;
  // The last two drops are shown as equipment to browse, the rest as seals.
  static constexpr int kFirstBrowseDrop = 7;

  ShengYinBossPage(BossData& data, ShengYinBoss& owner);
  ~ShengYinBossPage() override;

  // The four figures of an entry: life, attack, then its layer's pair; none off the layers.
  static std::vector<SYBossFigure> FiguresOf(const ShengYinBossEntry& entry);

  int CurrentLayer() const { return cur_layer_; }
  int CurrentBossId() const { return cur_boss_id_; }
  void GoToKillsyBoss();

  // The entry view and the totem count-down; nothing before the page is built.
  void OnFlushSYBossInfo();

 private:
  void LoadCallBack() override { InitKfShenYunView(); }
  void OnFlush(const FlushRequests&) override { OnFlushSYBossView(); }
  void ReleaseCallBack() override { DeleteShenYunBossView(); }

  void InitKfShenYunView();
  void OnFlushSYBossView();
  void DeleteShenYunBossView();
  void FillList();
  void OnSelectLayer(int layer);
  void OnSelectEntry(const ShengYinBossEntry& entry);
  void RefreshModel(const ShengYinBossEntry& entry);
  void RefreshFigures(const ShengYinBossEntry& entry);
  void RefreshDrops(const ShengYinBossEntry& entry);
  void RefreshTotemTime();
  void ShowDrops(bool drops);
  void TestEntriesAndOpenTicket();
  void OpenSYticket();
  const ShengYinBossEntry* SelectedEntry() const;

  BossData& data_;
  ShengYinBoss& owner_;
  int cur_layer_ = 1;
  int cur_boss_id_ = 1;
  bool built_ = false;
  Handle<ListView<SYLayerBtnRender>> layers_;
  Handle<ListView<SYBossItemRender>> boss_list_;
  Handle<ListView<SyBossInfoRender>> figures_;
  std::array<Handle<BaseCell>, kDropCells> drop_cells_;
  Handle<AnimateSprite> model_;
  Handle<Node> info_pane_;
  Handle<Node> drops_pane_;
  std::unique_ptr<Alert> confirm_;
  Token countdown_;
};

}  // namespace corvanth
