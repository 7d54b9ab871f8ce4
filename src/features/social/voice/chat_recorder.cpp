#include "features/social/voice/chat_recorder.h"

#include "base/maths.h"
#include "base/status.h"
#include "base/timers.h"
#include "features/social/chat/chat_api.h"
#include "features/social/chat/chat_data.h"
#include "features/social/chat/chat_rules.h"
#include "features/social/voice/chat_record_mgr.h"
#include "framework/audio/audio_manager.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/upload_address.h"
#include "platform/device_bridge.h"
#include "platform/http_client.h"
#include "player/role/role_data.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/zorders.h"

namespace corvanth {
namespace {

constexpr int kMostSeconds = 8;
constexpr int kTenthsPerSecond = 10;
constexpr int kLevelBars = 4;

bool MaySpeakTo(ChatTarget target) {
  if (target.channel == CHANNEL_TYPE::SYSTEM) return ChatRules::Refuse("NoChatChannel");
  if (!ChatRules::ExamineChannelRule(target.channel)) return false;
  if (target.channel == CHANNEL_TYPE::PRIVATE && target.role_id == 0) {
    return ChatRules::Refuse("CorrentObj");
  }
  // Asked before the player speaks, so that no words are uploaded that cannot be sent.
  return ChatData::Instance().CoolDownLeft(target.channel) <= 0 && ChatRules::GetIsSendChat();
}

}  // namespace

ChatRecorder::~ChatRecorder() { Finish(false); }

bool ChatRecorder::Start(ChatTarget target) {
  if (state_ != RecordState::Free || !MaySpeakTo(target)) return false;
  ChatRecordMgr::Instance().SetCurPlayRecord();
  if (!AudioManager::Instance().StartMediaRecord()) {
    // An iPhone or iPad would name the withheld microphone permission here; this client runs on
    // no such device, so every refusal reads as a failed recording.
    SysMsgCtrl::ErrorRemind(Lang("Chat", "RecordFail"));
    return false;
  }
  state_ = RecordState::Recording;
  target_ = target;
  start_time_ = Status::NowTime();
  OpenOverlay();
  return true;
}

void ChatRecorder::OpenOverlay() {
  layer_.emplace("ChatRecorder", COMMON_CONSTS::ZORDER_ITEM_TIPS);
  overlay_ = layer_->Add<LayoutPanel>("layout_recording", kAnchorCenter, "chat_voice_ui_cfg",
                                      "layout_record_state");
  overlay_->SetAnchor(kAnchorCenter);
  ticks_ = 0;
  tick_ = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1);
  Tick();
}

void ChatRecorder::Tick() {
  // Ticks fall on the whole seconds since the start; rounding gives each tick its own second
  // however the frames' times add up, so the last one ends the recording at eight seconds.
  const int seconds_left = kMostSeconds - RoundToInt(Status::NowTime() - start_time_);
  if (seconds_left <= 0) return Finish(true);
  for (int bar = 0; bar < kLevelBars; ++bar) {
    overlay_->Show(Format("img_level_%d", bar + 1), bar <= ticks_ % kLevelBars);
  }
  ++ticks_;
  overlay_->Text("lbl_seconds").Set(Format("(%d)", seconds_left));
}

void ChatRecorder::Finish(bool send) {
  if (state_ != RecordState::Recording) return;
  state_ = RecordState::Free;
  tick_.Reset();
  layer_.reset();
  const std::string recording = AudioManager::Instance().StopMediaRecord();
  if (send) Upload(recording);
  if (state_ == RecordState::Free && !recording.empty()) DeviceBridge::RemoveFile(recording);
}

void ChatRecorder::Upload(const std::filesystem::path& recording) {
  if (recording.empty()) return SysMsgCtrl::ErrorRemind(Lang("Chat", "RecordFail"));
  const int tenths = FloorToInt((Status::NowTime() - start_time_) * kTenthsPerSecond);
  if (tenths < kTenthsPerSecond) return SysMsgCtrl::ErrorRemind(Lang("Chat", "RecordToShort"));

  const std::string name = ChatRecordMgr::MakeSoundName(FloorToInt64(TimeCtrl::GetServerTime()),
                                                        RoleData::Vo().role_id, tenths);
  state_ = RecordState::Uploading;
  upload_ = HttpClient::Upload(UploaderAddress(ChatRecordMgr::GetUrlSoundPath(name)), recording,
                               [this, recording, name](const HttpReply& reply) {
                                 state_ = RecordState::Free;
                                 if (reply) SendVoice(recording, name);
                                 // A recording that did not reach the server is removed rather
                                 // than left behind: nothing would send or play it again, and
                                 // each failed upload would leave one more file on the device.
                                 DeviceBridge::RemoveFile(recording);
                               });
}

void ChatRecorder::SendVoice(const std::filesystem::path& recording,
                             const std::string& sound_name) const {
  if (target_.reports_typed) chat::ReportTypedLine(target_.channel, sound_name);
  if (!chat::SendTo(target_, sound_name, CHAT_CONTENT_TYPE::AUDIO)) return;
  // The sender's copy is moved into the cache and also marked as downloaded: only marked files are
  // removed when the last bubble that shows them goes, so an unmarked copy would stay on the device
  // for good, and the bubble would fetch again what the device already holds.
  if (DeviceBridge::MoveFile(recording, ChatRecordMgr::GetCacheSoundPath(sound_name))) {
    ChatRecordMgr::Instance().AddRecordDownLoad(sound_name);
  }
}

}  // namespace corvanth
