#include "features/hud/map/world_map_page.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "features/hud/map/map_data.h"
#include "features/hud/map/map_seams.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/tables/scene_list.h"
#include "player/role/role_data.h"
#include "ui/layout/xui.h"
#include "ui/notices/avatar_manager.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tabbed_view.h"
#include "world/actors/main_role.h"
#include "world/logic/known_scenes.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr float kEastOfFirstView = 973;
constexpr float kPlaceMargin = 320;  // Kept in view to the east of where the role is.
constexpr double kTravelSeconds = 1.5;
constexpr Vec2 kPortraitAnchor{0.5, -0.42};  // It hovers over the landmark.

int Here() { return Scene::Instance().GetSceneId(); }

// Where a place stands so that all of it, its name plate too, lies inside the painting.
Vec2 InsidePainting(const Node& place, Vec2 wanted, Size painting) {
  Rect extent = place.LocalBounds();
  for (const auto& child : place.Children()) extent = extent.Union(child->BoundsInParent());
  const Vec2 anchor{place.ContentSize().width * place.Anchor().x,
                    place.ContentSize().height * place.Anchor().y};
  const float left = anchor.x - extent.x;
  const float right = extent.Right() - anchor.x;
  const float below = anchor.y - extent.y;
  const float above = extent.Top() - anchor.y;
  return {std::clamp(wanted.x, left, std::max(left, painting.width - right)),
          std::clamp(wanted.y, below, std::max(below, painting.height - above))};
}

void FlyTo(int scene_id) { Scene::Instance().GetSceneLogic().FlyToScene(scene_id); }

void LeapTo(int scene_id, bool drops_in) {
  const auto at_the_top = [scene_id, drops_in] {
    Scene::Instance().SetRoleChangeSceneEff(drops_in);
    FlyTo(scene_id);
  };
  Scene::Instance().GetMainRole().JumpUpSceneChange(at_the_top, scene_id);
}

}  // namespace

std::array<std::string, 2> WorldMapPage::PaintingPaths() {
  return {ResPath::GetBigPainting("map_bg", true), ResPath::GetBigPainting("map_bg_2", true)};
}

void WorldMapPage::LoadCallBack() {
  ScrollView& scroll = Scroll("scroll_mapview_3");
  scroll.SetDirection(ScrollDir::Horizontal);
  scroll.SetBounce(false);
  scroll.SetInnerLength(2 * kPaintingWidth);
  Node& painting = scroll.Inner();
  const Size half{kPaintingWidth, scroll.ContentSize().height};
  const std::array<std::string, 2> halves = PaintingPaths();
  painting.Add<Sprite>(halves[0], half).SetFrame({Vec2{}, half});
  painting.Add<Sprite>(halves[1], half).SetFrame({Vec2{kPaintingWidth, 0}, half});
  for (const WorldMapRow& place : data_.WorldPlaces()) AddPlace(painting, place);

  auto& portrait = painting.Add<LayoutPanel>("map_ui_cfg", "layout_portrait");
  portrait.SetAnchor(kPortraitAnchor);
  portrait_ = portrait;
  avatar_ = portrait.Image("img_avatar");
  ShowAvatar();
  UntilRelease() += RoleData::Instance().NotifyAttrChange(&RoleVo::prof, [this] { ShowAvatar(); });

  OnClick("btn_map_right", [&scroll] { scroll.ScrollTo(scroll.MaxOffset()); });
  UntilRelease() +=
      scroll.Scrolled().Connect([this, &scroll] { Show("btn_map_right", scroll.Offset() == 0); });
  // A place east of the first view is scrolled to, not the painting to its right end: our view is
  // narrower than the painting's eastern half, so the right end would leave the role's own place
  // (109 and 110 stand just east of the first view) half or wholly out of sight.
  if (const WorldMapRow* here = data_.FindWorldPlace(Here()); here && here->x > kEastOfFirstView) {
    scroll.ScrollTo(std::min(scroll.MaxOffset(), here->x - kPlaceMargin));
  }
}

void WorldMapPage::AddPlace(Node& painting, const WorldMapRow& place) {
  const std::optional<SceneListRow> scene = Config_scenelist(place.scene_id);
  auto& button = painting.Add<LayoutPanel>("map_ui_cfg", "layout_place");
  button.SetName(place.btn);
  button.SetAnchor(kAnchorCenter);
  button.SetPosition(InsidePainting(button, place.Position(), painting.ContentSize()));
  button.Image("img_landmark").SetPicture(ResPath::GetMap(place.name));
  button.Text("lbl_place").Set(scene ? scene->name : Lang("Map", "Uncharted"));
  const bool leads_anywhere = scene || MapSeams::Instance().destinations.Find(place.scene_id);
  button.SetGray(!leads_anywhere);
  button.SetOnClick([this, leads_anywhere, scene_id = place.scene_id] {
    if (!leads_anywhere) return SysMsgCtrl::ErrorRemind(Lang("Common", "CannotToTarget"));
    OnWorldMap(scene_id);
  });
}

void WorldMapPage::ShowAvatar() {
  avatar_->SetPicture(AvatarManager::GetDefAvatar(RoleData::Vo().prof));
}

void WorldMapPage::UpdateWorldMap() {
  if (is_in_transmit_ || !portrait_) return;
  const WorldMapRow* here = data_.FindWorldPlace(Here());
  portrait_->SetVisible(here != nullptr);
  if (here) portrait_->SetPosition(here->Position());
}

void WorldMapPage::OnWorldMap(int scene_id) {
  if (is_in_transmit_ || scene_id == Here()) return;
  const MapDestination* special = MapSeams::Instance().destinations.Find(scene_id);
  if (special && !special->after_travel) return special->go();

  UpdateWorldMap();
  Scene& scene = Scene::Instance();
  if (!scene.GetSceneLogic().IsCanEnterScene(scene_id, true)) return;
  if (const auto refusal = data_.TravelRefusal(scene_id)) return SysMsgCtrl::ErrorRemind(*refusal);
  // A place that answers with something of its own (a hop to a cross server, an entry popup) is
  // reached by the portrait's journey even when the role could fly: a flight would ask the scene
  // logic for a way into a scene that no door of this server leads to, and send the role nowhere.
  if (special || !BaseSceneLogic::GetIsCanFly()) return StartGoTo(scene_id);
  scene.ClearAllOperate();
  TabbedView& window = Window();
  LeapTo(scene_id, true);
  window.Close();
}

void WorldMapPage::StartGoTo(int scene_id) {
  using namespace actions;
  const WorldMapRow* goal = data_.FindWorldPlace(scene_id);
  if (!goal || !data_.FindWorldPlace(Here())) return GoEnd(scene_id);
  is_in_transmit_ = true;
  portrait_->RunAction(Sequence(
      {MoveTo(kTravelSeconds, goal->Position()), Call([this, scene_id] { GoEnd(scene_id); })}));
}

void WorldMapPage::GoEnd(int scene_id) {
  is_in_transmit_ = false;
  if (const MapDestination* special = MapSeams::Instance().destinations.Find(scene_id)) {
    // What it opens may stand over the page for a while: on closing, the portrait is placed anew.
    if (special->when_closed) special->when_closed([this] { UpdateWorldMap(); });
    return special->go();
  }
  if (Here() == KnownScene::kNoFlight) return FlyTo(scene_id);
  if (scene_id == Here()) return;
  if (BaseSceneLogic::GetIsCanFly()) return LeapTo(scene_id, false);
  FlyTo(scene_id);
}

void WorldMapPage::StopGo() {
  if (std::exchange(is_in_transmit_, false)) portrait_->StopAllActions();
}

}  // namespace corvanth
