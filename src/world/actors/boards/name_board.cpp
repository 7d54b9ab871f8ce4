/*
 * Lays out up to two centred lines of labels: the name with its suffix, and a smaller line above.
 * The setters return early when nothing changes; otherwise the new parts are stored and Rebuild
 * replaces all the labels. Rebuild also records where the upper line's labels begin, which drawing
 * relies on to hide one covered line by itself.
 */
#include "world/actors/boards/name_board.h"

#include <algorithm>

#include "engine/graphics/canvas.h"
#include "engine/nodes/label.h"
#include "ui/screen_covers.h"

namespace corvanth {
namespace {

constexpr float kUpperSize = 15;
constexpr float kNameY = -10;  // Close above the hit-point bar.
constexpr float kLineStep = 20;
constexpr Color kOutline{20, 12, 8};

void AddLine(Node& board, const NameLine& line, float size, float y) {
  TextStyle style{.size = size, .outline = 1.5, .outline_color = kOutline};
  float width = 0;
  for (const NamePart& part : line) width += TextWidth(part.text, style);

  // Labels start at whole numbers: parts 30.4 and 20.4 wide start at round(-25.4) = -25 and at -25
  // + 30 = 5.
  float x = std::round(-width / 2);
  for (const NamePart& part : line) {
    if (part.text.empty()) continue;
    style.color = part.color;
    auto& label = board.Add<Label>(part.text, style);
    label.SetAnchor({0, 0.5});
    label.SetPosition({x, y});
    x += std::round(TextWidth(part.text, style));
  }
}

}  // namespace

NameBoard::NameBoard(std::string_view name, Color color) : color_(color) {
  // Qualified, since SetName in this class sets the shown text instead.
  Node::SetName("name_board");
  SetName(name);
}

void NameBoard::SetName(std::string_view name) { SetName(NameLine{{std::string(name), color_}}); }

void NameBoard::SetName(NameLine parts) {
  if (parts == name_line_) return;
  name_line_ = std::move(parts);
  Rebuild();
}

void NameBoard::SetNameColor(Color color) {
  color_ = color;
  NameLine parts = name_line_;
  for (NamePart& part : parts) part.color = color;
  SetName(std::move(parts));
}

void NameBoard::AddNameStrToEnd(std::string_view text) {
  if (text == suffix_) return;
  suffix_ = text;
  Rebuild();
}

void NameBoard::SetUpperLine(NameLine parts) {
  // Empty parts go before the comparison, so a line made up of them counts as no line and Top
  // stays at 0 rather than 20.
  std::erase_if(parts, [](const NamePart& part) { return part.text.empty(); });
  if (parts == upper_line_) return;
  upper_line_ = std::move(parts);
  Rebuild();
}

float NameBoard::Top() const { return kNameY + kLineStep * (upper_line_.empty() ? 0.5F : 1.5F); }

void NameBoard::Rebuild() {
  RemoveAllChildren();
  NameLine line = name_line_;
  line.push_back({suffix_, color_});
  AddLine(*this, line, FontSize, kNameY);
  // Counted from the labels, not the parts, because AddLine makes none for empty text.
  upper_first_ = Children().size();
  AddLine(*this, upper_line_, kUpperSize, kNameY + kLineStep);
}

void NameBoard::DrawWithChildren(Canvas& canvas) const {
  if (!IsUnderCover(canvas)) return Node::DrawWithChildren(canvas);
  const ScreenCovers& covers = ScreenCovers::Instance();
  const Transform to_screen = ScreenPlacement(canvas);
  const auto children = Children();
  // One covered label hides its whole line, so a name is not shown in pieces.
  for (const auto line : {children.first(upper_first_), children.subspan(upper_first_)}) {
    const bool covered = std::ranges::any_of(line, [&](const std::unique_ptr<Node>& label) {
      return covers.CoversAnyOf(*label, to_screen * label->ToParent());
    });
    if (covered) continue;
    for (const std::unique_ptr<Node>& label : line) canvas.DrawTree(*label);
  }
}

}  // namespace corvanth
