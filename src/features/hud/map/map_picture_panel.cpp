/*
 * Draws the scene's small map and converts between its points and the scene's tiles. ShowScene
 * loads the picture, and once it is there sizes it, pins the markers and places the main role, in
 * that order, because each point is scaled by the picture's size. FollowMainRole then moves the
 * role's marker and draws the path anew. Markers, path and end signs are children of the picture,
 * so they share its coordinates and hide with it.
 */
#include "features/hud/map/map_picture_panel.h"

#include "base/maths.h"
#include "engine/nodes/label.h"
#include "engine/nodes/shapes.h"
#include "engine/nodes/sprite.h"
#include "engine/resources/resource_mgr.h"
#include "framework/resources/res_path.h"
#include "framework/tables/scene_list.h"
#include "ui/render_unit.h"
#include "world/actors/main_role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// The most the two scales in FittedSize may differ before the picture keeps its own shape.
constexpr double kMostStretch = 0.4;
constexpr Color kInk = Color::Rgb(0x1c1208);
constexpr Color kPathColor = Color::Rgb(0xffe95c);
constexpr Color kOwnNameColor = Color::Rgb(0xffe95c);
constexpr float kPathWidth = 2;  // A radius of one pixel.
constexpr float kLabelRise = 8;
constexpr float kLabelMargin = 4;
constexpr int kMainRoleEffect = 3009;
constexpr Size kNamePlateMargin{14, 6};  // Around the words, both sides together.

}  // namespace

// One marker. Its words lie on `words`, a layer over every marker's picture, so that no
// neighbour's picture hides them.
class MapPin : public Node {
 public:
  explicit MapPin(Node& words)
      : picture_(Add<Sprite>()),
        plate_(words.Add<Sprite>(ResPath::GetCommon("bg_img9_33"))),
        label_(words.Add<Label>("", TextStyle{.size = 15, .outline = 1.5, .outline_color = kInk})) {
    plate_.SetVisible(false);
  }

  // Its words are shifted to stay on a map that is `room` wide.
  void Show(const MapMarker& marker, Vec2 point, float room) {
    SetVisible(true);
    // Raised before anything is placed, so the words rise with the picture.
    point.y += marker.rise;
    SetPosition(point);
    picture_.SetPicture(marker.picture);
    label_.SetVisible(true);
    label_.Set(marker.label, marker.color);
    const float half = label_.TextSize().width / 2 + kLabelMargin;
    const Size picture = picture_.ContentSize();
    const Vec2 at = marker.label_beside ? Vec2{point.x + picture.width / 2 + half, point.y}
                                        : Vec2{point.x, point.y + picture.height / 2 + kLabelRise};
    // With half at 54 on a map 660 wide, the centre stays between 54 and 606. The max comes last,
    // so words wider than the map keep their left edge in view.
    label_.SetPosition({std::max(half, std::min(at.x, room - half)), at.y});
    plate_.SetVisible(marker.name_plate && !marker.label.empty());
    // Measured after the text is set, so that the plate fits the new words.
    const Size words = label_.TextSize();
    plate_.SetContentSize(
        {words.width + kNamePlateMargin.width, words.height + kNamePlateMargin.height});
    plate_.SetPosition(label_.Position());
  }

  // The plate and the label belong to the words layer, not to this node, so hiding the pin alone
  // would leave them on the map.
  void Hide() {
    SetVisible(false);
    plate_.SetVisible(false);
    label_.SetVisible(false);
  }

 private:
  Sprite& picture_;
  Sprite& plate_;
  Label& label_;
};

// At 1000 by 508 the scales are 0.66 and 1, close enough to fill the area. At 1320 by 508 they are
// 0.5 and 1, so the smaller is used for both and the result is 660 by 254.
Size MapPicturePanel::FittedSize(Size picture) {
  if (picture.Empty()) return {};
  const double across = kArea.width / picture.width;
  const double up = kArea.height / picture.height;
  return std::abs(across - up) > kMostStretch ? picture * std::min(across, up) : kArea;
}

// The other nodes are added to picture_, so it must stay declared before them in the class.
MapPicturePanel::MapPicturePanel(std::function<void(TilePos)> on_tap,
                                 std::function<void()> on_fly_shoe)
    : picture_(&Add<Sprite>("", kArea)),
      path_(&picture_->Add<DrawNode>()),
      places_{&picture_->Add()},
      team_{&picture_->Add()},
      words_(&picture_->Add()),
      main_role_(&picture_->Add<MapPin>(picture_->Add())),
      fly_shoe_(&picture_->Add<Sprite>(ResPath::GetMap("flyshoe"))),
      path_end_(&picture_->Add<Sprite>(ResPath::GetMap("target"))) {
  SetContentSize(kArea);
  picture_->SetName("img_local_map");
  picture_->SetPosition(kArea.Center());
  picture_->SetVisible(false);
  picture_->SetOnTouch([this, on_tap = std::move(on_tap)](const Touch& touch) {
    if (touch.phase != TouchPhase::kEnded) return;
    const Vec2 tiles = PositionChangeToScene(picture_->ConvertFromScreen(touch.location));
    on_tap({FloorToInt(tiles.x), FloorToInt(tiles.y)});
  });
  main_role_->SetName("img_main_role");
  auto& pulse = main_role_->Add<AnimateSprite>(ResPath::GetEffectAnimPath(kMainRoleEffect),
                                               AnimOptions{.frame_interval = 0.17});
  pulse.SetScale(0.65);
  // Behind the marker's own picture.
  pulse.SetZOrder(-1);
  fly_shoe_->SetName("btn_fly_shoe");
  fly_shoe_->SetOnClick(std::move(on_fly_shoe));
  ClearWalkPath();
}

