/*
 * Turns a held finger into a recording by the shared ChatRecorder. Touches start and finish it,
 * while a poll ten times a second follows the channel's cool-down and cancels when the button is
 * hidden. The is_recording_ flag links the two: it is set only if the recorder accepted the start.
 */
#include "features/social/voice/chat_record_button.h"

#include "base/maths.h"
#include "base/timers.h"
#include "features/social/chat/chat_data.h"
#include "features/social/voice/chat_recorder.h"
#include "framework/resources/res_path.h"
#include "ui/widgets/theme.h"

namespace corvanth {
namespace {

// The owner does not say when its channel changes.
constexpr double kPollSeconds = 0.1;
constexpr Size kSize{357, 48};
constexpr float kPressedScale = 1.03F;
// The count-down stands over the picture's right end, this far right of the middle.
constexpr float kCoolDownOffsetX = 300 - kSize.width / 2;
constexpr float kCoolDownFontSize = 26;

TextStyle CoolDownStyle() {
  TextStyle style = Theme::Font("outlined");
  style.size = kCoolDownFontSize;
  return style;
}

}  // namespace

ChatRecordButton::ChatRecordButton(std::function<ChatTarget()> target, float reach)
    : target_(std::move(target)),
      reach_(reach),
      picture_(&Add<Sprite>(ResPath::GetChat("btn_voice0"))),
      cool_down_(&Add<Label>("", CoolDownStyle())) {
  SetName("btn_push_to_talk");
  picture_->SetAnchor(kAnchorCenter);
  cool_down_->SetAnchor(kAnchorCenter);
  SetContentSize(kSize);
  SetOnTouch([this](const Touch& touch) { OnTouch(touch); });
  GetScope() += GlobalTimerQuest::AddRunQuest([this] { ShowState(); }, kPollSeconds);
}

void ChatRecordButton::OnResize() {
  const Vec2 middle = LocalBounds().Center();
  picture_->SetPosition(middle);
  cool_down_->SetPosition({middle.x + kCoolDownOffsetX, middle.y});
}

void ChatRecordButton::OnTouch(const Touch& touch) {
  // The picture grows while the finger is down and returns to its size in the other phases.
  const bool is_down = touch.phase == TouchPhase::kBegan || touch.phase == TouchPhase::kMoved;
  picture_->SetScale(is_down ? kPressedScale : 1);
  if (touch.phase == TouchPhase::kBegan) {
    is_recording_ = ChatRecorder::Instance().Start(target_());
    return;
  }
  // Only the vertical distance counts. The middle is at 24, so with a reach of 100 a finger at 130
  // has slid 106 and cancels.
  const float slid = std::abs(ConvertFromScreen(touch.location).y - ContentSize().height / 2);
  const bool is_near = slid <= reach_;
  if (!is_near || touch.phase != TouchPhase::kMoved) Finish(is_near && IsShown());
}

void ChatRecordButton::Finish(bool send) {
  // The flag is cleared first, so one press finishes at most once, and a button whose start was
  // refused cannot end another's recording.
  if (std::exchange(is_recording_, false)) ChatRecorder::Instance().Finish(send);
}

void ChatRecordButton::ShowState() {
  if (!IsShown()) return Finish(false);
  // Rounded down: 3.7 seconds left show as "(3)".
  const int wait = FloorToInt(ChatData::Instance().CoolDownLeft(target_().channel));
  // A recording under way keeps its finger, whatever another bar sends meanwhile.
  SetTouchEnabled(wait <= 0 || is_recording_);
  cool_down_->Set(wait > 0 ? Format("(%d)", wait) : "");
}

}  // namespace corvanth
