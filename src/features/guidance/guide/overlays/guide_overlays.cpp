#include "features/guidance/guide/overlays/guide_overlays.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/timers.h"
#include "features/guidance/guide/overlays/guide_art.h"
#include "features/hud/hud_api.h"
#include "features/hud/hud_geometry.h"
#include "features/hud/mainui_icon.h"
#include "features/hud/mainui_icon_name.h"
#include "framework/language.h"
#include "framework/util/game_math.h"
#include "ui/layout/xui.h"
#include "ui/windows/tour.h"
#include "ui/windows/zorders.h"

namespace corvanth {
namespace {

constexpr double kTourSeconds = 3;

// On whole points, so that no seams show between the mask's tiles.
Rect ScreenRectOf(const Node& node) {
  const Rect bounds = node.BoundsOnScreen();
  return {std::ceil(bounds.x), std::ceil(bounds.y), std::ceil(bounds.width),
          std::ceil(bounds.height)};
}

}  // namespace

GuideOverlays::GuideOverlays() { AddTourStops(); }

void GuideOverlays::UpdateGuideStep(const GuideTarget& target, const GuideStep& step,
                                    std::function<void()> then) {
  if (!target.node) return;
  target_ = target;
  then_ = std::move(then);
  fun_guide_view_.SetIsKeepOpen(false);
  fun_guide_view_.PlaceOver(*target.node, step);
  if (step.is_add_to_parent) {
    if (guide_modal_view_.IsOpen()) guide_modal_view_.Close();
  } else if (step.step_type == GuideStepType::BelleGuidance) {
    // A target with no action of its own is one that a press does nothing to: no action given
    // by its lookup and a node that takes no touch. Such a step is done by a tap anywhere.
    const bool is_whole_screen = !target.action && !target.node->IsTouchEnabled();
    ShowMask(belle_guidance_view_, step, is_whole_screen);
    belle_guidance_view_.SetBellePos(step.Words());
  } else {
    ShowMask(guide_modal_view_, step, false);
  }
  PlaceSkipButton();
}

void GuideOverlays::ShowMask(FunGuideModalView& mask, const GuideStep& step, bool is_whole_screen) {
  if (!mask.IsOpen()) mask.Open();
  const Rect hole = ScreenRectOf(*target_.node);
  mask.SetModalEnabled(step.is_modal);
  mask.SetHole(
      hole, [this] { fun_guide_view_.ClickHandler(); }, is_whole_screen);
  mask.SetArrow(hole, step.HasArrow() ? ParseGuideArrowDir(step.arrow_dir) : std::nullopt);
  if (!step.is_modal) return;
  // The outline comes once a step, however often the step is placed again; the girl's comes only
  // where the hole alone completes the step.
  if (mask.GetGuideStepCfg() != &step && !is_whole_screen) mask.StartPlayEffect();
  mask.SetGuideStepCfg(&step);
}

void GuideOverlays::ClickGuideAreaHandler() {
  const std::function<void()> then = std::exchange(then_, {});
  std::exchange(target_, {}).Press();
  if (then) then();
}

void GuideOverlays::ClosePointers() {
  target_ = {};
  then_ = {};
  fun_guide_view_.Close();
  guide_modal_view_.Close();
  belle_guidance_view_.Close();
}

void GuideOverlays::CloseAll() {
  ClosePointers();
  dragui_view.Close();
  // The plain rule leaves the swipe overlay up when its tutorial ends: a modal screen that only a
  // swipe upwards, which also mounts the role, would ever take away. Skipping takes it away too.
  gesture_view.Close();
  introduce_view.CloseIntroduce();
  HideSkipButton();
}

void GuideOverlays::ClickGuideMask() {
  if (guide_modal_view_.IsOpen()) guide_modal_view_.ClickAreaHandler();
}

void GuideOverlays::ShowSkipButton(std::function<void()> on_click) {
  HideSkipButton();
  auto& panel =
      HandleRenderUnit().AddUi(std::make_unique<LayoutPanel>(GuideArt::kLayouts, "layout_skip"),
                               COMMON_CONSTS::ZORDER_GUIDE + 1);
  panel.OnClick("btn_guide_jump", std::move(on_click));
  end_guide_btn_ = panel;
  PlaceSkipButton();
  panel.GetScope() +=
      GlobalEventSystem::Bind(LayerEventType::SCREEN_RESIZED, [this](Size) { PlaceSkipButton(); });
}

void GuideOverlays::PlaceSkipButton() {
  LayoutPanel* panel = end_guide_btn_.Get();
  if (panel == nullptr) return;
  std::vector<Rect> shown = guide_modal_view_.Marks();
  std::ranges::move(belle_guidance_view_.Marks(), std::back_inserter(shown));
  const Rect frame = HudGeometry::SkipButton(HandleRenderUnit().GetSize(), shown);
  panel->SetFrame(frame);
  panel->GetNode("btn_guide_jump").SetFrame({Vec2{}, frame.GetSize()});
}

void GuideOverlays::HideSkipButton() {
  if (end_guide_btn_) end_guide_btn_->RemoveFromParent();
}

// No tutorial stands behind these, so each goes by itself.
void GuideOverlays::AddTourStops() {
  const auto add = [this](XuiBaseView& view, std::function<void(Node&, Node&)> show) {
    scope_ += Tour::Add(view, [&view, show] {
      Node* bag = hud::GetUiIcon(MainuiIconName::Bag);
      Node* battle = hud::GetUiIcon(MainuiIconName::Guaji);
      if (!bag || !battle || view.IsOpen()) return;
      view.Open();
      show(*bag, *battle);
      view.UntilClose() += GlobalTimerQuest::AddDelayTimer([&view] { view.Close(); }, kTourSeconds);
    });
  };
  const auto point = [](FunGuideModalView& mask, const Node& node) {
    mask.SetModalEnabled(true);
    mask.SetHole(ScreenRectOf(node), {});
    mask.SetArrow(ScreenRectOf(node), GuideArrowDir::Right);
  };
  add(guide_modal_view_, [this, point](Node& bag, Node&) { point(guide_modal_view_, bag); });
  add(belle_guidance_view_, [this, point](Node& bag, Node&) {
    point(belle_guidance_view_, bag);
    belle_guidance_view_.SetBellePos(Lang("Guide", "Greeting"));
  });
  add(dragui_view, [this](Node& from, Node& to) { dragui_view.SetDragBetweenUi(from, to, [] {}); });
  add(gesture_view, [this](Node&, Node&) { gesture_view.SetGestureCallBack({}, {}); });
  add(introduce_view,
      [this](Node&, Node&) { introduce_view.StartIntroduce(Lang("Guide", "Greeting")); });
}

}  // namespace corvanth
