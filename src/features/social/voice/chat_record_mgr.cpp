#include "features/social/voice/chat_record_mgr.h"

#include "base/format.h"
#include "base/maths.h"
#include "base/text.h"
#include "features/social/chat/chat_markup.h"
#include "features/social/voice/chat_msg_item_record.h"
#include "framework/global_config.h"
#include "platform/device_bridge.h"

namespace corvanth {
namespace {

constexpr int64_t kMostTenths = 600;

}  // namespace

ChatRecordMgr::~ChatRecordMgr() {
  for (const std::string& name : record_download_list_) {
    DeviceBridge::RemoveFile(GetCacheSoundPath(name));
  }
}

std::string ChatRecordMgr::MakeSoundName(int64_t time, int64_t role_id, int tenths) {
  return Format("sound_%d_%d_%d.amr", time, role_id, tenths);
}

int ChatRecordMgr::GetDuration(const std::string& name) {
  if (!IsVoiceFileName(name)) return 0;
  const size_t first = name.rfind('_') + 1;
  const int64_t tenths = ParseInt64(name.substr(first, name.rfind('.') - first)).value_or(0);
  return static_cast<int>(std::clamp<int64_t>(tenths, 0, kMostTenths));
}

std::string ChatRecordMgr::GetUrlSoundPath(const std::string& name) {
  const std::string& store = GLOBAL_CONFIG().param_list.upload_url;
  if (store.empty() || !IsVoiceFileName(name)) return {};
  return Format("%s%ssound/%s", store, store.ends_with('/') ? "" : "/", name);
}

std::filesystem::path ChatRecordMgr::GetCacheSoundPath(const std::string& name) {
  if (!IsVoiceFileName(name)) return {};
  return DeviceBridge::Instance().CacheFolder() / "sound" / name;
}

Token ChatRecordMgr::AddRecordItem(ChatMsgItemRecord& bubble) {
  record_item_list_.push_back(&bubble);
  // Chat's windows, and so their bubbles, outlast this object.
  return Token::OnEnd([&bubble] {
    if (ChatRecordMgr* self = TryInstance()) self->RemoveRecordItem(bubble);
  });
}

void ChatRecordMgr::RemoveRecordItem(ChatMsgItemRecord& bubble) {
  std::erase(record_item_list_, &bubble);
  const std::string& name = bubble.GetSoundName();
  const auto shows_it = [&](ChatMsgItemRecord* other) { return other->GetSoundName() == name; };
  // The cached file goes only with the last bubble that shows it. Deleting it whenever any one
  // bubble goes would make a voice shown in two places download again, and a bubble that is
  // playing it lose its file.
  if (!FindIf(record_item_list_, shows_it)) RemoveRecordDownLoad(name);
}

void ChatRecordMgr::SetCurPlayRecord(const ChatMsgItemRecord* bubble) {
  for (ChatMsgItemRecord* other : record_item_list_) {
    if (other != bubble) other->StopRecord();
  }
}

void ChatRecordMgr::RemoveRecordDownLoad(const std::string& name) {
  if (record_download_list_.erase(name) > 0) DeviceBridge::RemoveFile(GetCacheSoundPath(name));
}

}  // namespace corvanth
