#include "practice/features/social/marriage/couple_dungeon.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/maths.h"
#include "base/random.h"
#include "framework/tables/marry_games_tables.h"
#include "practice/core/timed_runs.h"
#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/society.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/common_struct.h"
#include "protocol/scene_exit.h"
#include "protocol/scene_type.h"

namespace corvanth::practice {
namespace {

namespace Opera = QINGYUAN_OPERA_TYPE;
namespace Info = QINGYUAN_INFO_TYPE;

constexpr int kSceneId = 7410;
constexpr int kWaveMonster = 1017;
constexpr int kBoss = 3450;  // The grove's own Thornmother, no world boss.
constexpr int kWaves = 4;
// Within sight of the way in (20, 25), where the automatic battle finds them.
constexpr TilePos kWaveTile{28, 23};
constexpr TilePos kBossTile{32, 25};
constexpr int64_t kRunSeconds = 600;
constexpr int64_t kChooseSeconds = 15;
constexpr int64_t kKickOutSeconds = 12;
// The partner makes up its mind within this while.
constexpr int64_t kBotThinksLeast = 3;
constexpr int64_t kBotThinksMost = 8;
constexpr int kMarks = 3;
constexpr int kTopMark = 6;
constexpr int64_t kPassExp = 1'200'000;
constexpr int64_t kDaySeconds = 86400;
constexpr int64_t kLoverId = Society::kPenFriendId;
constexpr int kBotSpread = 3;

struct CoupleRules : CoupleGamesTable {
  using Other = CoupleGamesOtherRow;
};

// The lover who waits for an entry that this player buys them; 0 for none.
struct LoverAsk {
  int64_t asker = 0;
};

// The relay of an ask names the asker, whom the answer names back.
SCQingYuanAllInfo AskOf(int64_t asker, std::string name) {
  return {.info_type = Info::QINGYUAN_OPERA_TYPE_BUY_QINGYUAN_FB_RET,
          .param2 = asker,
          .role_name = std::move(name)};
}

Random& Dice() {
  static Random random(20261231);
  return random;
}

}  // namespace

struct CoupleFbState {
  static constexpr std::string_view kSaveName = "couple_dungeon";
  SCQingyuanInfo counts;
  int64_t day = 0;
  FIELDS(counts, day)
};

CoupleDungeon::CoupleDungeon(Server& server) : Feature(server) {
  On<CSEnterFB>([this](Player& player, const CSEnterFB& request) {
    if (request.fb_type == FBCT_QINGYUAN) Enter(player);
  });
  On<CSLeaveFB>([this](Player& player) { Forget(player); });
  On<CSQingyuanBuyJoinTimes>([this](Player& player) { Buy(player); });
  On<CSQingYuanFBChooseInfo>([this](Player& player, const CSQingYuanFBChooseInfo& request) {
    Choose(player, request.choose_index);
  });
  scope_ += Use<Combat>().monster_killed.Connect(
      [this](Player& player, MonsterKill kill) { OnKill(player, kill.monster_id); });
  // "qyfbclear": the waves and the boss fall at once. "qyfbfail": the run's time is up.
  // "qyfbask": the lover asks the player to buy an entry.
  OnGm("qyfbclear", [this](Player& player, const GmArguments&) {
    if (!runs_.contains(&player)) {
      return player.Refuse("You are not fighting in the couple dungeon.");
    }
    Player& lead = LeadOf(player);
    CoupleRun& run = runs_.at(&lead);
    if (run.info.is_pass == 1) return player.Refuse("You are not fighting in the couple dungeon.");
    run.info.kill_monster_num = Table<CoupleRules>().other.lovers_fb_total_monster;
    Pass(lead, run);
  });
  OnGm("qyfbfail", [this](Player& player, const GmArguments&) { Fail(player); });
  OnGm("qyfbask", [](Player& player, const GmArguments&) {
    player.Temporary<LoverAsk>().asker = kLoverId;
    player.Send(AskOf(kLoverId, "Linnet"));
  });
}

int64_t CoupleDungeon::Now() const { return static_cast<int64_t>(server_.Now()); }

CoupleFbState& CoupleDungeon::Today(Player& player) { return Today(player.role); }

// A new day starts the counts afresh.
CoupleFbState& CoupleDungeon::Today(Role& role) {
  CoupleFbState& state = StateOf<CoupleFbState>(role, server_);
  const int64_t today = Now() / kDaySeconds;
  if (state.day != today) state = {.day = today};
  return state;
}

void CoupleDungeon::SendCounts(Player& player) { player.Send(Today(player).counts); }

// Takes the price of one entry, bound gold first; a refusal tells why.
bool CoupleDungeon::Pay(Player& player) {
  const int64_t price = Table<CoupleRules>().other.fb_buy_times_gold_cost;
  const bool bound = Roles::Balance(player, Money::kBindGold) >= price;
  if (Use<Roles>().Spend(player, bound ? Money::kBindGold : Money::kGold, price)) return true;
  player.Refuse("Not enough gold.");
  return false;
}

// Whether the lover may still buy the role an entry today.
bool CoupleDungeon::LoverMayBuy(Role& role) {
  return Today(role).counts.lover_buy_fb_times < Table<CoupleRules>().other.fb_buy_times_limit;
}

void CoupleDungeon::Buy(Player& player, int64_t answers) {
  if (answers != 0) return Answer(player, answers);
  CoupleFbState& state = Today(player);
  if (state.counts.self_buy_jion_fb_times >= Table<CoupleRules>().other.fb_buy_times_limit) {
    return player.Refuse("You have bought as many entries as you may today.");
  }
  if (!Pay(player)) return;
  ++state.counts.self_buy_jion_fb_times;
  ++state.counts.buy_fb_join_times;
  server_.Db().Save();  // A paid entry outlives a crash once it is told.
  SendCounts(player);
}

// An ask is answered once: bought for, or refused and forgotten. Only the spouse that asked, and
// is the player's spouse still, is bought for.
void CoupleDungeon::Answer(Player& player, int64_t asker) {
  const int64_t asked = std::exchange(player.Temporary<LoverAsk>().asker, 0);
  if (asked != asker) return player.Refuse("Your spouse's ask is no longer there.");
  if (Use<Roles>().Vo(player).lover_uid != asker) return player.Refuse("You are not married.");
  BuyForLover(player, asker);
}

void CoupleDungeon::ForgetAsks(int64_t role_id) {
  for (Player* other : server_.Players()) {
    LoverAsk& ask = other->Temporary<LoverAsk>();
    if (other->role.role_id == role_id || ask.asker == role_id) ask.asker = 0;
  }
}

// The buyer pays for the asker's entry, within the entries a lover may buy a day; the asker has
// it whether still online or not. The bot keeps no counts of her own.
void CoupleDungeon::BuyForLover(Player& buyer, int64_t asker) {
  Role* role = server_.Db().FindRole(asker);
  if (!role && asker != kLoverId) return buyer.Refuse("Your spouse is not here.");
  if (role && !LoverMayBuy(*role)) {
    return buyer.Refuse("Your spouse has all the entries you may buy.");
  }
  if (!Pay(buyer)) return;
  if (role) {
    Credit(*role);
  } else {
    server_.Db().Save();
  }
  buyer.Tell("You bought your spouse an entry to Road Eternal.");
}

void CoupleDungeon::Credit(Role& role) {
  CoupleFbState& state = Today(role);
  ++state.counts.buy_fb_join_times;
  ++state.counts.lover_buy_fb_times;
  server_.Db().Save();  // A paid entry outlives a crash once it is told.
  if (Player* online = server_.FindPlayer(role.role_id)) SendCounts(*online);
}

// A lover who plays is asked. The bot buys at once, as many a day as a lover may, and as she
// holds no purse the asker pays her price.
void CoupleDungeon::AskLover(Player& player) {
  const int64_t lover = Use<Roles>().Vo(player).lover_uid;
  if (lover == 0) return player.Refuse("You are not married.");
  if (!LoverMayBuy(player.role)) {
    return player.Refuse("Your spouse has bought you all the entries they may today.");
  }
  if (Player* other = server_.FindPlayer(lover)) {
    other->Temporary<LoverAsk>().asker = player.role.role_id;
    other->Send(AskOf(player.role.role_id, player.role.role_name));
    return player.Tell("Your spouse has been asked.");
  }
  if (lover != kLoverId) return player.Refuse("Your spouse is not online.");
  if (!Pay(player)) return;
  Credit(player.role);
  player.Tell("Linnet bought you an entry to Road Eternal, for its price.");
}

void CoupleDungeon::Enter(Player& player) {
  if (runs_.contains(&player)) return player.Refuse("You are in the dungeon already.");
  if (Use<Roles>().Vo(player).lover_uid == 0 &&
      Use<Society>().TeamIndexOf(player.role.role_id) == 0) {
    return player.Refuse("Come with your spouse or a friend.");
  }
  const CoupleRules::Other& rules = Table<CoupleRules>().other;
  CoupleFbState& state = Today(player);
  const SCQingyuanInfo& counts = state.counts;
  if (rules.fb_free_times_limit + counts.buy_fb_join_times - counts.join_fb_times <= 0) {
    return player.Refuse("No entries are left today.");
  }
  World& world = Use<World>();
  Player* partner = PartnerFighting(player);
  const int key = partner ? runs_.at(partner).key : world.NewSceneKey();
  if (!world.Teleport(player, kSceneId, {}, key)) return player.Refuse("The grove is shut.");
  ++state.counts.join_fb_times;
  SendCounts(player);
  player.Send(SCFbCanEnterResult{.can_enter = 1, .fb_type = FBCT_QINGYUAN});
  CoupleRun& run = runs_[&player] = {.key = key, .start = Now()};
  if (partner) {
    CoupleRun& lead = runs_.at(partner);
    run.start = lead.start;
    run.partner = partner;
    run.follows = true;
    lead.partner = &player;
    CopyToPartner(lead);
  }
  player.Send(SCSceneFbTimeOut{.time_out = run.start + kRunSeconds});
  player.Send(run.info);
}

Player* CoupleDungeon::PartnerFighting(Player& player) {
  const int64_t lover = Use<Roles>().Vo(player).lover_uid;
  const std::vector<int64_t> team = Use<Society>().TeamOf(player);
  for (auto& [other, run] : runs_) {
    if (other == &player || run.partner || run.info.is_pass == 1 || run.kick_out != 0) continue;
    const int64_t other_id = other->role.role_id;
    if (other_id == lover || Contains(team, other_id)) return other;
  }
  return nullptr;
}

Player& CoupleDungeon::LeadOf(Player& player) {
  const CoupleRun& run = runs_.at(&player);
  return run.follows && run.partner ? *run.partner : player;
}

void CoupleDungeon::CopyToPartner(const CoupleRun& run) {
  const auto other = run.partner ? runs_.find(run.partner) : runs_.end();
  if (other == runs_.end()) return;
  CoupleRun& copy = other->second;
  copy.info = run.info;
  copy.wave = run.wave;
  copy.wave_left = run.wave_left;
  copy.boss_up = run.boss_up;
}

void CoupleDungeon::SendRecord(Player& player, CoupleRun& run) {
  player.Send(run.info);
  if (!run.partner || !runs_.contains(run.partner)) return;
  CopyToPartner(run);
  run.partner->Send(runs_.at(run.partner).info);
}

int CoupleDungeon::PartnerMark(const CoupleRun& run) const {
  if (!run.partner) return run.bot_chosen;
  const auto other = runs_.find(run.partner);
  return other == runs_.end() ? 0 : other->second.chosen;
}

// A partner left behind goes on alone, with the bot to choose.
void CoupleDungeon::Forget(Player& player) {
  runs_.erase(&player);
  for (auto& [other, run] : runs_) {
    if (run.partner != &player) continue;
    run.partner = nullptr;
    run.follows = false;
  }
}

void CoupleDungeon::SpawnWave(Player& player, CoupleRun& run) {
  Place* place = Use<World>().FindPlace(kSceneId, run.key);
  if (place == nullptr) return;
  const int total = Table<CoupleRules>().other.lovers_fb_total_monster;
  Inhabitants& inhabitants = Use<Inhabitants>();
  if (run.wave >= kWaves || run.info.kill_monster_num >= total) {
    if (!run.boss_up && inhabitants.SpawnMonster(*place, kBoss, kBossTile)) run.boss_up = true;
    return;
  }
  const int per_wave = std::max(1, total / kWaves);
  ++run.wave;
  for (int k = 0; k < per_wave; ++k) {
    const TilePos tile{kWaveTile.x + k % kBotSpread * 2, kWaveTile.y + k / kBotSpread * 2};
    if (inhabitants.SpawnMonster(*place, kWaveMonster, tile)) ++run.wave_left;
  }
  CopyToPartner(run);
  player.Notify("A wave of thorn-beasts comes out of the grove.");
  if (run.partner) run.partner->Notify("A wave of thorn-beasts comes out of the grove.");
}

// A kill by either partner counts for the grove.
void CoupleDungeon::OnKill(Player& player, int monster_id) {
  if (!runs_.contains(&player)) return;
  Player& lead = LeadOf(player);
  CoupleRun& run = runs_.at(&lead);
  if (run.info.is_pass == 1) return;
  if (monster_id == kBoss) {
    ++run.info.kill_boss_num;
    return Pass(lead, run);
  }
  if (monster_id != kWaveMonster) return;
  ++run.info.kill_monster_num;
  run.wave_left = std::max(0, run.wave_left - 1);
  SendRecord(lead, run);
}

void CoupleDungeon::Pass(Player& player, CoupleRun& run) {
  run.info.is_pass = 1;
  run.info.kill_boss_num = std::max(run.info.kill_boss_num, 1);
  run.info.choose_end_timestamp = Now() + kChooseSeconds;
  std::vector<int> marks;
  for (int mark = 1; mark <= kTopMark; ++mark) marks.push_back(mark);
  Dice().Shuffle(marks);
  run.info.rand_num_list.assign(marks.begin(), marks.begin() + kMarks);
  run.bot_chooses_at = Now() + Dice().Int(kBotThinksLeast, kBotThinksMost);
  SendRecord(player, run);
}

// A mark that the run did not offer counts as none.
void CoupleDungeon::Choose(Player& player, int mark) {
  const auto found = runs_.find(&player);
  if (found == runs_.end()) return;
  CoupleRun& run = found->second;
  if (run.info.is_pass != 1 || run.info.is_choose_finish == 1 || run.chosen >= 0) return;
  const std::vector<int>& offered = run.info.rand_num_list;
  run.chosen = std::ranges::find(offered, mark) == offered.end() ? 0 : mark;
  if (PartnerMark(run) >= 0) Finish(player, run);
}

void CoupleDungeon::Finish(Player& player, CoupleRun& run) {
  FinishChoice(player, run);
  if (run.partner && runs_.contains(run.partner)) {
    FinishChoice(*run.partner, runs_.at(run.partner));
  }
}

// The reward is given here, once per run.
void CoupleDungeon::FinishChoice(Player& player, CoupleRun& run) {
  if (run.info.is_choose_finish == 1) return;
  const bool same = run.chosen > 0 && run.chosen == PartnerMark(run);
  run.info.is_choose_finish = 1;
  run.info.is_finish = 1;
  run.info.is_same = same ? 1 : 0;
  run.info.get_exp = kPassExp;
  Use<Roles>().AddExp(player, kPassExp);
  const CoupleRules::Other& rules = Table<CoupleRules>().other;
  Use<Bag>().GiveOrKeep(player, same ? rules.lovers_fb_item1 : rules.lovers_fb_item2);
  run.kick_out = Now() + kKickOutSeconds;
  server_.Db().Save();  // The reward of a spent entry outlives a crash once it is told.
  player.Send(run.info);
}

void CoupleDungeon::Fail(Player& player) {
  const auto found = runs_.find(&player);
  if (found == runs_.end() || found->second.info.is_choose_finish == 1) {
    return player.Refuse("You are not fighting in the couple dungeon.");
  }
  CoupleRun& run = found->second;
  run.info.is_pass = 0;
  run.info.is_finish = 1;
  run.info.is_choose_finish = 1;
  run.kick_out = Now() + kKickOutSeconds;
  player.Send(run.info);
}

void CoupleDungeon::Advance(Player& player, CoupleRun& run) {
  if (run.info.is_pass != 1) {
    if (!run.follows && run.wave_left == 0) SpawnWave(player, run);
    return;
  }
  const int64_t now = Now();
  if (!run.partner && run.bot_chosen < 0 && now >= run.bot_chooses_at) {
    run.bot_chosen = Dice().Pick(run.info.rand_num_list);
    if (run.chosen >= 0) return FinishChoice(player, run);
  }
  if (now >= run.info.choose_end_timestamp) {
    if (run.chosen < 0) run.chosen = 0;
    if (run.partner && runs_.contains(run.partner)) {
      int& other = runs_.at(run.partner).chosen;
      if (other < 0) other = 0;
    }
    Finish(player, run);
  }
}

// An ask waits with the one asked, and goes when that one leaves.
void CoupleDungeon::OnLeave(Player& player) { Forget(player); }

void CoupleDungeon::OnTick(double) {
  TickTimedRuns<CoupleRun>(
      runs_, Now(),
      {.advance = [this](Player& player, CoupleRun& run) { Advance(player, run); },
       .is_late =
           [this](const CoupleRun& run) {
             return run.info.is_pass != 1 && Now() >= run.start + kRunSeconds;
           },
       .time_up = [this](Player& player) { Fail(player); },
       .put_out =
           [this, put_out = Use<World>().PutOut()](Player& player) {
             Forget(player);
             put_out(player);
           }});
}

REGISTER_FEATURE(CoupleDungeon);

}  // namespace corvanth::practice