// On a picture 660 wide, tile 110 of a scene 220 tiles wide lies at 330. A scene without a size
// gives {-1, -1} instead of a division by zero.
Vec2 MapPicturePanel::PositionChangeToLittle(Vec2 tiles) const {
  const RenderUnit& world = HandleRenderUnit();
  if (world.GetLogicWidth() <= 0 || world.GetLogicHeight() <= 0) return {-1, -1};
  const Size size = picture_->ContentSize();
  return {tiles.x * size.width / world.GetLogicWidth(),
          tiles.y * size.height / world.GetLogicHeight()};
}

Vec2 MapPicturePanel::PositionChangeToScene(Vec2 point) const {
  const Size size = picture_->ContentSize();
  if (size.Empty()) return {-1, -1};
  return {point.x * HandleRenderUnit().GetLogicWidth() / size.width,
          point.y * HandleRenderUnit().GetLogicHeight() / size.height};
}

Vec2 MapPicturePanel::PointOf(TilePos tile) const {
  return PositionChangeToLittle({tile.x, tile.y});
}

std::string MapPicturePanel::PicturePathOf(int scene_id) {
  // A scene can borrow another's picture through res_id; without a row or a res_id its own id
  // names the picture.
  const std::optional<SceneListRow> row = Config_scenelist(scene_id);
  return ResPath::GetGameSmallMapPath(row ? row->res_id.value_or(scene_id) : scene_id);
}

void MapPicturePanel::ShowScene(int scene_id, std::vector<MapMarker> markers) {
  const std::string path = PicturePathOf(scene_id);
  // A different scene's picture is hidden while the new one loads; the same picture stays in view
  // while its markers are renewed.
  if (path != picture_->PicturePath()) picture_->SetVisible(false);
  const auto show = [this, path, markers = std::move(markers)](const auto& picture) {
    if (!picture) return;
    picture_->SetPicture(path);
    picture_->SetContentSize(FittedSize(picture_->PictureSize()));
    picture_->SetVisible(!picture_->ContentSize().Empty());
    Pin(places_, markers);
    FollowMainRole();
  };
  load_ = ResourceMgr::Instance().AsyncGetPicture(path, show);
}

void MapPicturePanel::Pin(Pool& pool, const std::vector<MapMarker>& markers) {
  while (pool.pins.size() < markers.size()) {
    pool.pins.push_back(&pool.layer->Add<MapPin>(*words_));
  }
  // After five markers, a call with three reuses the first three pins and leaves the other two
  // hidden.
  for (MapPin* pin : pool.pins) pin->Hide();
  for (size_t i = 0; i < markers.size(); ++i) {
    pool.pins[i]->Show(markers[i], PointOf(markers[i].tile), picture_->ContentSize().width);
  }
}

void MapPicturePanel::FollowMainRole() {
  const MainRole& role = Scene::Instance().GetMainRole();
  const MapMarker marker{role.GetLogicPos(), ResPath::GetMap("main_role"), role.GetVo().name,
                         kOwnNameColor, true};
  // Placed before the path is drawn, because DrawWalkPath starts its line at this marker.
  main_role_->Show(marker, PointOf(marker.tile), picture_->ContentSize().width);
  ClearWalkPath();
  if (role.IsMove()) DrawWalkPath();
}

void MapPicturePanel::ClearWalkPath() {
  path_->Clear();
  fly_shoe_->SetVisible(false);
  path_end_->SetVisible(false);
}

void MapPicturePanel::DrawWalkPath() {
  const MainRole& role = Scene::Instance().GetMainRole();
  const std::vector<PathPoint>& path = role.GetPathPosList();
  if (path.empty()) return;

  std::vector<Vec2> points{main_role_->Position()};
  // Points already passed are left out: index 3 starts at path[2], while 0 and 1 both start at
  // path[0].
  for (size_t i = std::max(role.GetPathPosIndex(), 1) - 1; i < path.size(); ++i) {
    points.push_back(PositionChangeToLittle(RenderUnit::WorldToLogicEx(path[i].pos)));
  }
  for (size_t i = 1; i < points.size(); ++i) {
    path_->AddLine(points[i - 1], points[i], kPathWidth, kPathColor);
  }

  // Only one end sign shows, since ClearWalkPath hid both: the fly shoe, which can be tapped, or a
  // plain target where flying is forbidden.
  Sprite& end = BaseSceneLogic::GetIsInForbidFlyScene() ? *path_end_ : *fly_shoe_;
  end.SetPosition(points.back());
  end.SetVisible(true);
}

}  // namespace corvanth
