/*
 * Works out sizes and positions for a tree of built nodes and writes them straight into the nodes.
 * Both entry points end in Resize, which sizes a node and arranges its children, and each child
 * returns to Resize through Place, so placing runs from the root down. Measuring goes the other
 * way: a natural length is built up from the members that the node holds. Positions have y
 * pointing up, so columns and grids start at the top edge and count down.
 */
#include "ui/layout/arrangement.h"

#include "base/maths.h"
#include "ui/layout/layout_node.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/scroll_view.h"

namespace corvanth {
namespace {

using Members = std::vector<const BuiltNode*>;

bool IsText(const LayoutNode& spec) {
  return spec.Kind() == NodeKind::kText || spec.Kind() == NodeKind::kRich;
}

// Whether a length that is left out follows what the node holds.
bool HugsContent(const LayoutNode& spec) {
  const bool is_group = spec.Kind() == NodeKind::kLayout || spec.Kind() == NodeKind::kRadio;
  // A container without a flow has no line of members to add up, so it keeps the size it was made
  // with.
  return IsText(spec) || (is_group && spec.flow != LayoutFlow::kNone);
}

// The result is not held at 0: for an empty size it is minus the padding, which FlowWidth and
// FlowHeight use. Insets of 10 left and 6 right give a width of -16.
Rect Padded(const LayoutNode& spec, Size size) {
  const Insets in = spec.Padding();
  return {in.left, in.bottom, size.width - in.left - in.right, size.height - in.top - in.bottom};
}

// The point of the parent, as a fraction of its size, that the node keeps to.
Vec2 EdgeOf(const LayoutNode& spec) {
  if (!spec.at) return spec.x || spec.y ? kAnchorBottomLeft : kAnchorCenter;
  // kFill has to leave here, since its value of 9 lies outside the three by three grid below.
  if (spec.at->value == LayoutEdge::kFill) return kAnchorBottomLeft;
  // The other edges run in threes from the bottom left, so the order of LayoutEdge matters: kRight
  // is 5, column 2 and row 1, which gives {1, 0.5}.
  const int place = static_cast<int>(spec.at->value);
  const int column = place % 3;
  const int row = place / 3;
  return {column / 2.0, row / 2.0};
}

// kSpread counts as the middle, which is where a line with a single member to spread ends up.
float ShareOf(FlowAlign align) {
  if (align == FlowAlign::kStart) return 0;
  return align == FlowAlign::kEnd ? 1 : 0.5F;
}

// The count is unsigned, so taking 1 from 0 would wrap round to a huge number.
float Gaps(const LayoutNode& spec, size_t count) {
  return count == 0 ? 0 : spec.gap * static_cast<float>(count - 1);
}

// Columns that were not given are 0 and count as one, because other methods divide by this.
size_t ColumnsOf(const LayoutNode& spec) { return static_cast<size_t>(std::max(1, spec.columns)); }

// A length of 0 follows the words.
void SetTextBox(const BuiltNode& text, Size box) {
  if (text.spec->Kind() == NodeKind::kRich) return static_cast<RichText&>(*text.node).SetBox(box);
  if (box.width > 0) static_cast<Label&>(*text.node).SetBox(box, text.spec->overflow);
}

// Holds nothing but how to treat hidden members; what it works out goes into the nodes, so even
// measuring can change a text's box.
class Arranger {
 public:
  explicit Arranger(bool skips_hidden) : skips_hidden_(skips_hidden) {}

  void PlaceAtEdge(const BuiltNode& built, const Rect& room) const {
    const LayoutNode& spec = *built.spec;
    const Size size = Measure(built, room.GetSize());
    const Vec2 edge = EdgeOf(spec);
    // x and y push away from the far edges and count right and up elsewhere. A node 50 wide at the
    // right edge of a room of 200, with x at 10, starts at 150 - 10 = 140.
    const auto inward = [](float side, std::optional<float> by) {
      return by.value_or(0) * (side == 1 ? -1.0F : 1.0F);
    };
    const Vec2 corner{room.x + (room.width - size.width) * edge.x + inward(edge.x, spec.x),
                      room.y + (room.height - size.height) * edge.y + inward(edge.y, spec.y)};
    Place(built, {corner, size}, edge);
  }

