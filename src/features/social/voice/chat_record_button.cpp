#include "features/social/voice/chat_record_button.h"

#include "base/maths.h"
#include "base/timers.h"
#include "features/social/chat/chat_data.h"
#include "features/social/voice/chat_recorder.h"
#include "framework/language.h"

namespace corvanth {
namespace {

// The owner does not say when its channel changes.
constexpr double kPollSeconds = 0.1;

}  // namespace

ChatRecordButton::ChatRecordButton(std::function<ChatTarget()> target, float reach)
    : PushButton(Lang("Voice", "HoldToTalk"), Theme::Style("button_dark")),
      target_(std::move(target)),
      reach_(reach) {
  SetName("btn_push_to_talk");
  SetOnTouch([this](const Touch& touch) { OnTouch(touch); });
  GetScope() += GlobalTimerQuest::AddRunQuest([this] { ShowState(); }, kPollSeconds);
}

void ChatRecordButton::OnTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::kBegan) {
    is_recording_ = ChatRecorder::Instance().Start(target_());
    return;
  }
  const float slid = std::abs(ConvertFromScreen(touch.location).y - ContentSize().height / 2);
  const bool is_near = slid <= reach_;
  if (!is_near || touch.phase != TouchPhase::kMoved) Finish(is_near && IsShown());
}

void ChatRecordButton::Finish(bool send) {
  if (std::exchange(is_recording_, false)) ChatRecorder::Instance().Finish(send);
}

void ChatRecordButton::ShowState() {
  if (!IsShown()) return Finish(false);
  const int wait = FloorToInt(ChatData::Instance().CoolDownLeft(target_().channel));
  SetEnabled(wait <= 0);
  const std::string words = Lang("Voice", is_recording_ ? "ReleaseToSend" : "HoldToTalk");
  SetCaption(wait > 0 ? Format("%s (%d)", words, wait) : words);
}

}  // namespace corvanth
