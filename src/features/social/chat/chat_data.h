#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/signal.h"
#include "base/singleton.h"
#include "features/social/chat/chat_links.h"
#include "features/social/chat/chat_msg_info.h"
#include "features/social/chat/private_chats.h"
#include "framework/mirror.h"
#include "protocol/chat.h"

// The level below which lines are filtered, and the first of the big faces.
namespace corvanth::COMMON_CONSTS {

inline constexpr int CHAT_FILTER_LEVEL = 200;
inline constexpr int BIGCHAT_TESHUFACE_ID_FIRST = 70;

}  // namespace corvanth::COMMON_CONSTS

namespace corvanth {

struct ChatChannel {
  double cd_end_time = 0;  // On the frame clock.
  bool is_pingbi = false;  // Muted.
  int unread_num = 0;
  ChatLines msg_list;
};

// The lowest levels for speaking and for sending mail.
struct ChatLevelLimits {
  int chat = COMMON_CONSTS::CHAT_LEVEL_LIMIT;
  int private_chat = COMMON_CONSTS::PRIVATE_CHAT_LEVEL_LIMIT;
  int send_mail = COMMON_CONSTS::SEND_MAIL_LEVEL;
  int guild_chat = COMMON_CONSTS::GUILD_CHAT_LEVEL_LIMIT;
};

// What has been said in each channel and conversation, who is blocked, and what is being written.
class ChatData : public Singleton<ChatData> {
 public:
  ChatData();

  // ---- Channels. The private one has no record. ----

  ChatChannel* GetChannel(CHANNEL_TYPE type);
  // Forgets its lines, its cool-down and that it was muted.
  void RemoveGetChannel(CHANNEL_TYPE type);
  bool IsPingBiChannel(CHANNEL_TYPE type) const;
  double GetChannelCdEndTime(CHANNEL_TYPE type) const;
  void SetChannelCdEndTime(CHANNEL_TYPE type);
  // Seconds; 0 when the player may speak.
  double CoolDownLeft(CHANNEL_TYPE type) const;
  // Asks neither whether the channel is muted nor whether the sender is blocked.
  ChatLine AddChannelMsg(ChatMsgInfo info);

  // ---- Conversations ----

  PrivateChats& Private() { return private_; }
  ChatLine AddPrivateMsg(ChatPartner partner, ChatMsgInfo info);

  // ---- Horns that wait for the chat window's ticker ----

  void AddTransmitInfo(ChatLine line);
  ChatLine PopTransmit();

  // ---- The blacklist ----

  void SetBlacklist(std::vector<BlacklistEntry> blacklist);
  void ChangeBlacklist(const SCChangeBlacklist& change);
  const std::vector<BlacklistEntry>& GetBlacklist() const { return blacklist_; }
  bool InBlacklist(int64_t role_id, std::optional<std::string_view> name = {}) const;

  // ---- Team and guild lines that the player has not looked at ----

  bool HasAlert(CHANNEL_TYPE type) const { return alerts_.contains(type); }
  void SetAlert(CHANNEL_TYPE type, bool on);
  // The count on the HUD's guild chat button, which the guild's floating panel reports while it
  // is slid out; 0 shows none.
  int GuildChatRemindNum() const { return guild_chat_remind_num_; }
  void SetGuildChatRemindNum(int count);

  ChatLinks& Links() { return links_; }
  // The title picture that stands for the highest VIP levels.
  static std::optional<std::string> GetVipRes(int vip_level);

  ChatLevelLimits limits;
  Mirror<SCChatNeed> need;
  // The chat window's tab, while it is open.
  std::optional<CHANNEL_TYPE> shown_channel;

  Signal<CHANNEL_TYPE> channel_changed;
  Signal<> private_changed;
  Signal<> blacklist_changed;
  Signal<> cool_down_started;
  Signal<> alerts_changed;
  Signal<ChatLine> horn_arrived;
  // A guild line that is to show over the HUD.
  Signal<ChatLine> guild_bubble_wanted;
  // The newest guild line over the HUD is to go.
  Signal<> guild_bubble_dropped;
  // A guild system notice or a member-joined notice was added to the guild channel.
  Signal<> guild_notice_added;

 private:
  ChatLine Number(ChatMsgInfo info);
  void Append(CHANNEL_TYPE type, const ChatLine& line);

  std::map<CHANNEL_TYPE, ChatChannel> channel_list_;
  int64_t msg_id_inc_ = 0;
  PrivateChats private_;
  ChatLines transmit_msg_list_;
  std::vector<BlacklistEntry> blacklist_;
  std::set<CHANNEL_TYPE> alerts_;
  int guild_chat_remind_num_ = 0;
  ChatLinks links_;
};

}  // namespace corvanth
