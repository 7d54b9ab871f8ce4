// The cross-server quiz, as the cross server plays it: a question is read out, answered by standing
// in one of the two areas of the court, judged, and followed by a pause. Players of other servers
// take part and walk to their answers; the leader among them knows every answer, and now and then
// steps out of the court for a question. Kicks knock a
// player away, and the last question ends the quiz with each player's total and place.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "base/maths.h"
#include "framework/tables/question_table.h"
#include "practice/features/arenas/cross_server.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/activities.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/place.h"
#include "practice/features/world/world.h"
#include "practice/notice_name.h"
#include "protocol/activity_type.h"
#include "protocol/answer.h"

namespace corvanth::practice {
namespace {

constexpr int kOpenSeconds = 15 * 60;
constexpr int kScorePerAnswer = 10;
constexpr int64_t kExpPerAnswer = 2'400'000;
constexpr int kPrestigePerAnswer = 30;
constexpr int kKickCoolDown = 12;
constexpr int kLingerSeconds = 20;
constexpr int kKickDistance = 8;
constexpr int kBots = 5;
// The bots' standing when the quiz begins; the first one leads.
constexpr int kBotHeadStart[kBots] = {40, 30, 30, 20, 10};
// How likely each bot is to stand in the right area.
constexpr double kBotWisdom[kBots] = {1.0, 0.8, 0.7, 0.6, 0.5};
// The leader steps out before every sixth question and is back at the next pause.
constexpr int kLeaderAwayEvery = 6;
constexpr int kFirstBotRole = 40;

struct Contestant {
  int64_t uid = 0;
  std::string name;
  int score = 0;
  int64_t exp = 0;
  int prestige = 0;
  int area = -1;
  int64_t kick_ready = 0;
  bool bot = false;
  bool away = false;  // A bot out of the court answers nothing.
  bool paid = false;  // The end's rewards.
};

}  // namespace

class Answer : public Feature {
 public:
  explicit Answer(Server& server) : Feature(server) {
    On(&Answer::OnKick);
    // "answer:open|close" the activity; "answer:end" asks the last question next; "answer:sample"
    // tells the player of a quiz under way wherever it stands, for a look at the windows, and
    // "answer:sample ranking" only of the standings.
    OnGm("answer", [this](Player& player, const GmArguments& words) {
      const std::string what = words.Word(0);
      if (what == "open")
        return Use<Activities>().ForceOpen(ACTIVITY_TYPE::KF_ANSWER, kOpenSeconds);
      if (what == "close") return Use<Activities>().ForceOpen(ACTIVITY_TYPE::KF_ANSWER, 0);
      if (what == "end") {
        index_ = std::max(index_, Count() - 1);
        return player.Notify("The next question is the last.");
      }
      if (what == "sample") return SendSample(player, words.Word(1) != "ranking");
      player.Refuse("answer takes open, close, end or sample.");
    });
  }

  void OnEnter(Player& player) override {
    if (InCourt(player) && contestants_.contains(player.role.role_id)) Brief(player);
  }

  void OnTick(double) override {
    RegisterGround();
    if (!running_) return;
    if (!Use<Activities>().IsOpen(ACTIVITY_TYPE::KF_ANSWER)) return Stop();
    TrackAreas();
    if (server_.Now() < static_cast<double>(state_.next_state_time)) return;
    switch (state_.state) {
      case QUESTION_STATE_READY:
        return Ask();
      case QUESTION_STATE_ANSWER:
        return Judge();
      default:
        return index_ + 1 >= Count() ? Finish() : Pause();
    }
  }

 private:
  // The court is the cross server's ground of the quiz. The hop is made after this feature, so
  // the ground is registered on the first tick, before any player can ask for it.
  void RegisterGround() {
    if (ground_.Active()) return;
    ground_ = Use<CrossServer>().grounds.Register(ACTIVITY_TYPE::KF_ANSWER,
                                                  [this](Player& player, int) { Arrive(player); });
  }

  const QuestionOtherRow& Other() const { return Table<QuestionTable>().other; }
  int Count() const {
    const int rows = static_cast<int>(Table<QuestionTable>().questionlist.size());
    return std::min(rows, Other().question_count > 0 ? Other().question_count : rows);
  }
  bool InCourt(Player& player) const {
    return World::PlaceOf(player).SceneId() == Other().scene_id;
  }
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }

