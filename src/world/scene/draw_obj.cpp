#include "world/scene/draw_obj.h"

#include "base/maths.h"
#include "base/timers.h"
#include "engine/nodes/figure.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr int kFewLoops = 10;
constexpr double kHiddenPlaySeconds = 0.5;
constexpr float kFarthestY = 1e8;  // Keeps z-orders and their offsets inside an int.

// The mount and the like have nodes of their own, so that other objects can sort between them.
// The selection ring has one too, just behind the mount's: on the body's node, where the ring
// layer would otherwise sit, it would be drawn over the mount that the object stands on.
int NodeKey(int group, int layer) {
  if (group != GRQ_SCENE_OBJ) return group;
  switch (layer) {
    case InnerLayerType::Select:
      return GRQ_SCENE_OBJ_SELECT;
    case InnerLayerType::Mount:
    case InnerLayerType::JinDouYun:
    case InnerLayerType::FaZhen:
      return GRQ_SCENE_OBJ_MOUNT;
    case InnerLayerType::MountHead:
      return GRQ_SCENE_OBJ_MOUNT_HEAD;
    case InnerLayerType::DestinyUp:
      return GRQ_SCENE_OBJ_DESTINY_UP;
    default:
      return group;
  }
}

bool HidesWithObject(int key) { return key != GRQ_SHADOW && key != GRQ_SCENE_OBJ_SELECT; }

int ZOrderAt(Vec2 world) { return -RoundToInt(std::clamp(world.y, -kFarthestY, kFarthestY)); }

}  // namespace

DrawObj::DrawObj(AnimateCallback on_animate) : on_animate_(std::move(on_animate)) {}

DrawObj::~DrawObj() {
  for (const CoreNode& core : core_nodes_) {
    if (core.node) core.node->RemoveFromParent();
  }
}

bool DrawObj::IsMain(int group, int layer) {
  return group == GRQ_SCENE_OBJ && layer == InnerLayerType::Main;
}

bool DrawObj::IsObjGroup(int key) {
  return key == GRQ_SCENE_OBJ || key == GRQ_SCENE_OBJ_MOUNT || key == GRQ_SCENE_OBJ_MOUNT_HEAD ||
         key == GRQ_SCENE_OBJ_SELECT;
}

bool DrawObj::CanVisible(int group, int layer) { return HidesWithObject(NodeKey(group, layer)); }

bool DrawObj::CanScale(int group, int layer) {
  return group != GRQ_SCENE_OBJ || !Contains(NotScaleLayer, layer);
}

bool DrawObj::HasHeightOffset(int group, int layer) {
  return group != GRQ_SHADOW && layer != InnerLayerType::FaZhen;
}

// ---- Pieces ----

Node& DrawObj::CoreNodeFor(int group, int layer) {
  const int key = NodeKey(group, layer);
  if (const CoreNode* core = FindBy(core_nodes_, &CoreNode::key, key)) return *core->node;

  Node& node = HandleRenderUnit().GetCoreScene().RenderGroup(group).Add<Figure>();
  node.SetPosition(core_pos_);
  node.SetRotation(rotation_);
  node.SetCullRadius(cull_radius_);
  node.SetVisible(visible_ || !HidesWithObject(key));
  // A node made after the object was placed takes the object's current z-order, offsets
  // included, rather than plain -y: a flying object that puts on a mount while it hovers would
  // otherwise draw that mount under the walkers until its next move.
  node.SetZOrder(ZOrderOf(key).value_or(ZOrderAt(core_pos_)));
  // A node outside the object groups takes the object's scale as a whole, as SetScale gives it.
  if (!IsObjGroup(key)) node.SetScale(scale_);
  core_nodes_.push_back({key, node});
  return node;
}

DrawObj::Layer& DrawObj::LayerAt(int group, int layer) {
  for (Layer& entry : layers_) {
    if (entry.group == group && entry.layer == layer) return entry;
  }
  return layers_.emplace_back(Layer{group, layer});
}

Node* DrawObj::GetLayerNode(int group, int layer) const {
  for (const Layer& entry : layers_) {
    if (entry.group == group && entry.layer == layer) return entry.node.Get();
  }
  return nullptr;
}

AnimateSprite* DrawObj::GetMainAnimate() const {
  return dynamic_cast<AnimateSprite*>(GetLayerNode(GRQ_SCENE_OBJ, InnerLayerType::Main));
}

Node& DrawObj::Attach(std::unique_ptr<Node> node, Vec2 position, int group, int layer,
                      bool is_registered) {
  node->SetPosition(position);
  Node& attached = CoreNodeFor(group, layer).AddChild(std::move(node), layer, layer);
  if (is_registered) LayerAt(group, layer) = {group, layer, attached};
  return attached;
}

