/*
 * Runs a timed guild quiz as a two-state cycle kept in question_: state 1 is an open question,
 * state 0 the pause before the next. Entering opens the activity if needed and starts the cycle;
 * OnTick then moves it on, calling Pause when a question's time is up and Ask when the pause is
 * over. A right answer in guild chat also calls Pause, which is what closes the question to later
 * answers. Changes of state go to the players in taking_part_, and guild scores and personal gains
 * are kept apart, by guild id and by player id.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/text.h"
#include "framework/tables/guild_question_table.h"
#include "practice/features/events/activities.h"
#include "practice/features/social/guild/guild.h"
#include "practice/features/world/harvest.h"
#include "practice/features/world/place.h"
#include "practice/features/world/world.h"
#include "protocol/chat.h"
#include "protocol/guild_answer.h"

namespace corvanth::practice {
namespace {

// How long the quiz runs once asked for, and the pause between questions, in seconds.
constexpr int64_t kQuizSeconds = 900;
constexpr double kPauseSeconds = 5;
constexpr int64_t kExpPerAnswer = 12'000;
constexpr int kContributionPerAnswer = 5;

}  // namespace

// The guild quiz: questions one after another, answered in the guild channel; the first right
// answer of a question scores for the answering guild.
class GuildAnswer : public Feature {
 public:
  explicit GuildAnswer(Server& server) : Feature(server) {
    On(&GuildAnswer::OnEnterQuiz);
    On(&GuildAnswer::OnGuildChat);
    OnGm("guildquiz", [this](Player& player, const GmArguments&) { OnEnterQuiz(player, {}); });
    // The court's table is gathered once by each member who takes part.
    scope_ += Use<Harvest>().gathered.Connect([this](Player& player, int gather_id) {
      if (gather_id != Table<GuildQuestionTable>().other.gather_id) return;
      if (!taking_part_.contains(player.role.role_id)) return;
      gathered_.insert(player.role.role_id);
      player.Send(InfoOf(player.role.role_id));
    });
  }

  // Only the place among those taking part is dropped. Gains are kept by id, so a player who
  // enters again sees their earlier totals.
  void OnLeave(Player& player) override { taking_part_.erase(player.role.role_id); }

  void OnTick(double) override {
    if (!running_) return;
    const double now = server_.Now();
    // Checked before the timers, so no new question is asked once the activity has closed.
    // Clearing running_ also makes OnGuildChat ignore answers, even if question_ still says state
    // 1.
    if (!Use<Activities>().IsOpen(ACTIVITY_TYPE::GUILD_ANSWER)) {
      running_ = false;
      return;
    }
    // If a question lasts 20 seconds and is asked at 1000, it pauses at 1020 and the next comes at
    // 1025. Answered at 1007, the next comes at 1012.
    if (question_.question_state == 1 &&
        now >= static_cast<double>(question_.question_end_timestamp))
      Pause();
    else if (question_.question_state == 0 &&
             now >= static_cast<double>(question_.question_state_change_timestamp))
      Ask(question_.question_index + 1);
  }

 private:
  void OnEnterQuiz(Player& player, const CSGuildQuestionEnterReq&) {
    if (!Use<Guild>().GuildOf(player.role.role_id)) return player.Refuse("You have no guild.");
    Activities& activities = Use<Activities>();
    // Must come before Start: with the activity closed, the next OnTick would stop the quiz again.
    if (!activities.IsOpen(ACTIVITY_TYPE::GUILD_ANSWER))
      activities.ForceOpen(ACTIVITY_TYPE::GUILD_ANSWER, kQuizSeconds);
    // Added before Start, so the first question's Tell already counts this player. Being a set, it
    // takes a repeated entry without effect.
    taking_part_.insert(player.role.role_id);
    if (!running_) Start();
    GoToCourt(player);
    // Sent directly because a player who joins a running quiz missed the Tell that announced the
    // current question.
    player.Send(question_);
    player.Send(InfoOf(player.role.role_id));
    player.Send(Ranking());
  }

  // The quiz is held in its court; a member already there stays where it stands.
  void GoToCourt(Player& player) {
    const GuildQuestionOtherRow& other = Table<GuildQuestionTable>().other;
    if (World::PlaceOf(player).SceneId() == other.scene_id) return;
    Use<World>().Teleport(player, other.scene_id, TilePos{other.enter_pos_x, other.enter_pos_y});
  }

  SCGuildQuestionPlayerInfo InfoOf(int64_t uid) {
    // Indexing the map creates zero gains for a player who has none yet, so a newcomer gets 0 and
    // the method cannot be const.
    return {.exp = gains_[uid].exp,
            .guild_gongxian = gains_[uid].gongxian,
            .is_gather = gathered_.contains(uid) ? 1 : 0};
  }

  // Answers come as plain guild chat while a question is open.
  void OnGuildChat(Player& player, const CSChannelChatReq& chat) {
    if (!running_ || question_.question_state != 1 || chat.channel_type != CHANNEL_TYPE::GUILD)
      return;
    if (!taking_part_.contains(player.role.role_id)) return;
    const GuildQuestionTable& table = Table<GuildQuestionTable>();
    const GuildQuestionRow* row = RowOf(question_.question_id);
    // Letter case is ignored on both sides, but only the chat text is trimmed. " Jade " therefore
    // matches a table answer of "jade", while "jade stone" does not, as the whole message must be
    // the answer.
    if (!row || ToLower(Trim(chat.content)) != ToLower(row->answer)) return;
    GuildRecord* guild = Use<Guild>().GuildOf(player.role.role_id);
    if (!guild) return;
    // Adds first, then keeps the new total for the messages below: a guild at 3 with a guild_score
    // of 10 gives 13.
    const int score = scores_[guild->guild_id] += table.other.guild_score;
    Gains& gains = gains_[player.role.role_id];
    gains.exp += kExpPerAnswer;
    gains.gongxian += kContributionPerAnswer;
    for (const int64_t uid : taking_part_) {
      Player* member = server_.FindPlayer(uid);
      if (!member) continue;
      SCGuildQuestionPlayerInfo info = InfoOf(uid);
      // Everyone taking part gets their own totals and the new ranking, but only the answerer's
      // guild mates also get who answered and the guild's score.
      if (Use<Guild>().GuildOf(uid) == guild) {
        info.true_uid = player.role.role_id;
        info.true_name = player.role.role_name;
        info.guild_score = score;
      }
      member->Send(info);
      member->Send(Ranking());
    }
    // Sets the state to 0, so a second right answer to the same question fails the first test
    // above and scores nothing.
    Pause();
  }

  struct Gains {
    int64_t exp = 0;
    int gongxian = 0;
  };

  void Start() {
    running_ = true;
    scores_.clear();
    // The other guilds have answered a few already.
    int seeded = 0;
    // Runs over every guild in list order, giving 1, 2, 3, 0, 1 and so on. The player's own guild
    // is seeded in the same way.
    for (const GuildRecord& guild : Use<Guild>().Guilds().guilds)
      scores_[guild.guild_id] = ++seeded % 4;
    Ask(1);
  }

  const GuildQuestionRow* RowOf(int id) const {
    for (const GuildQuestionRow& row : Table<GuildQuestionTable>().question)
      if (row.id == id) return &row;
    return nullptr;
  }

  void Ask(int index) {
    const GuildQuestionTable& table = Table<GuildQuestionTable>();
    // Guards the modulo below, which would divide by zero on an empty table. question_ is then
    // left as it was.
    if (table.question.empty()) return;
    // The index starts at 1 and keeps rising while the rows repeat: with 10 questions, index 10
    // takes the last row and index 11 the first again.
    const GuildQuestionRow& row =
        table.question[static_cast<size_t>(index - 1) % table.question.size()];
    const auto now = static_cast<int64_t>(server_.Now());
    question_ = {.question_state = 1,
                 .question_state_change_timestamp = now,
                 .question_index = index,
                 .question_id = row.id,
                 .question_str = row.question,
                 .question_end_timestamp = now + table.other.question_seconds};
    Tell(question_);
  }

  void Pause() {
    question_.question_state = 0;
    // In state 0 this timestamp is the moment the next question is due, which OnTick waits for; in
    // state 1 it is when the question was asked.
    question_.question_state_change_timestamp = static_cast<int64_t>(server_.Now() + kPauseSeconds);
    Tell(question_);
  }

  SCGuildQuestionGuildRankInfo Ranking() {
    SCGuildQuestionGuildRankInfo ranking;
    // Lists every guild, not just those taking part. One without a score, such as a guild founded
    // after Start, is entered at 0.
    for (const GuildRecord& guild : Use<Guild>().Guilds().guilds)
      ranking.guild_rank_list.push_back({guild.name, scores_[guild.guild_id]});
    // Highest score first; the stable sort keeps guilds with equal scores in list order, so ties
    // do not swap places between messages.
    std::ranges::stable_sort(ranking.guild_rank_list, std::greater{},
                             &GuildQuestionRankEntry::guild_score);
    return ranking;
  }

  void Tell(MessageRef message) {
    for (const int64_t uid : taking_part_)
      if (Player* player = server_.FindPlayer(uid)) player->Send(message);
  }

  bool running_ = false;
  SCGuildQuestionQuestionInfo question_;
  std::set<int64_t> taking_part_;
  std::map<int, int> scores_;
  std::map<int64_t, Gains> gains_;
  std::set<int64_t> gathered_;
};

REGISTER_FEATURE(GuildAnswer);

}  // namespace corvanth::practice
