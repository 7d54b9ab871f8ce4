/*
 * Builds the pieces of one HUD icon on demand and spreads them over the layers of
 * MainuiMultiLayout: pictures and the red dot in the picture layer, the line below in the text
 * layer, animations and the bubble in the effect layer. Pictures and the label stay once made and
 * are reached through plain pointers, while effects and the bubble can go away and are held by
 * handles. A count-down runs in CountDownManager under a key kept by the icon, and each tick comes
 * back through ShowTimeLeft to rewrite the line.
 */
#include "features/hud/mainui_icon.h"

#include "base/count_down_manager.h"
#include "base/format.h"
#include "engine/actions/actions.h"
#include "engine/nodes/label.h"
#include "engine/nodes/nine_slice.h"
#include "engine/nodes/sprite.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr int kAttentionEffect = 3092;
constexpr double kIconEffectFrameTime = 0.13;
constexpr double kAttentionFrameTime = 0.17;
constexpr float kFootY = 18;
constexpr float kTextY = -6;
constexpr float kLargeIcon = 90;
constexpr float kDotInset = 20;
constexpr int kIconEffectZOrder = -999;  // Below the icon's other animations.
constexpr Rect kBubbleStretch{60, 10, 10, 30};
constexpr float kBubbleHeight = 70;
// Twice the text's left offset of 13, which leaves the same margin on both sides.
constexpr float kBubblePadding = 26;
constexpr Vec2 kBubblePlace{0, 80};
constexpr Vec2 kBubbleTextPlace{13, 46};
constexpr float kBubbleTextSize = 24;
constexpr int kBubbleZOrder = 10;
constexpr int kBubbleTextTag = 997;
constexpr float kHopHeight = 15;
constexpr double kHopSeconds = 2;

TextStyle Outlined(float size, Color color) { return {.size = size, .color = color, .outline = 2}; }

// Does nothing for a piece that was never made or is already gone, so callers can remove without
// asking first.
void Remove(const Handle<Node>& node) {
  if (node) node->RemoveFromParent();
}

}  // namespace

// The sprite is taken by reference to the member pointer, so the first call fills that member. The
// result is null when the path is empty and no picture has been made yet.
Sprite* MainUiIcon::ShowPicture(Sprite*& sprite, std::string_view path, float y, int z_order,
                                bool takes_empty) {
  if (path.empty() && !takes_empty) return sprite;
  if (!sprite) {
    sprite = &TextureLayout().AddChild(std::make_unique<Sprite>(), z_order);
    // Runs only at creation, so a caller that moves the sprite later keeps its position through
    // picture changes.
    sprite->SetPosition({ContentSize().width / 2, y});
  }
  sprite->SetPicture(path);
  return sprite;
}

void MainUiIcon::SetIconPath(std::string_view path, std::optional<float> y) {
  ShowPicture(icon_img_, path, y.value_or(ContentSize().height / 2), 0);
}

Sprite* MainUiIcon::SetBottomImg(std::string_view path, std::optional<float> y) {
  return ShowPicture(bottom_img_, path, y.value_or(kFootY), 1);
}

Sprite* MainUiIcon::SetBottomWaitImg(std::string_view path, std::optional<float> y) {
  return ShowPicture(bottom_wait_img_, path, y.value_or(kFootY), 1, true);
}

Sprite* MainUiIcon::SetBottomImgFrame(std::string_view path) {
  return ShowPicture(frame_img_, path, ContentSize().height / 2, -1);
}

Sprite* MainUiIcon::SetBottomTopBtnBg(std::string_view path) {
  return ShowPicture(background_img_, path, ContentSize().height / 2, -1);
}

Label& MainUiIcon::SetBottomContent(std::string_view text, std::optional<float> font_size,
                                    Color color) {
  if (!bottom_text_) {
    bottom_text_ = &TextLayout().Add<Label>();
    bottom_text_->SetName("lbl_bottom");
    bottom_text_->SetPosition({ContentSize().width / 2, kTextY});
  }
  // The style is set on every call, not just the first. A count-down's ticks pass no size or
  // colour, so they put back size 15 and white over whatever a caller chose.
  bottom_text_->SetStyle(Outlined(font_size.value_or(kBottomTextSize), color));
  bottom_text_->Set(text);
  return *bottom_text_;
}

void MainUiIcon::SetEndTime(double end_time, IconCountDown options) {
  static int count_down_num = 0;
  // The number is shared by all icons, so no two use the same key in the manager. An icon that
  // restarts a running count keeps its key.
  if (countdown_key_.empty()) countdown_key_ = Format("icon_countdown%d", ++count_down_num);
  // An end time already past gives a count of 0 seconds: end 1000 at server time 1010 yields 0,
  // not -10.
  const double seconds = std::max(0.0, end_time - TimeCtrl::GetServerTime());
  auto on_update = std::move(options.on_update);
  // The caller hears the end time itself before the first tick, and then what the count reports.
  ShowTimeLeft();
  if (on_update) on_update(0, end_time);
  // A removed icon lingers until the frame's end, and must stay silent meanwhile.
  const Handle<MainUiIcon> self = this;
  // The callback is moved into the closure, since the options are gone by the time a tick arrives.
  const auto update = [self, on_update = std::move(on_update)](double elapsed, double total) {
    if (!self) return;
    self->ShowTimeLeft();
    if (on_update) on_update(elapsed, total);
  };
  const auto complete = [self, on_complete = std::move(options.on_complete)] {
    if (!self) return;
    // The line keeps what the last tick wrote.
    self->countdown_key_.clear();
    if (on_complete) on_complete();
  };
  // The old count is let go before the new one is added under the same key. The assignment alone
  // would add the new one while the old token was still held.
  count_down_.Reset();
  count_down_ = CountDownManager::AddCountDown(countdown_key_, {.total_time = seconds,
                                                                .interval = options.interval,
                                                                .on_update = update,
                                                                .on_complete = complete});
}

