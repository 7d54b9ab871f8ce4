/*
 * Follows the battle from the screen's left edge: a tab of pillars, a tab with the guild ranking,
 * the role's own score with its next chest, and the time left. Pillars and ranking come from the
 * scene info and the score from the personal notice, so either part can fill in while the other is
 * still waiting. LoadCallBack builds the lists and starts the countdown, OnFlush refills them from
 * the shared data, and ReleaseCallBack drops the handles and the timer together. Tapping a pillar
 * flies the role to it, and the side button slides the panel mostly off screen.
 */
#include "features/social/kuafu_guild_battle/kuafu_task_follow_view.h"

#include "base/count_down_manager.h"
#include "base/format.h"
#include "engine/actions/actions.h"
#include "engine/nodes/label.h"
#include "engine/nodes/progress_sprite.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/social/kuafu_guild_battle/kuafu_guild_battle_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "player/items/item_catalogue.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/move_to_pos_cache.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "KuafuGuildBattle";
constexpr std::string_view kZeroTime = "00:00:00";
constexpr int kListZ = 100;
constexpr int kBarZ = 1;
constexpr int kAboveAll = 999;
constexpr int kOwnScoreFont = 18;
constexpr float kRewardCellScale = 0.7F;
constexpr float kGemScale = 0.62F;  // The crystal of 72 points fits under the name at 45.
constexpr double kFullBar = 100;
constexpr float kAboveMiddle = 42;

}  // namespace

double PillarHpPercent(const CrossGuildBattleFlagInfo& pillar) {
  // Without a maximum there is nothing to divide by, so the bar is shown empty.
  if (pillar.max_hp <= 0) return 0;
  // Converted to double before dividing so the fraction survives: 250 of 1000 gives 25.
  return static_cast<double>(pillar.cur_hp) / static_cast<double>(pillar.max_hp) * kFullBar;
}

// ---- A pillar ---------------------------------------------------------------------------------

// The hit points drain the pillar's crystal from the right, over a spent grey one, at the row's
// right end where the name and the holder leave room.
void GuildBattleInfoRender::CreateChild() {
  auto& spent = Add<Sprite>(ResPath::GetKf3V3("kf_jing_0"));
  spent.SetPosition(kBarPosition);
  spent.SetScale(kGemScale);
  auto& bar =
      Add<ProgressSprite>(ResPath::GetKf3V3("kf_jing_1"), ProgressSprite::Kind::kHorizontal);
  bar.SetName("prog_pillar_hp");
  bar.SetPosition(kBarPosition);
  bar.SetScale(kGemScale);
  bar.SetZOrder(kBarZ);
  // Full until the first flush brings the real hit points.
  bar.SetPercent(kFullBar);
  bar_ = bar;
  AddClickEventListener([this] { FlyToPillar(); });
}

// Reads 0 until CreateChild has made the bar.
double GuildBattleInfoRender::BarPercent() const { return bar_ ? bar_->Percent() : 0; }

void GuildBattleInfoRender::OnFlush() {
  if (!HasData()) return;
  const CrossGuildBattleFlagInfo& pillar = GetData();
  SetName(Format("kf_pillar_%d", GetIndex()));
  // A -1 in either field marks a pillar that no guild holds.
  const bool held = pillar.plat_type != -1 && pillar.server_id != -1;
  // A guild's name is its founder's choice, so it goes in escaped.
  const std::string holder = held ? EscapeMarkup(pillar.guild_name) : Lang(kModule, "KfGuildNot");
  Rich("rich_battle_occupy").Set(Lang(kModule, "KfBattleOccupy", holder));
  // Only the names are compared here, not the platform.
  const bool own = RoleData::Vo().guild_name == pillar.guild_name;
  Image("img_icon").SetPicture(ResPath::GetKf3V3(own ? "camp_1" : "camp_0"));
  Label& name = Text("lbl_name");
  name.SetColor(own ? COLOR3B::GREEN : COLOR3B::YELLOW);
  const Scene* scene = Scene::TryInstance();
  const int scene_id = scene ? scene->GetSceneId() : 0;
  // The pillar's row is looked up by the current scene as well as its id. Without a scene the id
  // falls back to 0, and when no row matches, the name and background stay as they were.
  if (const KfGuildBattleFlagRow* row = data_.GetSceneFlagCfg(scene_id, pillar.monster_id)) {
    name.Set(row->flag_name);
    Image("img_item_bg")
        .SetPicture(ResPath::GetKuafuGuildBattle(row->flag_type == 0 ? "item_bg0" : "item_bg1"));
  }
  if (bar_) bar_->SetPercent(PillarHpPercent(pillar));
}

