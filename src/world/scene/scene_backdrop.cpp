#include "world/scene/scene_backdrop.h"

#include <algorithm>
#include <cmath>

#include "base/maths.h"
#include "base/status.h"
#include "engine/actions/actions.h"
#include "engine/nodes/sprite.h"
#include "engine/resources/resource_mgr.h"
#include "engine/stage/game_scene.h"
#include "framework/resources/res_path.h"
#include "framework/tables/fb_scene_config_table.h"
#include "framework/tables/scene_config.h"
#include "ui/render_unit.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/place_seams.h"
#include "world/scene/scene.h"
#include "world/scene/scene_constants.h"

namespace corvanth {
namespace {

using namespace actions;

constexpr float kPictureScale = 2;
constexpr double kParallax = 1.0 / 6;  // Of the camera's movement.
constexpr double kRollSeconds = 30;
constexpr double kColorSeconds = 10;
constexpr double kCrossFadeSeconds = 2;
constexpr double kCrossFadeStepSeconds = 0.05;

// A dungeon's background steps through these with the days.
constexpr int kFirstDailyBackground = 501;
constexpr int kDailyBackgrounds = 3;
constexpr int kDaysPerBackground = 4;

constexpr int kSwayingGroups[] = {GRQ_TERRAIN, GRQ_BLOCK, GRQ_SHADOW, GRQ_SCENE_OBJ,
                                  GRQ_DEFAULT_PS};
constexpr Vec2 kSway{0, 10};
constexpr double kSwaySeconds = 1.5;

GameScene& World() { return HandleRenderUnit().GetCoreScene(); }
Node& UnderTheMap() { return World().RenderGroup(GRQ_TERRAIN - 1); }

Vec2 MiddleOf(const SceneConfig& config) { return Size(config.width, config.height).Center(); }

ColorRatio Mix(const ColorRatio& from, const ColorRatio& to, double progress) {
  const auto channel = [&](double a, double b) { return a + (b - a) * progress; };
  return {channel(from.x, to.x), channel(from.y, to.y), channel(from.z, to.z)};
}

// The fade's last step may pass the next colour a little; the channels stay in range.
Color TintOf(const ColorRatio& ratio) {
  const auto channel = [](double value) {
    return static_cast<uint8_t>(std::clamp(RoundToInt(value * 255), 0, 255));
  };
  return {channel(ratio.x), channel(ratio.y), channel(ratio.z)};
}

}  // namespace

SceneBackdrop::SceneBackdrop(Scene& scene)
    : scene_(scene),
      view_center_(HandleGameMapHandler().view_center_changed.Connect(
          [this](float scale) { UpdateBackgroupMapPos(scale); })) {}

void SceneBackdrop::SafeCreateBackgroundScene(int scene_id) {
  const Table<SceneConstantsTable> constants;
  const int* background_id = Find(constants->MapBackgroupSceneList, scene_id);
  const bool rolls = constants->RollSceneList.contains(scene_id) ||
                     constants->UpDownRollSceneList.contains(scene_id);
  if (!background_id || rolls) return;
  WhenLoaded(*background_id, [this, id = *background_id] {
    if (!scene_backgroup_image_) {
      scene_backgroup_image_ = &UnderTheMap().Add<Sprite>(ResPath::GetGameMapBackgroupPath(id));
      scene_backgroup_image_->SetName("far_background");
    }
    UpdateBackgroupMapPos(HandleGameMapHandler().GetCameraScale());
  });
}

void SceneBackdrop::UpdateBackgroupMapPos(float camera_scale) {
  const SceneConfig* config = scene_.GetSceneConfig();
  if (!scene_backgroup_image_ || !config || config->width == 0 || config->height == 0) return;
  scene_backgroup_image_->SetPosition(Lerp(World().ViewCenter(), MiddleOf(*config), kParallax));
  scene_backgroup_image_->SetScale(kPictureScale / camera_scale);
}

void SceneBackdrop::SafeCheckRollScene(int scene_id) {
  const Table<SceneConstantsTable> constants;
  if (const RollSceneRow* row = Find(constants->RollSceneList, scene_id)) {
    WhenLoaded(row->res_id, [this, scene_id] { CheckRollScene(scene_id); });
  } else if (const int* background_id = Find(constants->UpDownRollSceneList, scene_id)) {
    WhenLoaded(*background_id, [this, scene_id] { CheckRollScene(scene_id); });
  }
}

void SceneBackdrop::CheckRollScene(int scene_id) {
  if (roll_images_ || !scene_.GetSceneConfig()) return;
  const Table<SceneConstantsTable> constants;
  if (const RollSceneRow* row = Find(constants->RollSceneList, scene_id)) {
    Roll(row->res_id, {1, 0});
    color_cycle_ = ColorCycle{.colors = row->Colors(), .last_change_time = Status::NowTime()};
    UpdateRollSceneColor(color_cycle_->colors[0]);
  } else if (const int* background_id = Find(constants->UpDownRollSceneList, scene_id)) {
    // The picture steps through three every four days in the one dungeon whose backdrop follows
    // its day count. No such dungeon is built here, so nothing answers `dungeon_day` yet and every
    // upward background is its list's own.
    const std::optional<int> day = PlaceSeams::Instance().dungeon_day();
    Roll(day ? kFirstDailyBackground +
                   FloorMod(FloorDiv(*day, kDaysPerBackground), kDailyBackgrounds)
             : *background_id,
         {0, 1});
  }
}

void SceneBackdrop::WhenLoaded(int background_id, std::function<void()> build) {
  const std::string path = ResPath::GetGameMapBackgroupPath(background_id);
  ResourceMgr& resources = ResourceMgr::Instance();
  if (resources.IsPictureLoaded(path)) return build();
  load_ = resources.AsyncGetPicture(path, [build = std::move(build)](auto) { build(); });
}

void SceneBackdrop::Roll(int background_id, Vec2 axis) {
  roll_images_ = UnderTheMap().Add();
  roll_images_->SetName("rolling_background");
  const std::string path = ResPath::GetGameMapBackgroupPath(background_id);
  const Size size = roll_images_->Add<Sprite>(path).PictureSize();
  const Vec2 step{size.width * axis.x, size.height * axis.y};
  roll_images_->Add<Sprite>(path).SetPosition(step);
  roll_images_->SetScale(kPictureScale);

  // When the second picture has reached the first one's place, both jump back unnoticed. The two
  // move as one group rather than each jumping on its own once past the scene's left or bottom
  // edge: in a scene wider than twice a picture, that rule leaves the first picture drifting on
  // and a bare gap behind the second.
  const Vec2 start = MiddleOf(*scene_.GetSceneConfig());
  roll_images_->SetPosition(start);
  roll_images_->RunAction(
      RepeatForever(Sequence({MoveBy(kRollSeconds, -step * kPictureScale), Place(start)})));
}

void SceneBackdrop::UpdateSceneColor(double now) {
  if (!color_cycle_ || !roll_images_) return;
  ColorCycle& cycle = *color_cycle_;
  const size_t count = cycle.colors.size();
  if (now - cycle.last_change_time > kColorSeconds) {
    cycle.last_change_time = now;
    cycle.index = (cycle.index + 1) % count;
    cycle.fading = true;
  }
  if (!cycle.fading || now - cycle.last_step_time <= kCrossFadeStepSeconds) return;
  cycle.last_step_time = now;
  // Cut (not rounded) to hundredths, so the fade moves in visible steps; the last may pass 1 a
  // little.
  const double progress =
      std::trunc((now - cycle.last_change_time) / kCrossFadeSeconds * 100) / 100;
  const ColorRatio& from = cycle.colors[(cycle.index + count - 1) % count];
  UpdateRollSceneColor(Mix(from, cycle.colors[cycle.index], progress));
  if (now - cycle.last_change_time > kCrossFadeSeconds) cycle.fading = false;
}

// The ratio multiplies the pictures' colour channels, as a tint of the group.
void SceneBackdrop::UpdateRollSceneColor(const ColorRatio& ratio) {
  roll_images_->SetTint(TintOf(ratio));
}

void SceneBackdrop::UpdateMapUpDownMove() {
  RemoveMapUpDownMove();
  if (scene_.GetCurFbSceneCfg().is_huangdong <= 0) return;
  for (const int group : kSwayingGroups) {
    Node& layer = World().RenderGroup(group);
    layer.RunAction(
        RepeatForever(Sequence({MoveBy(kSwaySeconds, kSway), MoveBy(kSwaySeconds, -kSway)})));
    scene_layer_.emplace_back(layer);
  }
}

void SceneBackdrop::RemoveMapUpDownMove() {
  for (const Handle<Node>& layer : std::exchange(scene_layer_, {})) {
    if (!layer) continue;
    layer->StopAllActions();
    // The plain rule only stops the sway, which would leave the ground and the figures up to ten
    // pixels off wherever the sway was cut; they go back to rest.
    layer->SetPosition({});
  }
}

void SceneBackdrop::Clear() {
  load_.Reset();
  if (scene_backgroup_image_) scene_backgroup_image_->RemoveFromParent();
  if (roll_images_) roll_images_->RemoveFromParent();
  color_cycle_.reset();
  RemoveMapUpDownMove();
}

}  // namespace corvanth
