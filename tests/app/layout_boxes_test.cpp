#include "app/script/layout_boxes.h"

#include <gmock/gmock.h>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "support/client_fixture.h"
#include "ui/controls/progress_bar.h"

namespace corvanth {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kPanel = "res/xui/common/panel.png";
constexpr std::string_view kRing = "res/xui/common/rune_ring.png";
constexpr std::string_view kCell = "res/xui/common/cell.png";

class LayoutBoxesTest : public ClientTest {
 protected:
  Sprite& Picture(std::string_view path, const Rect& frame) {
    Sprite& sprite = root_.Add<Sprite>(path);
    sprite.SetFit(Sprite::Fit::kStretch);
    sprite.SetFrame(frame);
    return sprite;
  }

  Label& Words(Node& parent, std::string_view text, Vec2 centre) {
    Label& label = parent.Add<Label>(text);
    label.SetPosition(centre);
    return label;
  }

  Node root_;
};

// A picture's box is crossed only where the picture shows along its edge: the corner of a ring's
// box is bare, the rim of a panel is not.
TEST_F(LayoutBoxesTest, WordsCrossAPicturesEdgeOnlyWhereItShows) {
  root_.SetContentSize({1000, 600});
  Picture(kRing, {100, 100, 300, 300});
  Picture(kPanel, {600, 100, 300, 300});
  Words(root_, "Beside the ring's corner", {100, 390});
  Words(root_, "Across the panel's rim", {600, 250});
  EXPECT_THAT(LayoutBoxFindings(root_), ElementsAre(AllOf(HasSubstr("\"Across the panel's rim\""),
                                                          HasSubstr("crosses the edge of"))));
}

// Words on a cell's own picture, drawn after the panel under the cell, cross nothing of the
// panel; nor does a count on a bar cross the end of the bar's fill.
TEST_F(LayoutBoxesTest, WordsOnTheirOwnPlateOrBarCrossNothingBelowIt) {
  root_.SetContentSize({1000, 600});
  Picture(kPanel, {100, 100, 300, 300});
  Picture(kCell, {60, 200, 80, 80});
  Words(root_, "T11", {100, 240});
  ProgressBar& bar = root_.Add<ProgressBar>();
  bar.SetFrame({500, 300, 400, 28});
  bar.SetPercent(50);  // The fill ends under the words.
  Words(root_, "120/380", {700, 314});
  EXPECT_THAT(LayoutBoxFindings(root_), IsEmpty());

  // Without the cell, the same words cross the panel's rim.
  root_.RemoveAllChildren();
  Picture(kPanel, {100, 100, 300, 300});
  Words(root_, "T11", {100, 240});
  EXPECT_THAT(LayoutBoxFindings(root_), ElementsAre(HasSubstr("crosses the edge of")));
}

}  // namespace
}  // namespace corvanth