AnimateSprite* DrawObj::ChangeLayerResFrameAnim(int group, int layer, const AnimPath& path,
                                                const LayerAnimOptions& options) {
  // The plain rule makes the layer's node before it looks at the request; a removal needs none.
  if (path.Empty()) {
    if (Node* node = GetLayerNode(group, layer)) node->RemoveFromParent();
    std::erase_if(layers_,
                  [&](const Layer& old) { return old.group == group && old.layer == layer; });
    return nullptr;
  }
  Layer& entry = LayerAt(group, layer);
  entry.path = path;
  entry.options = options;
  timer_quest_.Reset();
  if (visible_ || !CanVisible(group, layer)) return Play(entry);

  if (options.report || (IsMain(group, layer) && options.loops < kFewLoops)) {
    ReportStopLater(group, layer);
  }
  return nullptr;
}

AnimateSprite* DrawObj::Play(Layer& entry) {
  const LayerAnimOptions& options = entry.options;
  auto* sprite = dynamic_cast<AnimateSprite*>(entry.node.Get());
  if (!sprite) sprite = &MakeSprite(entry);

  if (options.rotation) sprite->SetRotation(*options.rotation);
  if (options.position) sprite->SetPosition(*options.position + Vec2{0, LiftOf(entry)});
  sprite->Play(entry.path, {.frame_interval = options.frame_interval,
                            .loops = options.loops,
                            .flip_x = options.flip_x,
                            .pause_on_last_frame = options.pause_on_last_frame});
  return sprite;
}

AnimateSprite& DrawObj::MakeSprite(Layer& entry) {
  if (entry.node) entry.node->RemoveFromParent();
  auto& sprite = CoreNodeFor(entry.group, entry.layer)
                     .AddChild(std::make_unique<AnimateSprite>(), entry.layer, entry.layer);
  entry.node = sprite;
  sprite.SetOpacity(opacity_);
  // A sprite made after MakeGray is grey as well. The plain rule greys only the pieces there at
  // the call, so a greyed figure would play its next animation in full colour.
  sprite.SetGray(gray_);
  // Outside the object groups the node carries the object's scale. The plain rule would scale
  // such a sprite by the object's scale as well, and a scaled shadow or effect would grow twice.
  const float object_scale = IsObjGroup(NodeKey(entry.group, entry.layer)) ? scale_ : 1;
  if (CanScale(entry.group, entry.layer)) sprite.SetScale(object_scale * entry.options.scale);
  sprite.SetPosition({0, LiftOf(entry)});

  if (on_animate_ && (entry.options.report || IsMain(entry.group, entry.layer))) {
    sprite.GetScope() += sprite.Events().Connect(
        [this, &sprite](AnimateEventType event, int frame) { on_animate_(&sprite, event, frame); });
  }
  return sprite;
}

// Whoever waits for the end of an animation must go on although nothing is drawn.
// The layer is looked up when the time comes: the body has no sprite while hidden, but a mount
// that only hides keeps its own.
void DrawObj::ReportStopLater(int group, int layer) {
  if (!on_animate_) return;
  timer_quest_ = GlobalTimerQuest::AddDelayTimer(
      [this, group, layer] {
        on_animate_(dynamic_cast<AnimateSprite*>(GetLayerNode(group, layer)),
                    AnimateEventType::Stop, 0);
      },
      kHiddenPlaySeconds);
}

// ---- Place ----

void DrawObj::SetPos(Vec2 world) {
  core_pos_ = world;
  for (const CoreNode& core : core_nodes_) core.node->SetPosition(world);
  SetLocalZOrder(ZOrderAt(world));
}

void DrawObj::SetLocalZOrder(int base) {
  zorder_ = base + zorder_offest_;
  for (const CoreNode& core : core_nodes_) {
    if (const std::optional<int> z_order = ZOrderOf(core.key)) core.node->SetZOrder(*z_order);
  }
}

// Nodes of other render groups keep the z-order that they were made with.
std::optional<int> DrawObj::ZOrderOf(int key) const {
  switch (key) {
    case GRQ_SCENE_OBJ:
      return zorder_;
    case GRQ_SCENE_OBJ_SELECT:
      return zorder_ - 2;
    case GRQ_SCENE_OBJ_MOUNT:
      return zorder_ - 1 + mount_zorder_offset_;
    case GRQ_SCENE_OBJ_MOUNT_HEAD:
      return zorder_ + 1 + mount_head_zorder_offset_;
    case GRQ_SCENE_OBJ_DESTINY_UP:
      return zorder_ + 1 + tianming_zorder_offset_;
    default:
      return std::nullopt;
  }
}

void DrawObj::SetMountZorderOffest(int mount, int mount_head) {
  mount_zorder_offset_ = mount;
  mount_head_zorder_offset_ = mount_head;
}

void DrawObj::SetTianmingOffest(int offset) {
  tianming_zorder_offset_ = offset;
  SetLocalZOrder(ZOrderAt(core_pos_));
}

