#include "features/guidance/guide/overlays/belle_guidance_view.h"

#include <algorithm>

#include "framework/constants/colors.h"
#include "ui/layout/layout_node.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr float kScreenMargin = 12;
constexpr int kSpeechSize = 26;

}  // namespace

std::vector<Rect> BelleGuidanceView::Marks() const {
  std::vector<Rect> marks = FunGuideModalView::Marks();
  if (!IsOpen()) return marks;
  const Node& card = GetNode("layout_belle");
  if (card.IsVisible()) marks.push_back(card.BoundsOnScreen());
  return marks;
}

void BelleGuidanceView::SetArrowVisible(bool visible) {
  FunGuideModalView::SetArrowVisible(visible);
  GetNode("layout_belle").SetVisible(visible);
}

void BelleGuidanceView::CloseCallBack(CloseReason reason) {
  FunGuideModalView::CloseCallBack(reason);
  GetNode("layout_belle").SetVisible(false);
}

void BelleGuidanceView::SetBellePos(const std::string& words) {
  if (!Arrow().IsVisible()) return;
  Node& card = GetNode("layout_belle");
  card.SetVisible(true);
  RichText& speech = Rich("rich_belle");
  // The plain rule places her, words included, only when the arrow's place changes, so a second
  // step on the same control would have her say the first step's sentence. Her words follow each
  // step; her place still only changes with the arrow's.
  if (std::exchange(words_, words) != words || speech.LineCount() == 0) {
    HtmlTextUtil::SetString(speech, HtmlTool::GetHtml(words, COLOR3B::WHITE, kSpeechSize));
    FitCardToSpeech();
  }

  const Vec2 side = Arrow().Side();
  // As drawn she looks left, at a target on her left; anywhere else she is mirrored.
  GetNode("img_belle").SetFlipX(side.x <= 0);
  const Size screen = HandleRenderUnit().GetSize();
  const Vec2 half = card.ContentSize().Center();
  // The card stands beside the arrow's tail, on the side away from the target, and stays on the
  // screen. The plain rule sends her, for a plain left or right arrow, to the
  // screen's origin with her words ten points above her, far from the control she speaks of and
  // half off the screen; for a corner arrow it sets her 640 and 320 points out along the arrow and
  // then up to 1400 across, past the width of a phone's screen; for an arrow straight up or down
  // 400 to the right of the arrow, with her words 350 back. Every arrow here keeps her beside it
  // instead, mirrored as the plain rule mirrors her.
  // At a corner the card goes beside the tail, and only a little further up or down.
  const float lift = side.x == 0 ? half.y : half.y / 2;
  const Vec2 centre = Arrow().Tail() + Vec2{side.x * half.x, side.y * lift};
  const auto on_screen = [](float at, float reach, float length) {
    return std::max(reach + kScreenMargin, std::min(at, length - reach - kScreenMargin));
  };
  const Vec2 kept{on_screen(centre.x, half.x, screen.width),
                  on_screen(centre.y, half.y, screen.height)};
  card.SetFrame(
      {Vec2{std::round(kept.x - half.x), std::round(kept.y - half.y)}, card.ContentSize()});
}

// Her words are large, so a long speech makes the card taller rather than running past its edge.
void BelleGuidanceView::FitCardToSpeech() {
  Node& card = GetNode("layout_belle");
  const RichText& speech = Rich("rich_belle");
  const LayoutRef spec = Template("layout_belle");
  const float least = spec ? spec->Frame().height : card.ContentSize().height;
  const float short_by = speech.TextSize().height - speech.ContentSize().height;
  card.SetContentSize(
      {card.ContentSize().width, std::max(least, card.ContentSize().height + short_by)});
  Arrange("layout_belle");
}

}  // namespace corvanth
