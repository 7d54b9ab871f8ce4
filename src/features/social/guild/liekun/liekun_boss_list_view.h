#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/handle.h"
#include "framework/tables/guild_scene_tables.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;
class GuildData;
struct MonsterRow;

// One boss of the hunting ground's list: its name and level over its picture. The chosen one
// wears a gold frame a little wider than the row.
class LieKunBossItemRender : public BaseRender<CrossLieKunBossRow> {
 protected:
  void OnFlush() override;
  Node* CreateSelectEffect() override;
};

// One figure of the chosen boss: its name, then its value.
struct LieKunBossFigure {
  std::string key;  // An entry of the boss texts' BossAttrName.
  int64_t value = 0;
};

class LkBossInfoRender : public BaseRender<LieKunBossFigure> {
 protected:
  void OnFlush() override;
};

// Every boss of the hunting ground in the table's order, with the chosen one's figure and either
// its four figures or its six rare drops.
class LieKunBossListView : public XuiBaseView {
 public:
  static constexpr int kDropCells = 6;

  explicit LieKunBossListView(GuildData& data);
  ~LieKunBossListView() override;

  // The row chosen in the list, from 1; 0 before the window is built.
  int SelectedRow() const;
  bool ShowsInfo() const;
  // A cell of the drop page, from 1; null outside 1 to 6 or before the window is built.
  const BaseCell* DropCell(int cell) const {
    if (cell < 1 || cell > kDropCells) return nullptr;
    return drop_cells_[static_cast<size_t>(cell - 1)].Get();
  }
  // The four figures of a boss's monster row, in the order they are shown.
  static std::vector<LieKunBossFigure> FiguresOf(const MonsterRow& monster);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  void ShowInfoPage(bool info);
  void FlushSelectedBoss();
  void FlushModel(const CrossLieKunBossRow& boss);
  void FlushDrops(const CrossLieKunBossRow& boss);

  GuildData& data_;
  Handle<ListView<LieKunBossItemRender>> boss_list_;
  Handle<ListView<LkBossInfoRender>> figures_;
  std::array<Handle<BaseCell>, kDropCells> drop_cells_;
  Handle<AnimateSprite> model_;
};

}  // namespace corvanth