void GuildBattleInfoRender::FlyToPillar() const {
  if (!HasData()) return;
  Scene* scene = Scene::TryInstance();
  if (scene == nullptr) return;
  // Only pillars of the scene the role stands in are found, so this flight does not change scenes.
  // The lookup comes before ClearAllOperate, so a tap that finds no row does not interrupt the
  // role.
  const KfGuildBattleFlagRow* row =
      data_.GetSceneFlagCfg(scene->GetSceneId(), GetData().monster_id);
  if (row == nullptr) return;
  scene->ClearAllOperate();
  MoveToPosCache& cache = scene->GetMoveToPosCache();
  cache.target_obj_type = SceneObjType::Monster;
  cache.cache_reason = std::string(CacheReason::kBossScene);
  scene->GetSceneLogic().FlyToPos({row->monster_x, row->monster_y}, row->scene_id,
                                  SceneObjType::Common, false, true);
}

// ---- A guild of the ranking -------------------------------------------------------------------

void GuildBattleRankRender::OnFlush() {
  if (!HasData()) return;
  const CrossGuildBattleRankItem& item = GetData();
  // The rank is the row's place in the list, so it is right only while the ranking arrives in
  // order.
  Text("lbl_rank").Set(Format("%d", GetIndex()));
  Text("lbl_guild_name").Set(item.guild_name);
  Text("lbl_score").Set(Format("%d", item.score));
  Text("lbl_own_num").Set(Format("%d", item.own_num));
}

// ---- The view ---------------------------------------------------------------------------------

// Beneath ordinary windows and against the left edge. Centred in height, the HUD's chat hint above
// the joystick would lie over its foot; it stands a little higher, clear of both.
KuafuTaskFollowView::KuafuTaskFollowView(const KuafuGuildBattleData& data)
    : XuiBaseView({.name = "KuafuTaskFollowView",
                   .config_tab = {{"kuafu_guild_battle_ui_cfg", "layout_kfbattle_taskfollow"}},
                   .texture_path_list = {"res/xui/kuafu_guild_battle.png", "res/xui/kf_3v3.png"},
                   .is_modal = false,
                   .can_penetrate = true,
                   .reports_close_btn = false,
                   .zodaer = -10,
                   .align = {0, 0.5},
                   .offset = {0, kAboveMiddle},
                   .is_async_load = false}),
      data_(data) {}

KuafuTaskFollowView::~KuafuTaskFollowView() = default;

void KuafuTaskFollowView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  is_open_rank_ = false;
  Show("img_yilingwan", false);
  Show("layout_rank", false);
  // Kept before any folding can move the panel; ToggleRank measures both of its end points from
  // here.
  unfolded_at_ = GetNode("layout_kfbattle_taskfollow").Position();

  RadioButton& tabs = Radio("radio_kf_tabs");
  // Hooked up before the first selection, so that choosing the opening tab can already go through
  // SelectTab.
  tabs.SetSelectCallback([this](int tab) { SelectTab(tab); });
  tabs.SelectIndex(kBattleTab);

  auto& ranks = Place<ListView<GuildBattleRankRender>>("ph_rank_list");
  ranks.SetZOrder(kListZ);
  rank_list_ = ranks;
  Rich("rich_own_score").SetHAlign(HAlign::kCenter);
  for (size_t i = 0; i < reward_cells_.size(); ++i) {
    // The layout numbers its placeholders from 1: cell 0 sits at ph_reward_cell_1.
    BaseCell& cell = Place<BaseCell>(Format("ph_reward_cell_%d", static_cast<int>(i) + 1));
    cell.SetScale(kRewardCellScale);
    cell.SetZOrder(kAboveAll);
    reward_cells_[i] = cell;
  }
  auto& pillars = Place<ListView<GuildBattleInfoRender>>("ph_battle_info");
  pillars.SetRowFactory([this] { return std::make_unique<GuildBattleInfoRender>(data_); });
  pillars.SetZOrder(kListZ);
  pillar_list_ = pillars;
  OnClick("layout_telescopic", [this] { ToggleRank(); });
  StartCountDown();
}

void KuafuTaskFollowView::SelectTab(int tab) {
  Show("layout_battle_info", tab == kBattleTab);
  Show("layout_rank", tab == kRankTab);
}