  void Arrive(Player& player) {
    if (!Use<Activities>().IsOpen(ACTIVITY_TYPE::KF_ANSWER))
      Use<Activities>().ForceOpen(ACTIVITY_TYPE::KF_ANSWER, kOpenSeconds);
    const QuestionOtherRow& other = Other();
    Use<World>().Teleport(player, other.scene_id, TilePos{other.enter_pos_x, other.enter_pos_y});
    Contestant& me = contestants_[player.role.role_id];
    me.uid = player.role.role_id;
    me.name = player.role.role_name;
    if (!running_) Start();
    SpawnBots();
    Brief(player);
  }

  // What a player arriving or coming back is told.
  void Brief(Player& player) {
    player.Send(state_);
    player.Send(InfoOf(contestants_[player.role.role_id]));
    player.Send(Ranking());
    player.Send(KFSCRoleAnswerArea{.answer_area = contestants_[player.role.role_id].area});
  }

  void Start() {
    running_ = true;
    index_ = 0;
    for (auto& [uid, contestant] : contestants_) {
      contestant = {.uid = uid, .name = contestant.name, .bot = contestant.bot};
    }
    if (leader_away_) MoveLeader();
    SpawnBots();
    const int64_t start = Now() + Other().ready_seconds;
    SetState({.state = QUESTION_STATE_READY,
              .next_state_time = start,
              .question_index = 1,
              .question_max = Count(),
              .question_str = Question().question});
  }

  void Stop() { running_ = false; }

  TilePos BotTile(int k) const {
    return {Other().enter_pos_x + k * 3 - 6, Other().enter_pos_y - 2 - k % 2};
  }

  // The last bot never leaves, so its absence means the court lost them all.
  void SpawnBots() {
    Place* court = Use<World>().FindPlace(Other().scene_id, 0);
    if (!court || (!bots_.empty() && court->Find(bots_.back()))) return;
    bots_.clear();
    leader_away_ = false;
    for (int k = 0; k < kBots; ++k) {
      RoleVo vo = MakeBot(k + kFirstBotRole);
      WorldObject& bot = Use<World>().Spawn(*court, vo, court->FreeTileNear(BotTile(k)));
      bots_.push_back(bot.obj_id);
      contestants_[vo.role_id] = {
          .uid = vo.role_id, .name = vo.role_name, .score = kBotHeadStart[k], .bot = true};
    }
  }

  const QuestionListRow& Question() const {
    const std::vector<QuestionListRow>& rows = Table<QuestionTable>().questionlist;
    static const QuestionListRow kNone;
    return rows.empty() ? kNone : rows[static_cast<size_t>(index_) % rows.size()];
  }

  void Ask() {
    SetState({.state = QUESTION_STATE_ANSWER,
              .next_state_time = Now() + Other().question_seconds,
              .question_index = index_ + 1,
              .question_max = Count(),
              .question_str = Question().question});
    SendBotsToAnswer();
  }

  // Each bot walks to the area it believes right; the leader's choice is told to everyone.
  void SendBotsToAnswer() {
    Place* court = Use<World>().FindPlace(Other().scene_id, 0);
    if (!court) return;
    const int right = Question().answer;
    for (size_t k = 0; k < bots_.size(); ++k) {
      WorldObject* bot = court->Find(bots_[k]);
      if (!bot) continue;
      const int area = server_.Rng().Chance(kBotWisdom[k]) ? right : 1 - right;
      TilePos goal = AreaTile(area);
      goal.x += server_.Rng().Int(-3, 3);
      goal.y += server_.Rng().Int(-2, 2);
      court->Walk(*bot, court->FreeTileNear(goal));
    }
    Tell(KFSCQuestionRankTopInfo{.rank_top_answer = right});
  }

  TilePos AreaTile(int area) const {
    const QuestionOtherRow& other = Other();
    return area == 0 ? TilePos{other.answer_1_area_pos_x, other.answer_1_area_pos_y}
                     : TilePos{other.answer_2_area_pos_x, other.answer_2_area_pos_y};
  }

  int AreaAt(TilePos tile) const {
    for (int area = 0; area < 2; ++area) {
      const TilePos centre = AreaTile(area);
      const double apart = std::hypot(tile.x - centre.x, tile.y - centre.y);
      if (apart <= Other().answer_aoi_range) return area;
    }
    return -1;
  }

