/*
 * Decides whether the role may write to a channel, to a partner or at all, from its level, VIP
 * level, top-up total, guild and team. Most checks are chains that stop at the first failure, so
 * the player sees one tip and the caller gets false. The rest reads phrase, filter and greeting
 * tables and tests whether a team invitation suits the role's level.
 */
#include "features/social/chat/chat_rules.h"

#include "base/json.h"
#include "base/maths.h"
#include "base/random.h"
#include "base/text.h"
#include "features/social/chat/chat_data.h"
#include "features/social/chat/chat_markup.h"
#include "features/social/chat/chat_seams.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/other_config_table.h"
#include "player/role/role_data.h"
#include "player/society/society_data.h"
#include "player/vip/money_path.h"
#include "protocol/chat.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth::ChatRules {
namespace {

constexpr int kLevelInVipTip = 22;
constexpr int kInvitationLevelPiece = 3;

struct StrangerTable {
  struct Row {
    int chat_id = 0;
    std::string chat_item;
    FIELDS(chat_id, chat_item)
  };

  static constexpr TableName kTable{"chat_stranger_auto", TableFolder::kOlder};
  std::vector<Row> chat;
  FIELDS(chat)
};

struct ShieldTable {
  struct Row {
    Json shield_item;  // A text or a number.
    FIELDS(shield_item)
  };

  static constexpr TableName kTable{.name = "agent_adapt_auto", .partial = true};
  std::vector<Row> shield;
  FIELDS(shield)
};

using RechargeGateTable = OtherConfigTable;

// Reaching the needed level exactly is enough. ExaminePrivateRule passes VIP levels through here
// too, so they share the same tip.
bool Reaches(int level, int needed) {
  if (level < needed) SysMsgCtrl::ErrorRemind(Lang("Chat", "LevelDeficient", needed));
  return level >= needed;
}

}  // namespace

bool Refuse(std::string_view key) {
  SysMsgCtrl::ErrorRemind(Lang("Chat", key));
  return false;
}

bool ExamineLength(std::string_view text) {
  if (text.empty()) return Refuse("NilContent");
  // This counts bytes, not characters, so a Chinese character in UTF-8 usually takes three. A text
  // of exactly the limit is refused.
  return std::ssize(text) < COMMON_CONSTS::MAX_CHAT_MSG_LEN || Refuse("ContentToLong");
}

bool ExamineChannelRule(CHANNEL_TYPE channel) {
  const RoleVo& role = RoleData::Vo();
  const ChatLevelLimits& limits = ChatData::Instance().limits;
  // The guild channel has its own level limit and returns here, so neither the general chat limit
  // nor the VIP level applies to it.
  if (channel == CHANNEL_TYPE::GUILD) {
    return Reaches(role.level, limits.guild_chat) && (role.guild_id > 0 || Refuse("NoGuild"));
  }
  if (!Reaches(role.level, limits.chat)) return false;
  if (role.vip_level < Table<ChatTable>()->other.chat_world) {
    SysMsgCtrl::ErrorRemind(Lang("Chat", "LevelDeficientTwo", kLevelInVipTip));
    return false;
  }
  return channel != CHANNEL_TYPE::TEAM || SocietyData::Instance().GetIsInTeam() || Refuse("NoTeam");
}

bool ExaminePrivateLevel() {
  return Reaches(RoleData::Level(), ChatData::Instance().limits.private_chat);
}

bool ExaminePrivateRule() {
  return ExaminePrivateLevel() &&
         Reaches(RoleData::Vo().vip_level, Table<ChatTable>()->other.chat_person);
}

bool GetIsSendChat() {
  const Table<RechargeGateTable> table;
  // The general limit holds unless a row names this package's agent; if several do, the last one
  // counts.
  int64_t limit = table->other.open_chat_recharge_limit;
  for (const RechargeGateTable::AgentRow& row : table->agent_chat_limit) {
    if (row.agent_id == GLOBAL_CONFIG().package_info.config.agent_id) {
      limit = row.open_chat_recharge_limit2;
    }
  }
  // An unknown top-up total counts as 0, which passes only where the limit is 0 or less. The
  // role's level must suffice as well.
  if (MoneyPath::HistoryRecharge().value_or(0) >= limit && RoleData::Level() >= kChatWritingLevel) {
    return true;
  }
  SysMsgCtrl::ErrorRemind(Lang("Chat", "RechargeOpenWorldChat", limit, kChatWritingLevel));
  return false;
}

// The level is read from the tag alone, up to its closing brace. Read from the whole rest of the
// line with the braces taken out, a level in the tag's last field would run into the words after
// it, read as no number at all, and let an invitation above the role's level through.
bool FiltrationMsg(std::string_view content) {
  const size_t start = content.find("{team;");
  if (start == content.npos) return true;
  // In "{team;Ann;5;40} come" the pieces are "team", "Ann", "5" and "40", and piece 3 is the
  // level: a role at 35 gets false, one at 40 true. Without a closing brace the count is huge and
  // substr stops at the end of the text.
  const std::string_view tag = content.substr(start, content.find('}', start) - start);
  const std::vector<std::string> pieces = GetSplitData(tag);
  const std::string* level = At(pieces, kInvitationLevelPiece);
  // A missing level lets the line pass, and one that is no number counts as 0.
  return !level || ParseInt64(*level).value_or(0) <= RoleData::Level();
}

// Returns a copy, since the Table object used to reach the rows lasts only for this statement.
std::vector<ChatPhraseRow> GetWordFaceCfg() { return Table<ChatTable>()->wordface; }

std::vector<std::string> GetIgnoreChatfilterList() {
  const Table<ShieldTable> table;
  std::vector<std::string> words;
  // Number cells become text here, so callers handle one type.
  for (const ShieldTable::Row& row : table->shield) words.push_back(row.shield_item.AsString());
  return words;
}

// Only the rows numbered from 1 without a gap are drawn.
std::string GetRandomContent() {
  const Table<StrangerTable> table;
  std::vector<std::string> lines;
  // The next id sought is one more than the lines found so far: with rows 1, 2 and 4, the search
  // for 3 ends the loop and two lines are drawn from.
  while (const auto* row =
             FindBy(table->chat, &StrangerTable::Row::chat_id, std::ssize(lines) + 1)) {
    lines.push_back(row->chat_item);
  }
  // Pick is not called on an empty list. An empty table and a drawn row without words both lead to
  // the default text.
  const std::string line = lines.empty() ? "" : SharedRandom::Instance().Pick(lines);
  return line.empty() ? Lang("Chat", "DefaultRandomContent") : line;
}

}  // namespace corvanth::ChatRules
