/*
 * Runs the personal boss tab: a list of bosses, a details area that shows either attributes with
 * the model or drops with rewards, and the button that leads into the fight. Loading builds the
 * controls once, and release empties their handles, which the flush and the selection test before
 * doing anything. A flush rewrites the entries line, refills the list, picks the default row and
 * redraws the details. Picking a row or switching panes ends in the same redraw, which reads the
 * list's selected row and fills only the pane that is visible.
 */
#include "features/bosses/pages/personal_boss_page.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/nodes/animate_sprite.h"
#include "features/bosses/boss_api.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/constants/colors.h"
#include "framework/constants/frame_time.h"
#include "framework/constants/scene_obj_state.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/game_math.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/fuben.h"
#include "protocol/game_enum.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kTipPoints = 24;
// Each frame of the standing animation lasts this long, a little under four frames a second.
constexpr double kModelFrameSeconds = 0.28;
constexpr float kModelScale = 1.6F;
// Equipment among the possible drops shows at this star level.
constexpr int kDropStars = 2;
// The layer that the chosen-boss record names for a personal boss.
constexpr int kPersonalLayer = 1;

std::string NameWithLevel(const BossListRow& row) {
  std::string name = row.boss_name;
  // The suffix appears from level 2 on: level 1 gives the bare name, level 35 adds " Lv.35".
  if (row.boss_level > 1) name += Format(" Lv.%d", row.boss_level);
  return name;
}

}  // namespace

// ---- Rows -------------------------------------------------------------------------------------

void PerBossItemRender::OnFlush() {
  if (!HasData()) return;
  const BossListRow& row = GetData();
  Image("img_boss").SetPicture(ResPath::GetBoss(Format("world_boss_%d", row.row.big_icon)));
  Label& name = Text("lbl_boss_name");
  name.Set(NameWithLevel(row));
  // The colour alone tells a lair the role may not enter yet.
  name.SetColor(row.row.need_level <= RoleData::Level() ? COLOR3B::WHITE : COLOR3B::DARK_RED);
}

// The gold frame drawn over the row.
Node* PerBossItemRender::CreateSelectEffect() {
  // The frame already exists in the row's layout, so it is looked up rather than created; a layout
  // without it logs a warning and yields null.
  Node* frame = FindNode("img_select");
  if (frame == nullptr) WarningLog("BaseRender:CreateSelectEffect fail");
  return frame;
}

void PerBossInfoRender::OnFlush() {
  if (!HasData()) return;
  const auto& [key, value] = GetData();
  Label& line = Text("lbl_attr");
  // The pair's key selects the attribute's label in the "BossAttrName" texts, so the keys built in
  // refreshPerBossInfo must exist there.
  line.Set(Format("%s %d", LangAt("Boss", "BossAttrName", key), value));
}

// ---- The tab ----------------------------------------------------------------------------------

int PersonalBossPage::DefaultRow(const std::vector<BossListRow>& rows, int role_level) {
  // The scan relies on rows sorted by rising need_level. With levels 10, 20 and 30, a role at 20
  // gets row 2 by the exact match, one at 25 also gets row 2 because row 3 is the first too high,
  // and one at 40 gets row 3. A role at 5 gets 0, as no row comes before the first; the caller has
  // to handle that.
  int chosen = static_cast<int>(rows.size());
  for (int position = 1; position <= static_cast<int>(rows.size()); ++position) {
    const int need = rows[static_cast<size_t>(position - 1)].row.need_level;
    if (need == role_level) return position;
    if (need > role_level) return position - 1;
  }
  return chosen;
}

void PersonalBossPage::InitPerBossView() {
  // A filled list handle means the view is already built, so a second call neither places the
  // controls nor binds the buttons again.
  if (boss_list_) return;
  // Both panes are looked up before the list is created, because OnFlushPerBossInfo uses them
  // without a null test once a row is selected.
  drops_pane_ = GetNode("layout_per_drops");
  attr_pane_ = GetNode("layout_per_attr");
  attr_pane_->SetVisible(false);
  // The id is a plain member that release does not reset, so each load starts it again from 1
  // until a row is selected.
  cur_boss_id_ = 1;
  CreatePerBossList();
  CreatePerRareFallItem();
  CreatePerBossInfoList();
  CreatePerBossAnim();
  OnClick("btn_per_boss_info", [this] { BrowsePerBossInfo(); });
  OnClick("btn_per_drops", [this] { BrowsePerRareFallRecord(); });
  OnClick("btn_per_go_kill", [this] { GoToKillPerBoss(); });
  OnClick("btn_per_rules", [this] { BrowsePerPlayInfo(); });
}

