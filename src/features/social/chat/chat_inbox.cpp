/*
 * Turns the server's chat messages into lines and files them in ChatData. A player's message is
 * first checked against friends, blacklist or muting where its handler asks for that, then
 * LineFrom copies the sender and TakeContent judges the content. Post files a channel line and
 * tells the main UI, while FilePrivate files one in a conversation. The player's own private lines
 * wait in private_cache_list_ until the server's answers settle them from the front, so
 * AwaitResult has to be called once for each send, in the order sent.
 */
#include "features/social/chat/chat_inbox.h"

#include "base/maths.h"
#include "base/random.h"
#include "base/text.h"
#include "features/social/chat/chat_filter.h"
#include "features/social/chat/chat_markup.h"
#include "features/social/chat/chat_rules.h"
#include "features/social/chat/chat_seams.h"
#include "framework/login_event_type.h"
#include "player/settings/setting_ctrl.h"
#include "player/society/society_data.h"
#include "player/vip/money_path.h"
#include "ui/notices/avatar_manager.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

using enum CHANNEL_TYPE;

constexpr int kRedPacketBubble = 998;
constexpr int64_t kNewMemberHerald = 110;
constexpr int kProfessionCount = 4;

// Besides building the line this stores the sender's avatar keys, so handlers turn unwanted
// senders away before calling it. A time of 0 stands for now.
ChatMsgInfo LineFrom(const ChatSender& sender, CHANNEL_TYPE channel, int64_t time = 0) {
  ChatMsgInfo info{sender};
  info.username = SanitizeChatName(sender.username);
  info.channel_type = channel;
  info.channel_window_bubble_type = sender.personalize_window_bubble_type;
  info.SetSendTime(time);
  AvatarManager::Instance().SetAvatarKey(sender.from_uid, sender.avatar_key_big,
                                         sender.avatar_key_small);
  return info;
}

// For text that has no player behind it: the content is kept as sent, without the sanitizing and
// filtering that TakeContent does.
ChatMsgInfo ServerLine(CHANNEL_TYPE channel, std::string content, int64_t time) {
  ChatMsgInfo info;
  info.channel_type = channel;
  info.content = std::move(content);
  info.SetSendTime(time);
  return info;
}

// False for what is neither text nor the name of a voice file: such a line is dropped rather than
// filed, since the lists would hand its content to the voice player as a path. Text is filtered;
// a voice file's name is kept as sent, as a banned word inside it would point at no file.
bool TakeContent(ChatMsgInfo& info, CHAT_CONTENT_TYPE type, std::string_view content) {
  info.content_type = type;
  if (type != CHAT_CONTENT_TYPE::TEXT) {
    info.content = content;
    return info.IsAudio() && IsVoiceFileName(content);
  }
  // Sanitizing comes first, so that the filter matches words in the text as it will be shown.
  info.content = ChatFilter::Instance().Filter(SanitizeChatContent(content));
  return true;
}

bool IsFriend(const ChatSender& sender) {
  return SocietyData::Instance().FindFriend(sender.from_uid) != nullptr;
}

}  // namespace

// The inbox keeps a reference, so the data must outlive it; ChatCtrl declares data_ before inbox_,
// which makes it go last.
ChatInbox::ChatInbox(ChatData& data) : data_(data) {
  RegisterProtocol(&ChatInbox::OnChannelChat);
  RegisterProtocol(&ChatInbox::OnSingleChat);
  RegisterProtocol(&ChatInbox::OnFakePrivateChat);
  RegisterProtocol(&ChatInbox::OnSingleChatUserNotExist);
  RegisterProtocol(&ChatInbox::OnSpeaker);
  RegisterProtocol(&ChatInbox::OnChatLevelLimit);
  RegisterMirror(data_.need);
  RegisterProtocol<SCBlacklistsACK>(
      [this](const SCBlacklistsACK& list) { data_.SetBlacklist(list.blacklist); });
  RegisterProtocol<SCChangeBlacklist>(
      [this](const SCChangeBlacklist& change) { data_.ChangeBlacklist(change); });
  scope_ += Bind(SysMsgEventType::SYSTEM_MSG, &ChatInbox::OnSystemMsg);
  // A new connection answers nothing that was sent on the old one.
  scope_ += Bind(LoginEventType::ENTER_GAME_SERVER_SUCC, [this] { private_cache_list_.clear(); });
}