  // Players are told the area they stand in as soon as it changes; bots are only judged.
  void TrackAreas() {
    Place* court = Use<World>().FindPlace(Other().scene_id, 0);
    if (!court) return;
    for (auto& [obj_id, object] : court->Objects()) {
      const int64_t uid = object.player         ? object.player->role.role_id
                          : object.As<RoleVo>() ? object.As<RoleVo>()->role_id
                                                : 0;
      const auto found = contestants_.find(uid);
      if (found == contestants_.end()) continue;
      const int area = AreaAt(object.Tile());
      if (area == found->second.area) continue;
      found->second.area = area;
      if (object.player) object.player->Send(KFSCRoleAnswerArea{.answer_area = area});
    }
  }

  void Judge() {
    const int right = Question().answer;
    for (auto& [uid, contestant] : contestants_) {
      Player* player = server_.FindPlayer(uid);
      // A player who has left the court answers nothing, wherever it last stood.
      const bool present = (contestant.bot && !contestant.away) || (player && InCourt(*player));
      const bool is_right = present && contestant.area == right;
      if (is_right) {
        contestant.score += kScorePerAnswer;
        contestant.exp += kExpPerAnswer;
        contestant.prestige += kPrestigePerAnswer;
        // Judged once a question, so each right answer pays its experience and prestige once.
        if (player) {
          Use<Roles>().AddExp(*player, kExpPerAnswer);
          Use<Roles>().Give(*player, Money::kPrestige, kPrestigePerAnswer);
        }
      }
      if (player) player->Send(KFSCQuestionResult{.result = is_right ? 1 : 0});
    }
    for (auto& [uid, contestant] : contestants_) {
      if (Player* player = server_.FindPlayer(uid)) player->Send(InfoOf(contestant));
    }
    Tell(Ranking());
    SetState({.state = QUESTION_STATE_INVALID,
              .next_state_time = Now() + Other().result_seconds,
              .question_index = index_ + 1,
              .question_max = Count(),
              .question_str = Question().question});
  }

  // Between two questions the window closes and the court counts down to the next.
  void Pause() {
    ++index_;
    MoveLeader();
    SetState({.state = QUESTION_STATE_READY,
              .notify_reason = NOTIFY_QUESTION_STATE_REASON_INVALID,
              .next_state_time = Now() + Other().ready_seconds,
              .question_index = index_ + 1,
              .question_max = Count()});
  }

  // One who follows the leader loses sight of him while he is out.
  void MoveLeader() {
    Place* court = Use<World>().FindPlace(Other().scene_id, 0);
    if (!court || bots_.empty()) return;
    const RoleVo vo = MakeBot(kFirstBotRole);
    Contestant& leader = contestants_[vo.role_id];
    if (leader_away_) {
      leader_away_ = leader.away = false;
      bots_.front() = Use<World>().Spawn(*court, vo, court->FreeTileNear(BotTile(0))).obj_id;
      return;
    }
    if (index_ % kLeaderAwayEvery != kLeaderAwayEvery - 1) return;
    leader_away_ = leader.away = true;
    court->Remove(bots_.front());
  }

  void Finish() {
    for (auto& [uid, contestant] : contestants_) {
      Player* player = server_.FindPlayer(uid);
      if (!player) continue;
      KFSCQuestionInfo info = InfoOf(contestant);
      info.notify_reason = NOTIFY_ANSWER_REASON::NOTIFY_REASON_END;
      player->Send(info);
      // After the end is told, so that the result reads the level the extra experience is for.
      PayTheEnd(*player, contestant);
    }
    // The court stays open a little while, so that everyone can read the result.
    Use<Activities>().ForceOpen(ACTIVITY_TYPE::KF_ANSWER, kLingerSeconds);
    Stop();
  }

  // The end pays what the result shows beside the answers' total: the extra experience of the
  // role's level and the items of its place. A quiz pays its end once.
  void PayTheEnd(Player& player, Contestant& contestant) {
    if (contestant.paid) return;
    contestant.paid = true;
    const QuestionTable& table = Table<QuestionTable>();
    const int level = Use<Roles>().Vo(player).level;
    const auto bonus = std::ranges::find(table.reward, level, &QuestionRewardRow::rolelevel);
    if (bonus != table.reward.end() && bonus->exp > 0) Use<Roles>().AddExp(player, bonus->exp);
    const int place = PlaceOf(contestant.uid);
    for (const QuestionRankRewardRow& row : table.rank_reward) {
      if (row.low_rank > place || place > row.high_rank) continue;
      if (!row.reward_item.empty()) Use<Bag>().GiveOrKeep(player, row.reward_item);
      break;
    }
  }

