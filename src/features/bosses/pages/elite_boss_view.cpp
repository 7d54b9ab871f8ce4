/*
 * Shows two bosses from the model's elite list with their return times, and flies the player to
 * the first. Names, models and drops are written at the first load and a redraw does not touch
 * them; it writes the times and starts a one-second count-down that writes them again from the
 * model. Release drops the cells, the models and the count-down together.
 */
#include "features/bosses/pages/elite_boss_view.h"

#include <algorithm>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/text.h"
#include "features/bosses/boss_data.h"
#include "features/common/items/base_cell.h"
#include "features/common/model_animate.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/time_util.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr float kModelScale = 1.2F;
// Long enough for any stay on the page; each redraw starts it again.
constexpr double kCountDownTotal = 36000;
constexpr double kCountDownTick = 1;
constexpr std::string_view kFlyReason = "fly_boss_scene";
constexpr int kEliteType = 1;

// Layout names count from 1 while the arrays count from 0: "ph_elite_drop" with k = 0 gives
// "ph_elite_drop_1".
std::string Numbered(std::string_view name, size_t k) { return Format("%s_%d", name, k + 1); }

}  // namespace

std::vector<EliteBossRow> ElitesOfTheAncientGrounds(const BossData& data) {
  std::vector<EliteBossRow> elites;
  std::vector<int> layers_seen;
  for (const BossSheetRow& row : data.GetShangGuBossInfoCfg()) {
    // The first elite row of a layer wins and the sheet's order is kept. Rows with type and layer
    // (0, 1), (1, 1), (1, 1), (1, 2) give the second and the fourth.
    if (row.type != kEliteType || std::ranges::count(layers_seen, row.layer) > 0) continue;
    layers_seen.push_back(row.layer);
    const MonsterRow* monster = BossData::GetMonsterInfo(row.boss_id);
    elites.push_back({.boss_id = row.boss_id,
                      .boss_name = monster ? monster->name : std::string(),
                      .scene_id = row.scene_id,
                      .born_x = row.x_pos,
                      .born_y = row.y_pos,
                      .drop_item_list = row.drop_item_list});
  }
  return elites;
}

EliteBossView::EliteBossView(BossData& data)
    : XuiBaseView({.name = "EliteBossView",
                   .title = Lang("Boss", "EliteTitle"),
                   .config_tab = {{"boss_elite_ui_cfg", "layout_elite_boss"}},
                   .texture_path_list = {"res/xui/boss.png"}}),
      data_(data) {}

void EliteBossView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  InitEliteBossView();
}

void EliteBossView::OnFlush(const FlushRequests&, int) { OnFlushEliteBossView(); }

void EliteBossView::InitEliteBossView() {
  const std::vector<EliteBossRow>& elites = data_.GetEliteBossList();
  // Only the first elite's drops are shown. With two drops, cells 3 and 4 are still placed but get
  // no data.
  const std::vector<int> drops =
      elites.empty() ? std::vector<int>{} : SplitInts(elites.front().drop_item_list, "|");
  for (size_t k = 0; k < drop_cells_.size(); ++k) {
    BaseCell& cell = Place<BaseCell>(Numbered("ph_elite_drop", k));
    if (k < drops.size()) cell.SetData({.item_id = drops[k]});
    drop_cells_[k] = cell;
  }
  for (size_t k = 0; k < models_.size(); ++k) {
    ModelAnimate& model =
        Place<ModelAnimate>(Numbered("ph_elite_model", k), ResPath::GetMonsterAnimPath);
    model.SetScale(kModelScale);
    models_[k] = model;
    Show(Numbered("img_elite_killed", k), false);
  }
  // The loop reads elites[k] for both places, so a shorter list must skip it whole. With a single
  // elite no name or model is written, though its drops and the flight still work.
  if (elites.size() >= kBosses) {
    for (size_t k = 0; k < models_.size(); ++k) {
      Text(Numbered("lbl_elite_name", k)).Set(elites[k].boss_name);
      if (const MonsterRow* monster = BossData::GetMonsterInfo(elites[k].boss_id)) {
        models_[k]->Show(monster->resid);
      }
    }
  }
  OnClick("btn_elite_go", [this] { EliteGoToKillRightNow(); });
}

void EliteBossView::OnFlushEliteBossView() {
  UpdateEliteBossTime();
  count_down_ = CountDownManager::AddCountDown(
      kCountDownKey, {.total_time = kCountDownTotal,
                      .interval = kCountDownTick,
                      .on_update = [this](double, double) { UpdateEliteBossTime(); }});
}

void EliteBossView::UpdateEliteBossTime() {
  const auto times = data_.GetEliteBossInfo();
  if (!times) return;
  for (size_t k = 0; k < times->size(); ++k) {
    const EliteBossTime& boss = (*times)[k];
    std::string text = Lang("Boss", "CanKill");
    // A time of 0 or less keeps the "can kill" text, while 3725 seconds reads 01:02:05. The killed
    // mark goes by the status alone, not by this time.
    if (boss.next_refresh_time > 0) {
      const TimeSpan span = TimeUtil::Format2TableDHMS(boss.next_refresh_time);
      text = Format("%02d:%02d:%02d", span.hour, span.min, span.s);
    }
    Text(Numbered("lbl_elite_time", k)).Set(text);
    Show(Numbered("img_elite_killed", k), boss.status == 0);
  }
}

void EliteBossView::StopEliteBossCountDown() { count_down_.Reset(); }

void EliteBossView::EliteGoToKillRightNow() {
  const std::vector<EliteBossRow>& elites = data_.GetEliteBossList();
  if (elites.empty()) return;
  const EliteBossRow& first = elites.front();
  Scene& scene = Scene::Instance();
  scene.ClearAllOperate();
  // The cache is the scene's own, taken by reference, so what is written here stays for the scene
  // to read. It is filled after the old operations are cleared and before the flight starts.
  MoveToPosCache& cache = scene.GetMoveToPosCache();
  cache.target_obj_type = SceneObjType::Monster;
  cache.cache_reason = kFlyReason;
  scene.GetSceneLogic().FlyToPos({first.born_x, first.born_y}, first.scene_id,
                                 SceneObjType::Monster, false);
}

void EliteBossView::DeleteEliteBossView() {
  drop_cells_ = {};
  models_ = {};
  // The count-down's callback holds this view's pointer, so its token must not outlive the page.
  StopEliteBossCountDown();
}

}  // namespace corvanth
