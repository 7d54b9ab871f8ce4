/*
 * Keeps chat's records and emits a signal as they change, so that windows can follow without being
 * called. Channel and private lines are both numbered by Number and then shared as constant
 * objects, so one line can stand in several lists. The channel records are made once in the
 * constructor; other methods only look them up, and a type without one is passed over.
 */
#include "features/social/chat/chat_data.h"

#include "base/maths.h"
#include "base/status.h"
#include "framework/resources/res_path.h"

namespace corvanth {
namespace {

using enum CHANNEL_TYPE;

// Both ends count: level 18 has no title, 19 gives "vip_icon_19", 24 the last one, and 25 none
// again.
constexpr int kFirstTitledVip = 19;
constexpr int kLastTitledVip = 24;

}  // namespace

// GetChannel never adds a record, so a type missing from this list, as PRIVATE is, gives null and
// lines for it are not filed.
ChatData::ChatData() {
  for (const CHANNEL_TYPE type : {WORLD, CAMP, SCENE, TEAM, GUILD, SYSTEM, SPEAKER, CROSS, ALL}) {
    channel_list_[type] = {};
  }
}

ChatChannel* ChatData::GetChannel(CHANNEL_TYPE type) { return Find(channel_list_, type); }

void ChatData::RemoveGetChannel(CHANNEL_TYPE type) {
  // The record is reset in place rather than erased, so the channel can still take lines
  // afterwards.
  if (ChatChannel* channel = GetChannel(type)) *channel = {};
  channel_changed.Emit(type);
}

bool ChatData::IsPingBiChannel(CHANNEL_TYPE type) const {
  const ChatChannel* channel = Find(channel_list_, type);
  return channel && channel->is_pingbi;
}

double ChatData::GetChannelCdEndTime(CHANNEL_TYPE type) const {
  const ChatChannel* channel = Find(channel_list_, type);
  return channel ? channel->cd_end_time : 0;
}

void ChatData::SetChannelCdEndTime(CHANNEL_TYPE type) {
  if (ChatChannel* channel = GetChannel(type)) {
    channel->cd_end_time = Status::NowTime() + kWorldChatCoolDownSeconds;
    cool_down_started.Emit();
  }
}

// An end time of 130 at clock time 127.5 leaves 2.5; one already past is clamped to 0.
double ChatData::CoolDownLeft(CHANNEL_TYPE type) const {
  return std::max(0.0, GetChannelCdEndTime(type) - Status::NowTime());
}

// A GUILD line goes into GUILD and ALL as one shared object with one id, and raises the unread
// count of both.
ChatLine ChatData::AddChannelMsg(ChatMsgInfo info) {
  const ChatLine line = Number(std::move(info));
  Append(line->channel_type, line);
  // The plain rule files every line but a system one in the combined list as well, which would
  // put a line filed for the combined list itself there twice.
  if (line->channel_type != SYSTEM && line->channel_type != ALL) Append(ALL, line);
  return line;
}

ChatLine ChatData::AddPrivateMsg(ChatPartner partner, ChatMsgInfo info) {
  const ChatLine line = Number(std::move(info));
  private_.AddPrivateMsg(std::move(partner), line);
  return line;
}

// The id is set before the line becomes constant. Ids start at 1 and rise across channels and
// conversations together.
ChatLine ChatData::Number(ChatMsgInfo info) {
  info.msg_id = ++msg_id_inc_;
  return std::make_shared<const ChatMsgInfo>(std::move(info));
}

void ChatData::Append(CHANNEL_TYPE type, const ChatLine& line) {
  ChatChannel* channel = GetChannel(type);
  if (!channel) return;
  AppendChatLine(channel->msg_list, line, MAX_CHANNEL_MSG_NUM);
  // The count stops at the list's limit, so it never claims more lines than can be kept.
  channel->unread_num = std::min(channel->unread_num + 1, MAX_CHANNEL_MSG_NUM);
  channel_changed.Emit(type);
}

void ChatData::AddTransmitInfo(ChatLine line) {
  AppendChatLine(transmit_msg_list_, line, MAX_TRANSMIT_MSG_NUM);
  horn_arrived.Emit(line);
}

// Null when no horn waits. The front is moved out before the pop destroys its slot.
ChatLine ChatData::PopTransmit() {
  if (transmit_msg_list_.empty()) return nullptr;
  ChatLine oldest = std::move(transmit_msg_list_.front());
  transmit_msg_list_.pop_front();
  return oldest;
}

void ChatData::SetBlacklist(std::vector<BlacklistEntry> blacklist) {
  blacklist_ = std::move(blacklist);
  blacklist_changed.Emit();
}

// Adding a known player overwrites the entry instead of making a second one, and removing an
// unknown one changes nothing. The signal goes out in either case.
void ChatData::ChangeBlacklist(const SCChangeBlacklist& change) {
  const auto known = std::ranges::find(blacklist_, change.entry.user_id, &BlacklistEntry::user_id);
  const bool is_known = known != blacklist_.end();
  if (change.changstate == BlacklistChange::kAdd) {
    (is_known ? *known : blacklist_.emplace_back()) = change.entry;
  } else if (change.changstate == BlacklistChange::kRemove && is_known) {
    blacklist_.erase(known);
  }
  blacklist_changed.Emit();
}

// Either match is enough; without a name only the id is compared.
bool ChatData::InBlacklist(int64_t role_id, std::optional<std::string_view> name) const {
  return std::ranges::any_of(blacklist_, [&](const BlacklistEntry& entry) {
    return entry.user_id == role_id || (name && entry.gamename == *name);
  });
}

void ChatData::SetAlert(CHANNEL_TYPE type, bool on) {
  // The insertion and the erasure both report whether the set changed, so repeating a state emits
  // nothing.
  if (on ? alerts_.insert(type).second : alerts_.erase(type) > 0) alerts_changed.Emit();
}

void ChatData::SetGuildChatRemindNum(int count) {
  if (count == guild_chat_remind_num_) return;
  guild_chat_remind_num_ = count;
  alerts_changed.Emit();
}

std::optional<std::string> ChatData::GetVipRes(int vip_level) {
  if (vip_level < kFirstTitledVip || vip_level > kLastTitledVip) return std::nullopt;
  return ResPath::GetTitle(Format("vip_icon_%d", vip_level));
}

}  // namespace corvanth
