#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The longest line that the server takes, and the levels that both ends hold the channels to
// until the server sends its own.
namespace corvanth::COMMON_CONSTS {

inline constexpr int MAX_CHAT_MSG_LEN = 600;  // Bytes.
inline constexpr int CHAT_LEVEL_LIMIT = 1;
inline constexpr int PRIVATE_CHAT_LEVEL_LIMIT = 1;
inline constexpr int GUILD_CHAT_LEVEL_LIMIT = 1;
inline constexpr int SEND_MAIL_LEVEL = 1;

}  // namespace corvanth::COMMON_CONSTS

namespace corvanth {

// The numbers also name the channels' marks. ALL is the client's own list of all but system lines.
enum class CHANNEL_TYPE {
  WORLD = 0,
  CAMP = 1,
  SCENE = 2,
  TEAM = 3,
  GUILD = 4,
  PRIVATE = 5,
  SYSTEM = 6,
  SPEAKER = 8,
  CROSS = 9,
  ALL = 100,
};

enum class CHAT_CONTENT_TYPE { TEXT, AUDIO };

// The rules of speaking that the server keeps as well as the client. Typed and spoken lines need
// this level; ready phrases and dice do not.
inline constexpr int kChatWritingLevel = 200;
// Between two lines of one role in the world channel.
inline constexpr double kWorldChatCoolDownSeconds = 10;
enum class SPEAKER_TYPE { SPEAKER_TYPE_LOCAL, SPEAKER_TYPE_CROSS };

enum OPENLEVEL_LIMIT_TYPE : int {
  OPENLEVEL_LIMIT_TYPE_WORLD,
  OPENLEVEL_LIMIT_TYPE_SINGLE,
  OPENLEVEL_LIMIT_TYPE_SEND_MAIL,
  OPENLEVEL_LIMIT_TYPE_GUILD,
};

// Who says a line, and in what style.
struct ChatSender {
  int64_t from_uid = 0;  // 0 for the server.
  std::string username;
  int sex = 0;
  int camp = 0;
  int prof = 0;  // 0 for the server.
  int authority_type = 0;
  int level = 0;
  int vip_level = 0;
  int rank = 0;
  std::string city_name;
  int64_t avatar_key_big = 0;
  int64_t avatar_key_small = 0;
  int tuhaojin_color = 0;
  int bigchatface_status = 0;
  int personalize_window_bubble_type = 0;
  FIELDS(from_uid, username, sex, camp, prof, authority_type, level, vip_level, rank, city_name,
         avatar_key_big, avatar_key_small, tuhaojin_color, bigchatface_status,
         personalize_window_bubble_type)
};

// ---- Channels ----

struct CSChannelChatReq {
  static constexpr MessageType kType = MessageBlock::kChat + 1;
  CHAT_CONTENT_TYPE content_type = CHAT_CONTENT_TYPE::TEXT;
  CHANNEL_TYPE channel_type = CHANNEL_TYPE::WORLD;
  std::string content;
  FIELDS(content_type, channel_type, content)
};

// The sender gets it too.
struct SCChannelChatAck {
  static constexpr MessageType kType = MessageBlock::kChat + 2;
  ChatSender sender;
  int64_t from_cross_uuid = 0;
  CHANNEL_TYPE channel_type = CHANNEL_TYPE::WORLD;
  CHAT_CONTENT_TYPE content_type = CHAT_CONTENT_TYPE::TEXT;
  std::string content;
  int64_t msg_timestamp = 0;
  FIELDS(sender, from_cross_uuid, channel_type, content_type, content, msg_timestamp)
};

// ---- Private lines ----

struct CSSingleChatReq {
  static constexpr MessageType kType = MessageBlock::kChat + 3;
  int64_t to_uid = 0;
  std::string content;
  CHAT_CONTENT_TYPE content_type = CHAT_CONTENT_TYPE::TEXT;
  FIELDS(to_uid, content, content_type)
};

struct SCSingleChatAck {
  static constexpr MessageType kType = MessageBlock::kChat + 4;
  ChatSender sender;
  CHAT_CONTENT_TYPE content_type = CHAT_CONTENT_TYPE::TEXT;
  std::string content;
  int64_t msg_timestamp = 0;  // 0 for now.
  FIELDS(sender, content_type, content, msg_timestamp)
};

// A greeting whose words the client makes up.
struct SCFakePrivateChat {
  static constexpr MessageType kType = MessageBlock::kChat + 5;
  ChatSender sender;
  FIELDS(sender)
};

enum class SingleChatResult { kOffline = 0, kRefused = 1, kDelivered = 2 };

// Answers each CSSingleChatReq, in order.
struct SCSingleChatUserNotExist {
  static constexpr MessageType kType = MessageBlock::kChat + 6;
  SingleChatResult is_succ_send = SingleChatResult::kOffline;
  FIELDS(is_succ_send)
};

// ---- Horns ----

struct CSSpeaker {
  static constexpr MessageType kType = MessageBlock::kChat + 7;
  int is_auto_buy = 0;  // 0 uses a horn from the bag; 1 pays gold.
  CHAT_CONTENT_TYPE content_type = CHAT_CONTENT_TYPE::TEXT;
  std::string speaker_msg;
  SPEAKER_TYPE speaker_type = SPEAKER_TYPE::SPEAKER_TYPE_LOCAL;
  FIELDS(is_auto_buy, content_type, speaker_msg, speaker_type)
};

struct SCSpeaker {
  static constexpr MessageType kType = MessageBlock::kChat + 8;
  ChatSender sender;
  std::string plat_name;
  int server_id = 0;
  SPEAKER_TYPE speaker_type = SPEAKER_TYPE::SPEAKER_TYPE_LOCAL;
  int personalize_window_type = 0;
  CHAT_CONTENT_TYPE content_type = CHAT_CONTENT_TYPE::TEXT;
  std::string speaker_msg;
  FIELDS(sender, plat_name, server_id, speaker_type, personalize_window_type, content_type,
         speaker_msg)
};

// ---- The blacklist ----

struct BlacklistEntry {
  int64_t user_id = 0;
  std::string gamename;
  int sex = 0;
  int prof = 0;
  int level = 0;
  FIELDS(user_id, gamename, sex, prof, level)
};

struct CSAddBlackReq {
  static constexpr MessageType kType = MessageBlock::kChat + 9;
  int64_t user_id = 0;
  FIELDS(user_id)
};

struct CSDeleteBlackReq {
  static constexpr MessageType kType = MessageBlock::kChat + 10;
  int64_t user_id = 0;
  FIELDS(user_id)
};

struct SCBlacklistsACK {
  static constexpr MessageType kType = MessageBlock::kChat + 11;
  std::vector<BlacklistEntry> blacklist;
  FIELDS(blacklist)
};

enum class BlacklistChange { kAdd = 0, kRemove = 1 };

struct SCChangeBlacklist {
  static constexpr MessageType kType = MessageBlock::kChat + 12;
  BlacklistChange changstate = BlacklistChange::kAdd;
  BlacklistEntry entry;
  FIELDS(changstate, entry)
};

// ---- Limits ----

struct SCChatLevelLimit {
  static constexpr MessageType kType = MessageBlock::kChat + 13;
  int64_t ignoreLevelLimit = 0;      // The total top-up from which no limit holds.
  std::vector<int> open_level_list;  // By OPENLEVEL_LIMIT_TYPE.
  FIELDS(ignoreLevelLimit, open_level_list)
};

struct CSChatNeed {
  static constexpr MessageType kType = MessageBlock::kChat + 14;
  FIELDS()
};

struct SCChatNeed {
  static constexpr MessageType kType = MessageBlock::kChat + 15;
  int world_need = 0;
  int guild_need = 0;
  FIELDS(world_need, guild_need)
};

}  // namespace corvanth
