#pragma once

#include <deque>
#include <string>

#include "engine/nodes/node.h"

namespace corvanth {

// Short lines that come in at the node's position, push the older ones up and fade.
class ToastColumn : public Node {
 public:
  struct Options {
    float anchor_x = 0.5;  // 0.5 centres the lines on the node; 1 ends them at it.
    int most_shown = 4;
    double seconds = 2;
    bool merges_repeats = false;  // A line that is showing already is only kept up for longer.
  };

  explicit ToastColumn(const Options& options) : options_(options) {}

  // A burst is let in line by line, and the oldest of a long one are dropped.
  void Push(std::string markup, std::string style);

 private:
  struct Waiting {
    std::string markup;
    std::string style;
  };
  struct Line {
    std::string markup;
    Handle<Node> node;
  };

  void ShowNext();
  void StartLife(Node& line) const;

  Options options_;
  std::deque<Waiting> waiting_;
  std::deque<Line> shown_;
  Token pause_;
};

}  // namespace corvanth
