/*
 * Draws two panels from world-boss records: a ranking of hurt with the boss's health, and a timed
 * dice roll. The ranking takes a boss id and, at each flush, pulls the records from BossData,
 * using only those whose monster id matches. The dice panel is instead handed a whole record
 * through SetData() and keeps its own copy. Both redraw in OnFlush() and drop their handles and
 * state in ReleaseCallBack(), so the id or the record has to be given again after a release.
 */
#include "features/bosses/panels/boss_hurt_view.h"

#include <cmath>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "engine/nodes/sprite.h"
#include "features/bosses/boss_data.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/tables/scene_config.h"
#include "framework/time_ctrl.h"
#include "ui/controls/progress_bar.h"
#include "ui/text/rich_text.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr float kArrowTurn = 90;
constexpr float kArrowTravel = 30;
constexpr double kArrowLegSeconds = 1;
// The panel's top-left corner stands at the screen's left edge, this far above its middle.
constexpr float kHurtPanelHeight = 340;
constexpr float kHurtAboveMiddle = 120;
// The dice panel's top-left corner, from the screen's centre.
constexpr float kDicePanelWidth = 260;
constexpr float kDicePanelHeight = 190;
constexpr Vec2 kDiceFromCentre{200, 120};
constexpr double kShakeSeconds = 1;
constexpr float kShakeRange = 12;
// Ten steps over one second make 0.1 s a step, split evenly into a move out and a move back.
constexpr int kShakeSteps = 10;
constexpr int kBestRollPoints = 18;
// With 10 seconds left the time bar stands at 100 percent, with 4 seconds at 40.
constexpr double kPercentPerSecond = 10;
constexpr std::string_view kDiceCountDown = "boss_dice_time_update";

std::string Percent(double share) { return Format("%.2f", share); }

// Each panel is meant to exist once; a second one is logged and works all the same.
int hurt_views = 0;
int dice_views = 0;

// The count goes up even when the copy is logged, because each destructor takes one off; skipping
// it would leave the count too low.
void CountPanel(int& live, const char* second_copy_log) {
  if (live++ > 0) ErrorLog(second_copy_log);
}

}  // namespace

// ---- Ranking ----------------------------------------------------------------------------------

void BossHurtItemRender::OnFlush() {
  if (!HasData()) return;
  const WorldBossHurtRank& rank = GetData();
  Text("lbl_rank").Set(Format("%d", GetIndex()));
  Text("lbl_name").Set(rank.user_name);
  // The copy of the boss's health may be 0, as the own-share line allows for.
  Text("lbl_hurt").Set(Percent(HurtPercent(rank.hurt, rank.monster_max_hp)) + "%");
}

// The vertical offset comes to 120 - 340 / 2 = -50, which turns the top-left corner's place into
// the place of the panel's middle.
BossHurtView::BossHurtView(BossData& data)
    : XuiBaseView(
          {.name = "BossHurtView",
           .config_tab = {{"boss_home_ui_cfg", "layout_boss_hurt"}},
           .texture_path_list = {"res/xui/boss.png", "res/xui/fubenpanel.png", "res/xui/guide.png"},
           .is_modal = false,
           .align = {0, 0.5},
           .offset = {0, kHurtAboveMiddle - kHurtPanelHeight / 2}}),
      data_(data) {
  CountPanel(hurt_views, "[BossHurtView] Attemp to create a singleton twice !");
}

BossHurtView::~BossHurtView() { --hurt_views; }

// No id is stored as 0. The flush then redraws the name, the health and the hurt for the new boss.
void BossHurtView::SetHurtViewBossID(std::optional<int> boss_id) {
  boss_id_ = boss_id.value_or(0);
  Flush();
}

void BossHurtView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  Node& holder = GetNode("layout_arrow");
  // The turn is on the sprite and the movement on its holder, so the two don't disturb each other.
  holder.Add<Sprite>(ResPath::GetGuide("arrow")).SetRotation(kArrowTurn);
  holder.SetVisible(false);
  arrow_holder_ = holder;
}

void BossHurtView::ShowIndexCallBack(int) {
  if (!hp_bar_) hp_bar_ = Place<ProgressBar>("ph_hp_bar", "progress_red");
  OnClick("btn_out", [this] { OnClickBtnOut(); });
  CreateHurtList();
  Flush();
}

void BossHurtView::CreateHurtList() {
  // Runs at every showing, but the list is placed once and kept until the release.
  if (hurt_list_) return;
  auto& list = Place<ListView<BossHurtItemRender>>("ph_hurt_list");
  list.JumpToIndex(1);
  hurt_list_ = list;
}

