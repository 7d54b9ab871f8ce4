/*
 * Draws the panel at the screen's left edge and turns clicks on it into folding or walking.
 * Loading places the reward cells and click handlers once and measures the sizes that RootAt
 * needs. Each flush reads the current layer from the shared record, then fills the next layer's
 * part and the boss's part from the tables. The fold flag is shared by the arrow, which slides the
 * root, and by showing, which sets it in place at once.
 */
#include "features/dungeons/infinite_hell/infinite_hell_task.h"

#include "base/format.h"
#include "base/maths.h"
#include "engine/actions/actions.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/infinite_hell/infinite_hell_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/tables/monster_table.h"
#include "framework/tables/scene_config.h"
#include "player/items/item_catalogue.h"
#include "player/items/item_data.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kRewardCells = 3;
constexpr float kCellScale = 0.7F;
constexpr int kCellDepth = 5;
// The panel's top stands this far above the middle of the screen.
constexpr float kTopAboveMiddle = 190;
constexpr double kSlideSeconds = 0.5;
constexpr int kTicketFontSize = 18;
constexpr Color kTicketColor{254, 165, 1};

std::string RealmWords(std::string_view key) { return Lang("InfiniteHell", key); }

const MonsterRow* MonsterOf(int monster_id) {
  const auto table = ConfigManager::GetAutoConfig<MonsterTable>();
  const auto found = table->monster_list.find(monster_id);
  return found != table->monster_list.end() ? &found->second : nullptr;
}

}  // namespace

InfiniteHellTask::InfiniteHellTask(const InfiniteHellData& data)
    : XuiBaseView({.name = "InfiniteHellTask",
                   .config_tab = {{"infinite_hell_ui_cfg", "layout_infinite_hell_task"}},
                   .texture_path_list = {"res/xui/boss.png", "res/xui/boss_two.png",
                                         "res/xui/fubenpanel.png"},
                   .is_modal = false,
                   .can_penetrate = true}),
      data_(data) {}

void InfiniteHellTask::LoadCallBack(int, int loaded_times) {
  // Later calls must not run the rest, or the cells would be added to reward_cell_ again.
  if (loaded_times > 1) return;
  screen_ = RenderUnit::Instance().GetSize();
  bg_width_ = GetNode("img9_bg").ContentSize().width;
  is_open_task_ = true;
  for (int i = 0; i < kRewardCells; ++i) {
    BaseCell& cell = Place<BaseCell>(Format("layout_boss_task/ph_item_%d", i));
    cell.SetScale(kCellScale);
    cell.SetZOrder(kCellDepth);
    reward_cell_.emplace_back(cell);
  }
  OnClick("img_left", [this] { Toggle(); });
  OnClick("layout_boss_bg", [this] { WalkToBoss(); });
  OnClick("layout_info_bg", [this] { WalkToExit(); });
}

void InfiniteHellTask::ReleaseCallBack() {
  reward_cell_.clear();
  // The nodes are gone, so the next load starts unfolded.
  is_open_task_ = true;
}

// Turns a left edge into the position of the root's centre, with y growing upwards. On a screen
// 640 high, a root of 300 by 400 with its left at 0 has its top at 320 + 190 = 510 and stands at
// (150, 310).
Vec2 InfiniteHellTask::RootAt(float left) const {
  const Size size = GetRootNode()->ContentSize();
  const float top = screen_.height / 2 + kTopAboveMiddle;
  return {left + size.width / 2, top - size.height / 2};
}

// Reopened before its nodes went, it stands where it was left, folded or not.
void InfiniteHellTask::ShowIndexCallBack(int) {
  // A slide still running would carry the root away from the position set next.
  GetRootNode()->StopAllActions();
  // Folding shifts the root by the background's width, not its own. With a root 300 wide and a
  // background of 260, it spans -260 to 40, so a strip of 40 stays on screen.
  GetRootNode()->SetPosition(RootAt(is_open_task_ ? 0 : -bg_width_));
}

void InfiniteHellTask::OnFlush(const FlushRequests&, int) {
  const InfiniteHellData::SceneInfo& info = data_.GetWuJinShenYuSceneInfo();
  // Before the first scene message there is no layer to draw, so the panel keeps its present
  // content.
  if (!info.cur_level) return;
  if (const WuJinBossSceneRow* row = data_.GetWuJinShenYuCfgByBossLayer(*info.cur_level)) {
    Image("img_wjsy").SetPicture(ResPath::GetFuBenPanel(Format("img_wjsy_%d", row->boss_layer)));
  }
  // Widened before adding, as a plain int at its greatest value would overflow.
  FlushNextLayer(ClampToInt(int64_t{*info.cur_level} + 1));
  FlushBoss(info.boss_id, info.boss_status);
}

