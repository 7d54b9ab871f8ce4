/*
 * Decides whether a chat line may go out, and gives the reason when it may not. The constructor
 * reads the phrases, VIP levels, top-up limit and dice format into members. RefuseChannelLine and
 * RefuseWhisper then check a request in order: role level, VIP level, and last the text itself; a
 * line to the world must also pass a cool-down. After construction only RefuseChannelLine changes
 * any state, namely the time of the role's last world line.
 */
#include "practice/features/social/chat_gate.h"

#include <cctype>

#include "base/json.h"
#include "base/log.h"
#include "base/maths.h"
#include "base/text.h"
#include "framework/tables/chat_table.h"
#include "framework/tables/other_config_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/commerce/recharge.h"
#include "protocol/chat.h"

namespace corvanth::practice {
namespace {

using enum CHANNEL_TYPE;

// By OPENLEVEL_LIMIT_TYPE: world and other channels, private lines, mail, the guild. A new role
// may send the ready phrases at once; it opens private lines a level later.
constexpr int kOpenLevels[] = {1, 2, 10, 1};
// The top-ups, in gold, past which no level limit holds.
constexpr int64_t kLevelLimitWaiver = 6000;

// What the wire and the two clocks may take off a cool-down.
constexpr double kClockSlackSeconds = 0.5;
constexpr int kDiceSides = 100;
// WithFaces tests typed[1] and typed[2] one by one, so a change here needs those tests changed
// too.
constexpr int kFaceDigits = 2;

using RechargeGateTable = OtherConfigTable;

// "/03" as a typed face becomes its markup, as the client's input bar sends it.
std::string WithFaces(std::string_view typed) {
  std::string sent;
  while (!typed.empty()) {
    // The size is tested first because typed[1] and typed[2] must exist. "Hi/03!" becomes
    // "Hi{face;03}!", while "/3a" is copied character by character.
    const bool is_face = typed.size() > kFaceDigits && typed[0] == '/' &&
                         std::isdigit(static_cast<unsigned char>(typed[1])) &&
                         std::isdigit(static_cast<unsigned char>(typed[2]));
    if (!is_face) {
      sent += typed.front();
      typed.remove_prefix(1);
      continue;
    }
    sent += Format("{face;%s}", typed.substr(1, kFaceDigits));
    typed.remove_prefix(1 + kFaceDigits);
  }
  return sent;
}

// Takes the leading run of characters that `keep` accepts; false if there is none.
template <typename Predicate>
bool TakeRun(std::string_view& text, Predicate keep, std::string_view* run) {
  const auto end = std::ranges::find_if_not(text, keep);
  *run = {text.begin(), end};
  // An empty run removes nothing, so `text` is unchanged when the result is false.
  text.remove_prefix(run->size());
  return !run->empty();
}

// Whether `line` is `format` with a colour ("%s", hex digits) and a roll ("%d") put in.
bool IsRoll(std::string_view format, std::string_view line) {
  const auto is_hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
  const auto is_digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  // The format drives the match: "[%s]%d" accepts "[ff00aa]57". Runs are greedy, so the character
  // after "%s" in the format must not be a hex digit, or the run would take it too.
  while (!format.empty()) {
    std::string_view run;
    if (format.starts_with("%s")) {
      if (!TakeRun(line, is_hex, &run)) return false;
      format.remove_prefix(2);
    } else if (format.starts_with("%d")) {
      if (!TakeRun(line, is_digit, &run)) return false;
      // A run that ParseInt cannot read counts as 0 and fails the range test; 0 and 101 fail it as
      // well, 1 and 100 pass.
      const int roll = ParseInt(run).value_or(0);
      if (roll < 1 || roll > kDiceSides) return false;
      format.remove_prefix(2);
    } else {
      if (line.empty() || line.front() != format.front()) return false;
      line.remove_prefix(1);
      format.remove_prefix(1);
    }
  }
  // Text left over once the format is used up was added to the roll, so the line does not count as
  // one.
  return line.empty();
}

}  // namespace

ChatGate::ChatGate(Server& server) : server_(server) {
  const ChatTable& chat = server.Table<ChatTable>();
  // Stored in sent form, since IsReadyLine looks for the whole arriving line.
  for (const ChatPhraseRow& phrase : chat.wordface) phrases_.insert(WithFaces(phrase.content));
  world_vip_level_ = chat.other.chat_world;
  private_vip_level_ = chat.other.chat_person;
  free_text_recharge_ = server.Table<RechargeGateTable>().other.open_chat_recharge_limit;
  const Result<Json> wording = server.Content().ReadJson("language/Chat.json");
  // Without the wording the format stays empty, and IsReadyLine then accepts phrases only.
  if (wording) dice_line_ = (*wording)["DiceWord"].AsString();
  if (dice_line_.empty()) WarningLog("[Practice] the chat wording has no DiceWord");
}

bool ChatGate::IsReadyLine(const std::string& content) const {
  // IsRoll would match an empty format with an empty line, hence the test before it.
  return phrases_.contains(content) || (!dice_line_.empty() && IsRoll(dice_line_, content));
}

// Free text asks for both the level and the top-ups that the chat rules name.
std::optional<std::string> ChatGate::RefuseFreeText(Player& player, const RoleVo& role,
                                                    CHAT_CONTENT_TYPE type,
                                                    const std::string& content) const {
  // Ready lines are exempt only as plain text; other content types must meet the level and the
  // top-ups whatever they hold.
  if (type == CHAT_CONTENT_TYPE::TEXT && IsReadyLine(content)) return std::nullopt;
  const int64_t topped_up = HistoryRecharge(player);
  if (role.level >= kChatWritingLevel && topped_up >= free_text_recharge_) return std::nullopt;
  return Format("Below level %d only the ready phrases can be sent.", kChatWritingLevel);
}

SCChatLevelLimit ChatGate::LevelLimits(Player& player) const {
  SCChatLevelLimit limits{.ignoreLevelLimit = kLevelLimitWaiver};
  // Past the waiver the list stays empty, and both callers below read a missing entry as no limit.
  if (HistoryRecharge(player) < kLevelLimitWaiver) {
    limits.open_level_list.assign(std::begin(kOpenLevels), std::end(kOpenLevels));
  }
  return limits;
}

std::optional<std::string> ChatGate::RefuseChannelLine(Player& player,
                                                       const CSChannelChatReq& request) {
  const RoleVo& role = server_.Use<Roles>().Vo(player);
  const bool is_guild = request.channel_type == GUILD;
  // Kept in a local because At returns a pointer into it.
  const std::vector<int> levels = LevelLimits(player).open_level_list;
  const int* limit = At(levels, is_guild ? OPENLEVEL_LIMIT_TYPE_GUILD : OPENLEVEL_LIMIT_TYPE_WORLD);
  const int level = limit ? *limit : 0;
  if (role.level < level) return Format("Speaking there opens at level %d.", level);
  // Guild lines need no VIP level.
  if (!is_guild && role.vip_level < world_vip_level_) return "Your VIP level is too low for that.";
  if (auto refusal = RefuseFreeText(player, role, request.content_type, request.content))
    return refusal;
  if (request.channel_type != WORLD) return std::nullopt;

  const double now = server_.Now();
  const double* last_line = Find(last_world_lines_, player.role.role_id);
  // With a last line at 100 s and a cool-down of 10 s, a line at 109.4 is refused and one at 109.5
  // passes.
  if (last_line && now < *last_line + kWorldChatCoolDownSeconds - kClockSlackSeconds) {
    return "Wait a little before you speak to the world again.";
  }
  // Set only after every check has passed, so a refused line does not lengthen the wait.
  last_world_lines_[player.role.role_id] = now;
  return std::nullopt;
}

std::optional<std::string> ChatGate::RefuseWhisper(Player& player,
                                                   const CSSingleChatReq& request) const {
  const RoleVo& role = server_.Use<Roles>().Vo(player);
  const std::vector<int> levels = LevelLimits(player).open_level_list;
  const int* limit = At(levels, OPENLEVEL_LIMIT_TYPE_SINGLE);
  if (limit && role.level < *limit) return Format("Private lines open at level %d.", *limit);
  if (role.vip_level < private_vip_level_) return "Your VIP level is too low for that.";
  return RefuseFreeText(player, role, request.content_type, request.content);
}

}  // namespace corvanth::practice
