#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "base/handle.h"
#include "base/token.h"
#include "engine/input/touch.h"

namespace corvanth {

class Action;
class Canvas;

inline constexpr Vec2 kAnchorCenter{0.5, 0.5};
inline constexpr Vec2 kAnchorBottomLeft{0, 0};

// One element of the picture. A parent owns its children; everyone else keeps a Handle.
//
// A node's own space has its origin at the lower-left corner of its content size, y up. Its anchor
// (a fraction of that size) lies at its position in the parent's space, and it scales and rotates
// about the anchor. Children draw in rising z-order, those below 0 behind their parent.
class Node : public Trackable {
 public:
  static constexpr int kNoTag = -1;

  Node();
  virtual ~Node();

  // ---- Tree ----

  template <typename T = Node, typename... Args>
  T& Add(Args&&... args) {
    return AddChild(std::make_unique<T>(std::forward<Args>(args)...));
  }

  template <typename T>
  T& AddChild(std::unique_ptr<T> child) {
    return static_cast<T&>(Adopt(std::move(child)));
  }

  template <typename T>
  T& AddChild(std::unique_ptr<T> child, int z_order, int tag = kNoTag) {
    child->SetZOrder(z_order);
    child->SetTag(tag);
    return AddChild(std::move(child));
  }

  // Leaves the tree at once: handles to it and all below it empty, their scopes and actions end.
  // The memory goes at the end of the frame, so a node may remove itself from its own callback.
  void RemoveFromParent();
  void RemoveAllChildren();
  // Takes the node out of the tree alive, to be added elsewhere.
  std::unique_ptr<Node> Detach();

  Node* Parent() const { return parent_; }
  // In drawing order. Adding or removing a child invalidates the span.
  std::span<const std::unique_ptr<Node>> Children() const;
  Node* ChildByTag(int tag) const;
  // The first node of that name below this one, nearest first.
  Node* FindByName(std::string_view name) const;

  void SetName(std::string_view name) { name_ = name; }
  const std::string& Name() const { return name_; }
  void SetTag(int tag) { tag_ = tag; }
  int Tag() const { return tag_; }
  void SetZOrder(int z_order);
  int ZOrder() const { return z_order_; }

  // Bindings and timers that end when the node is removed.
  Scope& GetScope() { return scope_; }

  // ---- Placement ----

  void SetPosition(Vec2 position) { position_ = position; }
  Vec2 Position() const { return position_; }
  void SetAnchor(Vec2 anchor) { anchor_ = anchor; }
  Vec2 Anchor() const { return anchor_; }
  void SetContentSize(Size size);
  Size ContentSize() const { return size_; }
  // Sizes the node and places it, keeping its anchor, to cover a rectangle of its parent.
  void SetFrame(const Rect& frame);
  void SetScale(float scale) { scale_ = {scale, scale}; }
  void SetScale(Vec2 per_axis) { scale_ = per_axis; }
  Vec2 Scale() const { return scale_; }
  // Degrees, clockwise.
  void SetRotation(float degrees) { rotation_ = degrees; }
  float Rotation() const { return rotation_; }
  // Mirrors the node's own picture; its children are left alone.
  void SetFlipX(bool flipped) { flip_x_ = flipped; }
  bool FlipX() const { return flip_x_; }
  void SetFlipY(bool flipped) { flip_y_ = flipped; }
  bool FlipY() const { return flip_y_; }

  virtual Transform ToParent() const;
  Transform ToScreen() const;
  Vec2 ConvertToScreen(Vec2 local) const { return ToScreen().Apply(local); }
  Vec2 ConvertFromScreen(Vec2 screen) const { return ToScreen().Inverse().Apply(screen); }
  Rect LocalBounds() const { return {Vec2{}, size_}; }
  Rect BoundsInParent() const { return ToParent().Apply(LocalBounds()); }
  Rect BoundsOnScreen() const { return ToScreen().Apply(LocalBounds()); }

  // ---- Look. All of it cascades to the children. ----

