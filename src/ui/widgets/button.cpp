/*
 * Draws push buttons, toggles and check boxes from a background, an icon and a caption held in one
 * face node. Touches set the pressed state, which scales the face and asks ShowLit for the
 * matching look; a resize or a new caption or icon leads to ArrangeFace. Subclasses change the
 * outcome through the virtual IsLit, ShowLit and ArrangeFace, so a toggle's look follows its on
 * state while a press only scales it.
 */
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr float kPressedScale = 0.95F;
constexpr float kIconShare = 0.68F;  // Of the button's height.
constexpr float kIconGap = 6;
constexpr float kRedDotInset = 7;
constexpr float kLargestCheckBox = 36;

}  // namespace

PushButton::PushButton(std::string_view caption, const WidgetStyle& style)
    : face_(&Add()),
      background_(&face_->Add<Sprite>(style.picture.value)),
      icon_(&face_->Add<Sprite>(style.icon.value)),
      caption_(&face_->Add<Label>(caption, style.Font())),
      picture_(style.picture.value),
      picture_on_(style.picture_on.value),
      picture_off_(style.picture_off.value),
      color_(style.color),
      color_on_(style.color_on),
      padding_(style.Padding()) {
  const Size natural = picture_.empty() ? caption_->TextSize() : background_->PictureSize();
  background_->SetFit(style.fit ? style.fit->value : Sprite::Fit::kStretch);
  icon_->SetFit(Sprite::Fit::kContain);
  caption_->SetAlign(style.align ? style.align->value : HAlign::kCenter);
  face_->SetAnchor(kAnchorCenter);
  SetAnchor(kAnchorCenter);
  SetTouchEnabled(true);
  SetContentSize(style.SizeOr(natural));
}

void PushButton::SetCaption(std::string_view caption) {
  caption_->Set(caption);
  ArrangeFace();
}

void PushButton::SetIcon(std::string_view path) {
  icon_->SetPicture(path);
  ArrangeFace();
}

void PushButton::SetPicture(std::string_view normal, std::string_view on) {
  picture_ = normal;
  picture_on_ = on;
  background_->SetPicture(picture_);
  // Only a button that has no size yet takes the picture's.
  if (ContentSize().Empty()) SetContentSize(background_->PictureSize());
  ShowLit(IsLit());
}

void PushButton::SetCaptionColors(Color normal, Color lit) {
  color_ = normal;
  color_on_ = ThemeColor{lit};
  ShowLit(IsLit());
}

void PushButton::SetEnabled(bool enabled) {
  enabled_ = enabled;
  face_->SetGray(!enabled && picture_off_.empty());
  if (!enabled) SetPressed(false);
  // SetPressed returns early if the button was not pressed, so the look is refreshed here in any
  // case.
  ShowLit(IsLit());
}

void PushButton::SetRedDot(bool shown) {
  if (shown && !red_dot_) {
    // Made on first use and afterwards only shown or hidden. It hangs on the button, not the face,
    // so it neither shrinks nor turns grey with it.
    red_dot_ = &Add<Sprite>(Theme::Style("red_dot").picture.value);
    OnResize();
  }
  if (red_dot_) red_dot_->SetVisible(shown);
}

bool PushButton::HasRedDot() const { return red_dot_ && red_dot_->IsVisible(); }

bool PushButton::HandleTouch(const Touch& touch) {
  const bool down = touch.phase == TouchPhase::kBegan || touch.phase == TouchPhase::kMoved;
  if (!enabled_) {
    // A button disabled under the finger must still let go of its hold timer.
    Touch cancelled = touch;
    cancelled.phase = TouchPhase::kCancelled;
    return down || Node::HandleTouch(cancelled);
  }
  // Sliding off the button releases it and sliding back presses it again. When the finger lifts,
  // the look is restored before the base class handles the touch.
  SetPressed(down && HitTest(ConvertFromScreen(touch.location)));
  return Node::HandleTouch(touch);
}

void PushButton::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  face_->SetScale(pressed ? kPressedScale : 1);
  ShowLit(IsLit());
}

void PushButton::ShowLit(bool lit) {
  if (!enabled_ && !picture_off_.empty()) {
    background_->SetPicture(picture_off_);
  } else {
    background_->SetPicture(lit && !picture_on_.empty() ? picture_on_ : picture_);
  }
  if (color_on_) caption_->SetColor(lit ? color_on_->value : color_);
}

void PushButton::OnResize() {
  const Size size = ContentSize();
  face_->SetFrame(LocalBounds());
  if (red_dot_) red_dot_->SetPosition({size.width - kRedDotInset, size.height - kRedDotInset});
  ArrangeFace();
}

void PushButton::ArrangeFace() {
  const Size size = ContentSize();
  background_->SetFrame(LocalBounds());
  Rect room{padding_.left, padding_.bottom, size.width - padding_.left - padding_.right,
            size.height - padding_.top - padding_.bottom};
  if (!icon_->PicturePath().empty()) {
    const float side = size.height * kIconShare;
    const float words = TextWidth(caption_->Text(), caption_->Style());
    // In a button 300 by 100 without padding, a caption 60 wide gives an icon side of 68 and a
    // group of 134 starting at 83. The caption's room runs from 151 to 223, one gap past the
    // group, so centred words start at 157 and have 6 on both sides.
    const float group = std::min(room.width, side + (words > 0 ? kIconGap + words : 0));
    const float left = room.Center().x - group / 2;
    icon_->SetFrame({left, (size.height - side) / 2, side, side});
    room = {left + side, room.y, std::max(1.0F, group - side + kIconGap), room.height};
  }
  caption_->SetBox(room.GetSize());
  caption_->SetPosition(room.Center());
}

ToggleButton::ToggleButton(std::string_view caption, const WidgetStyle& style)
    : PushButton(caption, style) {
  SetOnClick([this] { Flip(); });
}

void ToggleButton::SetOn(bool on) {
  on_ = on;
  ShowLit(on);
}

void ToggleButton::Flip() {
  SetOn(!on_);
  // The state is already new when the callback runs, and the copy lets the callback replace
  // itself.
  if (const auto on_change = on_change_) on_change(on_);
}

CheckBox::CheckBox(std::string_view caption, const WidgetStyle& style)
    : ToggleButton(caption, style) {
  // A caption 80 wide makes the natural width 36 + 92 = 128. ArrangeFace then leaves the caption
  // 86, one gap to spare.
  const float words = caption.empty() ? 0 : 2 * kIconGap + TextWidth(caption, style.Font());
  caption_->SetAlign(HAlign::kLeft);
  SetContentSize(style.SizeOr({kLargestCheckBox + words, kLargestCheckBox}));
  // Virtual calls made while the base classes were being built reached their own versions, so the
  // box layout and the hidden mark are set here.
  CheckBox::ArrangeFace();
  CheckBox::ShowLit(false);
}

void CheckBox::ArrangeFace() {
  const Size size = ContentSize();
  const float side = std::min(size.height, kLargestCheckBox);
  const Rect box{0, (size.height - side) / 2, side, side};
  background_->SetFrame(box);
  icon_->SetFrame(box);
  const Rect room{side + kIconGap, 0, std::max(1.0F, size.width - side - kIconGap), size.height};
  caption_->SetBox(room.GetSize());
  caption_->SetPosition(room.Center());
}

}  // namespace corvanth
