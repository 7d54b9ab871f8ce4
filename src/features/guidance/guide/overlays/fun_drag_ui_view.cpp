#include "features/guidance/guide/overlays/fun_drag_ui_view.h"

#include "base/timers.h"
#include "engine/actions/actions.h"
#include "features/guidance/guide/overlays/guide_art.h"

namespace corvanth {
namespace {

constexpr float kHoleMargin = 20;
constexpr double kStepSeconds = 5;

Action HandPass(Vec2 from, Vec2 to) {
  using namespace actions;
  return Sequence({Place(from), Show(), Delay(1), MoveTo(0.7, to), Delay(0.5), Hide(), Delay(0.8)});
}

}  // namespace

void FunDragUiView::LoadCallBack(int index, int loaded_times) {
  FunGuideModalView::LoadCallBack(index, loaded_times);
  ClickArea().SetVisible(false);
  hand_ = GetRootNode()->Add();
  drag_image_ = hand_->Add<Sprite>();
  drag_image_->SetName("guide_drag_image");
  GuideArt::AddHand(*hand_, 1).SetPosition(GuideArt::kHandOffset);
}

void FunDragUiView::SetDragImgPath(std::string_view path) {
  if (path.empty() || !drag_image_ || !drag_image_->PicturePath().empty()) return;
  drag_image_->SetPicture(path);
}

void FunDragUiView::SetDragBetweenUi(const Node& from, const Node& to,
                                     std::function<void()> on_time_up) {
  const Rect source = from.BoundsOnScreen();
  const Rect destination = to.BoundsOnScreen();
  SetModalEnabled(true);
  SetHole(source.Union(destination).Expanded(kHoleMargin), {});
  hand_->StopAllActions();
  // The hand glides between the two nodes' centres rather than their anchor points: our layouts
  // anchor every node at its lower-left corner, and from there the hand would press on the rim of
  // the cell it drags rather than on the cell.
  hand_->RunAction(actions::RepeatForever(HandPass(source.Center(), destination.Center())));
  UntilClose() += GlobalTimerQuest::AddDelayTimer(std::move(on_time_up), kStepSeconds);
}

}  // namespace corvanth
