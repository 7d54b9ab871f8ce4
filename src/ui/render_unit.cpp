/*
 * Sets up the layers that the interface stands on, turns input into global events and converts
 * between tiles, world and screen. InitAsMainStage has to run before the layers are used: it makes
 * four, two of which only forward touches, as the scene's events and the screen's events, and a
 * resize of the stage sizes all four again before it is announced. The remaining functions make
 * sprites and effects, and hand them to the caller or to a parent node.
 */
#include "ui/render_unit.h"

#include "base/log.h"
#include "base/maths.h"
#include "base/timers.h"
#include "engine/input/input.h"
#include "engine/nodes/sprite.h"
#include "engine/stage/stage.h"
#include "framework/resources/res_path.h"
#include "protocol/config.h"

namespace corvanth {
namespace {

using namespace LayerEventType;

constexpr Size kTile{Config::SCENE_TILE_WIDTH, Config::SCENE_TILE_HEIGHT};
constexpr int kLeastEndlessLoops = 10;
// The button that the glow effects were drawn for.
constexpr Size kEffectButtonSize{168, 60};

// In the order of TouchPhase.
using TouchEvents = std::array<const Event<Touch>*, 4>;
constexpr TouchEvents kSceneTouches{&TOUCH_BEGAN, &TOUCH_MOVED, &TOUCH_ENDED, &TOUCH_CANCELLED};
constexpr TouchEvents kScreenTouches{&SCREEN_TOUCH_BEGAN, &SCREEN_TOUCH_MOVED, &SCREEN_TOUCH_ENDED,
                                     &SCREEN_TOUCH_CANCELLED};

Node& AddLayer(Node& group, std::string_view name, int z_order) {
  Node& layer = group.AddChild(std::make_unique<Node>(), z_order);
  layer.SetName(name);
  return layer;
}

// The handler keeps a reference to `events`, so the table must outlive the layer; the two tables
// above last as long as the program. The phase is the index, and at() throws for one beyond the
// four.
void FireTouches(Node& layer, const TouchEvents& events) {
  layer.SetOnTouch([&events](const Touch& touch) {
    GlobalEventSystem::Fire(*events.at(static_cast<size_t>(touch.phase)), touch);
  });
}

// A count of 9 plays nine times; 10 and more play without end.
int LoopsOrEndless(int loops) { return loops >= kLeastEndlessLoops ? kEndlessLoops : loops; }

void OnStop(AnimateSprite& sprite, std::function<void()> callback) {
  sprite.GetScope() +=
      sprite.Events().Connect([on_stop = std::move(callback)](AnimateEventType event, int) {
        if (event == AnimateEventType::Stop) on_stop();
      });
}

}  // namespace

// The layers hang in the scene's groups, so they are taken out by hand. A handle is empty if the
// stage was never set up or the layer has already gone.
RenderUnit::~RenderUnit() {
  for (const Handle<Node>& layer : {ui_root_, above_ui_, event_layer_, screen_event_layer_}) {
    if (layer) layer->RemoveFromParent();
  }
}

void RenderUnit::InitAsMainStage() {
  // While the root stands, a second call does nothing, so layers and input listeners are not
  // doubled.
  if (ui_root_) return;
  DebugLog("RenderUnit:InitAsMainStage");
  // The start-up loader is not closed here, as a shell that draws it before the stage would have
  // it: here the stage comes first and the loader is drawn on it, so closing it now would hide it
  // before it shows. The boot stage closes it when it ends, just before the login screens come.
  GameScene& scene = GetCoreScene();
  scene.RemoveAllChildren();
  // Lying under the interface, the event layer gets only what all of that has declined.
  event_layer_ = AddLayer(scene.RenderGroup(GRQ_UI), "event_layer", 0);
  ui_root_ = AddLayer(scene.RenderGroup(GRQ_UI), "ui_root", 1);
  above_ui_ = AddLayer(scene.RenderGroup(GRQ_UI_UP), "above_ui", 0);
  FireTouches(*event_layer_, kSceneTouches);
  InitScreenClickEvent();
  // Comes after InitScreenClickEvent, because UpdateViewSize sizes the four layers without testing
  // their handles.
  UpdateViewSize();

  Input& input = Input::Instance();
  scope_ +=
      input.KeyReleased().Connect([](Key key) { GlobalEventSystem::Fire(KEYBOARD_RELEASED, key); });
  scope_ += input.Accelerometer().Connect([this](double x, double y, double z) {
    // The flag is looked at for each reading, so switching it needs no new connection.
    if (is_accelerometer_enabled_) GlobalEventSystem::Fire(ACCELEROMETER, x, y, z);
  });
  SetAccelerometerEnabled(false);
  scope_ += Stage::Instance().Resized().Connect([this] {
    // The sizes change before the event goes out, as listeners such as SystemHint lay themselves
    // out from the new size while they handle it.
    UpdateViewSize();
    GlobalEventSystem::Fire(SCREEN_RESIZED, view_size_);
  });
}

void RenderUnit::InitScreenClickEvent() {
  screen_event_layer_ = AddLayer(GetCoreScene().RenderGroup(GRQ_UI_UP), "screen_event_layer", 1);
  // This layer lies above the interface: if it swallowed touches, the controls beneath would get
  // none.
  screen_event_layer_->SetSwallowsTouches(false);
  FireTouches(*screen_event_layer_, kScreenTouches);
}

void RenderUnit::UpdateViewSize() {
  view_size_ = Stage::Instance().ScreenSize();
  for (const Handle<Node>& layer : {ui_root_, above_ui_, event_layer_, screen_event_layer_}) {
    layer->SetContentSize(view_size_);
  }
}

GameScene& RenderUnit::GetCoreScene() const { return Stage::Instance().GetGameScene(); }

void RenderUnit::UpdateWorldSize(int logic_width, int logic_height) {
  // Only the logic size comes from the arguments; the world size is read from the scene at this
  // moment, so the scene must have its new size before the call.
  world_size_ = GetCoreScene().WorldSize();
  logic_width_ = logic_width;
  logic_height_ = logic_height;
}

Vec2 RenderUnit::LogicToWorld(TilePos tile) { return LogicToWorldXY(tile.x, tile.y); }

// Gives the middle of the tile whatever the fraction: (2.7, 3.2) is floored to (2, 3) and lands
// 2.5 tile widths and 3.5 tile heights from the origin. LogicToWorldEx keeps the fraction and adds
// no half tile.
Vec2 RenderUnit::LogicToWorldXY(double x, double y) {
  return LogicToWorldEx({std::floor(x), std::floor(y)}) + kTile.Center();
}

// Rounds down, not towards zero: a point 0.1 of a tile before the origin belongs to tile -1, not
// to tile 0.
TilePos RenderUnit::WorldToLogic(Vec2 world) {
  const Vec2 tiles = WorldToLogicEx(world);
  return {FloorToInt(tiles.x), FloorToInt(tiles.y)};
}

Vec2 RenderUnit::LogicToWorldEx(Vec2 tiles) {
  return {tiles.x * kTile.width, tiles.y * kTile.height};
}

Vec2 RenderUnit::WorldToLogicEx(Vec2 world) {
  return {world.x / kTile.width, world.y / kTile.height};
}

Vec2 RenderUnit::ScreenToWorld(Vec2 screen) const { return GetCoreScene().ScreenToWorld(screen); }

Vec2 RenderUnit::WorldToScreen(Vec2 world) const { return GetCoreScene().WorldToScreen(world); }

std::unique_ptr<AnimateSprite> RenderUnit::CreateAnimSprite(const AnimPath& path,
                                                            AnimOptions options,
                                                            std::function<void()> on_stop) {
  options.loops = LoopsOrEndless(options.loops);
  auto sprite = std::make_unique<AnimateSprite>(path, options);
  if (on_stop) OnStop(*sprite, std::move(on_stop));
  return sprite;
}

// Without an id the sprite is added but plays nothing, and the caller can start it later. With no
// position given it stands at the parent's centre as it is now, so the parent needs its size
// before the call.
AnimateSprite& RenderUnit::CreateEffect(std::optional<int> effect_id, Node& parent,
                                        const EffectOptions& options) {
  AnimateSprite& effect = parent.AddChild(std::make_unique<AnimateSprite>(), options.z_order);
  effect.SetPosition(options.position.value_or(parent.ContentSize().Center()));
  if (effect_id) {
    effect.Play(ResPath::GetEffectAnimPath(*effect_id),
                {.frame_interval = options.frame_interval, .loops = LoopsOrEndless(options.loops)});
  }
  return effect;
}

AnimateSprite& RenderUnit::CreateButtonEffect(Node& button, int effect_id) {
  AnimateSprite& effect = CreateEffect(effect_id, button);
  const Size size = button.ContentSize();
  // Each axis is stretched by itself: a button of 84 by 60 gives a scale of 0.5 by 1.
  effect.SetScale(
      Vec2{size.width / kEffectButtonSize.width, size.height / kEffectButtonSize.height});
  return effect;
}

Sprite& RenderUnit::CreateImageInLayout(Vec2 position, std::string_view path, Node& layout,
                                        int z_order) {
  Sprite& image = layout.AddChild(std::make_unique<Sprite>(path), z_order);
  image.SetPosition(position);
  return image;
}

// Unlike the `on_stop` of CreateAnimSprite, which runs inside the Stop event, this callback waits
// for a timer of no delay and so runs once the event has been dealt with. The timer is kept in the
// sprite's own scope, and `later` is copied into it, so that a further Stop can run it again.
void RenderUnit::SetAnimateCallback(AnimateSprite& sprite, std::function<void()> callback) {
  if (!callback) return;
  OnStop(sprite, [&sprite, later = std::move(callback)] {
    sprite.GetScope() += GlobalTimerQuest::AddDelayTimer(later, 0);
  });
}

}  // namespace corvanth
