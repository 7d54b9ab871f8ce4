#include "features/common/arenas/follow_slide.h"

#include "base/timers.h"
#include "engine/actions/actions.h"
#include "features/hud/mainui_multi_layout.h"
#include "ui/widgets/button.h"

namespace corvanth {

void FollowSlide::Attach(MainuiMultiLayout& panel, PushButton& show_button) {
  panel_ = panel;
  show_button_ = show_button;
}

void FollowSlide::Detach() {
  hide_step_.Reset();
  panel_ = {};
  show_button_ = {};
}

void FollowSlide::MoveLayers(float x) {
  MainuiMultiLayout* panel = panel_.Get();
  if (panel == nullptr) return;
  for (Node* layer : {&panel->TextureLayout(), &panel->TextLayout(), &panel->EffectLayout()}) {
    layer->StopAllActions();
    layer->RunAction(actions::MoveTo(seconds_, {x, layer->Position().y}));
  }
}

void FollowSlide::SlideOut() {
  if (!panel_) return;
  MoveLayers(-width_);
  hide_step_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        if (PushButton* show = show_button_.Get()) show->SetVisible(true);
        SetVisible(false);
      },
      seconds_);
}

void FollowSlide::SlideIn() {
  if (!panel_) return;
  hide_step_.Reset();
  if (PushButton* show = show_button_.Get()) show->SetVisible(false);
  SetVisible(true);
  MoveLayers(0);
}

void FollowSlide::SetVisible(bool visible) {
  if (MainuiMultiLayout* panel = panel_.Get()) panel->SetVisible(visible);
}

bool FollowSlide::GetVisible() const {
  const MainuiMultiLayout* panel = panel_.Get();
  return panel != nullptr && panel->IsVisible();
}

}  // namespace corvanth
