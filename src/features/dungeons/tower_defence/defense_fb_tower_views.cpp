/*
 * Three windows about towers: choosing one for an empty spot, changing a built one, and reading
 * about a type. The first two work on a pos_index and send requests for it; without one their
 * buttons do nothing. Neither alters the run's record: the reform window redraws from whatever
 * record is held when it is flushed. The third knows only a tower type and sends nothing. Closing
 * either of the first two forgets its target, so a later opening does not act on the previous
 * spot.
 */
#include "features/dungeons/tower_defence/defense_fb_tower_views.h"

#include "base/format.h"
#include "base/maths.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/tower_defence/defense_obj.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/tables/monster_table.h"

namespace corvanth {
namespace {

constexpr const char* kLayout = "defense_fb_ui_cfg";
// The build picker's centre stands this far above the bottom edge, plus half its height.
constexpr float kPickerLift = 220;

}  // namespace

// ---- Build picker -----------------------------------------------------------------------------

DefenseFbTowerView::DefenseFbTowerView(DefenseFbData& data)
    : XuiBaseView({.name = "DefenseFbTowerView",
                   .config_tab = {{kLayout, "layout_defense_build"}},
                   .texture_path_list = {"res/xui/fuben.png"},
                   .is_modal = false,
                   .is_any_click_close = true,
                   .align = {0.5F, 0},
                   .offset = {0, kPickerLift}}),
      data_(data) {}

void DefenseFbTowerView::SetTargetObjData(SceneObj& target) {
  target_ = target;
  // Cleared first, so a target that is not a spot object leaves no index behind from the one
  // before.
  pos_index_.reset();
  if (const auto* spot = dynamic_cast<const DefenseObj*>(&target)) {
    pos_index_ = spot->GetVo().pos_index;
  }
}

void DefenseFbTowerView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  // These texts come from the level 1 configuration, not from the run's record, so they are filled
  // in once here and the picker has no flush of its own.
  const std::vector<std::optional<DefenseFbData::TowerRow>> rows = data_.FirstLevelRows();
  for (int type = 0; type < DefenseFbData::kTowerTypes; ++type) {
    // Indexing relies on one element per tower type; a type without a level 1 row has an empty
    // element and keeps its place.
    const std::optional<DefenseFbData::TowerRow>& row = rows[static_cast<size_t>(type)];
    if (row) {
      Text(Format("lbl_price_%d", type)).Set(Format("%d", row->need_douhun));
      Text(Format("lbl_name_%d", type)).Set(row->tower_name);
      Rich(Format("rich_spec_%d", type)).Set(row->tower_spec);
    }
    // The type is captured by value, since the loop variable is gone by the time of a tap.
    OnClick(Format("btn_build_%d", type),
            [this, type] { OnClickDefenseBtn(BUILD_TOWER_OPERA_TYPE_BUILD, type); });
  }
}

void DefenseFbTowerView::ShowIndexCallBack(int) { ShowTargetRange(true); }

void DefenseFbTowerView::ShowTargetRange(bool shown) {
  // The cast gives null both for an empty handle and for a target that is not a spot, and neither
  // has a range to draw.
  auto* spot = dynamic_cast<DefenseObj*>(target_.Get());
  if (spot == nullptr) return;
  shown ? spot->ShowAttackRangeRadius() : spot->HideAttackRangeRadius();
}

void DefenseFbTowerView::OnClickDefenseBtn(int operation, int tower_type) {
  if (!pos_index_) return;
  // Sent before Close, because CloseCallBack clears pos_index_.
  dungeon::SendBuildTowerReq(operation, *pos_index_, tower_type);
  Close();
}

void DefenseFbTowerView::CloseCallBack(CloseReason) {
  // Has to come before target_ is cleared, or the range would stay drawn on the spot.
  ShowTargetRange(false);
  target_ = nullptr;
  pos_index_.reset();
}

// ---- Reform pop-up ----------------------------------------------------------------------------

DefenseFbTowerReformView::DefenseFbTowerReformView(DefenseFbData& data)
    : XuiBaseView({.name = "DefenseFbTowerReformView",
                   .config_tab = {{kLayout, "layout_defense_reform"}},
                   .is_modal = true,
                   .background_opacity = 150,
                   .is_any_click_close = true}),
      data_(data) {}

void DefenseFbTowerReformView::SetTargetObjData(SceneObj& target) {
  target_ = target;
  pos_index_.reset();
  // Fetched on first use and kept across closings until ReleaseCallBack drops it.
  if (!pos_list_) pos_list_ = data_.GetDefensePosList();
  // The tower is matched by where it stands: one on tile (12, 8) takes the pos_index of the spot
  // at (12, 8).
  const TilePos tile = target.GetVo().Tile();
  for (const DefenseFbData::SpotRow& spot : *pos_list_) {
    if (spot.pos_x == tile.x && spot.pos_y == tile.y) {
      pos_index_ = spot.pos_index;
      return;
    }
  }
}

