#pragma once

#include <array>
#include <memory>

#include "base/handle.h"
#include "framework/tables/zhu_shen_ta_table.h"
#include "ui/lists/base_render.h"
#include "ui/lists/page_scroll_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class Alert;
class BaseCell;
class FuBenPanelData;
class ModelAnimate;

// One floor of the god-slaying tower: its god, its number and the stars won there.
class ZhuShenTaMonsterItem : public UnmarkedRender<KillGodFbTable::Level> {
 public:
  static constexpr int kStars = 3;

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  Handle<ModelAnimate> model_;
};

using ZhuShenTaMonsterList = PageScrollView<ZhuShenTaMonsterItem>;

// The hall's god-slaying tower tab: the floors as a row of gods, the chosen floor's rewards and
// the enchant attribute that it unlocks, the entries left today, and entering alone or in a
// party.
class ZhuShenTaPage : public TabPage {
 public:
  static constexpr int kRewardCells = 3;
  static constexpr float kSideScale = 0.75f;

  explicit ZhuShenTaPage(FuBenPanelData& data);
  ~ZhuShenTaPage() override;

  // The page chosen, from 1; 0 before any.
  int SelectIndex() const { return select_index; }
  void OnClickSingleInto();
  void OnClickTeamInto();
  void OnClickOpenTip();

 private:
  void LoadCallBack() override { InitZhuShenTaView(); }
  void OnFlush(const FlushRequests&) override { OnFlushZhuShenTaView(); }
  void ReleaseCallBack() override { DeleteZhuShenTaView(); }

  void InitZhuShenTaView();
  void OnFlushZhuShenTaView();
  void DeleteZhuShenTaView();
  void SelectCellItemCallBack(const KillGodFbTable::Level& row, int page);
  void SingleEnter();

  FuBenPanelData& zhushenta_data;
  std::array<Handle<BaseCell>, kRewardCells> reaward_item_cell;
  Handle<ZhuShenTaMonsterList> monster_list;
  std::unique_ptr<Alert> alert_window2;
  int select_index = 0;
};

}  // namespace corvanth
