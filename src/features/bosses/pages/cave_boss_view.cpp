/*
 * Shows the cave layers as a strip and unfolds the chosen one into a card with its bosses, drops,
 * entry conditions and model. A flush loads the layers from BossData into the strip; choosing a
 * layer asks the server for its state and hands the layer to the card, whose own list then chooses
 * a boss. That boss is kept in current_, which the card's texts, the model and the enter button
 * read. CaveLayersOfDabao builds such layers from the dabao lists and refresh records.
 */
#include "features/bosses/pages/cave_boss_view.h"

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "base/timers.h"
#include "engine/nodes/sprite.h"
#include "engine/resources/resource_mgr.h"
#include "features/bosses/boss_api.h"
#include "features/bosses/boss_data.h"
#include "features/common/items/base_cell.h"
#include "features/common/model_animate.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "framework/tables/scene_list.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

constexpr float kStripMargin = 25;
constexpr float kStripInterval = 25;
constexpr double kCountDownSeconds = 1;
constexpr int kSelectMarkZOrder = 999;  // Over the row's own nodes.
// The dabao sheets price an entry in tickets alone; a cave asks coin beside them.
constexpr int64_t kCaveEntryCoin = 50'000;

// Gives 0 for a boss without a monster row, which ShowModel takes as nothing to load.
int MonsterResId(int boss_id) {
  const MonsterRow* monster = BossData::GetMonsterInfo(boss_id);
  return monster ? monster->resid : 0;
}

}  // namespace

// ---- The layers -----------------------------------------------------------------------------

std::vector<CaveBossLayer> CaveLayersOfDabao(const BossData& data) {
  std::vector<CaveBossLayer> layers;
  for (const std::vector<BossListRow>& list : data.GetDabaoBossList()) {
    // A layer is added even for an empty list, so layers keep the positions of the dabao lists.
    CaveBossLayer& layer = layers.emplace_back();
    for (const BossListRow& entry : list) {
      // The record may be null. A boss then counts as standing, with refresh time 0 and no killer;
      // only a record with a refresh time above 0 sets is_exist to 0.
      const BossRefreshInfo* record = data.GetBossRefreshInfoByBossId(entry.boss_id());
      // The level limit is the higher of the row's own need and the general opening level: a need
      // of 60 with an open_param of 80 gives 80.
      layer.boss_list.push_back(
          {.config = {.scene_id = entry.scene_id(),
                      .boss_id = entry.boss_id(),
                      .boss_name = entry.boss_name,
                      .boss_level = entry.boss_level,
                      .boss_layer = entry.row.level,
                      .level_limit = std::max(entry.row.need_level, data.GetOtherCfg().open_param),
                      .recommended_power = entry.row.recommended_power,
                      .cost_coin = kCaveEntryCoin,
                      .cost_item = data.GetDabaoBossTikyId(),
                      .drop_item_list = entry.row.drop_item_list},
           .info = {.is_exist = record && record->next_refresh_time > 0 ? 0 : 1,
                    .next_refresh_time = record ? record->next_refresh_time : 0,
                    .last_killer_name = record ? record->last_killer_name : std::string()}});
    }
  }
  return layers;
}

// ---- One layer of the strip ---------------------------------------------------------------------

void CaveScrollItemRender::OnFlush() {
  if (!HasData()) return;
  const std::vector<CaveBossEntry>& bosses = GetData().boss_list;
  ShowPicture(IsSelect());
  std::string scene_name;
  // The first boss's scene names the whole layer. An empty layer or a scene without a row leaves
  // the label blank, clearing any earlier name.
  if (!bosses.empty()) {
    if (const std::optional<SceneListRow> row = Config_scenelist(bosses.front().config.scene_id)) {
      scene_name = row->name;
    }
  }
  Text("lbl_cave_name").Set(scene_name);
  // One standing boss is enough for the mark; an empty layer gives false and so no text.
  const bool any_standing = std::ranges::any_of(
      bosses, [](const CaveBossEntry& entry) { return entry.info.is_exist != 0; });
  Text("lbl_cave_state").Set(any_standing ? Lang("Dungeon", "CanKill") : std::string());
}

void CaveScrollItemRender::OnSelectChange(bool selected) { ShowPicture(selected); }

void CaveScrollItemRender::ShowPicture(bool selected) {
  // Picture 0 is the selected look shared by the strip, and the others go by index: item 3 shows
  // boss_item_3, and boss_item_0 while selected.
  const int picture = selected ? 0 : GetIndex();
  Image("img_cave_item").SetPicture(ResPath::GetBoss(Format("boss_item_%d", picture)));
}

// ---- One boss of a layer ------------------------------------------------------------------------

