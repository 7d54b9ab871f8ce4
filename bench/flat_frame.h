#pragma once

#include <vector>

#include "engine/graphics/draw_list.h"

namespace corvanth::bench {

// The least that any frame of a scene must do, to measure a frame against: the scene's shapes,
// kept in one flat array in no useful order, are put in drawing order and batched by the stage's
// own batcher. Nothing walks a tree, animates, updates or handles a message.
class FlatFrame {
 public:
  // Copies the shapes of the frame just drawn, which stay valid until the tree next changes.
  void Take(const DrawList& drawn);
  // Sorts and batches what was taken, and gives the processor time it took in milliseconds.
  double Build();

  size_t ShapeCount() const { return shapes_.size(); }

 private:
  struct Shape {
    int depth = 0;  // Its place in drawing order.
    DrawList::Shape drawn;
  };

  std::vector<Shape> shapes_;
  std::vector<Vertex> vertices_;
  DrawList list_;
};

}  // namespace corvanth::bench