void PersonalBossPage::CreatePerBossList() {
  auto& list = Place<ListView<PerBossItemRender>>("ph_per_boss_list");
  list.SetSelectCallBack([this](const BossListRow& row, int) { PerBossLsitSelectCallBack(row); });
  list.JumpToIndex(1);
  boss_list_ = list;
}

void PersonalBossPage::CreatePerRareFallItem() {
  // Both groups of cells are placed the same way and differ only in their placeholder names. The
  // names count from 1 and the arrays from 0, so drop_cells_[0] sits in "ph_per_drop_1".
  const auto browse = [this](std::string_view name) {
    BaseCell& cell = Place<BaseCell>(name, ItemTipOrigin::FROM_EQUIPBROWSE);
    cell.SetNeedUselessModdal(false);
    return Handle<BaseCell>(cell);
  };
  for (int k = 0; k < kRewardCells; ++k)
    reward_cells_[k] = browse(Format("ph_per_reward_%d", k + 1));
  for (int k = 0; k < kDropCells; ++k) drop_cells_[k] = browse(Format("ph_per_drop_%d", k + 1));
}

void PersonalBossPage::CreatePerBossInfoList() {
  info_grid_ = Place<ListView<PerBossInfoRender>>("ph_per_attr_grid");
}

void PersonalBossPage::CreatePerBossAnim() {
  // Only the scale is fixed here; picture, position and visibility depend on the boss and are set
  // by refreshPerBossAnim.
  AnimateSprite& model = GetNode("layout_per_model").Add<AnimateSprite>();
  model.SetScale(kModelScale);
  model_ = model;
}

void PersonalBossPage::DeletePerBossView() {
  // Emptying this handle also makes OnFlushPerBossView return early and lets InitPerBossView build
  // the view again.
  boss_list_ = {};
  info_grid_ = {};
  reward_cells_ = {};
  drop_cells_ = {};
  model_ = {};
  attr_pane_ = {};
  drops_pane_ = {};
}

void PersonalBossPage::OnFlushPerBossView() {
  // A flush that arrives while the view is not built has nothing to draw on.
  if (!boss_list_) return;
  const auto [left, allowed] = data_.GetPersonalBossEnterInfo();
  Rich("rich_per_enter_tip")
      .Set(HtmlTool::GetHtml(Lang("Boss", "LeftPerBossEnterTip", left, allowed),
                             left > 0 ? COLOR3B::DEEP_BROWN : COLOR3B::DARK_RED, kTipPoints));
  refreshPerBossList();
  // The details are redrawn explicitly, so they follow fresh data whether or not selecting the row
  // ran the selection callback.
  OnFlushPerBossInfo();
}

void PersonalBossPage::refreshPerBossList() {
  ListView<PerBossItemRender>& list = *boss_list_.Get();
  const std::vector<BossListRow>& rows = data_.GetPersonalBossList();
  list.SetDataList(rows);
  // DefaultRow gives 0 for an empty list or when even the first boss is above the role's level.
  // List positions start at 1, so the result is raised to that.
  const int chosen = std::max(DefaultRow(rows, RoleData::Level()), 1);
  // The rows are set first, since the index refers to the new data. Each flush selects the default
  // row again, replacing a row picked by hand.
  list.SelectIndex(chosen);
  list.JumpToIndex(chosen);
}

void PersonalBossPage::PerBossLsitSelectCallBack(const BossListRow& row) {
  cur_boss_id_ = row.boss_id();
  // The choice is also recorded in the shared boss data, under this tab's index, before the
  // details are drawn.
  data_.SetCurSelectBossID(Index(), kPersonalLayer, cur_boss_id_);
  OnFlushPerBossInfo();
}

// Null when the view is not built or no row is selected. Callers use the pointer within the same
// call and do not keep it, since a flush replaces the list's rows.
const BossListRow* PersonalBossPage::SelectedRow() const {
  const ListView<PerBossItemRender>* list = boss_list_.Get();
  return list != nullptr ? list->GetSelectData() : nullptr;
}

void PersonalBossPage::OnFlushPerBossInfo() {
  const BossListRow* row = SelectedRow();
  if (row == nullptr) return;
  refreshPerBossAnim(*row);
  // The hidden pane is skipped and may still hold the previous boss; it is refilled when a Browse
  // method shows it and calls this again.
  if (attr_pane_->IsVisible()) refreshPerBossInfo(*row);
  if (drops_pane_->IsVisible()) refreshPerRareFall(*row);
}