void BossHurtView::OnFlush(const FlushRequests&, int) {
  const BossListRow* boss = data_.GetBossInfoByBossId(boss_id_);
  Text("lbl_boss_name").Set(boss != nullptr ? boss->boss_name : std::string());
  FlushHurtListShow();
  FlushUserHurtShow();
}

void BossHurtView::FlushHurtListShow() {
  const WorldBossHurtInfo& info = data_.GetWorldBossHurtInfo();
  double share = 0;
  // A record of another boss is passed over: its ranking is not loaded, and the health share stays
  // 0.
  if (info.monster_id == boss_id_) {
    if (hurt_list_) hurt_list_->SetDataList(info.rank_item_list);
    share = HurtPercent(info.monster_cur_hp, info.monster_max_hp);
  }
  // A share of 0 also comes from having no record of this boss, so the arrow shows then too, not
  // only once the boss is dead.
  MoveArrowState(share <= 0);
  const std::string text = Percent(share);
  // The bar is set from the rounded text, so it agrees with the label: a share of 33.336 gives
  // 33.34 in both.
  if (ProgressBar* bar = hp_bar_.Get()) bar->SetPercent(std::atof(text.c_str()));
  Text("lbl_hp").Set(text + "%");
}

void BossHurtView::FlushUserHurtShow() {
  const WorldBossUserHurtInfo& own = data_.GetWorldBossUserHurtInfo();
  // The record must be of this boss, with some hurt done and a known full health; otherwise the
  // line reads a plain "0%" and nothing is divided by a full health of 0.
  const bool counts = own.monster_id == boss_id_ && own.hurt != 0 && own.monster_max_hp != 0;
  Text("lbl_own_hurt")
      .Set(counts ? Percent(HurtPercent(own.hurt, own.monster_max_hp)) + "%" : std::string("0%"));
}

void BossHurtView::MoveArrowState(bool on) {
  using namespace actions;
  Node* holder = arrow_holder_.Get();
  // Each flush calls this, mostly with the state unchanged. Returning early lets the running loop
  // go on instead of starting it again partway through a leg.
  if (holder == nullptr || on == arrow_on_) return;
  arrow_on_ = on;
  holder->StopAllActions();
  holder->SetVisible(on);
  if (!on) return;
  // Each round goes 30 to the right and 30 back in two seconds, so the arrow doesn't drift however
  // long it runs.
  holder->RunAction(RepeatForever(Sequence({MoveBy(kArrowLegSeconds, {kArrowTravel, 0}),
                                            MoveBy(kArrowLegSeconds, {-kArrowTravel, 0})})));
}

// Uses the first door in the scene's list. Without a scene or a door the result is a default
// TilePos.
TilePos BossHurtView::CalcSceneDoorPos() {
  const SceneConfig* scene = Scene::Instance().GetSceneConfig();
  if (scene == nullptr || scene->doors.empty()) return {};
  return {scene->doors.front().x, scene->doors.front().y};
}

// Stops fighting and walks to the way out.
void BossHurtView::OnClickBtnOut() {
  Scene& scene = Scene::Instance();
  BaseSceneLogic& logic = scene.GetSceneLogic();
  // Auto-fighting is switched off before the walk begins.
  logic.SetGuaiJi(GUAI_JI_TYPE::NOT);
  MoveToPosCache& cache = scene.GetMoveToPosCache();
  // The cache is told that the goal is a door, and the same kind sets how near to the tile the
  // walk may stop.
  cache.target_obj_type = SceneObjType::Door;
  const TilePos door = CalcSceneDoorPos();
  cache.SetTile(door);
  logic.MoveToPos(door, BaseSceneLogic::GetTargetPosDistance(SceneObjType::Door));
}

void BossHurtView::ReleaseCallBack() {
  hurt_list_ = {};
  hp_bar_ = {};
  arrow_holder_ = {};
  // Reset along with the handle: the next load makes a new, hidden holder, and a stale true would
  // make MoveArrowState(true) return without showing it.
  arrow_on_ = false;
  boss_id_ = 0;
}

// ---- Dice -------------------------------------------------------------------------------------

BossDiceView::BossDiceView()
    : XuiBaseView({.name = "BossDiceView",
                   .config_tab = {{"boss_home_ui_cfg", "layout_boss_dice"}},
                   .texture_path_list = {"res/xui/boss.png"},
                   .is_modal = false,
                   .align = {0.5, 0.5},
                   .offset = {kDiceFromCentre.x + kDicePanelWidth / 2,
                              kDiceFromCentre.y - kDicePanelHeight / 2}}) {
  // The offset works out at 200 + 130 = 330 across and 120 - 95 = 25 up, from the screen's centre
  // to the panel's.
  CountPanel(dice_views, "[BossDiceView] Attemp to create a singleton twice !");
}