  void SetVisible(bool visible) { visible_ = visible; }
  bool IsVisible() const { return visible_; }
  // Visible together with all its ancestors.
  bool IsShown() const;
  // 0 to 255.
  void SetOpacity(int opacity);
  int Opacity() const { return tint_.a; }
  // Multiplies the picture's colours; the alpha of `color` is ignored.
  void SetTint(Color color) { tint_ = color.WithAlpha(tint_.a); }
  // Its alpha is the opacity.
  Color Tint() const { return tint_; }
  void SetGray(bool gray) { gray_ = gray; }
  bool IsGray() const { return gray_; }
  // Children are cut to the content size, for drawing and for touches.
  void SetClipsChildren(bool clips) { clips_children_ = clips; }
  bool ClipsChildren() const { return clips_children_; }
  // Promises that the node and its children draw no further than this from its origin, so that all
  // of them are skipped while that is off the screen. 0 promises nothing.
  void SetCullRadius(float radius) { cull_radius_ = radius; }
  float CullRadius() const { return cull_radius_; }

  // ---- Actions (engine/actions/actions.h). They run on hidden nodes too. ----

  void RunAction(const Action& action, int tag = kNoTag);
  void StopActionByTag(int tag);
  void StopAllActions();
  bool HasAction(int tag) const;
  bool HasActions() const;

  // ---- Touch ----
  //
  // A new touch is offered to the shown, touch-enabled nodes under it, topmost first. Each that
  // claims it gets its later phases, and the first such node that swallows ends the search.

  void SetTouchEnabled(bool enabled) { touch_enabled_ = enabled; }
  bool IsTouchEnabled() const { return touch_enabled_; }
  void SetSwallowsTouches(bool swallows) { swallows_touches_ = swallows; }
  bool SwallowsTouches() const { return swallows_touches_; }
  // Each of these enables touch and replaces the earlier callback of its kind. A click is a touch
  // that ends on the node, unless it was held long enough for `on_hold` to run.
  void SetOnClick(std::function<void()> on_click);
  void SetOnHold(std::function<void()> on_hold);
  void SetOnTouch(std::function<void(const Touch&)> on_touch);
  // Whether a touch callback takes the node's touches with no click of its own: such a node reads
  // where each touch lands, as a map finds the place that a finger chose.
  bool ReadsTouchPoints() const;
  // Runs the click callback as a tap would, for tutorials that tap on the player's behalf.
  void Click();

  virtual bool HitTest(Vec2 local) const { return LocalBounds().Contains(local); }
  // Returns whether the node claims a touch that begins. Overrides call this one to keep clicks.
  virtual bool HandleTouch(const Touch& touch);
  // Sees every phase of a touch that a descendant claimed. Returning true cancels the touch there
  // and sends the rest of it to this node's HandleTouch: how a list scrolls from a button.
  virtual bool InterceptTouch(const Touch&) { return false; }
  // Offered to the touch-enabled node under the pointer, then its ancestors. Up is positive.
  virtual bool HandleWheel(float /*notches*/) { return false; }

  // ---- For the renderer and for scripts ----

  // Draws the node's own picture in its own space.
  virtual void Draw(Canvas&) const {}
  // Overridden by a node that treats its own picture and its children's as one.
  virtual void DrawWithChildren(Canvas& canvas) const;
  // Asks for the memory that Draw reads beyond the node itself, a little before it is drawn. The
  // fields that it reads lie within the first kDrawnBytes of the node.
  virtual void PrefetchDrawing() const {}
  static constexpr size_t kDrawnBytes = 320;
  // The words that the node itself shows.
  virtual std::string ShownText() const { return {}; }
  // True when those words do not fit the room that they were given.
  virtual bool TextOverflows() const { return false; }
  static int LiveCount();

 protected:
  virtual void OnResize() {}

 private:
  struct TouchCallbacks;

  struct TaggedAction {
    int tag = kNoTag;
    Token token;
  };

  Node& Adopt(std::unique_ptr<Node> child);
  void Retire();
  TouchCallbacks& EnableTouchCallbacks();

  Vec2 position_;
  Vec2 anchor_;
  Vec2 scale_{1, 1};
  Size size_;
  float rotation_ = 0;
  float cull_radius_ = 0;
  Color tint_;
  int z_order_ = 0;
  int tag_ = kNoTag;
  bool visible_ = true;
  bool gray_ = false;
  bool flip_x_ = false;
  bool flip_y_ = false;
  bool clips_children_ = false;
  bool touch_enabled_ = false;
  bool swallows_touches_ = true;
  mutable bool children_unsorted_ = false;
  uint64_t arrival_ = 0;  // Among equal z-orders, the later arrival draws on top.
  Node* parent_ = nullptr;
  mutable std::vector<std::unique_ptr<Node>> children_;
  std::string name_;
  std::shared_ptr<TouchCallbacks> touch_callbacks_;
  std::vector<TaggedAction> actions_;
  Scope scope_;
};

}  // namespace corvanth
