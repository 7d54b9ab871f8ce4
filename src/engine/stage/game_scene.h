#pragma once

#include <optional>

#include "engine/nodes/node.h"

namespace corvanth {

// Render groups, smaller under larger. The numbers in between are groups too: `GRQ_TERRAIN - 1`.
inline constexpr int GRQ_TERRAIN = 10;
inline constexpr int GRQ_BLOCK = 20;
inline constexpr int GRQ_SHADOW = 30;
inline constexpr int GRQ_SCENE_OBJ = 40;
inline constexpr int GRQ_DEFAULT_PS = 50;
inline constexpr int GRQ_UI = 100;
inline constexpr int GRQ_UI_UP = 110;

// The root of the tree. Groups below GRQ_UI are in world pixels, seen through the camera; the
// others are in screen points. To sort a group by height, give each node the z-order -y.
class GameScene : public Node {
 public:
  // Made on first use.
  Node& RenderGroup(int group);
  Node* FindRenderGroup(int group) const { return ChildByTag(group); }

  void SetWorldSize(Size size) { world_size_ = size; }
  Size WorldSize() const { return world_size_; }

  // The world point to show in the middle. The camera stops short of showing what lies beyond the
  // world's edges, unless the world has no size.
  void SetViewCenter(Vec2 world) { wanted_center_ = world; }
  // Where the camera really is.
  Vec2 ViewCenter() const;
  // Where the world's edges stop the camera, it steps on past them, toward the wanted centre and
  // never beyond it, as far as it takes to show the kept area (world pixels) inside the room
  // (screen points): the part of the screen that the interface leaves free. Either unset leaves the
  // edges alone.
  void SetFreeRoom(Rect screen) { free_room_ = screen; }
  Rect FreeRoom() const { return free_room_; }
  void SetKeptArea(std::optional<Rect> world) { kept_area_ = world; }
  void SetCameraScale(float scale);
  float CameraScale() const { return camera_scale_; }
  // Shakes the world by up to `strength` points, dying away. It replaces a shake under way.
  void Shake(double seconds, float strength);

  Vec2 WorldToScreen(Vec2 world) const { return Camera().Apply(world); }
  Vec2 ScreenToWorld(Vec2 screen) const { return Camera().Inverse().Apply(screen); }
  // The part of the world that is on the screen, in world pixels.
  Rect VisibleRect() const { return Camera().Inverse().Apply(LocalBounds()); }
  // World to screen. It moves by whole device pixels, so that the ground does not shimmer.
  Transform Camera() const;

  void SetDensity(float density) { density_ = density; }
  void Update(double elapsed);

 private:
  Vec2 InsideWorld(Vec2 center) const;
  Vec2 PastEdgesToRoom(Vec2 inside) const;
  Vec2 ShakeOffset() const;

  Size world_size_;
  Vec2 wanted_center_;
  Rect free_room_;
  std::optional<Rect> kept_area_;
  float camera_scale_ = 1;
  float density_ = 1;
  double shake_seconds_ = 0;
  double shake_left_ = 0;
  float shake_strength_ = 0;
};

}  // namespace corvanth
