#include "features/dungeons/scene/hud_counter.h"

#include "engine/nodes/sprite.h"
#include "ui/controls/number_bar.h"
#include "ui/notices/screen_claims.h"

namespace corvanth {
namespace {

// Under the windows, as the scene's other count-downs and counters are.
constexpr int kCounterZOrder = -1;
constexpr Vec2 kScreenMiddle{0.5, 0.5};
constexpr Vec2 kLowerLeft{0, 0};
// The picture stands this far left of the middle, so that it and its digits are about centred.
constexpr float kLeftOfMiddle = 30;
constexpr float kDigitGap = 10;

}  // namespace

HudCounter::HudCounter(std::string_view name, const HudCounterLook& look)
    : layer_(name, kCounterZOrder) {
  Node& middle = layer_.Add<Node>("counter_pin", kScreenMiddle);
  Node& box = middle.Add<Node>();
  box.SetName("layout_counter");
  auto& picture = box.Add<Sprite>(look.picture);
  picture.SetName("img_counter");
  picture.SetAnchor(kLowerLeft);
  const Size size = picture.ContentSize();
  box.SetContentSize(size);
  box.SetAnchor(kLowerLeft);
  box.SetPosition({-size.width / 2 - kLeftOfMiddle, look.rise});
  auto& digits = box.Add<NumberBar>(look.digit_root, NumberBarGravity::Left);
  digits.SetName("rich_num");
  digits.SetPosition({size.width + kDigitGap, size.height / 2});
  box.SetVisible(false);
  ScreenClaims::Claim(box);
  box_ = box;
  digits_ = digits;
}

HudCounter::~HudCounter() = default;

void HudCounter::SetVisible(bool visible) {
  if (box_) box_->SetVisible(visible);
}

bool HudCounter::IsVisible() const { return box_ && box_->IsVisible(); }

void HudCounter::SetNumber(int64_t number) {
  if (digits_) digits_->SetNumber(number);
}

int64_t HudCounter::GetNumber() const { return digits_ ? digits_->GetNumber() : 0; }

}  // namespace corvanth
