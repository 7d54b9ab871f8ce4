/*
 * Works out the geometry of a page row: how wide a page is, how many neighbours show on each side
 * and where each page stands. The template in the header owns the rows and calls these methods
 * whenever it lays them out again, while OnPlaced supplies the page layout and the name that they
 * read.
 */
#include "ui/lists/page_scroll_view.h"

#include <cmath>

#include "base/format.h"
#include "engine/actions/actions.h"
#include "ui/layout/layout_node.h"

namespace corvanth {
namespace {

constexpr int kCurrentDepth = 1;
constexpr int kSideDepth = 0;

}  // namespace

void PageScrollCore::OnPlaced(const LayoutRef& placeholder) {
  if (!placeholder) return;
  name_ = placeholder->name;
  if (!placeholder->children.empty()) page_ = LayoutRef(placeholder, &placeholder->children[0]);
}

float PageScrollCore::PageWidth() const {
  const float width = page_ ? page_->Frame().width : 0;
  // With no page layout, or one without width, a page counts as wide as the row is high.
  return width > 0 ? width : ContentSize().height;
}

int PageScrollCore::SideCount() const {
  const float pitch = PageWidth() * options_.item_scale;
  if (pitch <= 0) return 1;
  const float room = (ContentSize().width - PageWidth()) / 2;
  // Rounding lets in a neighbour that fits by half: a row of 1300 with pages of 400 at scale 0.75
  // gives 450 / 300 = 1.5, so 2.
  return std::max(1, static_cast<int>(std::lround(room / pitch)));
}

// The current page stands in the middle; each neighbour touches the one before it.
void PageScrollCore::PlacePage(RenderNode& row, int offset, bool slide) const {
  const float side = PageWidth() * options_.item_scale;
  const int steps = std::abs(offset);
  // Measured between centres: with a page of 400 and sides of 300, the first neighbour stands 350
  // away and the second 650.
  const float distance = steps == 0 ? 0 : (PageWidth() + side) / 2 + side * (steps - 1);
  const Size room = ContentSize();
  const Vec2 at{room.width / 2 + (offset < 0 ? -distance : distance), room.height / 2};
  const float scale = steps == 0 ? 1.0f : options_.item_scale;
  row.SetAnchor({0.5f, 0.5f});
  row.SetZOrder(steps == 0 ? kCurrentDepth : kSideDepth);
  // A slide still under way would otherwise go on pulling the page towards its former place.
  row.StopAllActions();
  row.SetSelect(steps == 0);
  if (!slide || options_.slide_seconds <= 0) {
    row.SetPosition(at);
    row.SetScale(scale);
    return;
  }
  using namespace actions;
  row.RunAction(
      Spawn({MoveTo(options_.slide_seconds, at), ScaleTo(options_.slide_seconds, scale)}));
}

std::string PageScrollCore::PageName(int page) const {
  return Format("%s_%d", name_.c_str(), page);
}

}  // namespace corvanth
