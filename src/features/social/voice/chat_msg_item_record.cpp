/*
 * Shows one voice line as a bubble with its length, and fetches and plays its sound on a tap. A
 * tap either stops what is under way or goes to Play, by way of Download when the manager does not
 * list the file as cached. The download_ and playing_ tokens are the whole state: ShowState draws
 * the bubble from them, so it has to run after either one changes.
 */
#include "features/social/voice/chat_msg_item_record.h"

#include "base/maths.h"
#include "engine/nodes/animate_sprite.h"
#include "features/social/voice/chat_record_mgr.h"
#include "framework/audio/audio_manager.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "platform/device_bridge.h"
#include "platform/sdk_bridge.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

// About three times the longest recording.
constexpr size_t kMostVoiceBytes = 1 << 20;
constexpr int kTenthsPerSecond = 10;
constexpr int kWavesEffect = 3080;
constexpr double kWavesFrameSeconds = 0.4;
constexpr int kLoadingOpacity = 110;
constexpr float kSmallScale = 0.7F;

}  // namespace

ChatMsgItemRecord::ChatMsgItemRecord(std::string sound_name, bool is_own, bool is_small)
    : sound_name_(std::move(sound_name)) {
  Node& body = Build(FindLayout("chat_voice_ui_cfg", "layout_voice_bubble"));
  if (is_small) {
    body.SetScale(kSmallScale);
    // Scaling the body leaves this panel's own size as it was, so that is shrunk by the same
    // factor to keep the two matched.
    SetContentSize({ContentSize().width * kSmallScale, ContentSize().height * kSmallScale});
    body.SetAnchor(kAnchorBottomLeft);
    body.SetPosition({});
  }
  SetName("btn_voice");
  // The length comes from the file name in tenths and is cut to whole seconds: a valid name ending
  // in "_37.amr" shows 3.
  Text("lbl_length")
      .Set(Format("%d〃", ChatRecordMgr::GetDuration(sound_name_) / kTenthsPerSecond));

  Node& speaker = GetNode("layout_speaker");
  speaker.SetScale({is_own ? -1.0F : 1.0F, 1.0F});
  // The waves point the other way from the speaker icon: plain on the player's own lines, mirrored
  // on everybody else's.
  waves_ = speaker.Add<AnimateSprite>();
  waves_->SetName("img_waves");
  waves_->SetScale({-1.0F, 1.0F});
  waves_->SetPosition(speaker.LocalBounds().Center());

  SetOnClick([this] { OnClickRecord(); });
  registration_ = ChatRecordMgr::Instance().AddRecordItem(*this);
}

void ChatMsgItemRecord::OnClickRecord() {
  // A tap on a busy bubble just stops it and leaves the other bubbles alone.
  if (download_.Active() || playing_.Active()) return StopRecord();
  ChatRecordMgr& records = ChatRecordMgr::Instance();
  records.SetCurPlayRecord(this);
  records.GetIsDownLoad(sound_name_) ? Play() : Download();
}

void ChatMsgItemRecord::StopRecord() {
  download_.Reset();
  if (playing_.Active()) AudioManager::Instance().StopChatRecord();
  ShowState();
}

void ChatMsgItemRecord::Download() {
  const std::string url = ChatRecordMgr::GetUrlSoundPath(sound_name_);
  // There is no address without a configured store or with a malformed name, and the tap then
  // starts nothing.
  if (url.empty()) return;
  download_ = HttpClient::Download(
      url, ChatRecordMgr::GetCacheSoundPath(sound_name_),
      [this](const HttpReply& reply) { OnDownloaded(reply); }, kMostVoiceBytes);
  ShowState();
}

void ChatMsgItemRecord::OnDownloaded(const HttpReply& reply) {
  ShowState();
  if (!reply) return;
  const std::filesystem::path file = ChatRecordMgr::GetCacheSoundPath(sound_name_);
  // Just the reply "false" counts as a failure. The file is then removed and not marked as cached,
  // so another tap downloads it again.
  if (SdkBridge::Instance().Call(SdkBridge::kConvertVoiceCall, file.string()) == "false") {
    DeviceBridge::RemoveFile(file);
    return SysMsgCtrl::ErrorRemind(Lang("Voice", "CannotPlay"));
  }
  // From here other bubbles with this name play without a download, and the manager deletes the
  // file with the last of them.
  ChatRecordMgr::Instance().AddRecordDownLoad(sound_name_);
  Play();
}

void ChatMsgItemRecord::Play() {
  playing_ = AudioManager::Instance().PlayChatRecord(
      ChatRecordMgr::GetCacheSoundPath(sound_name_).string(),
      Ratio(ChatRecordMgr::GetDuration(sound_name_), kTenthsPerSecond), [this] { ShowState(); });
  Show("img_unread", false);
  ShowState();
}

void ChatMsgItemRecord::ShowState() {
  if (!waves_) return;  // It has left the tree, and goes at the end of the frame.
  Image("img_speaker").SetOpacity(download_.Active() ? kLoadingOpacity : 255);
  Show("img_speaker", !playing_.Active());
  if (!playing_.Active()) return waves_->Stop();
  waves_->Play(ResPath::GetEffectAnimPath(kWavesEffect), {.frame_interval = kWavesFrameSeconds});
}

}  // namespace corvanth