void DefenseFbTowerReformView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  GetRootNode()->SetTouchEnabled(false);
  OnClick("btn_upgrade", [this] { OnClickDefenseBtn(BUILD_TOWER_OPERA_TYPE_UPGRADE); });
  OnClick("btn_remove", [this] { OnClickDefenseBtn(BUILD_TOWER_OPERA_TYPE_REMOVE); });
}

void DefenseFbTowerReformView::OnFlush(const FlushRequests&, int) {
  if (!pos_index_) return;
  const std::optional<BuildTowerFbInfo>& info = data_.GetBuildTowerFBSceneLogicInfo();
  if (!info || *pos_index_ < 0 ||
      static_cast<size_t>(*pos_index_) >= info->tower_info_list.size()) {
    return;
  }
  const BuildTowerSpot& spot = info->tower_info_list[static_cast<size_t>(*pos_index_)];
  // The row of the level now built and the row of the level above it; either may be absent.
  const TowerLevelRows rows = data_.GetDefenseTowerCfg(spot.tower_type, spot.tower_level);
  if (rows.current) {
    const Table<MonsterTable> monsters;
    // A tower stands in the scene as a monster, so its name is looked up in the monster table.
    if (const MonsterRow* monster = Find(monsters->monster_list, rows.current->monster_id)) {
      Text("lbl_title").Set(monster->name);
    }
  }
  // No next row means that the tower is at its highest level, so there is nothing to upgrade to.
  Show("btn_upgrade", rows.next.has_value());
  Label& price = Text("lbl_upgrade_price");
  if (rows.next) {
    price.Set(Format("%d", rows.next->need_douhun));
    // Red only when short of the price: at a price of 50, holding 49 is red and holding 50 is
    // white. The button stays either way.
    price.SetColor(data_.Douhun() < rows.next->need_douhun ? COLOR3B::RED : COLOR3B::WHITE);
    Text("lbl_upgrade_desc").Set(rows.next->instruction);
  } else {
    // The labels are reused from tower to tower, so this case has to overwrite both the text and a
    // red left by the last price.
    price.Set(Lang("DefenseFb", "TowerMaxLevel"));
    price.SetColor(COLOR3B::WHITE);
    Text("lbl_upgrade_desc").Set(Lang("DefenseFb", "TowerMaxLevel"));
  }
  // The refund and the present effect belong to the level already built, so they are filled in at
  // the highest level too.
  if (rows.current) {
    Text("lbl_refund").Set(Format("%d", rows.current->return_douhun));
    Text("lbl_current_desc").Set(rows.current->instruction);
  }
}

// Upgrading keeps the pop-up open for the next record; removing leaves nothing to show.
void DefenseFbTowerReformView::OnClickDefenseBtn(int operation) {
  if (!pos_index_) return;
  // The spot alone names the tower; the type argument, which the picker fills in, is 0 here.
  dungeon::SendBuildTowerReq(operation, *pos_index_, 0);
  if (operation == BUILD_TOWER_OPERA_TYPE_REMOVE) Close();
}

void DefenseFbTowerReformView::CloseCallBack(CloseReason) {
  target_ = nullptr;
  // A flush that comes after closing then stops at its first test.
  pos_index_.reset();
}

// ---- Information pop-up -----------------------------------------------------------------------

TowerAttrView::TowerAttrView(DefenseFbData& data)
    : XuiBaseView({.name = "TowerAttrView",
                   .config_tab = {{kLayout, "layout_tower_attr"}},
                   .is_modal = true,
                   .is_any_click_close = true}),
      data_(data) {}

void TowerAttrView::SetIndex(int tower_type) {
  // Stored before the window opens, since OnFlush reads it. The Flush below asks for a redraw even
  // if the window already stands open on another type.
  tower_type_ = tower_type;
  Open();
  Flush();
}

void TowerAttrView::OnFlush(const FlushRequests&, int) {
  const std::vector<std::optional<DefenseFbData::TowerRow>> rows = data_.FirstLevelRows();
  if (tower_type_ < 0 || static_cast<size_t>(tower_type_) >= rows.size()) return;
  const std::optional<DefenseFbData::TowerRow>& row = rows[static_cast<size_t>(tower_type_)];
  if (!row) return;
  Text("lbl_name").Set(row->tower_name);
  Text("lbl_price").Set(Format("%d", row->need_douhun));
  Rich("rich_desc").Set(row->preview);
  // Holding exactly the price is enough, the same limit as for the price colour in the reform
  // window.
  const bool affordable = data_.Douhun() >= row->need_douhun;
  Label& status = Text("lbl_status");
  status.Set(Lang("DefenseFb", affordable ? "CanXiuJian" : "CanNotXiuJian"));
  status.SetColor(affordable ? COLOR3B::GREEN : COLOR3B::RED);
}

}  // namespace corvanth