void CaveBossDataRender::OnFlush() {
  // The flush scope has ended the last count-down.
  if (!HasData()) return;
  const CaveBossEntry& entry = GetData();
  Text("lbl_boss_name").Set(entry.config.boss_name);
  if (const MonsterRow* monster = BossData::GetMonsterInfo(entry.config.boss_id)) {
    Image("img_boss_head").SetPicture(ResPath::GetBoss(Format("boss_%d", monster->resid)));
  }
  Label& state = Text("lbl_boss_state");
  state.Set("");
  if (entry.info.is_exist == 0) {
    state.SetColor(COLOR3B::DARK_RED);
    // Writes the time at once, so the label does not depend on the timer for its first text.
    BossCountDownTime(entry.info.next_refresh_time);
    // The quest belongs to the flush scope, so a new flush replaces it instead of adding a second
    // one. It captures the time by value and does not rely on the entry reference. It only
    // rewrites the text; the change to the refreshed state comes from a flush with is_exist set.
    FlushScope() += GlobalTimerQuest::AddRunQuest(
        [this, next = entry.info.next_refresh_time] { BossCountDownTime(next); },
        kCountDownSeconds);
    return;
  }
  state.Set(Lang("Boss", "HasRefresh"), COLOR3B::DARK_GREEN);
}

void CaveBossDataRender::BossCountDownTime(int64_t next_refresh_time) {
  // Both times are in seconds on the server's clock: a refresh at 1000 seen at 940 leaves 60.
  const double left = static_cast<double>(next_refresh_time) - TimeCtrl::GetServerTime();
  Text("lbl_boss_state").Set(TimeUtil::FormatSecond(left, TimeUtil::SecondStyle::kFullClock));
}

Node* CaveBossDataRender::CreateSelectEffect() {
  const std::string picture = ResPath::GetBoss("boss_effect");
  // Checked before the sprite is made, so a missing picture gives a log line and a null mark.
  if (!ResourceMgr::Instance().HasPicture(picture)) {
    WarningLog("BaseRender:CreateSelectEffect fail");
    return nullptr;
  }
  Sprite& mark = Add<Sprite>(picture, ContentSize());
  mark.SetPosition(ContentSize().Center());
  mark.SetZOrder(kSelectMarkZOrder);
  return &mark;
}

// ---- The unfolded layer -------------------------------------------------------------------------

void CaveListItemRender::CreateChild() {
  for (int k = 0; k < kDropCells; ++k) {
    // The array counts from 0 and the layout's places from 1, so cell 0 sits at ph_cave_drop_1.
    drop_cells_[static_cast<size_t>(k)] = Place<BaseCell>(Format("ph_cave_drop_%d", k + 1));
  }
  boss_list_ = Place<ListView<CaveBossDataRender>>("ph_cave_boss_list");
  boss_list_->SetSelectCallBack(
      [this](const CaveBossEntry& entry, int) { SelectBossItemCallBack(entry); });
  OnClick("btn_cave_go", [this] { GoToKillBoss(); });
}

void CaveListItemRender::OnFlush() {
  // The list exists only once CreateChild has run; a flush before that has nothing to fill.
  if (!boss_list_) return;
  boss_list_->SetDataList(GetData().boss_list);
  boss_list_->JumpToIndex(1);
  // Selecting the first boss leads to SelectBossItemCallBack, which fills the rest of the card.
  if (!GetData().boss_list.empty()) boss_list_->SelectIndex(1);
}

void CaveListItemRender::SelectBossItemCallBack(const CaveBossEntry& entry) {
  // Keeps a copy, so the card and the enter button do not depend on the row's data staying in
  // place.
  current_ = entry;
  OnFlushListData();
  // The model is first made in OnSelectChange; until then only the texts and drops are refreshed.
  if (model_) ShowModel();
}

// A missing item or table row leaves what the card showed.
void CaveListItemRender::OnFlushListData() {
  if (!current_) return;
  const CaveBossConfig& config = current_->config;
  const CaveBossInfo& info = current_->info;
  Text("lbl_cave_killer")
      .Set(info.last_killer_name.empty() ? Lang("Common", "No") : info.last_killer_name);
  Text("lbl_cave_power").Set(Format("%d", config.recommended_power));
  Text("lbl_cave_coin").Set(Format("%d", config.cost_coin));
  Text("lbl_cave_level").Set(Format("%d", config.boss_level));
  // A level equal to the limit is enough, matching the check in OnGoToKillBoss; the two must
  // agree, or the colour would contradict the result of the button.
  const bool may_enter = config.level_limit <= RoleData::Level();
  Text("lbl_cave_condition")
      .Set(Lang("Boss", "CaveBossCondition", config.level_limit),
           may_enter ? COLOR3B::DARK_GREEN : COLOR3B::DARK_RED);
  // The ids are separated by bars: "101|102|103" fills the first three cells and clears the
  // others. Ids beyond the number of cells are not shown.
  const std::vector<int> drops = SplitInts(config.drop_item_list, "|");
  for (size_t k = 0; k < drop_cells_.size(); ++k) {
    if (!drop_cells_[k]) continue;
    if (k < drops.size()) {
      drop_cells_[k]->SetData({.item_id = drops[k]});
    } else {
      // Without this, a boss with fewer drops would still show those of the boss chosen before.
      drop_cells_[k]->ClearData();
    }
  }
}

