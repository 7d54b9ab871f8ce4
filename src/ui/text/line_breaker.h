#pragma once

#include <memory>
#include <vector>

#include "ui/text/rich_run.h"

namespace corvanth {

// The part of one run that lies on one line.
struct RichPiece {
  const RichRun* run = nullptr;
  std::string text;
  std::unique_ptr<Node> node;  // For a run that is not words.
  Size size;
};

struct RichLine {
  std::vector<RichPiece> pieces;
  Size size;
};

struct RichLines {
  std::vector<RichLine> lines;
  bool was_cut = false;
};

// A `width` or `max_lines` of 0 sets no limit. Text that is cut ends in an ellipsis. The pieces
// point into `runs`.
RichLines BreakIntoLines(const RichRuns& runs, float width, int max_lines);

}  // namespace corvanth
