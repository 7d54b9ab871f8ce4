/*
 * Builds small badges for the scene out of a number bar and a caption or picture. The two
 * count-down badges set their first number at once, then let a count-down held in their own scope
 * refresh the digits and remove the badge when it completes. The counter badge has no timer and
 * shows whatever number it is given.
 */
#include "ui/notices/scene_badges.h"

#include "base/count_down_manager.h"
#include "base/maths.h"
#include "engine/actions/actions.h"
#include "engine/nodes/sprite.h"
#include "ui/controls/number_bar.h"
#include "ui/notices/text_plate.h"

namespace corvanth {
namespace {

constexpr double kTickSeconds = 0.1;
constexpr double kPopSeconds = 0.25;
constexpr float kPopScale = 1.3F;
constexpr float kGap = 6;
constexpr float kDigitHeight = 36;

}  // namespace

CountDownBadge::CountDownBadge(std::string_view caption, double seconds, Look look) {
  Add<TextPlate>(caption).SetAnchor({0.5, 0});
  NumberBar& digits = look == Look::kClock ? Add<FuBenTimeNumberBar>() : Add<NumberBar>();
  const float scale = look == Look::kLargeSeconds ? 2.4F : 1.2F;
  digits.SetName("num_count_down");
  digits.SetGravity(NumberBarGravity::Center);
  digits.SetScale(scale);
  // Half the scaled digit height plus the gap keeps the digits clear below the caption at either
  // scale: at 2.4 the centre is 43.2 + 6 = 49.2 down, at 1.2 it is 27.6.
  digits.SetPosition({0, -kGap - scale * kDigitHeight / 2});
  digits.SetNumber(CeilToInt(seconds));

  const auto tick = [&digits, look, scale](double elapsed, double total) {
    const int left = CeilToInt(total - elapsed);
    // Ticks come ten times a second but the rounded number changes once, so most ticks end here.
    // Without this the pop would start afresh on each tick. With 5 seconds in total, 0.1 elapsed
    // still gives 5.
    if (left == digits.GetNumber()) return;
    digits.SetNumber(left);
    if (look == Look::kClock) return;
    // The digits jump to 1.3 times their size and shrink back, from 3.12 to 2.4 in the large look.
    digits.SetScale(scale * kPopScale);
    digits.RunAction(actions::ScaleTo(kPopSeconds, scale));
  };
  // The tick holds the digits by reference, so the count-down belongs to the badge's scope and
  // must not outlast it.
  GetScope() += CountDownManager::AddCountDown({}, {.total_time = seconds,
                                                    .interval = kTickSeconds,
                                                    .on_update = tick,
                                                    .on_complete = [this] { RemoveFromParent(); }});
}

PictureCountDownBadge::PictureCountDownBadge(std::string_view picture, Vec2 offset,
                                             std::string_view digit_root, double seconds) {
  Add<Sprite>(picture).SetName("img_count_down_bg");
  NumberBar& digits = Add<NumberBar>(digit_root, NumberBarGravity::Center);
  digits.SetName("num_count_down");
  digits.SetPosition(offset);
  digits.SetNumber(CeilToInt(seconds));
  const auto tick = [&digits](double elapsed, double total) {
    const int left = CeilToInt(total - elapsed);
    if (left != digits.GetNumber()) digits.SetNumber(left);
  };
  GetScope() += CountDownManager::AddCountDown({}, {.total_time = seconds,
                                                    .interval = kTickSeconds,
                                                    .on_update = tick,
                                                    .on_complete = [this] { RemoveFromParent(); }});
}

CounterBadge::CounterBadge(std::string_view picture) {
  // The picture ends at the badge's origin and the number is placed just to the right of it, so
  // the origin marks the seam between them.
  Add<Sprite>(picture).SetAnchor({1, 0.5});
  number_ = Add<NumberBar>();
  number_->SetName("num_counter");
  number_->SetPosition({kGap, 0});
  number_->SetNumRoll(true);
  number_->SetNumber(0);
}

void CounterBadge::SetNumber(int64_t number) { number_->SetNumber(number); }

}  // namespace corvanth
