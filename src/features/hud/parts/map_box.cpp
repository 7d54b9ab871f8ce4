/*
 * Shows the scene's name and the role's tile in the map box, and offers a button for nearby
 * players. Refresh fills in both texts from the current scene, and the position event keeps the
 * tile current between refreshes. The box has a home place, read from the layout in OnResize, and
 * MapPlace derives from it and is_map_out_ where the box belongs, both for a slide and for a
 * resize.
 */
#include "features/hud/parts/map_box.h"

#include "engine/actions/actions.h"
#include "engine/nodes/label.h"
#include "features/hud/hud_geometry.h"
#include "features/hud/mainui_data.h"
#include "features/hud/mainui_icon.h"
#include "framework/constants/guide_module_name.h"
#include "framework/resources/res_path.h"
#include "player/unlock/fun_open.h"
#include "ui/screen_covers.h"
#include "world/actors/actor_events.h"
#include "world/actors/main_role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// From the middle of the nearby button to the point that its list stands over.
constexpr Vec2 kNearListPoint{-180, -50};
constexpr double kSlideSeconds = 0.2;
constexpr float kSliverLeft = 2;  // Of the box's height, what stays on screen when it is out.

}  // namespace

MapBox::MapBox() : HudPiece("layout_map"), near_(Add<MainUiIcon>()) {
  ScreenCovers::Instance().Add(GetNode("layout_map"));
  OnClick("layout_map", [] { FunOpen::Instance().OpenViewByName(GuideModuleName::Map); });
  near_.SetName("btn_near");
  near_.SetIconPath(ResPath::GetMainui("map_near"));
  near_.SetScale(FUNC_BTN_SCALE);
  near_.AddClickEventListener([] { Hud::Instance().open_nearby(); });
  GetScope() += GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_POS_CHANGE,
                                        [this](TilePos tile) { OnMainRolePosChange(tile); });
}

void MapBox::Refresh() {
  Show("layout_map", MainuiData::CanShowPartsMap());
  near_.SetVisible(Hud::Instance().open_nearby.Provided() && near_allowed_);
  const Scene* scene = Scene::TryInstance();
  // Without a scene or a main role the texts keep what they last showed.
  if (!scene || !scene->HasMainRole()) return;
  ShowSceneName(scene->GetSceneName());
  OnMainRolePosChange(scene->GetMainRole().GetLogicPos());
}

// A long name is set smaller to fit the box, and only one too long for that is cut short.
void MapBox::ShowSceneName(std::string_view name) {
  Label& label = Text("lbl_map_name");
  // Read before the text changes, so that both attempts below fit the same box.
  const Size box = label.ContentSize();
  label.SetBox(box, Label::Overflow::kShrink);
  label.Set(name);
  if (label.TextOverflows()) label.SetBox(box, Label::Overflow::kEllipsis);
}

Vec2 MapBox::GetMainuiImgNearPos() const {
  // The offset is added after the conversion, so it is in screen units: a button centred at (1000,
  // 300) gives (820, 250).
  return near_.ConvertToScreen(near_.ContentSize().Center()) + kNearListPoint;
}

void MapBox::OnChangeScene() { near_allowed_ = MainuiData::CanShowNearby(); }

void MapBox::OnResize() {
  HudPiece::OnResize();
  Node& box = GetNode("layout_map");
  // Read after the base class has laid the panel out and before the box is moved again; otherwise
  // an outward shift would be taken for home. A slide under way is stopped, as it would carry on
  // to the old place.
  map_home_ = box.Position();
  box.StopAllActions();
  box.SetPosition(MapPlace());
  near_.SetPosition(HudGeometry::AboveWheel(ContentSize(), 2));
}

void MapBox::SetMapState(bool shown) {
  // Set before MapPlace is called below, which reads it to choose the goal.
  is_map_out_ = !shown;
  Node& box = GetNode("layout_map");
  box.StopAllActions();
  box.RunAction(actions::MoveTo(kSlideSeconds, MapPlace()));
}

Vec2 MapBox::MapPlace() const {
  if (!is_map_out_) return map_home_;
  // A box 100 high moves up by 98.
  return map_home_ + Vec2{0, GetNode("layout_map").ContentSize().height - kSliverLeft};
}

void MapBox::OnMainRolePosChange(TilePos tile) {
  Text("lbl_map_pos").Set(Format("(%d,%d)", tile.x, tile.y));
}

}  // namespace corvanth