BossDiceView::~BossDiceView() { --dice_views; }

void BossDiceView::SetData(const WorldBossThrowDiceInfo& record) {
  // Copied, so later changes to the caller's record don't reach the panel until SetData() is
  // called again.
  record_ = record;
  Flush();
}

void BossDiceView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  OnClick("btn_dice", [this] { OnClickBtnDice(); });
  OnClick("btn_close_dice", [this] { CloseViewHandler(); });
}

void BossDiceView::ShowIndexCallBack(int) {
  if (!time_bar_) time_bar_ = Place<ProgressBar>("ph_time_bar", "progress_gold");
  Rich("rich_best_roll").SetHAlign(HAlign::kCenter);
  Flush();
}

// A shake for the eye; the roll is the server's. The dice would quiver as a 10 x 10 grid of
// tiles in depth; our node tree draws no tiled 3D effects, so the whole dice node jitters
// diagonally by the same range over the same second instead.
void BossDiceView::OnClickBtnDice() {
  using namespace actions;
  Node& button = GetNode("btn_dice");
  Node& dice = GetNode("layout_dice");
  // Blocks a second press during the shake; the last action of the sequence turns the button on
  // again.
  button.SetTouchEnabled(false);
  std::vector<Action> shake;
  const double step = kShakeSeconds / kShakeSteps;
  for (int k = 0; k < kShakeSteps; ++k) {
    const float side = k % 2 == 0 ? kShakeRange : -kShakeRange;
    // Step 0 moves by (6, -6) and back, step 1 by (-6, 6) and back. Each pair cancels out, so the
    // dice end where they began.
    shake.push_back(MoveBy(step / 2, {side / 2, -side / 2}));
    shake.push_back(MoveBy(step / 2, {-side / 2, side / 2}));
  }
  shake.push_back(Call([this] {
    if (Node* again = FindNode("btn_dice")) again->SetTouchEnabled(true);
  }));
  dice.StopAllActions();
  dice.RunAction(Sequence(std::move(shake)));
}

void BossDiceView::OnFlush(const FlushRequests&, int) {
  // A best roll of 0 stands for no roll yet and leaves the line empty.
  const bool has_best = record_.max_dice_number != 0;
  RichTextUtil::ParseRichText(
      Rich("rich_best_roll"),
      has_best ? Lang("Boss", "MaxDiceText", record_.max_user, record_.max_dice_number) : "",
      kBestRollPoints, kWhite);
  Text("lbl_own_roll").Set(Format("%d", record_.dice_number));
  Show("lbl_own_roll", record_.dice_number > 0);
  UpdateDiceDaojishi();
}

void BossDiceView::UpdateDiceDaojishi() {
  // The old count-down goes first, so it can't tick or close the panel on behalf of a record that
  // has been replaced. A timestamp of 0 then leaves no count-down running.
  count_down_.Reset();
  if (record_.broken_timestamp == 0) return;
  // Draws the full time at once, so the label and bar aren't stale until the first update.
  UpdataDiceTime(kRollSeconds);
  // The end is fixed in server time, so a panel opened 3 seconds after the timestamp counts 3
  // seconds fewer.
  const double end = static_cast<double>(record_.broken_timestamp) + kRollSeconds;
  count_down_ = CountDownManager::AddCountDown(
      kDiceCountDown,
      {.total_time = end - TimeCtrl::GetServerTime(),
       .on_update = [this](double elapsed,
                           double total) { UpdataDiceTime(std::floor(total - elapsed)); },
       .on_complete = [this] { CompleteTime(); }});
}

void BossDiceView::UpdataDiceTime(double seconds_left) {
  // Keeps a late update from showing a negative time or bar.
  const double left = std::max(0.0, seconds_left);
  Text("lbl_time").Set(Format("%d", static_cast<int>(left)));
  if (ProgressBar* bar = time_bar_.Get()) bar->SetPercent(left * kPercentPerSecond);
}

void BossDiceView::CompleteTime() { Close(); }

void BossDiceView::CloseViewHandler() {
  // Stopped before closing, so the count-down can't call CompleteTime() for a panel the player has
  // already closed.
  count_down_.Reset();
  Close();
}

void BossDiceView::ReleaseCallBack() {
  count_down_.Reset();
  time_bar_ = {};
  record_ = {};
}

}  // namespace corvanth
