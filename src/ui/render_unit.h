#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "base/event_bus.h"
#include "base/singleton.h"
#include "engine/nodes/animate_sprite.h"
#include "framework/constants/frame_time.h"

namespace corvanth {

class GameScene;
class Sprite;

namespace LayerEventType {
// Touches that no window or HUD element took.
inline constexpr Event<Touch> TOUCH_BEGAN{"TOUCH_BEGAN"};
inline constexpr Event<Touch> TOUCH_MOVED{"TOUCH_MOVED"};
inline constexpr Event<Touch> TOUCH_ENDED{"TOUCH_ENDED"};
inline constexpr Event<Touch> TOUCH_CANCELLED{"TOUCH_CANCELLED"};
// Every touch, before anything else hears of it.
inline constexpr Event<Touch> SCREEN_TOUCH_BEGAN{"SCREEN_TOUCH_BEGAN"};
inline constexpr Event<Touch> SCREEN_TOUCH_MOVED{"SCREEN_TOUCH_MOVED"};
inline constexpr Event<Touch> SCREEN_TOUCH_ENDED{"SCREEN_TOUCH_ENDED"};
inline constexpr Event<Touch> SCREEN_TOUCH_CANCELLED{"SCREEN_TOUCH_CANCELLED"};

inline constexpr Event<Key> KEYBOARD_RELEASED{"KEYBOARD_RELEASED"};
// The back key was pressed and there was no window for it to close.
inline constexpr Event<> BACK_KEY_UNUSED{"BACK_KEY_UNUSED"};
inline constexpr Event<double, double, double> ACCELEROMETER{"ACCELEROMETER"};
inline constexpr Event<Size> SCREEN_RESIZED{"SCREEN_RESIZED"};
}  // namespace LayerEventType

struct EffectOptions {
  std::optional<Vec2> position = {};  // Absent means the parent's centre.
  int z_order = 100;
  double frame_interval = FrameTime::Effect;
  int loops = kEndlessLoops;  // 10 or more is endless too.
};

// The main stage: the root of the interface, device input as global events, and the conversions
// between logic tiles, world pixels and screen points.
class RenderUnit : public Singleton<RenderUnit> {
 public:
  RenderUnit() = default;
  ~RenderUnit();

  // Does nothing the second time.
  void InitAsMainStage();
  GameScene& GetCoreScene() const;

  // The parent of every window and HUD piece, and the layer above them all. Both fill the screen.
  Node& UiRoot() const { return *ui_root_; }
  Node& AboveUi() const { return *above_ui_; }
  template <typename T>
  T& AddUi(std::unique_ptr<T> node, int z_order = 0, int tag = Node::kNoTag) {
    return UiRoot().AddChild(std::move(node), z_order, tag);
  }

  void SetAccelerometerEnabled(bool enabled) { is_accelerometer_enabled_ = enabled; }

  Size GetSize() const { return view_size_; }
  float GetWidth() const { return view_size_.width; }
  float GetHeight() const { return view_size_.height; }

  // After each map load, with the map's size in tiles.
  void UpdateWorldSize(int logic_width, int logic_height);
  Size GetWorldSize() const { return world_size_; }
  int GetLogicWidth() const { return logic_width_; }
  int GetLogicHeight() const { return logic_height_; }

  // The centre of a tile, and the tile that holds a point.
  static Vec2 LogicToWorld(TilePos tile);
  static Vec2 LogicToWorldXY(double x, double y);
  static TilePos WorldToLogic(Vec2 world);
  static TilePos WorldToLogicXY(double x, double y) { return WorldToLogic({x, y}); }
  // Plain scaling, in fractions of a tile.
  static Vec2 LogicToWorldEx(Vec2 tiles);
  static Vec2 WorldToLogicEx(Vec2 world);
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;

  // A loop count of 10 or more is endless.
  static std::unique_ptr<AnimateSprite> CreateAnimSprite(
      const AnimPath& path, AnimOptions options = {.frame_interval = FrameTime::Effect},
      std::function<void()> on_stop = {});
  // Without an id the sprite is empty, to be played later.
  static AnimateSprite& CreateEffect(std::optional<int> effect_id, Node& parent,
                                     const EffectOptions& options = {});
  // A glow that fits the button.
  static AnimateSprite& CreateButtonEffect(Node& button, int effect_id = 3042);
  static Sprite& CreateImageInLayout(Vec2 position, std::string_view path, Node& layout,
                                     int z_order = 999);
  // Runs `callback` on the frame after the animation ends, if the sprite is still there.
  static void SetAnimateCallback(AnimateSprite& sprite, std::function<void()> callback);

 private:
  void InitScreenClickEvent();
  void UpdateViewSize();

  Handle<Node> ui_root_;
  Handle<Node> above_ui_;
  Handle<Node> event_layer_;
  Handle<Node> screen_event_layer_;
  Size view_size_;
  Size world_size_;
  int logic_width_ = 0;
  int logic_height_ = 0;
  bool is_accelerometer_enabled_ = true;
  Scope scope_;
};

inline RenderUnit& HandleRenderUnit() { return RenderUnit::Instance(); }

}  // namespace corvanth
