#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/nodes/animate_sprite.h"
#include "engine/stage/game_scene.h"

namespace corvanth {

// Not render groups, but the keys of an object's further nodes inside GRQ_SCENE_OBJ.
inline constexpr int GRQ_SCENE_OBJ_SELECT = 7890;
inline constexpr int GRQ_SCENE_OBJ_MOUNT = 7891;
inline constexpr int GRQ_SCENE_OBJ_MOUNT_HEAD = 7892;
inline constexpr int GRQ_SCENE_OBJ_DESTINY_UP = 7893;

// How the pieces of one object stack. Other numbers are layers too; those from 1000 up are free.
namespace InnerLayerType {
inline constexpr int Shadow = 100;
inline constexpr int FaZhen = 110;  // The magic circle.
inline constexpr int Select = 120;
inline constexpr int JinDouYun = 130;  // The riding cloud.
inline constexpr int Mount = 140;
inline constexpr int Guanghuan = 150;    // The halo.
inline constexpr int ChibangDown = 160;  // Wings.
inline constexpr int WuqiDown = 170;     // The weapon.
inline constexpr int Main = 200;
inline constexpr int WuqiUp = 210;
inline constexpr int ChibangUp = 220;
inline constexpr int FaBao = 230;  // The treasure at the shoulder.
inline constexpr int MountHead = 240;
inline constexpr int DestinyUp = 250;
inline constexpr int Buff = 260;
inline constexpr int AttrEffect = 270;
inline constexpr int AddHpEffect = 280;
inline constexpr int Name = 300;
inline constexpr int Title = 310;
inline constexpr int TaskMark = 320;
inline constexpr int Speech = 330;
}  // namespace InnerLayerType

// An object's look before anything changes it.
inline constexpr float DEF_SCALE = 1;
inline constexpr float DEF_ROTATION = 0;
inline constexpr int DEF_OPACITY = 255;
inline constexpr bool DEF_VISIBLE = true;

inline constexpr int NotScaleLayer[] = {InnerLayerType::Name, InnerLayerType::Title,
                                        InnerLayerType::TaskMark, InnerLayerType::Speech};

struct LayerAnimOptions {
  bool flip_x = false;
  double frame_interval = 0.15;
  bool report = false;  // Tells the owner of its events, as the body always does.
  int loops = kEndlessLoops;
  bool pause_on_last_frame = false;
  std::optional<Vec2> position = {};
  float scale = 1;  // Times the object's.
  std::optional<float> rotation = {};
};

// Every visible piece of one scene object, spread over the render groups and sorted by its height
// on the map. While hidden it keeps no body sprites, only the requests that would make them.
class DrawObj {
 public:
  // A hidden object reports the end of what it did not draw with the layer's sprite, which is
  // null for the body.
  using AnimateCallback = std::function<void(AnimateSprite*, AnimateEventType, int frame)>;

  explicit DrawObj(AnimateCallback on_animate = {});
  DrawObj(const DrawObj&) = delete;
  DrawObj& operator=(const DrawObj&) = delete;
  ~DrawObj();

  // An empty path removes the layer's sprite. Null then, and while the object is hidden.
  AnimateSprite* ChangeLayerResFrameAnim(int group, int layer, const AnimPath& path,
                                         const LayerAnimOptions& options = {});
  // A registered node is the layer's own: it takes the object's opacity, grey and height offset.
  // Every node comes here new, so a position not given is the origin, where it stands anyway.
  template <typename T>
  T& AttachNode(std::unique_ptr<T> node, Vec2 position = {}, int group = GRQ_SCENE_OBJ,
                int layer = 0, bool is_registered = false) {
    return static_cast<T&>(Attach(std::move(node), position, group, layer, is_registered));
  }
  // The plain rule would make the group node of the layer here as well; a lookup makes nothing,
  // so that asking after a piece the object lacks leaves no empty node in the scene.
  Node* GetLayerNode(int group, int layer) const;
  AnimateSprite* GetMainAnimate() const;

  void SetPos(Vec2 world);
  Vec2 GetPos() const { return core_pos_; }
  void SetLocalZOrder(int base);
  int GetLocalZOrder() const { return zorder_; }
  // These two take effect at the next placement.
  void SetZorderOffest(int offset) { zorder_offest_ = offset; }
  void SetMountZorderOffest(int mount, int mount_head);
  void SetTianmingOffest(int offset);

  // Leaves the shadow and the selection ring as they are.
  void SetVisible(bool visible);
  void SetAllVisible(bool visible);
  bool IsVisible() const { return visible_; }
  void SetScale(float scale, bool all_layers = false);
  float GetScale() const { return scale_; }
  void SetOpacity(int opacity);
  int GetOpacity() const { return opacity_; }
  void SetRotation(float degrees);
  float GetRotation() const { return rotation_; }
  void MakeGray(bool gray);
  void SetAllFrameInterval(double seconds);
  // Lifts everything but what lies on the ground. The mount rises by its own height, so that a
  // rider may sit higher in the saddle, and both rise together in a jump. The plain rule lifts a
  // new mount sprite by the whole offset but never moves it when the offset changes: a mount put
  // on in the air would float above the ground after landing, and a rider who jumps would leave
  // the mount standing on the ground beneath.
  void SetHeightOffset(float pixels, float mount_pixels = 0);
  float GetHightOffest() const { return height_offset_; }
  // Promises that no piece strays further from the position, so that all can be skipped off screen.
  void SetCullRadius(float radius);

  bool IsClick(Vec2 world) const;
  // 0 without a body, not the height offset alone: nothing stands there for a board to clear.
  float GetHeight() const;

  static bool IsMain(int group, int layer);
  static bool IsObjGroup(int key);
  static bool CanVisible(int group, int layer);
  static bool CanScale(int group, int layer);
  static bool HasHeightOffset(int group, int layer);

 private:
  struct CoreNode {
    int key = 0;
    Handle<Node> node;
  };

  struct Layer {
    int group = 0;
    int layer = 0;
    Handle<Node> node = {};
    AnimPath path = {};  // The last request, to be replayed when the object is shown again.
    LayerAnimOptions options = {};
  };

  Node& Attach(std::unique_ptr<Node> node, Vec2 position, int group, int layer, bool is_registered);
  Node& CoreNodeFor(int group, int layer);
  Layer& LayerAt(int group, int layer);
  std::optional<int> ZOrderOf(int key) const;
  AnimateSprite* Play(Layer& entry);
  // How far the height offset lifts the layer.
  float LiftOf(const Layer& entry) const;
  AnimateSprite& MakeSprite(Layer& entry);
  void ReportStopLater(int group, int layer);

  AnimateCallback on_animate_;
  std::vector<CoreNode> core_nodes_;
  std::vector<Layer> layers_;
  Vec2 core_pos_;
  float scale_ = DEF_SCALE;
  float rotation_ = DEF_ROTATION;
  float height_offset_ = 0;
  float mount_height_offset_ = 0;
  float cull_radius_ = 0;
  int opacity_ = DEF_OPACITY;
  int zorder_ = 0;
  int zorder_offest_ = 0;
  int mount_zorder_offset_ = 0;
  int mount_head_zorder_offset_ = 0;
  int tianming_zorder_offset_ = 0;
  bool visible_ = DEF_VISIBLE;
  bool gray_ = false;
  Token timer_quest_;
};

}  // namespace corvanth
