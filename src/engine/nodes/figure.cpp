#include "engine/nodes/figure.h"

#include <algorithm>
#include <limits>
#include <typeinfo>
#include <utility>

#include "base/runner.h"
#include "engine/graphics/canvas.h"
#include "engine/nodes/animate_sprite.h"

namespace corvanth {
namespace {

constexpr int kRunPriority = 100;  // Where each sprite's own clock runs: after what decides.
// A layer may hear a little early, which changes nothing, but never late.
constexpr double kEarly = 1e-9;
constexpr double kForever = std::numeric_limits<double>::infinity();

uint64_t frames_drawn = 0;
bool plain_nodes = false;

}  // namespace

// Ties a layer to its figure. The figure lets go of it when either of the two goes first.
struct Figure::Link final : Registration {
  explicit Link(Figure& owner) : figure(&owner) {}
  void OnEnd() override {
    if (figure) figure->Forget(*this);
  }

  Figure* figure;
};

Figure::Figure() = default;

Figure::~Figure() {
  for (Layer& layer : layers_) {
    layer.link->figure = nullptr;
    layer.link->Finish();
  }
}

void Figure::NewFrame() { ++frames_drawn; }

// A count left by an earlier stage would make the figures of the next one unseen before it has
// drawn anything, and their playing layers would then wait for ever.
void Figure::ResetFrames() { frames_drawn = 0; }

void Figure::SetPlainNodes(bool plain) { plain_nodes = plain; }

bool Figure::IsPlainNodes() { return plain_nodes; }

Token Figure::Drive(AnimateSprite& sprite) {
  if (!clock_.Active()) {
    clock_ = Runner::AddRunObj([this](double, double elapsed) { Tick(elapsed); }, kRunPriority);
  }
  auto link = std::make_shared<Link>(*this);
  layers_.push_back({.sprite = &sprite, .heard = time_, .link = link});
  next_due_ = -kForever;
  return Token(std::move(link));
}

void Figure::Forget(const Link& link) {
  const auto place = std::ranges::find(
      layers_, &link, [](const Layer& each) { return static_cast<const Link*>(each.link.get()); });
  if (place == layers_.end()) return;
  if (telling_ > 0) {
    place->sprite = nullptr;
  } else {
    layers_.erase(place);
  }
}

Figure::Layer* Figure::LayerOf(const AnimateSprite& sprite) {
  const auto place = std::ranges::find(layers_, &sprite, &Layer::sprite);
  return place == layers_.end() ? nullptr : &*place;
}

double Figure::TakeBehind(const AnimateSprite& sprite) {
  Layer* layer = LayerOf(sprite);
  if (!layer) return 0;
  layer->due = 0;
  next_due_ = -kForever;
  return time_ - std::exchange(layer->heard, time_);
}

// Tells the sprite the time it is behind. It may report events, and a listener may then add or
// remove layers, which leaves the layer found by index.
void Figure::Tell(Layer& layer) const {
  AnimateSprite* sprite = layer.sprite;
  const double behind = time_ - std::exchange(layer.heard, time_);
  ++telling_;
  const Handle<Node> alive = sprite;
  sprite->Update(behind);
  --telling_;
  if (!alive) return;
  Layer* still = const_cast<Figure*>(this)->LayerOf(*sprite);
  if (!still) return;
  still->due = sprite->SecondsUntilDue();
  still->listened = sprite->IsListened();
}

namespace {

// Only a playing layer's pictures wait while its figure is unseen: one that is starting or
// loading, or that someone listens to, is told at once.
bool Waits(bool unseen, bool listened, double due) { return unseen && !listened && due > 0; }

}  // namespace

double Figure::NextDue(bool unseen) const {
  double next = kForever;
  for (const Layer& layer : layers_) {
    if (layer.sprite && !Waits(unseen, layer.listened, layer.due)) {
      next = std::min(next, layer.heard + layer.due);
    }
  }
  return next;
}

void Figure::Tick(double elapsed) {
  time_ += elapsed;
  // Unseen by the last frame that the stage drew; when it draws none, everything counts as seen.
  const bool unseen = drawn_in_ != frames_drawn && !plain_nodes;
  const bool reckoned = !plain_nodes && (unseen || !due_unseen_);
  if (reckoned && time_ + kEarly < next_due_) return;
  ++telling_;
  for (size_t i = 0; i < layers_.size(); ++i) {
    Layer& layer = layers_[i];
    if (!layer.sprite) continue;
    const bool due = time_ - layer.heard + kEarly >= layer.due || plain_nodes;
    if (due && !Waits(unseen, layer.listened, layer.due)) Tell(layer);
  }
  if (--telling_ == 0) std::erase_if(layers_, [](const Layer& each) { return !each.sprite; });
  next_due_ = NextDue(unseen);
  due_unseen_ = unseen;
}

void Figure::CatchUp() const {
  ++telling_;
  for (size_t i = 0; i < layers_.size(); ++i) {
    Layer& layer = layers_[i];
    const double behind = time_ - layer.heard;
    if (layer.sprite && behind > 0 && behind + kEarly >= layer.due) Tell(layer);
  }
  if (--telling_ == 0) std::erase_if(layers_, [](const Layer& each) { return !each.sprite; });
  next_due_ = NextDue(false);
  due_unseen_ = false;
}

void Figure::DrawWithChildren(Canvas& canvas) const {
  if (plain_nodes) return Node::DrawWithChildren(canvas);
  // Drawn by the frame before, it has heard all that was due.
  if (std::exchange(drawn_in_, frames_drawn) + 1 < frames_drawn) CatchUp();
  canvas.DrawChildren(*this, typeid(AnimateSprite));
}

}  // namespace corvanth