  // The size that a node has now, but for the lengths that follow its content.
  Size Remeasure(const BuiltNode& built) const {
    // Lengths given as a share or a fill keep their last result, as no parent's room is at hand
    // here.
    Size size = built.node->ContentSize();
    if (built.spec->width.IsNatural()) size.width = NaturalWidth(built);
    if (built.spec->height.IsNatural()) size.height = NaturalHeight(built, size.width);
    return size;
  }

  void Resize(const BuiltNode& built, Size size) const {
    const LayoutNode& spec = *built.spec;
    if (IsText(spec)) {
      SetTextBox(built, {spec.width.IsNatural() ? 0 : size.width,
                         spec.height.IsNatural() ? 0 : size.height});
    } else {
      built.node->SetContentSize(size);
    }
    // Children of a scroll view are arranged in its inner area, so that area must get its length
    // before they are placed.
    if (spec.Kind() == NodeKind::kScroll) size = SizeScrolledArea(built, size);
    ArrangeChildren(built, size);
  }

 private:
  Members InFlow(const BuiltNode& parent) const {
    Members members;
    if (parent.spec->flow == LayoutFlow::kNone) return members;
    for (const BuiltNode& child : parent.children) {
      // A child whose node is gone takes no room, and one with an edge of its own is left to
      // PlaceAtEdge.
      if (!child.node || child.spec->at) continue;
      if (child.node->IsVisible() || !skips_hidden_) members.push_back(&child);
    }
    return members;
  }

  // ---- Measuring ----

  Size Measure(const BuiltNode& built, Size room) const {
    // The width comes first because wrapped words and flows take their height from it.
    const float width = Width(built, room.width);
    return {width, Height(built, width, room.height)};
  }

  float Width(const BuiltNode& built, float room) const {
    return built.spec->width.IsNatural() ? NaturalWidth(built) : built.spec->width.Within(room);
  }

  float Height(const BuiltNode& built, float width, float room) const {
    const LayoutLength& height = built.spec->height;
    return height.IsNatural() ? NaturalHeight(built, width) : height.Within(room);
  }

  float NaturalWidth(const BuiltNode& built) const {
    if (IsText(*built.spec)) return built.node->ContentSize().width;
    return HugsContent(*built.spec) ? FlowWidth(built) : built.natural.width;
  }

  float NaturalHeight(const BuiltNode& built, float width) const {
    const LayoutNode& spec = *built.spec;
    if (!HugsContent(spec)) return built.natural.height;
    if (!IsText(spec)) return FlowHeight(built, width);
    // The box is set before the height is read, so that the words wrap at the width they will
    // have. A box height of 0 leaves the number of lines open.
    if (!spec.width.IsNatural()) SetTextBox(built, {width, 0});
    // Words that come later find a line kept for them.
    return std::max(built.node->ContentSize().height, LineHeight(spec.Font()) - spec.line_gap);
  }

  float FlowWidth(const BuiltNode& parent) const {
    const LayoutNode& spec = *parent.spec;
    const Members members = InFlow(parent);
    float sum = 0;
    float widest = 0;
    for (const BuiltNode* member : members) {
      // The parent's width is what is being sought, so there is no room to offer: a member that
      // asks for a share of it adds 0.
      const float width = Width(*member, 0);
      sum += width;
      widest = std::max(widest, width);
    }
    const float padding = -Padded(spec, {}).width;
    if (spec.flow == LayoutFlow::kRow) return sum + Gaps(spec, members.size()) + padding;
    // Cells are equally wide, so the widest member sets them all. Three columns with a widest
    // member of 40 and a gap of 4 need 120 + 8 = 128, and the padding.
    return widest * static_cast<float>(ColumnsOf(spec)) + Gaps(spec, ColumnsOf(spec)) + padding;
  }

  float FlowHeight(const BuiltNode& parent, float width) const {
    const LayoutNode& spec = *parent.spec;
    const Rect room = Padded(spec, {width, 0});
    const std::vector<Size> sizes = MemberSizes(spec, InFlow(parent), {room.width, 0});
    // A row is one line of all its members. When there are none this is 0, but LineHeights then
    // never divides by it.
    const size_t per_line = spec.flow == LayoutFlow::kRow ? sizes.size() : ColumnsOf(spec);
    const std::vector<float> lines = LineHeights(sizes, per_line);
    float sum = 0;
    for (const float line : lines) sum += line;
    // The room was made from a height of 0, so its height is minus the padding, and taking it away
    // adds the padding.
    return sum + Gaps(spec, lines.size()) - room.height;
  }