// Leaves the text of the line as it is; a caller that wants it blank must set it.
void MainUiIcon::RemoveCountDown() {
  if (!CountDownManager::HasCountDown(countdown_key_)) return;
  count_down_.Reset();
  countdown_key_.clear();
}

void MainUiIcon::ShowTimeLeft() {
  if (time_format_ == IconTimeFormat::kHours) {
    SetBottomContent(CountDownManager::GetRemainSecond2HMS(countdown_key_));
  } else {
    const double seconds = CountDownManager::GetRemainTime(countdown_key_);
    // In the minutes format the line goes blank at zero, also when no count runs under the key
    // yet.
    SetBottomContent(seconds > 0 ? TimeUtil::FormatSecond2MS(seconds) : "");
  }
}

Vec2 MainUiIcon::RemindPlace(Size size) {
  // A 90 by 90 icon puts the dot at 70, 70, while the default 76 by 76 puts it at 76, 76. Only the
  // width decides.
  const float inset = size.width >= kLargeIcon ? kDotInset : 0;
  return {size.width - inset, size.height - inset};
}

// The number is kept for GetRemindNum but not drawn: the dot only tells whether it is above 0. A
// count of 0 on a fresh icon still makes the dot, hidden.
void MainUiIcon::SetRemindNum(int count) {
  remind_num_ = count;
  if (!remind_img_) {
    remind_img_ = &TextureLayout().AddChild(
        std::make_unique<Sprite>(ResPath::GetMainui("remind_1")), kRemindZOrder);
    remind_img_->SetName("img_remind");
    remind_img_->SetPosition(RemindPlace(ContentSize()));
  }
  if (count > 0) remind_img_->SetPicture(ResPath::GetCommon("remind_bg3"));
  remind_img_->SetVisible(count > 0);
}

void MainUiIcon::PlayIconEffect(int effect_id, std::optional<Vec2> position, int loops) {
  // One icon effect at a time: the earlier one goes first, or it would play on with no handle to
  // remove it by.
  RemoveIconEffect();
  icon_effect_ = RenderUnit::CreateEffect(effect_id, EffectLayout(),
                                          {.position = position,
                                           .z_order = kIconEffectZOrder,
                                           .frame_interval = kIconEffectFrameTime,
                                           .loops = loops});
}

void MainUiIcon::RemoveIconEffect() { Remove(icon_effect_); }

void MainUiIcon::SetPEVisible(bool visible, std::optional<Vec2> position, int loops) {
  // Removed in both cases, so asking for it again while it plays starts it afresh.
  Remove(attention_effect_);
  if (!visible) return;
  attention_effect_ = RenderUnit::CreateEffect(
      kAttentionEffect, EffectLayout(),
      {.position = position, .z_order = 0, .frame_interval = kAttentionFrameTime, .loops = loops});
  attention_effect_->SetName("effect_attention");
}

void MainUiIcon::SetMainUiIconTopTip(std::string_view text) {
  // An empty text leaves a bubble already up as it is; taking it down needs
  // RemoveMainUiIconTopTip.
  if (text.empty()) return;
  if (top_tip_) {
    // The bubble keeps the size that its first words gave it.
    static_cast<Label*>(top_tip_->ChildByTag(kBubbleTextTag))->Set(text);
    return;
  }
  auto label = std::make_unique<Label>(text, Outlined(kBubbleTextSize, COLOR3B::WHITE));
  label->SetAlign(HAlign::kLeft);
  label->SetAnchor({0, 0.5});
  label->SetPosition(kBubbleTextPlace);
  // Measured from the label before it is handed over: words 100 wide make a bubble of 126 by 70.
  const Size size{label->TextSize().width + kBubblePadding, kBubbleHeight};
  auto bubble = std::make_unique<Sprite>(ResPath::GetCommon("bg_chat_text_bg2"), size);
  StretchInside(*bubble, kBubbleStretch);
  top_tip_ = EffectLayout().AddChild(std::move(bubble), kBubbleZOrder);
  // The tag is how a later call finds the label again, and the cast there relies on only a Label
  // carrying it.
  top_tip_->AddChild(std::move(label), kBubbleZOrder, kBubbleTextTag);
  top_tip_->SetAnchor(kAnchorBottomLeft);
  top_tip_->SetPosition(kBubblePlace);
  // The jump has no sideways offset, so the bubble lands where it started and can repeat without
  // drifting.
  top_tip_->RunAction(actions::RepeatForever(actions::JumpBy(kHopSeconds, {}, kHopHeight)));
}

void MainUiIcon::RemoveMainUiIconTopTip() { Remove(top_tip_); }

}  // namespace corvanth