// The line is filed before the event fires, so a listener already finds it in its channel.
ChatLine ChatInbox::Post(ChatMsgInfo info) {
  const ChatLine line = data_.AddChannelMsg(std::move(info));
  Fire(MainUIEventType::CHAT_CHANGE, line);
  return line;
}

// Muting is asked about here because neither Post nor AddChannelMsg does so.
void ChatInbox::AddSystemMsg(std::string text, int64_t time) {
  if (!data_.IsPingBiChannel(SYSTEM)) Post(ServerLine(SYSTEM, std::move(text), time));
}

// A send without a copy still queues an empty entry. Left out, its answer would settle the next
// send's line.
void ChatInbox::AwaitResult(std::optional<OwnLine> copy) {
  private_cache_list_.push_back(std::move(copy));
}

void ChatInbox::OnChannelChat(const SCChannelChatAck& message) {
  const CHANNEL_TYPE channel = message.channel_type;
  // Channels without a record, such as the private one, are turned away here.
  if (!data_.GetChannel(channel) || data_.InBlacklist(message.sender.from_uid)) return;
  // A muted channel's line from someone else is dropped before anything of its sender is kept.
  ChatMsgInfo sender{message.sender};
  // The id comes beside the sender in the message, so it is copied by hand, here for the IsOwn
  // test and again below for the line that is filed.
  sender.from_cross_uuid = message.from_cross_uuid;
  // The player's own lines pass even when muted, as a sent line shows only through this echo.
  if (data_.IsPingBiChannel(channel) && !sender.IsOwn()) return;
  ChatMsgInfo info = LineFrom(message.sender, channel, message.msg_timestamp);
  info.from_cross_uuid = message.from_cross_uuid;

  const std::vector<std::string> pieces = Split(message.content, kChatMarkerSeparator);
  // A content of "hi", the separator and the marker splits in two, and only "hi" is kept. When the
  // second piece is anything else, the whole content is used, separators included.
  info.redpacket = pieces.size() > 1 && pieces[1] == kRedPacketMarker;
  if (info.redpacket) info.channel_window_bubble_type = kRedPacketBubble;
  if (!TakeContent(info, message.content_type, info.redpacket ? pieces[0] : message.content))
    return;
  if (!ChatRules::FiltrationMsg(info.content)) return;

  const ChatLine line = Post(std::move(info));
  // The team alert is raised unless the team tab itself is shown, the guild one only while the
  // chat window is closed.
  if (channel == TEAM && data_.shown_channel != TEAM) data_.SetAlert(TEAM, true);
  if (channel == GUILD && !data_.shown_channel) {
    data_.SetAlert(GUILD, true);
    OfferGuildBubble(line);
  }
}

// The setting is read as a refusal: when it is on, no bubble shows. The window is tested again
// here because the member-joined notice arrives without that test.
void ChatInbox::OfferGuildBubble(const ChatLine& line) const {
  const bool is_unwanted = SettingCtrl::Instance().GetSystemSetting(SETTING_TYPE::GuildChatBubble);
  if (!data_.shown_channel && !is_unwanted) data_.guild_bubble_wanted.Emit(line);
}

void ChatInbox::OnSingleChat(const SCSingleChatAck& message) {
  if (!IsFriend(message.sender) || data_.InBlacklist(message.sender.from_uid)) return;
  ChatMsgInfo info = LineFrom(message.sender, PRIVATE, message.msg_timestamp);
  if (TakeContent(info, message.content_type, message.content)) FilePrivate(info);
}

void ChatInbox::OnFakePrivateChat(const SCFakePrivateChat& message) {
  if (!IsFriend(message.sender)) return;
  ChatMsgInfo info = LineFrom(message.sender, PRIVATE);
  // Only the sender is taken from the message. The words are picked on the client, and both of
  // these marks are cleared.
  info.authority_type = info.tuhaojin_color = 0;
  info.content = ChatRules::GetRandomContent();
  FilePrivate(info);
}

// The info is copied and not moved, since the partner is built from it in the same call. The
// signal goes last, when both the line and its unread mark are in place.
void ChatInbox::FilePrivate(const ChatMsgInfo& info) {
  const ChatLine line = data_.AddPrivateMsg(ChatPartner::From(info), info);
  if (data_.shown_channel != PRIVATE) data_.Private().AddPrivateUnreadMsg(line);
  data_.private_changed.Emit();
}