  // The tallest member sets each line: heights of 10, 30 and 20 at two per line give 30 and 20.
  static std::vector<float> LineHeights(const std::vector<Size>& sizes, size_t per_line) {
    std::vector<float> lines;
    for (size_t i = 0; i < sizes.size(); ++i) {
      if (i % per_line == 0) lines.push_back(0);
      lines.back() = std::max(lines.back(), sizes[i].height);
    }
    return lines;
  }

  // A room of 300 with three columns and a gap of 6 gives cells of (300 - 12) / 3 = 96.
  static float CellWidth(const LayoutNode& spec, float room) {
    return (room - Gaps(spec, ColumnsOf(spec))) / static_cast<float>(ColumnsOf(spec));
  }

  std::vector<Size> GridSizes(const LayoutNode& spec, const Members& members, Size room) const {
    // Rounds up, so that a last line that is not full counts too: 7 members in 3 columns take (7 +
    // 2) / 3 = 3 lines.
    const size_t lines = (members.size() + ColumnsOf(spec) - 1) / ColumnsOf(spec);
    const Size cell{CellWidth(spec, room.width), Ratio(room.height - Gaps(spec, lines), lines)};
    std::vector<Size> sizes;
    for (const BuiltNode* member : members) sizes.push_back(Measure(*member, cell));
    return sizes;
  }

  // Members that fill along the flow share what the others leave.
  std::vector<Size> MemberSizes(const LayoutNode& spec, const Members& members, Size room) const {
    const bool is_row = spec.flow == LayoutFlow::kRow;
    if (spec.flow == LayoutFlow::kGrid) return GridSizes(spec, members, room);
    const auto fills = [&](const BuiltNode* member) {
      return (is_row ? member->spec->width : member->spec->height).Fills();
    };
    std::vector<Size> sizes(members.size());
    float left = (is_row ? room.width : room.height) - Gaps(spec, members.size());
    // The others are measured first, against the whole room, so a share of 0.5 means half the room
    // and not half of what is left.
    for (size_t i = 0; i < members.size(); ++i) {
      if (fills(members[i])) continue;
      sizes[i] = Measure(*members[i], room);
      left -= is_row ? sizes[i].width : sizes[i].height;
    }
    const auto fillers = static_cast<float>(std::ranges::count_if(members, fills));
    // Every filler is offered an equal part. In a row of 300 with a gap of 10, a member of 80 and
    // two fillers, 200 is left and each is offered 100.
    if (fillers > 0) (is_row ? room.width : room.height) = left / fillers;
    for (size_t i = 0; i < members.size(); ++i) {
      if (fills(members[i])) sizes[i] = Measure(*members[i], room);
    }
    return sizes;
  }

  // ---- Placing ----

  void Place(const BuiltNode& built, const Rect& frame, Vec2 edge) const {
    const LayoutNode& spec = *built.spec;
    // What follows its content grows away from the edge that it keeps to.
    const bool hugs = HugsContent(spec);
    const Vec2 anchor{hugs && spec.width.IsNatural() ? edge.x : 0.5F,
                      hugs && spec.height.IsNatural() ? edge.y : 0.5F};
    built.node->SetAnchor(anchor);
    // Only the corner is rounded, and the anchor's part is added after, so the node starts on a
    // whole point: a frame at 10.4 that is 51 wide, anchored in its middle, stands at 10 + 25.5.
    built.node->SetPosition({std::round(frame.x) + frame.width * anchor.x,
                             std::round(frame.y) + frame.height * anchor.y});
    Resize(built, frame.GetSize());
  }

  // In a flow, x and y only nudge a node.
  void PlaceMember(const BuiltNode& built, Vec2 corner, Size size, Vec2 edge) const {
    Place(built, {corner + built.spec->Frame().Corner(), size}, edge);
  }

