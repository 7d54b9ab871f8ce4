/*
 * Turns guild dungeon requests into private runs keyed by player, and pushes their state back to
 * the client. Guild::RegisterRealms builds GuildRealms and routes messages and GM words to it. A
 * realm run then alternates between two drivers: OnKill counts a wave down and sets the time of
 * the next one, and Tick stands that wave once its time has come. The ground has no timer and
 * moves on the client's own reports. The passes are shared by the whole server, while run state
 * sits in maps keyed by Player pointer, which OnLeave must empty.
 */
#include "practice/features/social/guild/guild_realm.h"

#include <algorithm>
#include <array>
#include <vector>

#include "framework/tables/guild_scene_tables.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/activities.h"
#include "practice/features/social/guild/guild.h"
#include "practice/features/world/place.h"
#include "practice/features/world/world.h"
#include "protocol/activity_type.h"
#include "protocol/guild_red_pocket.h"

namespace corvanth::practice {
namespace {

constexpr int kRealmScene = 7005;
constexpr int kGroundScene = 1403;
// Every guild meets in the one station of the stand-in.
constexpr int kStationScene = 7004;
// How long the leader's opening lasts, the pause between waves, and the stay after the end.
constexpr int64_t kRealmOpenSeconds = 1800;
constexpr int64_t kWaveWaitSeconds = 5;
constexpr int64_t kAfterEnd = 10;
// Where the guardian stands, and where the beasts come from.
constexpr TilePos kGuardTile{40, 30};
// The number of tiles is also the size of a plain wave: four monsters, or five when the behemoth
// joins the last one.
constexpr std::array<TilePos, 4> kBeastTiles = {{{47, 28}, {48, 32}, {51, 29}, {50, 26}}};
constexpr int kBeast = 11436;
constexpr int kHowler = 11437;
constexpr int kBehemoth = 11438;
// SendRealm subtracts one wound for each wave behind the player. At wave index 14 that leaves
// 300,000 - 294,518 = 5,482, and index 15 would go below zero, so longer wave tables need these
// two numbers changed together.
constexpr int64_t kGuardHp = 300'000;
// Each wave that reaches the gate wounds the guardian a little.
constexpr int64_t kGuardWoundPerWave = 21'037;
constexpr int64_t kExpPerBeast = 3'500;

// A fresh ground keeps every other springboard; the rest have fallen into traps.
constexpr int kSpringboardEvery = 2;
constexpr int kFullBossHealth = 100;
// The ground's push that tells of a fallen role, and the splash that marks where it fell.
constexpr int kRoleFellReason = 7;
constexpr int kFallSplashEffect = 3071;

// Which guilds have passed the secret realm today.
struct GuildRealmPasses {
  static constexpr std::string_view kSaveName = "guild_realm_passes";
  // No clock reading from zero upward gives day -1, so a record never used before is replaced at
  // the first check in OnEnter.
  int64_t day = -1;
  std::vector<int> guild_ids;
  FIELDS(day, guild_ids)
};

// The last wave brings the behemoth too.
Wave WaveOf(int wave, int waves) {
  // Built afresh from the two numbers at each call. Standing a wave, counting its kills and
  // reporting its size must therefore all pass the same wave and count, or they would speak of
  // different monsters.
  Wave monsters;
  // Wave indices start at 0, so the howlers come from the second wave on. With a single wave,
  // index 0 is first and last at once: four beasts and the behemoth.
  const int kind = wave == 0 ? kBeast : kHowler;
  for (const TilePos tile : kBeastTiles) monsters.push_back({kind, tile});
  if (wave == waves - 1)
    monsters.push_back({.monster_id = kBehemoth, .tile = {52, 30}, .boss = true});
  return monsters;
}

}  // namespace

GuildRealms::GuildRealms(Server& server, Guild& guild)
    : server_(server), guild_(guild), realms_(server) {
  scope_ += server_.Use<Combat>().monster_killed.Connect(
      [this](Player& player, const MonsterKill& kill) { OnKill(player, kill); });
  // A member who goes elsewhere has left the copy, whichever way.
  scope_ += server_.Use<World>().arrived.Connect([this](Player& player) {
    const Place& place = World::PlaceOf(player);
    // The scene key tells one copy from another, so arriving again in the same copy keeps the run,
    // while another copy of the same scene ends it.
    if (const WaveRun* run = realms_.Find(player); run && run->key != place.Key()) {
      realms_.Forget(player);
      next_wave_.erase(&player);
    }
    if (const auto ground = grounds_.find(&player);
        ground != grounds_.end() && ground->second.key != place.Key()) {
      grounds_.erase(ground);
    }
  });
}

// Members die in reverse order of declaration, so scope_, declared last, goes before the maps that
// the connected handlers use.
GuildRealms::~GuildRealms() = default;

// The handlers look realms_ up when they are called, so it has to be set before a request, a GM
// word or a tick arrives.
void Guild::RegisterRealms() {
  realms_ = std::make_unique<GuildRealms>(server_, *this);
  On<CSGuildFbStartReq>([this](Player& player, const CSGuildFbStartReq& request) {
    realms_->OnStart(player, request);
  });
  On<CSGuildFbEnterReq>([this](Player& player, const CSGuildFbEnterReq& request) {
    realms_->OnEnterRealm(player, request);
  });
  On<CSGetGuildFBGuardPos>([this](Player& player, const CSGetGuildFBGuardPos& request) {
    realms_->OnGuardPos(player, request);
  });
  On<CSJiuSheDaoFBEnterReq>([this](Player& player, const CSJiuSheDaoFBEnterReq& request) {
    realms_->OnEnterGround(player, request);
  });
  On<CSJiuSheDaoFBHandler>([this](Player& player, const CSJiuSheDaoFBHandler& request) {
    realms_->OnGroundReport(player, request);
  });
  On<CSGuildBackToStation>([this](Player& player, const CSGuildBackToStation& request) {
    realms_->OnBackToStation(player, request);
  });
  // "guildstation" takes the caller to its guild's station, as the request would.
  OnGm("guildstation",
       [this](Player& player, const GmArguments&) { realms_->OnBackToStation(player, {}); });
  // "guildfb" opens the secret realm now, as the leader's start would; "guildfb:finish" wins the
  // caller's run at once.
  OnGm("guildfb", [this](Player& player, const GmArguments& words) {
    // Any other word, or none, opens the realm. This path skips the guild and post checks that
    // OnStart makes.
    if (words.Word(0) == "finish") return realms_->FinishNow(player);
    realms_->Open(player);
  });
}

// Defined here because GuildRealms is a complete type in this file, which deleting it through a
// std::unique_ptr requires.
Guild::~Guild() = default;

void Guild::OnTick(double) { realms_->Tick(); }

// ---- Secret realm -------------------------------------------------------------------------------

void GuildRealms::OnEnter(Player& player) {
  GuildRealmPasses& passes = server_.Shared<GuildRealmPasses>();
  // Whole days of the server clock: second 172,799 is still day 1, and second 172,800 begins day
  // 2.
  const int64_t today = realms_.Now() / (24 * 60 * 60);
  // Assigning a new record also empties guild_ids, so the first player to enter on a new day
  // clears the passes of all guilds.
  if (passes.day != today) passes = {.day = today};
  const GuildRecord* guild = guild_.GuildOf(player.role.role_id);
  const bool passed =
      guild && std::ranges::find(passes.guild_ids, guild->guild_id) != passes.guild_ids.end();
  player.Send(SCGuildFBPassInfo{.is_pass = passed ? 1 : 0});
}

// The keys are raw pointers. An entry left behind would outlive its player, and a later Player at
// the same address would inherit it.
void GuildRealms::OnLeave(Player& player) {
  realms_.Forget(player);
  next_wave_.erase(&player);
  experience_.erase(&player);
  grounds_.erase(&player);
}

void GuildRealms::OnStart(Player& player, const CSGuildFbStartReq&) {
  const GuildRecord* guild = guild_.GuildOf(player.role.role_id);
  if (!guild) return player.Refuse("You are not in a guild.");
  const int post = guild_.PostOf(player.role.role_id);
  if (post != GuildPost::kLeader && post != GuildPost::kDeputy) {
    return player.Refuse("Only the guild leader or the deputy may open the realm.");
  }
  Open(player);
}

void GuildRealms::Open(Player& player) {
  // 1,800 seconds give the guilds half an hour to enter; OnEnterRealm checks this same activity.
  server_.Use<Activities>().ForceOpen(ACTIVITY_TYPE::GUILD_FB, kRealmOpenSeconds);
  player.Notify("The guild's secret realm is open.");
}

void GuildRealms::OnEnterRealm(Player& player, const CSGuildFbEnterReq&) {
  const GuildRecord* guild = guild_.GuildOf(player.role.role_id);
  if (!guild) return player.Refuse("You are not in a guild.");
  if (!server_.Use<Activities>().IsOpen(ACTIVITY_TYPE::GUILD_FB)) {
    return player.Refuse("The secret realm is not open now.");
  }
  const auto& passed = server_.Shared<GuildRealmPasses>().guild_ids;
  if (std::ranges::find(passed, guild->guild_id) != passed.end()) {
    return player.Refuse("Your guild has passed the realm today.");
  }
  if (realms_.Find(player) != nullptr) return player.Refuse("You are in the realm already.");
  WaveRun* run = realms_.Enter(player, kRealmScene, 0);
  if (run == nullptr) return player.Refuse("The realm is shut.");
  // Set back to zero here because the arrival handler, on dropping a run, leaves the experience
  // total in place.
  experience_[&player] = 0;
  SendRealm(player, *run, GuildFbNotifyReason::ENTER);
  // Stored before the WAIT message, since SendRealm reads the time from this map. A player who
  // enters at second 1,000 meets the first wave at the first tick from 1,005 on.
  next_wave_[&player] = realms_.Now() + kWaveWaitSeconds;
  SendRealm(player, *run, GuildFbNotifyReason::WAIT);
}

void GuildRealms::OnGuardPos(Player& player, const CSGetGuildFBGuardPos&) {
  if (realms_.Find(player) == nullptr) return player.Refuse("You are not in the secret realm.");
  player.Send(SCGuildFBGuardPos{.pos_x = kGuardTile.x, .pos_y = kGuardTile.y});
}

int GuildRealms::WavesOf(Player& player) {
  const GuildRecord* guild = guild_.GuildOf(player.role.role_id);
  const int level = guild ? guild->level : 0;
  int waves = 1;
  for (const GuildFbWaveRow& row : server_.Table<GuildFbTable>().wave_cfg) {
    // The last fitting row wins, not the highest, so the order of the table matters. With rows of
    // wave 0, 1 and 2 at level limits 0, 3 and 5, a guild of level 4 gets waves = 1 + 1 = 2. No
    // guild counts as level 0.
    if (row.guild_level_limit <= level) waves = row.wave + 1;
  }
  return waves;
}

void GuildRealms::StandWave(Player& player, WaveRun& run) {
  realms_.Stand(run, WaveOf(run.wave, WavesOf(player)));
}

void GuildRealms::FinishNow(Player& player) {
  WaveRun* run = realms_.Find(player);
  // A nonzero kick_out marks a run that has ended, so a second "finish" can't record the pass
  // again.
  if (run == nullptr || run->kick_out != 0)
    return player.Refuse("You are not in the secret realm.");
  // Without this, a wave still waiting would be stood by Tick after the run was won.
  next_wave_.erase(&player);
  run->left = 0;
  // The message then reads as a cleared last wave: with 4 waves, index 3 and no enemies left.
  run->wave = WavesOf(player) - 1;
  realms_.Finish(*run, true, kAfterEnd);
  PassRealm(player);
  SendRealm(player, *run, GuildFbNotifyReason::FINISH);
}

void GuildRealms::OnKill(Player& player, const MonsterKill& kill) {
  WaveRun* run = realms_.Find(player);
  const int waves = WavesOf(player);
  // CountKill comes before the reads of run->left below, and a kill it does not accept earns
  // nothing and sends nothing.
  if (run == nullptr || !realms_.CountKill(player, kill, WaveOf(run->wave, waves))) return;
  // The behemoth pays the same as a beast: a plain wave brings 4 x 3,500 = 14,000, the last one
  // 17,500.
  experience_[&player] += kExpPerBeast;
  server_.Use<Roles>().AddExp(player, kExpPerBeast);
  if (run->left > 0) return SendRealm(player, *run, GuildFbNotifyReason::UPDATE);
  // With 3 waves the indices are 0 to 2, so clearing index 2 wins. The test is >= because the
  // count is worked out anew at each kill and may shrink if the player leaves the guild during the
  // run.
  if (run->wave + 1 >= waves) {
    realms_.Finish(*run, true, kAfterEnd);
    PassRealm(player);
    return SendRealm(player, *run, GuildFbNotifyReason::FINISH);
  }
  // Raised before the message goes out, so the WAIT notice already shows the coming wave's index
  // and size and the guardian's next wound.
  ++run->wave;
  next_wave_[&player] = realms_.Now() + kWaveWaitSeconds;
  SendRealm(player, *run, GuildFbNotifyReason::WAIT);
}

void GuildRealms::PassRealm(Player& player) {
  const GuildRecord* guild = guild_.GuildOf(player.role.role_id);
  // Membership is looked up again at the moment of winning; a player who has left the guild since
  // entering wins the run but records no pass.
  if (!guild) return;
  server_.Shared<GuildRealmPasses>().guild_ids.push_back(guild->guild_id);
  for (const GuildMemberEntry& member : guild->members) {
    if (Player* online = server_.FindPlayer(member.uid)) online->Send(SCGuildFBPassInfo{1});
  }
}

void GuildRealms::SendRealm(Player& player, const WaveRun& run, int reason) {
  const auto wait = next_wave_.find(&player);
  // The time is sent with WAIT alone; other reasons carry 0, even while a wave is pending.
  const bool waiting = reason == GuildFbNotifyReason::WAIT && wait != next_wave_.end();
  const int waves = WavesOf(player);
  // At wave index 3 the wounds are 3 x 21,037 = 63,111, so the client sees 236,889 of 300,000. The
  // figure follows from the wave alone; no damage is stored.
  const int64_t wounds = std::min<int64_t>(run.wave, waves) * kGuardWoundPerWave;
  player.Send(SCGuildFBInfo{.notify_reason = reason,
                            .curr_wave = run.wave,
                            .next_wave_time = waiting ? wait->second : 0,
                            .wave_enemy_count = run.left,
                            .wave_enemy_max = static_cast<int>(WaveOf(run.wave, waves).size()),
                            .is_pass = run.passed ? 1 : 0,
                            .is_finish = run.kick_out != 0 ? 1 : 0,
                            .hp = kGuardHp - wounds,
                            .max_hp = kGuardHp,
                            .exp_total = experience_[&player]});
}

void GuildRealms::Tick() {
  const int64_t now = realms_.Now();
  for (Player* player : realms_.Players()) {
    WaveRun* run = realms_.Find(*player);
    const auto due = next_wave_.find(player);
    if (run == nullptr || due == next_wave_.end() || now < due->second) continue;
    // Erased before the wave stands, so one due time stands one wave; the next is set by OnKill
    // when this one is cleared.
    next_wave_.erase(due);
    StandWave(*player, *run);
    SendRealm(*player, *run, GuildFbNotifyReason::UPDATE);
    // Each wave makes for the gate, and the member is sent to meet it there.
    player->Send(SCGuildFBGuardPos{.pos_x = kGuardTile.x, .pos_y = kGuardTile.y});
  }
  // Kept outside the loop, so it runs on every tick, whether or not a wave was due.
  realms_.PutOutDue();
}

// ---- Station ------------------------------------------------------------------------------------

// Whatever guild the request names, the sender goes to its own guild's station.
void GuildRealms::OnBackToStation(Player& player, const CSGuildBackToStation&) {
  if (!guild_.GuildOf(player.role.role_id)) return player.Refuse("You are not in a guild.");
  if (World::PlaceOf(player).SceneId() == kStationScene) return;
  server_.Use<World>().Teleport(player, kStationScene);
}

// ---- Forbidden ground ---------------------------------------------------------------------------

void GuildRealms::OnEnterGround(Player& player, const CSJiuSheDaoFBEnterReq&) {
  if (!guild_.GuildOf(player.role.role_id)) return player.Refuse("You are not in a guild.");
  const JiuSheDaoTable& table = server_.Table<JiuSheDaoTable>();
  World& world = server_.Use<World>();
  // The new key gives the player a private copy, and the run keeps it so that later teleports lead
  // back to the same one.
  const int key = world.NewSceneKey();
  const TilePos entry{table.fuben.pos_x, table.fuben.pos_y};
  if (!world.Teleport(player, kGroundScene, entry, key))
    return player.Refuse("The ground is shut.");
  // Written only after the teleport has succeeded, so a refused entry leaves no run. Assigning a
  // whole new GroundRun wipes chests and revive point from an earlier visit.
  GroundRun& run = grounds_[&player] = {.key = key};
  run.info.boss_hp_per = kFullBossHealth;
  run.info.brith_pos = entry;
  // Steps by two from index 0: of five areas, 0, 2 and 4 keep their springboards.
  for (size_t k = 0; k < table.area.size(); k += kSpringboardEvery) {
    run.info.live_pos.push_back({table.area[k].point_x, table.area[k].point_y});
  }
  player.Send(run.info);
}

// A platform reached moves the revive point there and opens its chest once; a trap sends the
// player back to the revive point.
void GuildRealms::OnGroundReport(Player& player, const CSJiuSheDaoFBHandler& request) {
  const auto found = grounds_.find(&player);
  if (found == grounds_.end()) return player.Refuse("You are not on the forbidden ground.");
  // A reference into the stored run, so the changes below last from one report to the next.
  SCJiuSheDaoFBInfo& info = found->second.info;
  const JiuSheDaoTable& table = server_.Table<JiuSheDaoTable>();
  namespace Reason = JIUSHEDAOFB_REQUESET_REASON;
  info.notify_reason = request.request_reason;
  if (request.request_reason == Reason::REQUESET_REASON_BEEN_PLATFORM) {
    // The index comes from the client, so both ends are checked before the cast to size_t, which
    // would turn a negative number into a huge one.
    if (request.platform < 0 || request.platform >= std::ssize(table.platform)) {
      return player.Refuse("There is no such platform.");
    }
    const JiuSheDaoPlatformRow& row = table.platform[static_cast<size_t>(request.platform)];
    const TilePos revive{row.relive_x, row.relive_y};
    if (info.brith_pos == revive) return;
    info.brith_pos = revive;
    if (row.has_box == 1) ++info.has_taken_box;
  } else if (request.request_reason == Reason::REQUESET_REASON_DEAD) {
    // The fall is told first, while the role still stands in the trap, then it goes back.
    SCJiuSheDaoFBInfo fell = info;
    // Set on the copy, so the fall's reason and splash don't stay in the run's own info, which is
    // sent again at the end.
    fell.notify_reason = kRoleFellReason;
    fell.dead_role_obj_id = World::ObjectOf(player).obj_id;
    fell.effect_id = kFallSplashEffect;
    player.Send(fell);
    // The run's own key must be passed: with another one the arrival handler would take this for
    // leaving and erase the entry that info refers to.
    server_.Use<World>().Teleport(player, kGroundScene, info.brith_pos, found->second.key);
  } else if (request.request_reason != Reason::REQUESET_REASON_BEEN_SPRINGBOARD) {
    return player.Refuse("That is no report of the ground.");
  }
  // A springboard report reaches this line with nothing but the reason changed. After a fall this
  // is the second message, sent once the player has been moved.
  player.Send(info);
}

}  // namespace corvanth::practice