  void OnKick(Player& player, const KFCSQuestionKickReq& request) {
    const auto found = contestants_.find(player.role.role_id);
    if (!running_ || found == contestants_.end()) return player.Refuse("You are not in the quiz.");
    Contestant& me = found->second;
    if (Now() < me.kick_ready) return player.Refuse("Your kick is not ready yet.");
    Place& court = World::PlaceOf(player);
    WorldObject* target = court.Find(request.target_id);
    if (!target || target->obj_id == World::ObjectOf(player).obj_id)
      return player.Refuse("There is nobody there to kick.");
    me.kick_ready = Now() + kKickCoolDown;
    player.Send(InfoOf(me));
    if (target->player)
      return target->player->Notify(NameForNotice(player.role.role_name) + " kicks at you!");
    const TilePos from = World::ObjectOf(player).Tile();
    const TilePos at = target->Tile();
    const int step = at.x >= from.x ? kKickDistance : -kKickDistance;
    court.Walk(*target, court.FreeTileNear({at.x + step, at.y}));
  }

  void SendSample(Player& player, bool with_question) {
    const QuestionListRow& row = Table<QuestionTable>().questionlist.empty()
                                     ? QuestionListRow{}
                                     : Table<QuestionTable>().questionlist.front();
    KFSCQuestionRankInfo ranking;
    for (int k = 0; k < kBots; ++k) {
      const RoleVo bot = MakeBot(k + 40);
      ranking.rankuser_list.push_back(
          {.uid = bot.role_id, .user_name = bot.role_name, .score = kBotHeadStart[k] * 2});
    }
    ranking.rankuser_list.push_back(
        {.uid = player.role.role_id, .user_name = player.role.role_name, .score = 10});
    player.Send(ranking);
    player.Send(KFSCQuestionInfo{.score = 10,
                                 .reward_exp = 123'450'000,
                                 .reward_shengwang = 30,
                                 .rankpos = kBots + 1,
                                 .kick_cd_time = Now() + kKickCoolDown});
    if (!with_question) return;
    player.Send(KFSCQuestionState{.state = QUESTION_STATE_ANSWER,
                                  .next_state_time = Now() + Other().question_seconds,
                                  .question_index = 1,
                                  .question_max = Count(),
                                  .question_str = row.question});
    player.Send(KFSCRoleAnswerArea{.answer_area = 0});
    player.Send(KFSCQuestionRankTopInfo{.rank_top_answer = row.answer});
  }

  KFSCQuestionInfo InfoOf(const Contestant& contestant) const {
    return {.score = contestant.score,
            .reward_exp = contestant.exp,
            .reward_shengwang = contestant.prestige,
            .rankpos = PlaceOf(contestant.uid),
            .kick_cd_time = contestant.kick_ready};
  }

  std::vector<const Contestant*> Ordered() const {
    std::vector<const Contestant*> order;
    for (const auto& [uid, contestant] : contestants_) order.push_back(&contestant);
    std::ranges::stable_sort(order, std::greater{}, [](const Contestant* c) { return c->score; });
    return order;
  }

  int PlaceOf(int64_t uid) const {
    const std::vector<const Contestant*> order = Ordered();
    for (size_t k = 0; k < order.size(); ++k) {
      if (order[k]->uid == uid) return static_cast<int>(k) + 1;
    }
    return 0;
  }

  KFSCQuestionRankInfo Ranking() const {
    KFSCQuestionRankInfo ranking;
    for (const Contestant* contestant : Ordered()) {
      ranking.rankuser_list.push_back(
          {.uid = contestant->uid, .user_name = contestant->name, .score = contestant->score});
    }
    return ranking;
  }

  void SetState(KFSCQuestionState state) {
    state_ = std::move(state);
    Tell(state_);
  }

  void Tell(MessageRef message) {
    for (const auto& [uid, contestant] : contestants_) {
      Player* player = server_.FindPlayer(uid);
      if (player && InCourt(*player)) player->Send(message);
    }
  }

  Token ground_;
  bool running_ = false;
  int index_ = 0;  // Of the current question, from 0.
  KFSCQuestionState state_;
  std::map<int64_t, Contestant> contestants_;
  std::vector<int> bots_;  // The leader first.
  bool leader_away_ = false;
};

REGISTER_FEATURE(Answer);

}  // namespace corvanth::practice
