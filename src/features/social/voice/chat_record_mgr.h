#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "base/token.h"

namespace corvanth {

class ChatMsgItemRecord;

// Knows every voice bubble, and which voice files are in the cache. A file stays there for as long
// as some bubble shows it.
class ChatRecordMgr : public Singleton<ChatRecordMgr> {
 public:
  ~ChatRecordMgr();

  static std::string MakeSoundName(int64_t time, int64_t role_id, int tenths);
  // These three are empty for anything but a well-formed voice file name. The length is in tenths
  // of a second, and bounded, since the game is silent for as long as a voice plays.
  static int GetDuration(const std::string& name);
  static std::string GetUrlSoundPath(const std::string& name);
  static std::filesystem::path GetCacheSoundPath(const std::string& name);

  Token AddRecordItem(ChatMsgItemRecord& bubble);
  // Stops every other bubble, be it loading or playing.
  void SetCurPlayRecord(const ChatMsgItemRecord* bubble = nullptr);

  void AddRecordDownLoad(const std::string& name) { record_download_list_.insert(name); }
  // Deletes the file, too.
  void RemoveRecordDownLoad(const std::string& name);
  bool GetIsDownLoad(const std::string& name) const { return record_download_list_.contains(name); }

 private:
  void RemoveRecordItem(ChatMsgItemRecord& bubble);

  std::vector<ChatMsgItemRecord*> record_item_list_;
  std::set<std::string> record_download_list_;
};

}  // namespace corvanth