void InfiniteHellTask::FlushNextLayer(int next_layer) {
  const WuJinBossSceneRow* next = data_.GetWuJinShenYuCfgByBossLayer(next_layer);
  // A next layer without a row means the player is on the last one: the closing words replace its
  // name and the ticket line is emptied.
  if (next == nullptr) {
    Text("lbl_next_layer").Set(RealmWords("MaxLayerTips"));
    Rich("rich_item_desc").Set("");
    return;
  }
  Text("lbl_next_layer").Set(RealmWords("NextLayerTips") + next->scene_name);
  // With two rewards, places 0 and 1 are shown and filled and place 2 is hidden. Rewards beyond
  // the third are not shown.
  for (size_t k = 0; k < reward_cell_.size(); ++k) {
    const bool has_item = k < next->reward_item.size();
    Show(Format("layout_boss_task/ph_item_%d", k), has_item);
    BaseCell* cell = reward_cell_[k].Get();
    if (cell == nullptr || !has_item) continue;
    const ItemDataWrapper& item = next->reward_item[k];
    cell->SetData({.item_id = item.item_id, .num = item.num, .is_bind = item.is_bind});
  }
  const WuJinShenYuOtherRow* other = data_.GetWuJinShenYuOtherCfg();
  if (other == nullptr) return;
  // The bag is counted at each flush, which is why the controller flushes the panel when the
  // ticket item changes.
  const int64_t held = ItemData::Instance().GetItemNumInBagById(other->ticket_id);
  // Holding exactly the cost is enough: 3 held for a cost of 3 picks the first wording, 2 held
  // picks the second.
  const std::string_view key =
      next->consum_tickets_num <= held ? "NextLayerItem1" : "NextLayerItem2";
  // The line is read as markup afterwards, so the item's name is escaped to keep its characters
  // from being taken for tags.
  const std::string line = Lang("InfiniteHell", key, held, next->consum_tickets_num,
                                EscapeMarkup(ItemCatalogue::GetItemName(other->ticket_id)));
  Rich("rich_item_desc").Set(HtmlTool::GetHtml(line, kTicketColor, kTicketFontSize));
}

void InfiniteHellTask::FlushBoss(int boss_id, int boss_status) {
  const MonsterRow* boss = MonsterOf(boss_id);
  // An id without a monster row leaves the boss's part as it was.
  if (boss == nullptr) return;
  // The icon goes by the row's resid, not by the monster's id.
  Image("layout_boss_bg/img_boss_icon")
      .SetPicture(ResPath::GetBoss(Format("boss_%d", boss->resid)));
  Text("lbl_monster_name").Set(boss->name);
  Text("lbl_monster_level").Set(Lang("InfiniteHell", "Level", boss->level));
  const bool alive = boss_status == 1;
  Text("lbl_boss_status")
      .Set(RealmWords(alive ? "BossStatus2" : "BossStatus1"),
           alive ? COLOR3B::DARK_GREEN : COLOR3B::DARK_RED);
}

void InfiniteHellTask::Toggle() {
  // Flipped first, so that the arrow's picture and the slide's target both follow the new state.
  is_open_task_ = !is_open_task_;
  Image("img_left")
      .SetPicture(ResPath::GetMainui(is_open_task_ ? "task_btn_left" : "task_btn_right"));
  Node* root = GetRootNode();
  // A second click during a slide ends that slide, so two moves never pull the root at once. The
  // new one starts from wherever the root has got to.
  root->StopAllActions();
  root->RunAction(actions::MoveTo(kSlideSeconds, RootAt(is_open_task_ ? 0 : -bg_width_)));
}

void InfiniteHellTask::WalkToBoss() const {
  const std::optional<int> layer = data_.GetWuJinShenYuSceneInfo().cur_level;
  const WuJinBossSceneRow* row = layer ? data_.GetWuJinShenYuCfgByBossLayer(*layer) : nullptr;
  // Covers both cases with nowhere to walk: no layer known yet, and a layer without a row.
  if (row == nullptr) return;
  Scene& scene = Scene::Instance();
  scene.GetMoveToPosCache().target_obj_type = SceneObjType::Monster;
  scene.GetSceneLogic().MoveToPos({row->boss_pos_x, row->boss_pos_y}, 0, true);
}

// Automatic battle stops first, whatever follows, so the role does not turn back to fight.
void InfiniteHellTask::WalkToExit() const {
  Scene& scene = Scene::Instance();
  scene.GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::NOT);
  const std::optional<int> layer = data_.GetWuJinShenYuSceneInfo().cur_level;
  if (!layer || data_.GetWuJinShenYuCfgByBossLayer(*layer) == nullptr) return;
  const std::shared_ptr<const SceneConfig> config = GetSceneConfig(scene.GetSceneId());
  if (!config) return;
  scene.GetMoveToPosCache().target_obj_type = SceneObjType::Door;
  if (config->doors.empty()) return;
  // The scene's first listed door is taken as the exit.
  scene.GetSceneLogic().MoveToPos(config->doors.front().Tile(), 0, true);
}

}  // namespace corvanth