  Size SizeScrolledArea(const BuiltNode& built, Size view) const {
    // The cast relies on the caller having checked for kScroll. Only the length along the
    // scrolling follows the content.
    auto& scroll = static_cast<ScrollView&>(*built.node);
    scroll.SetInnerLength(scroll.IsVertical() ? FlowHeight(built, view.width) : FlowWidth(built));
    return scroll.Inner().ContentSize();
  }

  void ArrangeChildren(const BuiltNode& parent, Size size) const {
    const LayoutNode& spec = *parent.spec;
    const Rect room = Padded(spec, size);
    for (const BuiltNode& child : parent.children) {
      if (!child.node) continue;
      // This is the reverse of the test in InFlow, so a child is placed by its edge or by the
      // flow, never by both. Hidden children are placed here as well.
      if (spec.flow == LayoutFlow::kNone || child.spec->at) PlaceAtEdge(child, room);
    }
    const Members members = InFlow(parent);
    if (members.empty()) return;
    if (spec.flow == LayoutFlow::kGrid) return ArrangeGrid(spec, members, room);
    ArrangeLine(spec, members, room);
  }

  void ArrangeLine(const LayoutNode& spec, const Members& members, const Rect& room) const {
    const bool is_row = spec.flow == LayoutFlow::kRow;
    const std::vector<Size> sizes = MemberSizes(spec, members, room.GetSize());
    const auto along = [&](Size size) { return is_row ? size.width : size.height; };
    // What the members and gaps leave over. It is negative when they do not fit, and a centred
    // line then sticks out equally at both ends.
    float slack = along(room.GetSize()) - Gaps(spec, members.size());
    for (const Size size : sizes) slack -= along(size);

    const bool spreads = spec.justify == FlowAlign::kSpread && members.size() > 1;
    // Spreading widens the gaps and starts at the edge: three members of 60 in 300 with no gap
    // leave 120, so 60 goes between each pair.
    const float gap = spec.gap + (spreads ? slack / static_cast<float>(members.size() - 1) : 0);
    const float cross = ShareOf(spec.cross);
    float start = spreads ? 0 : slack * ShareOf(spec.justify);
    for (size_t i = 0; i < members.size(); ++i) {
      const Size size = sizes[i];
      const Vec2 corner =
          is_row
              ? Vec2{room.x + start, room.y + (room.height - size.height) * (1 - cross)}
              : Vec2{room.x + (room.width - size.width) * cross, room.Top() - start - size.height};
      // Start across a row means the top, hence 1 - cross. The edge is handed on so that a member
      // that hugs its content later grows away from the side it was lined up with.
      PlaceMember(*members[i], corner, size, is_row ? Vec2{0, 1 - cross} : Vec2{cross, 1});
      start += along(size) + gap;
    }
  }

  void ArrangeGrid(const LayoutNode& spec, const Members& members, const Rect& room) const {
    const size_t columns = ColumnsOf(spec);
    const std::vector<Size> sizes = MemberSizes(spec, members, room.GetSize());
    const std::vector<float> lines = LineHeights(sizes, columns);
    const float cell = CellWidth(spec, room.width);
    const float cross = ShareOf(spec.cross);
    float top = room.Top();
    for (size_t i = 0; i < members.size(); ++i) {
      const float line = lines[i / columns];
      const float left = room.x + static_cast<float>(i % columns) * (cell + spec.gap);
      // Centres the member in its line: with the top at 100, a line of 40 and a height of 20, it
      // spans 70 to 90. justify plays no part in a grid.
      const Vec2 corner{left + (cell - sizes[i].width) * cross, top - (line + sizes[i].height) / 2};
      PlaceMember(*members[i], corner, sizes[i], {cross, 0.5});
      if (i % columns == columns - 1) top -= line + spec.gap;
    }
  }

  bool skips_hidden_;
};

}  // namespace

// The root's node must be alive, as it is used without a check.
void ArrangeTree(const BuiltNode& root, Size parent_size) {
  Arranger(false).PlaceAtEdge(root, {Vec2{}, parent_size});
}

void Rearrange(const BuiltNode& root) {
  const Arranger arranger(true);
  // The root is resized but not positioned; only what lies below it is placed again.
  if (root.node) arranger.Resize(root, arranger.Remeasure(root));
}

}  // namespace corvanth
