#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/layout/layout_ref.h"
#include "ui/widgets/text_editor.h"
#include "ui/widgets/widget_style.h"

namespace corvanth {

// A width or a height, as a layout gives it.
struct LayoutLength {
  enum class Mode { kNatural, kPoints, kShare, kFill };

  Mode mode = Mode::kNatural;
  float value = 0;  // Points; a fraction of the room; or, for kFill, points left free.

  bool IsNatural() const { return mode == Mode::kNatural; }
  bool Fills() const { return mode == Mode::kFill; }
  // For any mode but kNatural.
  float Within(float room) const;
};

enum class LayoutEdge {
  kBottomLeft,
  kBottom,
  kBottomRight,
  kLeft,
  kCenter,
  kRight,
  kTopLeft,
  kTop,
  kTopRight,
  kFill,
};
enum class LayoutFlow { kNone, kRow, kColumn, kGrid };
enum class FlowAlign { kStart, kCenter, kEnd, kSpread };

Words WordsOf(LayoutEdge);
Words WordsOf(LayoutFlow);
Words WordsOf(FlowAlign);
Words WordsOf(EditMode);

// One node of a layout record, with its style, includes and repeats worked in. docs/layouts.md
// describes the keys.
struct LayoutNode : WidgetStyle {
  std::string name;
  std::optional<Keyword<LayoutEdge>> at;
  std::optional<float> x;
  std::optional<float> y;
  int z = 0;
  float scale = 1;
  float rotation = 0;
  bool flip = false;
  bool hidden = false;
  bool clip = false;
  bool blocks = false;
  std::string text;  // "Module.Key"
  std::string literal;
  int max_lines = 0;
  int max_length = 0;
  Keyword<EditMode> input;
  Keyword<LayoutFlow> flow;
  float gap = 0;
  int columns = 0;
  int rows = 0;
  Keyword<FlowAlign> justify;
  Keyword<FlowAlign> cross{FlowAlign::kCenter};
  EXPANDED_FIELDS(WIDGET_STYLE_FIELDS, name, at, x, y, z, scale, rotation, flip, hidden, clip,
                  blocks, text, literal, max_lines, max_length, input, flow, gap, columns, rows,
                  justify, cross)

  LayoutLength width;
  LayoutLength height;
  std::string source;                // The file and the record, for errors.
  std::vector<LayoutNode> children;  // A placeholder's are templates, and are not built with it.

  NodeKind Kind() const { return kind ? kind->value : NodeKind::kLayout; }
  // x, y, w and h, with 0 for whatever is not given in points.
  Rect Frame() const { return {Vec2{x.value_or(0), y.value_or(0)}, SizeOr({})}; }
};

}  // namespace corvanth
