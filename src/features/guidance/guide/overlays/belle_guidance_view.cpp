#include "features/guidance/guide/overlays/belle_guidance_view.h"

#include <algorithm>

#include "framework/constants/colors.h"
#include "framework/language.h"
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

void BelleGuidanceView::SetBellePos(const std::string& words, bool is_whole_screen) {
  Node& card = GetNode("layout_belle");
  card.SetVisible(Arrow().IsVisible());
  RichText& speech = Rich("rich_belle");
  if (std::exchange(words_, words) != words || speech.LineCount() == 0) {
    HtmlTextUtil::SetString(speech, HtmlTool::GetHtml(words, COLOR3B::WHITE, kSpeechSize));
    FitCardToSpeech();
  }
  Text("lbl_belle_hint").Set(Lang("Guide", is_whole_screen ? "TapAnywhere" : "TapTheLight"));

  const Size screen = HandleRenderUnit().GetSize();
  const Vec2 half = card.ContentSize().Center();
  const Vec2 side = Arrow().Side();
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

// Her words are large, so a long speech makes the card taller rather than running past its hint.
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