void CaveListItemRender::OnSelectChange(bool selected) {
  // The model waits for a chosen boss, so the card must have its data before it is selected.
  if (!current_) return;
  if (!model_) {
    model_ = Place<ModelAnimate>("ph_cave_model", ResPath::GetMonsterAnimPath);
  } else {
    model_->SetVisible(selected);
  }
  ShowModel();
}

void CaveListItemRender::ShowModel() {
  if (!current_ || !model_) return;
  if (const int res_id = MonsterResId(current_->config.boss_id); res_id > 0) model_->Show(res_id);
}

void CaveListItemRender::GoToKillBoss() {
  if (!current_) return;
  const CaveBossConfig& config = current_->config;
  const int64_t held = ItemData::Instance().GetItemNumInBagById(config.cost_item);
  // Nothing is sent yet: the dialog shows the coin price and the number of tickets held, and the
  // request follows only from its confirmation.
  confirm_ = Alert::Ask({.text = Lang("Boss", "InCaveBoss", config.cost_coin, held),
                         .on_ok = [this] { OnGoToKillBoss(); }});
}

void CaveListItemRender::OnGoToKillBoss() {
  if (!current_) return;
  const CaveBossConfig& config = current_->config;
  // Tested on confirmation, against the level the role has then; a role below the limit gets a
  // message and no request is sent.
  if (RoleData::Level() < config.level_limit) {
    SysMsgCtrl::ErrorRemind(Lang("Boss", "CaveBossTips"));
    return;
  }
  // The layer sent here is the entry's own boss_layer, taken from the dabao row's level, whereas
  // the strip's information request counts by position.
  boss::SendDongKuBossReq(DONGKU_BOSS_OPERA_TYPE::DONGKU_BOSS_OPERA_TYPE_ENTER, config.boss_layer);
}

// ---- The window ---------------------------------------------------------------------------------

BossCaveView::BossCaveView(BossData& data)
    : XuiBaseView({.name = "BossCaveView",
                   .title = Lang("Boss", "CaveTitle"),
                   .config_tab = {{"boss_side_ui_cfg", "layout_cave_boss"}},
                   .texture_path_list = {"res/xui/boss.png"}}),
      data_(data) {}

void BossCaveView::LoadCallBack(int, int loaded_times) {
  // The widgets are made on the first load only; a later one would otherwise place a second strip
  // and card.
  if (loaded_times > 1) return;
  CreateCaveScroll();
}

void BossCaveView::OnFlush(const FlushRequests&, int) { FlushCaveScroll(); }

void BossCaveView::CreateCaveScroll() {
  strip_ = Place<ListView<CaveScrollItemRender>>("ph_cave_strip");
  strip_->SetMargin(kStripMargin);
  strip_->SetItemsInterval(kStripInterval);
  strip_->SetSelectCallBack([this](const CaveBossLayer& layer, int position) {
    SelectCaveBossScrollCallBack(layer, position);
  });
  tips_ = Place<CaveListItemRender>("ph_cave_tips");
  tips_->SetVisible(false);
}

// The first layer unfolds until the player chooses another.
void BossCaveView::FlushCaveScroll() {
  if (!strip_) return;
  strip_->SetDataList(data_.GetCaveBossAllInfo());
  // Runs only when nothing is selected, so a later flush does not move the player off the chosen
  // layer. An empty strip selects nothing and the card stays hidden.
  if (!strip_->GetSelectIndex() && strip_->GetCount() > 0) strip_->SelectIndex(1);
}

// The strip's items number from 1; the server counts the layers from 0.
void BossCaveView::SelectCaveBossScrollCallBack(const CaveBossLayer& layer, int position) {
  // Position 3 asks for layer 2. The reply is not awaited: the card is filled right away from the
  // layer passed in.
  boss::SendDongKuBossReq(DONGKU_BOSS_OPERA_TYPE::DONGKU_BOSS_OPERA_TYPE_LAYER_BOSS_INFO,
                          position - 1);
  if (!tips_) return;
  tips_->SetVisible(true);
  // The data goes in before the selection, because OnSelectChange returns early while no boss is
  // chosen and would then make no model.
  tips_->SetData(layer);
  tips_->SetSelect(true);
}

}  // namespace corvanth