// The server answers every private send once, in the order sent. Settling all the waiting own lines
// on one answer (filing them all on a delivery, dropping them all on a refusal) would show a line
// the partner never got whenever two sends get different answers, so each answer settles only the
// line it belongs to.
void ChatInbox::OnSingleChatUserNotExist(const SCSingleChatUserNotExist& result) {
  // This stands before the empty check, so the player hears of an offline partner even if no entry
  // waits.
  if (result.is_succ_send == SingleChatResult::kOffline) ChatRules::Refuse("NotOnline");
  if (private_cache_list_.empty()) return;
  const std::optional<OwnLine> copy = std::move(private_cache_list_.front());
  private_cache_list_.pop_front();
  // With A, an empty entry and B waiting, the answers delivered, delivered, offline file A, use up
  // the empty entry and drop B. No unread mark is made, as the line is the player's own.
  if (!copy || result.is_succ_send != SingleChatResult::kDelivered) return;
  data_.AddPrivateMsg(copy->partner, copy->info);
  data_.private_changed.Emit();
}

void ChatInbox::OnSpeaker(const SCSpeaker& message) {
  const bool is_cross = message.speaker_type == SPEAKER_TYPE::SPEAKER_TYPE_CROSS;
  ChatMsgInfo info = LineFrom(message.sender, is_cross ? CROSS : SPEAKER);
  info.plat_name = message.plat_name;
  info.server_id = message.server_id;
  info.speaker_type = message.speaker_type;
  info.personalize_window_type = message.personalize_window_type;
  // A horn with sender id 0 keeps its text as sent; others must pass TakeContent, or they are
  // neither filed nor queued.
  if (message.sender.from_uid == 0) {
    info.content = message.speaker_msg;
  } else if (!TakeContent(info, message.content_type, message.speaker_msg)) {
    return;
  }
  // The same line is filed in its channel and queued for the ticker, so both show one id.
  data_.AddTransmitInfo(Post(std::move(info)));
}

// SysMsgCtrl has already shown whatever floats or rolls.
void ChatInbox::OnSystemMsg(const SCSystemMsg& message) {
  using enum SYS_MSG_TYPE;
  switch (message.msg_type) {
    case SYS_MSG_PERSONAL:
    case SYS_MSG_FLOATING:
    case SYS_MSG_PUBLIC_NOTICE:
    case SYS_MSG_ROLL:
    case SYS_MSG_CENTER_PERSONAL_NOTICE:
      break;
    case SYS_MSG_ONLY_CHAT_GUILD:
      // Filed directly and not through Post, so no CHAT_CHANGE is fired for these guild and team
      // notices.
      data_.AddChannelMsg(ServerLine(GUILD, message.content, message.send_time));
      data_.guild_notice_added.Emit();
      break;
    case SYS_MSG_ONLY_CHAT_TEAM:
      data_.AddChannelMsg(ServerLine(TEAM, message.content, message.send_time));
      break;
    case SYS_MSG_ROLE_ADD_GUILD: {
      ChatMsgInfo info = ServerLine(GUILD, message.content, message.send_time);
      // ServerLine fills in no sender, so the notice gets a fixed id and a profession drawn from 1
      // to 4. Both are set before filing, after which the line is constant.
      info.from_uid = kNewMemberHerald;
      info.prof = SharedRandom::Instance().Int(1, kProfessionCount);
      OfferGuildBubble(data_.AddChannelMsg(std::move(info)));
      data_.guild_notice_added.Emit();
      break;
    }
    // Types not named above land in the system channel, unless that is muted.
    default:
      AddSystemMsg(message.content, message.send_time);
  }
}

// Reaching the threshold is enough: with 100 asked and 100 recharged, all four limits become 0. An
// unknown recharge total counts as 0.
void ChatInbox::OnChatLevelLimit(const SCChatLevelLimit& message) {
  const bool is_waived = MoneyPath::HistoryRecharge().value_or(0) >= message.ignoreLevelLimit;
  const auto limit = [&](OPENLEVEL_LIMIT_TYPE type) {
    // A list too short to hold this type gives null, which is taken as no limit.
    const int* level = At(message.open_level_list, type);
    return level && !is_waived ? *level : 0;
  };
  // The whole set is replaced, so none of the built-in defaults remain after this message.
  data_.limits = {.chat = limit(OPENLEVEL_LIMIT_TYPE_WORLD),
                  .private_chat = limit(OPENLEVEL_LIMIT_TYPE_SINGLE),
                  .send_mail = limit(OPENLEVEL_LIMIT_TYPE_SEND_MAIL),
                  .guild_chat = limit(OPENLEVEL_LIMIT_TYPE_GUILD)};
}

}  // namespace corvanth
