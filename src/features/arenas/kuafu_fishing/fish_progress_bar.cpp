/*
 * Runs a timed bar over the scene and sends the steal for the stored target when it is full. A
 * caller opens the window and then calls SetFishingData, which resets the run and starts the fill.
 * On completion the window closes first and the request goes out after. A show callback, if one is
 * set, hears true at the opening and false at the close.
 */
#include "features/arenas/kuafu_fishing/fish_progress_bar.h"

#include "engine/nodes/label.h"
#include "engine/nodes/nine_slice.h"
#include "engine/nodes/sprite.h"
#include "features/arenas/kuafu_fishing/fishing_ctrl.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "ui/controls/progress_bar.h"
#include "ui/widgets/theme.h"

namespace corvanth {
namespace {

constexpr Size kBox{320, 80};
constexpr Size kTrack{308, 23};
// The track stretches only inside this part of its picture; its rounded ends keep their size.
constexpr Rect kTrackMiddle{33, 12, 5, 4};
constexpr Size kBar{270, 15};
constexpr Size kTip{200, 30};
constexpr float kTipAboveBar = 30;
constexpr float kTipFont = 22;
constexpr float kBelowMiddle = 160;
constexpr int kTailEffect = 3047;

}  // namespace

// The load is not asynchronous because callers use SetFishingData straight after Open, and without
// a built bar that call starts no run.
FishProgressBar::FishProgressBar()
    : XuiBaseView({.name = "FishProgressBar",
                   .size = kBox,
                   .is_modal = false,
                   .can_penetrate = true,
                   .offset = {0, -kBelowMiddle},
                   .is_async_load = false}) {}

FishProgressBar::~FishProgressBar() = default;

void FishProgressBar::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  Node& root = *GetRootNode();
  // For the box of 320 by 80 this is (160, 30), 10 under the box's centre; the tip then stands at
  // y 60.
  const Vec2 middle{kBox.width / 2, kBox.height / 2 - 10};
  Sprite& track = root.Add<Sprite>(ResPath::GetCommon("prog_122"), kTrack);
  StretchInside(track, kTrackMiddle);
  track.SetAnchor({0.5F, 0.5F});
  track.SetPosition(middle);
  ProgressBar& bar = root.Add<ProgressBar>();
  bar.SetFillPicture(ResPath::GetMainui("gather_progress"));
  // The frame starts at its corner, so half the bar is taken off the middle: 160 - 135 = 25 and 30
  // - 7.5 = 22.5.
  bar.SetFrame({{middle.x - kBar.width / 2, middle.y - kBar.height / 2}, kBar});
  bar.SetTailEffect(kTailEffect);
  bar.SetCompleteCallback([this] { CompleteLoading(); });
  progressbar_ = bar;
  TextStyle tip_style = Theme::Font("outlined");
  tip_style.size = kTipFont;
  Label& tip = root.Add<Label>(Lang("Fishing", "Stealing"), tip_style);
  tip.SetName("lbl_stealing");
  tip.SetAnchor({0.5F, 0.5F});
  tip.SetPosition({middle.x, middle.y + kTipAboveBar});
  tip.SetBox(kTip);
  tip_txt_ = tip;
  uuid_ = 0;
}

void FishProgressBar::OpenCallBack() {
  if (Label* tip = tip_txt_.Get()) tip->Set(Lang("Fishing", "Stealing"));
  if (special_callback_) special_callback_(true);
}

void FishProgressBar::CloseCallBack(CloseReason) {
  if (special_callback_) {
    // The callback is moved out and the member cleared before the call, so it serves a single
    // showing, and a new one set from inside it is not wiped afterwards.
    auto callback = std::move(special_callback_);
    special_callback_ = {};
    callback(false);
  }
  is_send_fish_ = false;
}

void FishProgressBar::ReleaseCallBack() {
  // With the handles emptied, SetFishingData still stores its target but starts no bar, and
  // SetTipString does nothing.
  progressbar_ = {};
  tip_txt_ = {};
}

void FishProgressBar::SetFishingData(double seconds, int64_t uuid) {
  is_send_fish_ = false;
  uuid_ = uuid;
  ProgressBar* bar = progressbar_.Get();
  if (bar == nullptr) return;
  // The bar is emptied and given its time before the last call, which runs it up to 100 over that
  // time.
  bar->SetPercent(0);
  bar->SetTotalTime(seconds);
  bar->SetPercent(100, true);
}

void FishProgressBar::SetTipString(std::string text) {
  if (Label* tip = tip_txt_.Get()) tip->Set(text);
}

// Closing forgets that a steal went out, so the flag is read first.
void FishProgressBar::CompleteLoading() {
  const bool sent = is_send_fish_;
  // The target is copied too, as closing runs the show callback, which could set another one.
  const int64_t uuid = uuid_;
  Close();
  if (sent) return;
  FishingCtrl::SendFishingStealReq(uuid);
  // Set only now because the close above clears it. A second completion of the same run would then
  // close the window without sending again.
  is_send_fish_ = true;
}

}  // namespace corvanth
