#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/token.h"
#include "engine/nodes/node.h"

namespace corvanth {

class AnimateSprite;

// The pieces of one figure in the world (body, weapon, wings, mount, effects, boards) under one
// node, which keeps one clock for all of their animations and draws them in one pass from its own
// place. Its layers' clocks lie side by side, so that a frame looks at a layer's sprite only when
// a new picture is due; a figure that was not drawn in the last frame keeps time for its unheard
// layers without changing their pictures, and brings them up to date when it is drawn again. It
// draws no picture of its own.
class Figure : public Node {
 public:
  Figure();
  ~Figure() override;

  void DrawWithChildren(Canvas& canvas) const override;

  // Called once for each frame that the stage draws, before it draws.
  static void NewFrame();
  // Called as a stage is made: until it draws its first frame, every figure counts as seen.
  static void ResetFrames();
  // Draws and advances every figure as plain nodes, each layer on a clock of its own, for
  // measuring the two against each other.
  static void SetPlainNodes(bool plain);
  static bool IsPlainNodes();

 private:
  friend class AnimateSprite;
  struct Link;

  struct Layer {
    AnimateSprite* sprite = nullptr;  // Null once it has left, until the clock tidies up.
    double heard = 0;                 // The figure's time that the sprite last heard.
    double due = 0;                   // How long after `heard` it must hear again.
    bool listened = true;             // Someone hears its events, so it is told even unseen.
    std::shared_ptr<Link> link;
  };

  // The figure keeps time for the sprite until the token ends.
  Token Drive(AnimateSprite& sprite);
  // The time that the sprite has not heard of yet. It is due again at the next frame.
  double TakeBehind(const AnimateSprite& sprite);
  void Tick(double elapsed);
  void Tell(Layer& layer) const;
  void CatchUp() const;
  // The earliest time that a layer which may be told now must hear.
  double NextDue(bool unseen) const;
  void Forget(const Link& link);
  Layer* LayerOf(const AnimateSprite& sprite);

  mutable std::vector<Layer> layers_;
  double time_ = 0;  // Seconds that the figure's clock has run.
  // Until then no layer needs to hear, so a frame looks at none of them. It leaves out the layers
  // that wait while the figure is unseen if it was reckoned while the figure was unseen.
  mutable double next_due_ = 0;
  mutable bool due_unseen_ = false;
  mutable uint64_t drawn_in_ = 0;  // The stage's frame that last drew the figure.
  mutable int telling_ = 0;        // Layers may come and go while they are told.
  Token clock_;
};

}  // namespace corvanth