void DrawObj::SetHeightOffset(float pixels, float mount_pixels) {
  std::vector<float> before;
  for (const Layer& entry : layers_) before.push_back(LiftOf(entry));
  height_offset_ = pixels;
  mount_height_offset_ = mount_pixels;
  for (size_t index = 0; index < layers_.size(); ++index) {
    const Layer& entry = layers_[index];
    const float change = LiftOf(entry) - before[index];
    if (entry.node && change != 0)
      entry.node->SetPosition(entry.node->Position() + Vec2{0, change});
  }
}

// The lift is the same at creation and when a caller places the sprite. Lifting a placed sprite
// even on a layer that takes no lift (the magic circle, the shadow) would take such a circle off
// the ground under a flying rider.
float DrawObj::LiftOf(const Layer& entry) const {
  if (!HasHeightOffset(entry.group, entry.layer)) return 0;
  return entry.layer == InnerLayerType::Mount ? mount_height_offset_ : height_offset_;
}

void DrawObj::SetCullRadius(float radius) {
  cull_radius_ = radius;
  for (const CoreNode& core : core_nodes_) core.node->SetCullRadius(radius);
}

// ---- Look ----

// The group nodes are switched whole, and each piece keeps its own switch under them. The plain
// rule shows every piece of the object groups on showing, so a bar or a bubble hidden on purpose
// would come back with the figure.
void DrawObj::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  for (const CoreNode& core : core_nodes_) {
    if (HidesWithObject(core.key)) core.node->SetVisible(visible);
  }
  if (visible) timer_quest_.Reset();
  // The plain rule replays every kept request on showing. The shadow's and the ring's layers
  // never hid, so they are left to play on rather than start again.
  for (Layer& entry : layers_) {
    if (entry.path.Empty() || !CanVisible(entry.group, entry.layer)) continue;
    if (visible) {
      Play(entry);
    } else if (entry.node && NodeKey(entry.group, entry.layer) == GRQ_SCENE_OBJ) {
      entry.node->RemoveFromParent();
      // A finite animation cut off here would never report its end, and whoever waits for it
      // (an attack, a death) would wait for ever; it ends as one asked for while hidden does.
      const bool is_awaited = entry.options.report || IsMain(entry.group, entry.layer);
      if (is_awaited && entry.options.loops < kFewLoops) ReportStopLater(entry.group, entry.layer);
    }
  }
}

// The group nodes are switched, and each piece keeps its own switch under them. The plain rule
// switches every piece, the ring and the shadow too: once a cut-scene showed its figures again,
// every one would wear a selection ring and those that hide their shadow would show it.
void DrawObj::SetAllVisible(bool visible) {
  const bool was_hidden = !visible_;
  visible_ = visible;
  for (const CoreNode& core : core_nodes_) core.node->SetVisible(visible);
  if (!visible || !was_hidden) return;
  // Showing everything only switches nodes on, but SetVisible(false) took the body's sprites
  // away: shown without them, the object would stand there with no body and could not be
  // clicked. So what could not be played while it was hidden is played again; the rest goes on
  // undisturbed.
  for (Layer& entry : layers_) {
    const auto* sprite = dynamic_cast<AnimateSprite*>(entry.node.Get());
    if (!entry.path.Empty() && (!sprite || sprite->Path() != entry.path)) Play(entry);
  }
}

void DrawObj::SetScale(float scale, bool all_layers) {
  scale_ = scale;
  for (const CoreNode& core : core_nodes_) {
    if (!IsObjGroup(core.key)) {
      core.node->SetScale(scale);
      continue;
    }
    for (const std::unique_ptr<Node>& child : core.node->Children()) {
      if (all_layers || CanScale(core.key, child->Tag())) child->SetScale(scale);
    }
  }
}

void DrawObj::SetOpacity(int opacity) {
  if (opacity == opacity_) return;
  opacity_ = opacity;
  for (const Layer& entry : layers_) {
    if (entry.node) entry.node->SetOpacity(opacity);
  }
}

void DrawObj::SetRotation(float degrees) {
  rotation_ = degrees;
  for (const CoreNode& core : core_nodes_) core.node->SetRotation(degrees);
}

void DrawObj::MakeGray(bool gray) {
  gray_ = gray;
  for (const Layer& entry : layers_) {
    if (entry.node) entry.node->SetGray(gray);
  }
}

void DrawObj::SetAllFrameInterval(double seconds) {
  for (const Layer& entry : layers_) {
    if (auto* sprite = dynamic_cast<AnimateSprite*>(entry.node.Get())) {
      sprite->SetFrameInterval(seconds);
    }
  }
}

bool DrawObj::IsClick(Vec2 world) const {
  const AnimateSprite* body = GetMainAnimate();
  return body && body->HitTest(body->ToParent().Inverse().Apply(world - core_pos_));
}

// The height as drawn: a scaled body stands that much taller, and the name board above it must
// clear its head. The unscaled height would sink the board into a grown body.
float DrawObj::GetHeight() const {
  const AnimateSprite* body = GetMainAnimate();
  return body ? body->Height() * body->Scale().y + height_offset_ : 0;
}

}  // namespace corvanth
