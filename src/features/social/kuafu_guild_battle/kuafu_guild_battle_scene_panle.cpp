/*
 * Shows guild counts for the main city and the five element cities and sends the role to the one
 * tapped. The main city is a fixed item of the layout, while the others are rows of a list whose
 * data is just the city number. Counts are read from the shared battle data on a flush, so new
 * scene info shows only once the panel is flushed again. Both kinds of tap end in UpXunluState,
 * which needs a city row in the table and a live scene.
 */
#include "features/social/kuafu_guild_battle/kuafu_guild_battle_scene_panle.h"

#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/social/kuafu_guild_battle/kuafu_guild_battle_data.h"
#include "framework/resources/ui_folders.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/move_to_pos_cache.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kListZ = 99;

// A count that has not come shows nothing rather than a made-up 0.
std::string CountText(std::optional<int> count) {
  return count ? Format("%d", *count) : std::string();
}

}  // namespace

void KuafuSceneItemRender::OnFlush() {
  // The row's data is the city number itself, which picks the name picture and the guild count.
  if (!HasData()) return;
  SetName(Format("kf_scene_%d", GetData()));
  Image("img_scene_item_name")
      .SetPicture(ResPath::GetKuafuGuildBattle(Format("scene_item_name_%d", GetData())));
  Text("lbl_gulid_num").Set(CountText(data_.GetCurGuildNum(GetData())));
}

// Sits 60 points left of the middle, above the bottom edge; touches beside it reach the scene.
KuafuGuildBattleScenePanle::KuafuGuildBattleScenePanle(const KuafuGuildBattleData& data)
    : XuiBaseView({.name = "KuafuGuildBattleScenePanle",
                   .config_tab = {{"kuafu_guild_battle_ui_cfg", "layout_scene_panle"}},
                   .texture_path_list = {"res/xui/kuafu_guild_battle.png"},
                   .is_modal = false,
                   .can_penetrate = true,
                   .reports_close_btn = false,
                   .align = {0.5, 0},
                   .offset = {-60, 15}}),
      data_(data) {}

KuafuGuildBattleScenePanle::~KuafuGuildBattleScenePanle() = default;

void KuafuGuildBattleScenePanle::LoadCallBack(int, int loaded_times) {
  // The children are built on the first load only; a repeated call would place the list and hook
  // the clicks again.
  if (loaded_times > 1) return;
  // Matches the right-pointing arrow set below, so the first tap on the fold button folds the
  // strip.
  is_open_ = true;
  auto& list = Place<ListView<KuafuSceneItemRender>>("ph_scene_item_list");
  list.SetRowFactory([this] { return std::make_unique<KuafuSceneItemRender>(data_); });
  list.SetZOrder(kListZ);
  list.SetSelectCallBack([](const int& city, int) { UpXunluState(city); });
  list.SetDataList(ElementCities());
  list_ = list;
  OnClick("layout_open", [this] { ToggleFold(); });
  OnClick("layout_scene_sheng_item", [] { UpXunluState(kMainCity); });
  Image("img_scene_arrow").SetPicture(ResPath::GetKuafuGuildBattle("arrow1_right"));
}

std::vector<int> KuafuGuildBattleScenePanle::ElementCities() {
  std::vector<int> cities;
  for (int city = 1; city <= kElementCities; ++city) cities.push_back(city);
  return cities;
}

void KuafuGuildBattleScenePanle::OnFlush(const FlushRequests&, int) {
  Text("layout_scene_sheng_item/lbl_gulid_num").Set(CountText(data_.GetCurGuildNum(kMainCity)));
  // The numbers 1 to 5 stay the same; the list is set again so that its rows read the latest
  // counts.
  if (list_) list_->SetDataList(ElementCities());
}

// The handle is dropped with the nodes, and the checks on it elsewhere then skip the list.
void KuafuGuildBattleScenePanle::ReleaseCallBack() { list_ = {}; }

void KuafuGuildBattleScenePanle::ToggleFold() {
  is_open_ = !is_open_;
  if (list_) list_->SetVisible(is_open_);
  Show("layout_scene_sheng_item", is_open_);
  Show("img_list_bg", is_open_);
  Image("img_scene_arrow")
      .SetPicture(ResPath::GetKuafuGuildBattle(is_open_ ? "arrow1_right" : "arrow1_left"));
}

void KuafuGuildBattleScenePanle::UpXunluState(int city) {
  // Being static, this has no panel to read from and goes through the singletons. If the data, the
  // city's row or the scene is absent, the tap does nothing and the role's current action is left
  // alone.
  const KuafuGuildBattleData* data = KuafuGuildBattleData::TryInstance();
  const KfGuildBattleCityRow* row = data ? data->GetMapInfo(city) : nullptr;
  Scene* scene = Scene::TryInstance();
  if (row == nullptr || scene == nullptr) return;
  scene->ClearAllOperate();
  MoveToPosCache& cache = scene->GetMoveToPosCache();
  cache.target_obj_type = SceneObjType::Monster;
  // The cached target and the flight below use the same relive point, so the two must be changed
  // together.
  cache.x = row->relive_pos_x;
  cache.y = row->relive_pos_y;
  scene->GetSceneLogic().FlyToPos({row->relive_pos_x, row->relive_pos_y}, row->scene_id,
                                  SceneObjType::Common, false);
}

}  // namespace corvanth
