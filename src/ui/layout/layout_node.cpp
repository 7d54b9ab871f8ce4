/*
 * Resolves lengths against the room on offer and lists the keywords of the layout enums. The words
 * for LayoutEdge, LayoutFlow and FlowAlign stand in the order of the enum values.
 */
#include "ui/layout/layout_node.h"

namespace corvanth {

float LayoutLength::Within(float room) const {
  if (mode == Mode::kShare) return room * value;
  // A fill that leaves 20 points free takes 180 of 200, and 0 of a room of 10.
  return mode == Mode::kFill ? std::max(0.0F, room - value) : value;
}

Words WordsOf(LayoutEdge) {
  static constexpr std::string_view kWords[] = {"bottom-left", "bottom", "bottom-right", "left",
                                                "center",      "right",  "top-left",     "top",
                                                "top-right",   "fill"};
  return kWords;
}

Words WordsOf(LayoutFlow) {
  static constexpr std::string_view kWords[] = {"none", "row", "column", "grid"};
  return kWords;
}

Words WordsOf(FlowAlign) {
  static constexpr std::string_view kWords[] = {"start", "center", "end", "spread"};
  return kWords;
}

Words WordsOf(EditMode) {
  static constexpr std::string_view kWords[] = {"text", "number", "password", "multiline"};
  return kWords;
}

}  // namespace corvanth