// Up to the activity's next change of status, its end while it runs.
void KuafuTaskFollowView::StartCountDown() {
  // Any earlier countdown is dropped first, both the token and the entry under the shared key, so
  // that two timers cannot write to the same label.
  count_down_ = {};
  CountDownManager::RemoveCountDown(kCountDownKey);
  const ActivityResidueTime residue =
      ActivityData::Instance().GetActivityResidueTime(ACTIVITY_TYPE::KF_GUILDBATTLE);
  // Measured against the server's clock, not the device's: a change at 1000 with the server at 940
  // leaves 60 seconds. A moment already past shows zero and starts no timer.
  const double left = static_cast<double>(residue.next_time) - TimeCtrl::GetServerTime();
  Label& time = Text("lbl_kuafu_time");
  if (left <= 0) {
    time.Set(kZeroTime);
    return;
  }
  // Written at once so the label is not blank or stale until the first update.
  time.Set(TimeUtil::FormatSecond(left, TimeUtil::SecondStyle::kFullClock));
  // The callbacks hold this handle instead of the view, and test it before each write in case the
  // label is gone.
  Handle<Label> shown = time;
  count_down_ = CountDownManager::AddCountDown(
      kCountDownKey,
      {.total_time = left,
       .on_update =
           [shown](double elapsed, double total) {
             // The timer reports the time passed: 45 of 60 seconds leaves 15. Zero is left to
             // on_complete.
             const double seconds = total - elapsed;
             if (shown && seconds > 0) {
               shown->Set(TimeUtil::FormatSecond(seconds, TimeUtil::SecondStyle::kFullClock));
             }
           },
       .on_complete =
           [shown] {
             if (shown) shown->Set(kZeroTime);
           }});
}

void KuafuTaskFollowView::OnFlush(const FlushRequests&, int) {
  const std::optional<SCCrossGuildBattleSceneInfo>& info = data_.GetRankInfo();
  // Before the first scene info both lists stay as they are; the own score does not wait for it.
  if (info && rank_list_) rank_list_->SetDataList(info->rank_list);
  if (info && pillar_list_) pillar_list_->SetDataList(info->flag_list);
  FlushOwnScore();
}

void KuafuTaskFollowView::FlushOwnScore() {
  const std::optional<SCCrossGuildBattleNotifyInfo>& notify = data_.GetNotifyInfo();
  if (!notify) return;
  // The notice's first parameter is the role's personal score.
  const int score = notify->param_1;
  // This is the step still to be reached, or the last one once the score is at or beyond it. With
  // steps at 100 and 200 and a score of 120, the text gets 200 and 120 and the cells show the
  // chest for 200.
  const KfGuildBattleScoreRewardRow* step = data_.GetScoreReward(score);
  if (step == nullptr) return;
  Rich("rich_own_score")
      .Set(HtmlTool::GetHtml(Lang(kModule, "KfOwnScore", step->score, score), COLOR3B::YELLOW,
                             kOwnScoreFont));
  // The reward is a gift item, so the cells show what is inside it rather than the chest itself.
  const std::vector<ItemDataWrapper> gift =
      ItemCatalogue::GetItemListInGift(step->reward_item.item_id);
  for (size_t i = 0; i < reward_cells_.size(); ++i) {
    if (!reward_cells_[i]) continue;
    // A gift with more items than cells is cut short. With fewer, the spare cells are cleared so
    // that nothing from the previous step remains.
    if (i < gift.size()) {
      reward_cells_[i]->SetData(gift[i]);
    } else {
      reward_cells_[i]->ClearData();
    }
  }
  Node& stamp = GetNode("img_yilingwan");
  stamp.SetZOrder(kAboveAll);
  // The stamp appears once the score reaches the last step, when there is no further chest to aim
  // for.
  stamp.SetVisible(data_.GetMaxScoreReward(score));
}

// Folded, only a strip of the panel stays on screen; the fold button lies within it.
void KuafuTaskFollowView::ToggleRank() {
  // True means folded here: the panel is then shifted to the left and the arrow points right.
  is_open_rank_ = !is_open_rank_;
  Image("img_telescopic")
      .SetPicture(ResPath::GetMainui(is_open_rank_ ? "task_btn_right" : "task_btn_left"));
  Node& panel = GetNode("layout_kfbattle_taskfollow");
  // A panel 300 wide with a strip of 40 would move 260 to the left.
  const float shift = is_open_rank_ ? panel.ContentSize().width - kFoldedStrip : 0;
  // A tap during a slide stops it first, so two moves do not pull at the panel. The target is
  // worked out from the stored position, not the current one, so repeated taps cannot make the
  // panel drift.
  panel.StopAllActions();
  panel.RunAction(actions::MoveTo(kFoldSeconds, {unfolded_at_.x - shift, unfolded_at_.y}));
}

void KuafuTaskFollowView::ReleaseCallBack() {
  rank_list_ = {};
  pillar_list_ = {};
  for (Handle<BaseCell>& cell : reward_cells_) cell = {};
  // The timer must go along with the view, otherwise it would keep running under its key after the
  // label is released.
  count_down_ = {};
  CountDownManager::RemoveCountDown(kCountDownKey);
  // The next load starts unfolded, so the flag has to agree with it.
  is_open_rank_ = false;
}

}  // namespace corvanth