void PersonalBossPage::refreshPerBossAnim(const BossListRow& row) {
  AnimateSprite* model = model_.Get();
  if (model == nullptr) return;
  model->Play(
      ResPath::GetMonsterAnimPath(row.row.view_resouce, SceneObjState::Stand, GameMath::DirDown),
      {.frame_interval = kModelFrameSeconds});
  // The offsets come from the boss's own row, so each picture can be lined up separately.
  model->SetPosition(
      {static_cast<float>(row.row.adjust_x), static_cast<float>(row.row.adjust_height)});
  // The model belongs with the attributes and is hidden while the drops are shown.
  model->SetVisible(attr_pane_->IsVisible());
}

void PersonalBossPage::refreshPerBossInfo(const BossListRow& row) {
  // A boss shows one attack line: damage type 1 selects "boss_fa_atk", and every other value
  // "boss_wu_atk".
  const char* attack = row.damage_type == 1 ? "boss_fa_atk" : "boss_wu_atk";
  info_grid_->SetDataList({{"boss_hp", row.boss_hp},
                           {attack, row.boss_atk},
                           {"boss_defen", row.boss_defen},
                           {"boss_magdef", row.boss_magdef}});
}

void PersonalBossPage::refreshPerRareFall(const BossListRow& row) {
  for (int k = 0; k < kDropCells; ++k) {
    BaseCell* cell = drop_cells_[k].Get();
    if (cell == nullptr) continue;
    // Cells past the end of the list are emptied, or they would keep the last boss's drops: five
    // drops fill cells 1 to 5 and clear 6 to 8. Drops beyond the eighth are not shown.
    if (k >= static_cast<int>(row.drop_item_list.size())) {
      cell->ClearData();
      continue;
    }
    // Drop ids are stored as text, and atoi turns text that does not start with a number into 0.
    ItemDataWrapper item{.item_id = std::atoi(row.drop_item_list[k].c_str()), .num = 1};
    const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
    // The star level is set only on items whose config says equipment; an item without a config is
    // still passed to the cell, just without stars.
    if (config != nullptr && config->big_type == GameEnum::ITEM_BIGTYPE_EQUIPMENT) {
      item.has_param = 1;
      item.param.star_level = kDropStars;
    }
    cell->SetData(item);
  }
  for (int k = 0; k < kRewardCells; ++k) {
    BaseCell* cell = reward_cells_[k].Get();
    if (cell == nullptr) continue;
    const bool has = k < static_cast<int>(row.row.reward_item.size());
    // Unused reward cells are hidden whole, unlike the drop cells: with two rewards the third cell
    // disappears.
    cell->SetVisible(has);
    if (has) cell->SetData(row.row.reward_item[static_cast<size_t>(k)]);
  }
}

void PersonalBossPage::BrowsePerRareFallRecord() {
  // Visibility is switched before the redraw because OnFlushPerBossInfo fills only what is
  // visible.
  drops_pane_->SetVisible(true);
  attr_pane_->SetVisible(false);
  OnFlushPerBossInfo();
}

void PersonalBossPage::BrowsePerBossInfo() {
  drops_pane_->SetVisible(false);
  attr_pane_->SetVisible(true);
  OnFlushPerBossInfo();
}

void PersonalBossPage::BrowsePerPlayInfo() {
  DescTip::SetContent(Lang("Boss", "PerPlayDes"), Lang("Boss", "PlayTitle"));
}

// The page asks nothing of tickets or price: the dialog shows both and the server decides.
void PersonalBossPage::GoToKillPerBoss() {
  const BossListRow* row = SelectedRow();
  if (row == nullptr) return;
  // The checks run from the broadest to the narrowest, and the first that fails gives the only
  // message: already in a personal boss scene, level too low, then no entries left.
  if (Scene::Instance().GetSceneType() == SceneType::PERSON_BOSS) {
    return SysMsgCtrl::ErrorRemind(Lang("Boss", "OutFubenTip"));
  }
  if (RoleData::Level() < row->row.need_level) {
    return SysMsgCtrl::ErrorRemind(Lang("Boss", "EnterWorldBossLevel", row->row.need_level));
  }
  // Refused at no entries left or fewer, not only at exactly none: entries stand below 0 when
  // the allowance falls, and those would otherwise open the ticket dialog for an entry the server
  // refuses.
  if (data_.GetPersonalBossEnterInfo().first <= 0) {
    return SysMsgCtrl::ErrorRemind(Lang("Boss", "NoPerBossEnter"));
  }
  // The layer is copied out so that the callback holds a plain number and not a pointer into the
  // list's rows, which a flush may replace before the callback runs.
  const int layer = row->row.layer;
  boss::SetEnterBossComsunData(row->row.need_item_id, row->row.need_item_num,
                               Lang("Boss", "EnterPersonal"), Lang("Boss", "EnterBossConsum"),
                               [layer] { dungeon::SendEnterFB(FBCT_PERSON_BOSS, layer); });
}

}  // namespace corvanth
