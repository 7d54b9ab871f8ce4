/*
 * Posts made-up chat lines to the local chat at a fixed interval. Once loading completes, a check
 * runs each frame; when the time, server, day and world level allow it, a kind of line is drawn,
 * its content is built from the table and a sender is invented for it. ChatNow goes through the
 * same check with the due time moved to now.
 */
#include "features/guidance/fake_players/robert_chat.h"

#include "base/event_bus.h"
#include "base/maths.h"
#include "base/random.h"
#include "base/runner.h"
#include "base/status.h"
#include "features/guidance/fake_players/robert_mgr.h"
#include "features/social/chat/chat_api.h"
#include "features/social/chat/chat_data.h"
#include "features/social/chat/chat_dice.h"
#include "features/social/chat/chat_rules.h"
#include "framework/global_config.h"
#include "framework/login_event_type.h"
#include "framework/tables/scene_list.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "protocol/game_enum.h"
#include "world/fight/fight_data.h"

namespace corvanth {
namespace {

enum class LineKind { kPlace, kFace, kPhrase, kDice };
constexpr LineKind kLineKinds[] = {LineKind::kPlace, LineKind::kFace, LineKind::kPhrase,
                                   LineKind::kDice};

Random& Dice() { return SharedRandom::Instance(); }

// The plain rule queues a fake line's place or face with the player's own pending links and leaves
// it there, so it could slip into what the player sends next. A fake player's line carries its
// links' tags itself instead and never touches the player's pending links.
std::string PlaceLine(const std::array<int, 3>& place) {
  const auto [scene_id, x, y] = place;
  const std::optional<SceneListRow> scene = Config_scenelist(scene_id);
  // A scene id without a row gives an empty text, which GetRobertChatMsgInfo turns into "hello".
  return scene ? ChatLink::Point(scene->name, x, y, scene_id).tag : std::string();
}

std::string PhraseLine(int index) {
  const std::vector<ChatPhraseRow> phrases = ChatRules::GetWordFaceCfg();
  const ChatPhraseRow* phrase = At(phrases, index);
  // An index outside the phrase list finds nothing and also ends as an empty text.
  return phrase ? ChatLinks().FormattingMsg(phrase->content) : std::string();
}

ChatMsgInfo GetRobertChatMsgInfo(std::string content) {
  ChatMsgInfo info;
  info.from_uid = COMMON_CONSTS::ROBERT_ROLE_ID;
  info.prof = Dice().Int(1, 2);
  // Sex follows from the profession drawn, 1 being male and 2 female, and must be set before the
  // name, which is drawn to match it.
  info.sex = info.prof == 1 ? GameEnum::MALE : GameEnum::FEMALE;
  info.username = RobertMgr::GetRandomName(info.sex);
  info.camp = Dice().Int(1, 3);
  info.level = RoleData::Level();
  info.channel_window_bubble_type = 0;
  info.content = content.empty() ? "hello" : std::move(content);
  info.SetSendTime();
  return info;
}

}  // namespace

RobertChat::RobertChat() {
  loading_ = GlobalEventSystem::Bind(LoginEventType::LOADING_COMPLETED, [this] {
    // Starting the frame check here, not in the constructor, keeps automatic lines from being
    // tried before loading has completed.
    frames_ = Runner::AddRunObj([this] { AutoChatInWorld(); });
  });
}

void RobertChat::ChatNow() {
  // Setting a time does more than make the line due: with none set, AutoChatInWorld would only
  // start the first interval and post nothing.
  next_auto_chat_in_world_time_ = Status::NowTime();
  AutoChatInWorld();
}

void RobertChat::AutoChatInWorld() {
  const double now = Status::NowTime();
  // An unset time compares as less than any number, so the very first check gets past this test.
  // The later tests return before the due time moves, so the first interval starts when all
  // conditions hold. With an interval of 30 and that moment at 100, the time becomes 130 without a
  // line; the check at 130 posts one and sets 160.
  if (next_auto_chat_in_world_time_ > now || table_->interval <= 0 || IS_ON_CROSSSERVER()) return;
  if (TimeCtrl::GetCurOpenServerDay() > table_->open_server_day) return;
  if (FightData::Instance().world_level() < table_->world_level) return;
  // The first line comes a whole interval after there may be any.
  if (!std::exchange(next_auto_chat_in_world_time_, now + table_->interval)) return;
  chat::AddChannelMsg(GetRobertChatMsgInfo(GetRandomChatContent()));
}

std::string RobertChat::GetRandomChatContent() const {
  const RobertChatTable& table = *table_;
  // The kind is drawn before its list is looked at, so an empty list yields an empty text, not a
  // second draw.
  switch (Dice().Pick(kLineKinds)) {
    case LineKind::kPlace:
      return table.coordinate.empty() ? "" : PlaceLine(Dice().Pick(table.coordinate));
    case LineKind::kFace:
      return table.expression.empty() ? "" : ChatLink::Face(Dice().Pick(table.expression)).tag;
    case LineKind::kPhrase:
      return table.word_expression.empty() ? "" : PhraseLine(Dice().Pick(table.word_expression));
    case LineKind::kDice:
      return RollDiceLine();
  }
  return {};
}

}  // namespace corvanth
