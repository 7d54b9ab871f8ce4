/*
 * Fights on a practice server from both ends: the bot sends what a client would, while the tests
 * reach into the server to place the role, spawn foes and deal exact blows. Time is let pass
 * between the steps, and outcomes are read both from the messages the bot has gathered and from
 * the server's own values for roles and monsters. Those messages pile up through a test, so a
 * count is a total since its start, and a single outcome is taken from the latest message.
 */
#include "practice/features/combat/combat.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "practice/features/character/roles.h"
#include "practice/features/world/inhabitants.h"
#include "protocol/actor.h"
#include "protocol/fight.h"
#include "protocol/game_enum.h"
#include "protocol/role.h"
#include "protocol/scene_view.h"
#include "protocol/society.h"
#include "protocol/system.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr int kHare = 1001;
constexpr int kLair = 107;
// Close enough for the boss's skills to land; the dodge below is measured from here.
constexpr TilePos kBeforeTheBoss{64, 48};
constexpr int kArenaScene = 1450;  // Not an ordinary scene: a fall there costs no name.

// Gives each test its own server and newcomer, so levels, money and messages never carry over. The
// helpers look up the player and its object on each call instead of keeping references across
// teleports.
class PracticeCombatTest : public testing::Test {
 protected:
  void SetUp() override { bot_.Send(CSAllInfoReq{}); }

  Player& Me() { return *server_->FindPlayer(bot_.GetRole().role_id); }
  RoleVo& Vo() { return server_->Use<Roles>().Vo(Me()); }
  void GoTo(int scene_id, TilePos tile) { server_->Use<World>().Teleport(Me(), scene_id, tile); }

  // Sends the tile on which the server has the role, so a cast is never at odds with the server
  // about where the caster stands.
  void Cast(int index, int target_id) {
    const TilePos tile = World::ObjectOf(Me()).Tile();
    bot_.Send(CSPerformSkillReq{.skill_index = index,
                                .target_id = target_id,
                                .client_pos_x = tile.x,
                                .client_pos_y = tile.y});
  }

  // Lets time pass in steps of a tenth of a second instead of one leap. A part of a step counts as
  // a whole one: 0.7 s makes 7 steps, 0.25 s makes 3.
  void Pass(double seconds) {
    for (int tick = 0; tick < seconds * 10; ++tick) bot_.Wait(0.1);
  }

  // Counts the blows of a skill over all messages so far, whoever was struck.
  int HitsBy(int skill_id) {
    const auto hits = bot_.All<SCObjChangeBlood>();
    return static_cast<int>(std::ranges::count(hits, skill_id, &SCObjChangeBlood::skill));
  }

  // Declared before the bot, which is built on it.
  std::unique_ptr<Server> server_ = StartPracticeServer();
  PracticeBot bot_{*server_, "newcomer"};
};

TEST_F(PracticeCombatTest, ANewRoleKillsAHareInAFewHitsButNoFasterThanItsCoolDown) {
  GoTo(102, {40, 32});
  const int hare =
      server_->Use<Inhabitants>().SpawnMonster(World::PlaceOf(Me()), kHare, {42, 32})->obj_id;
  std::vector<int> kills;
  // Notes every monster killed, so the check below proves both that the hare died and that it died
  // once.
  const Token listener = server_->Use<Combat>().monster_killed.Connect(
      [&](Player&, const MonsterKill& kill) { kills.push_back(kill.monster_id); });

  // No time passes between these three casts. Only the first is performed: the second comes within
  // the cool-down, and the third names a skill index the role cannot use.
  Cast(0, hare);
  Cast(0, hare);
  Cast(42, hare);
  EXPECT_EQ(bot_.Count<SCPerformSkill>(), 1);
  for (int swing = 0; swing < 3; ++swing) {
    // Long enough for the cool-down to run out before the next swing.
    Pass(0.7);
    Cast(0, hare);
  }
  Pass(3);
  EXPECT_EQ(kills, std::vector{kHare});
  EXPECT_GT(Vo().exp, 0);
  EXPECT_GT(Vo().hp, Vo().max_hp * 9 / 10);
  EXPECT_FALSE(World::PlaceOf(Me()).Find(hare));
}

TEST_F(PracticeCombatTest, TheBossWarnsOfItsSkillsAndMissesWhoeverStepsOut) {
  constexpr int kRingOfFire = 21;
  constexpr int kMeteor = 22;
  server_->Use<Roles>().SetLevel(Me(), 40);
  GoTo(kLair, kBeforeTheBoss);
  // Standing still through the first special brings one warning and one hit.
  Pass(6);
  EXPECT_EQ(bot_.Count<SCVisibleObjEnterEffect>(), 1);
  EXPECT_EQ(HitsBy(kRingOfFire), 1);

  // Waits up to 10 s for the second warning and stops on the step in which it shows, which leaves
  // time to move before the blow.
  for (int tick = 0; tick < 100 && bot_.Count<SCVisibleObjEnterEffect>() < 2; ++tick) Pass(0.1);
  // Seven tiles aside, from x 64 to 57, is out of the meteor's reach. The skill is still
  // performed, but it hits nobody.
  GoTo(kLair, {kBeforeTheBoss.x - 7, kBeforeTheBoss.y});
  Pass(2);
  EXPECT_EQ(bot_.Last<SCPerformAOESkill>()->skill, kMeteor);
  EXPECT_EQ(HitsBy(kMeteor), 0);
}

// The boss's earthshaker throws whoever it strikes away from its centre, and everybody is told
// where the victim lands.
TEST_F(PracticeCombatTest, TheBossesEarthshakerThrowsItsVictimsBack) {
  constexpr int kEarthshaker = 23;
  server_->Use<Roles>().SetLevel(Me(), 40);
  GoTo(kLair, kBeforeTheBoss);
  // Finds the first knock-back of this role among all messages so far. Other resets of position
  // and other victims are passed over, and once one is found, later calls give the same one.
  const auto knock_back = [&]() -> std::optional<SCSkillResetPos> {
    for (const SCSkillResetPos& reset : bot_.All<SCSkillResetPos>()) {
      if (reset.reset_pos_type == SKILL_RESET_POS_TYPE::SKILL_RESET_POS_TYPE_KNOCK_BACK &&
          reset.obj_id == World::ObjectOf(Me()).obj_id) {
        return reset;
      }
    }
    return std::nullopt;
  };
  // A dodged blow throws nobody: the third special in turn may take a second round.
  for (int tick = 0; tick < 1000 && !knock_back(); ++tick) Pass(0.1);
  // Must hold before the lines below look inside the result.
  ASSERT_TRUE(knock_back());
  EXPECT_EQ(knock_back()->skill_id, kEarthshaker);
  const TilePos landed{knock_back()->pos_x, knock_back()->pos_y};
  EXPECT_NE(landed, kBeforeTheBoss);
  EXPECT_TRUE(World::PlaceOf(Me()).Map().IsWalkable(landed));
}

// The bandit chief's blow gives its foe a beast's shape for a few seconds. Only the shape tells of
// it: the player's list of effects gains no line that it could not draw.
TEST_F(PracticeCombatTest, TheBanditChiefsBlowHexesItsFoeForAFewSeconds) {
  constexpr int kBanditChief = 1006;
  server_->Use<Roles>().SetLevel(Me(), 12);
  GoTo(102, {40, 32});
  server_->Use<Inhabitants>().SpawnMonster(World::PlaceOf(Me()), kBanditChief, {42, 32});
  // The shift binds tighter than the mask, so this reads the single bit numbered by the buff type:
  // for a type of 3, a mark of 8 gives 1.
  const auto is_hexed = [&] { return (Vo().buff_mark_low >> BUFF_TYPE::BIANXING_FOOL & 1U) != 0; };
  // Up to 15 s for the chief to close in and land the blow.
  for (int tick = 0; tick < 150 && !is_hexed(); ++tick) Pass(0.1);
  ASSERT_TRUE(is_hexed());
  const auto adds = bot_.All<SCBuffAdd>();
  EXPECT_TRUE(std::ranges::any_of(adds, [&](const SCBuffAdd& add) {
    return add.obj_id == World::ObjectOf(Me()).obj_id && add.buff_type == BUFF_TYPE::BIANXING_FOOL;
  }));
  EXPECT_EQ(bot_.Count<SCEffectInfo>(), 0);
  // Longer than the hex lasts, so the bit must be clear again.
  Pass(4.2);
  EXPECT_FALSE(is_hexed());
}

// Emberfang raises a barrier of a tenth of its life on falling below half: the barrier takes the
// blows, shown as shield hits, until it is spent and goes with its mark.
TEST_F(PracticeCombatTest, TheBossRaisesABarrierBelowHalfThatTakesTheBlowsUntilSpent) {
  constexpr int kEmberfang = 1009;
  server_->Use<Roles>().SetLevel(Me(), 40);
  GoTo(kLair, kBeforeTheBoss);
  Place& place = World::PlaceOf(Me());
  WorldObject* boss = nullptr;
  for (auto& [obj_id, object] : place.Objects()) {
    const MonsterVo* monster = object.As<MonsterVo>();
    if (monster && monster->monster_id == kEmberfang) boss = &object;
  }
  ASSERT_NE(boss, nullptr);
  MonsterVo& body = *boss->As<MonsterVo>();
  // A whole-number tenth, as are the halves below; the sums are written so that they hold for odd
  // values too.
  const int64_t store = body.max_hp / 10;
  const auto has_barrier = [&] { return (body.buff_mark_low >> BUFF_TYPE::HUDUN & 1U) != 0; };
  Combat& combat = server_->Use<Combat>();
  WorldObject& me = World::ObjectOf(Me());

  // Stops just above half. With 1000 life, 499 leaves 501 and raises nothing; the 2 that follow
  // leave 499, and a barrier of 100 goes up.
  combat.Hurt(place, &me, *boss, body.max_hp / 2 - 1);
  bot_.Wait();
  EXPECT_FALSE(has_barrier());
  combat.Hurt(place, &me, *boss, 2);
  bot_.Wait();
  ASSERT_TRUE(has_barrier());
  ASSERT_TRUE(bot_.Last<SCHpStoreChangeBlood>());
  EXPECT_EQ(bot_.Last<SCHpStoreChangeBlood>()->left_hp, store);

  // Taken once the barrier stands, as the base for the remaining checks of the boss's life.
  const int64_t hp = body.hp;
  combat.Hurt(place, &me, *boss, store / 2);
  bot_.Wait();
  EXPECT_EQ(body.hp, hp) << "the barrier took all of it";
  EXPECT_EQ(bot_.Last<SCHpStoreChangeBlood>()->left_hp, store - store / 2);
  EXPECT_EQ(bot_.Last<SCHpStoreChangeBlood>()->real_hurt, -(store / 2));

  // Half of the barrier is gone, so a blow of its full size breaks through. With a barrier of 100,
  // the 50 left are spent and the other 50 reach the body.
  combat.Hurt(place, &me, *boss, store);
  bot_.Wait();
  EXPECT_FALSE(has_barrier());
  EXPECT_EQ(bot_.Last<SCHpStoreChangeBlood>()->left_hp, 0);
  EXPECT_EQ(body.hp, hp - (store / 2)) << "what the barrier could not take";
  // The boss is still below half here, yet the blow counts in full because no second barrier
  // rises.
  combat.Hurt(place, &me, *boss, 10);
  bot_.Wait();
  EXPECT_EQ(body.hp, hp - store / 2 - 10) << "a barrier comes once a life";
}

// The sentinel's grip holds its foe where it stands and the imp's hush leaves it only its plain
// attack; each for a few seconds, shown by its mark and by the word that floats up as it lands.
TEST_F(PracticeCombatTest, TheSentinelRootsItsFoeAndTheImpSilencesIt) {
  struct Case {
    int monster_id, buff_type, word;
  };
  const Case kCases[] = {{1007, BUFF_TYPE::DINGSHEN, SPECIAL_FLOAT::ROOTED},
                         {1008, BUFF_TYPE::CHENMO, SPECIAL_FLOAT::SILENCED}};
  server_->Use<Roles>().SetLevel(Me(), 20);
  // Both cases run in one test on the same tiles, with the role sent back to its place before
  // each.
  for (const auto& [monster_id, buff_type, word] : kCases) {
    GoTo(102, {40, 32});
    Pass(0.2);
    const int caster = server_->Use<Inhabitants>()
                           .SpawnMonster(World::PlaceOf(Me()), monster_id, {42, 32})
                           ->obj_id;
    const auto is_marked = [&] { return (Vo().buff_mark_low >> buff_type & 1U) != 0; };
    for (int tick = 0; tick < 150 && !is_marked(); ++tick) Pass(0.1);
    ASSERT_TRUE(is_marked()) << monster_id;
    // The messages of the earlier case are still among these, so the search goes by buff type as
    // well as by role.
    const auto adds = bot_.All<SCBuffAdd>();
    EXPECT_TRUE(std::ranges::any_of(adds, [&](const SCBuffAdd& add) {
      return add.obj_id == World::ObjectOf(Me()).obj_id && add.buff_type == buff_type;
    })) << monster_id;
    const auto floated = bot_.All<SCFightSpecialFloat>();
    EXPECT_TRUE(std::ranges::any_of(floated, [&](const SCFightSpecialFloat& text) {
      return text.obj_id == World::ObjectOf(Me()).obj_id && text.float_value == word;
    })) << monster_id;
    Pass(4.2);
    EXPECT_FALSE(is_marked()) << monster_id;
    // Without this the first caster would still be near in the second case and could mark the role
    // again.
    World::PlaceOf(Me()).Remove(caster);
  }
}

// The purse holds 50 bound gold, and asking while alive leaves it untouched. That sum covers two
// revivals on the spot; the third request is refused and the role stays at zero life.
TEST_F(PracticeCombatTest, OnlyTheDeadAreRevivedAndOnTheSpotOnlyForGold) {
  GoTo(102, {40, 32});
  const CSRoleReAliveReq here{REALIVE_TYPE::HERE_ICON};
  bot_.Send(here);
  EXPECT_EQ(Roles::Balance(Me(), Money::kBindGold), 50);
  for (int death = 0; death < 3; ++death) {
    server_->RunGmCommand(Me(), "hurtme", "");
    bot_.Send(here);
  }
  EXPECT_EQ(bot_.Count<SCRoleReAlive>(), 2);
  EXPECT_EQ(Vo().hp, 0);

  // Going home still works after the refusal, and brings full life at the scene's entry point.
  bot_.Send(CSRoleReAliveReq{REALIVE_TYPE::BACK_HOME});
  EXPECT_EQ(Vo().hp, Vo().max_hp);
  EXPECT_EQ(World::ObjectOf(Me()).Tile(), World::PlaceOf(Me()).Config().entry_point);
}

// Resting heals in steps, and each step names what was regained, never more than was missing.
TEST_F(PracticeCombatTest, RestingHealsAndSaysHowMuchCameBack) {
  GoTo(102, {40, 32});
  // Three tenths of full life, chosen to need two steps. With 1000 life the wound is 300: the
  // first step gives back a fifth, 200, and the second only the 100 still missing.
  const int64_t wound = Vo().max_hp / 5 + Vo().max_hp / 10;
  server_->RunGmCommand(Me(), "hurtme", std::to_string(wound));
  Pass(12);
  EXPECT_EQ(Vo().hp, Vo().max_hp);
  std::vector<int64_t> regained;
  for (const SCRoleRecover& step : bot_.All<SCRoleRecover>())
    regained.push_back(step.recover_value);
  EXPECT_THAT(regained, testing::ElementsAre(Vo().max_hp / 5, wound - Vo().max_hp / 5));
}

// The same cast at the same target is tried in both modes, so the mode alone decides whether it
// lands.
TEST_F(PracticeCombatTest, PlayersCanBeStruckOnlyOutOfThePeacefulMode) {
  server_->Use<Roles>().SetLevel(Me(), 100);
  GoTo(102, {40, 32});
  const int other = server_->Use<Inhabitants>().SpawnBot(World::PlaceOf(Me()), {42, 32}).obj_id;
  // Strikes once and returns all hits on the target so far. The 1 after the change of mode is
  // therefore the first hit of the whole test.
  const auto hits = [&] {
    Cast(0, other);
    Pass(1);
    return std::ranges::count(bot_.All<SCObjChangeBlood>(), other, &SCObjChangeBlood::obj_id);
  };
  EXPECT_EQ(hits(), 0);
  Vo().attack_mode = GameEnum::ATTACK_MODE_ALL;
  EXPECT_EQ(hits(), 1);
}

// Each role struck down reddens the killer's name a shade, and the name fades back to white.
TEST_F(PracticeCombatTest, KillingARoleReddensTheKillersNameForAWhile) {
  GoTo(102, {40, 32});
  Place& place = World::PlaceOf(Me());
  // The fourth kill repeats 3, because the shade goes no deeper.
  for (const int shade : {1, 2, 3, 3}) {
    const int other = server_->Use<Inhabitants>().SpawnBot(place, {42, 32}).obj_id;
    server_->Use<Combat>().StrikeDown(place, &World::ObjectOf(Me()), {other});
    bot_.Wait(0.1);
    ASSERT_TRUE(bot_.Last<SCRoleNameColorChange>().has_value());
    EXPECT_EQ(bot_.Last<SCRoleNameColorChange>()->name_color, shade);
    EXPECT_EQ(bot_.Last<SCRoleNameColorChange>()->obj_id, World::ObjectOf(Me()).obj_id);
  }
  // Here the player falls with no killer named, and the last colour sent stays as it was.
  server_->Use<Combat>().StrikeDown(place, nullptr, {World::ObjectOf(Me()).obj_id});
  bot_.Wait(0.1);
  EXPECT_EQ(bot_.Last<SCRoleNameColorChange>()->name_color, 3) << "only a killer reddens";
  // Three minutes are enough for all three shades to fade.
  for (int minute = 0; minute < 3; ++minute) bot_.Wait(60);
  EXPECT_EQ(bot_.Last<SCRoleNameColorChange>()->name_color, 0);
  EXPECT_EQ(Vo().name_color, 0);
}

// Whoever strikes the player down heads the list of enemies, once.
TEST_F(PracticeCombatTest, TheFallenRememberTheirKillers) {
  GoTo(102, {40, 32});
  Place& place = World::PlaceOf(Me());
  std::vector<int> killers;
  std::vector<std::string> names;
  // Keeps the id and name of each killer, so that it can be found again after the player has left
  // the scene and returned.
  for (const TilePos tile : {TilePos{42, 32}, TilePos{43, 32}}) {
    WorldObject& bot = server_->Use<Inhabitants>().SpawnBot(place, tile);
    killers.push_back(bot.obj_id);
    names.push_back(bot.As<RoleVo>()->role_name);
  }
  // The repeated killer shows both rules. The list grows from the first to the second and first,
  // and then the first moves back to the head without a second entry.
  for (const int killer : {killers[0], killers[1], killers[0]}) {
    Place& here = World::PlaceOf(Me());
    ASSERT_NE(here.Find(killer), nullptr);
    server_->Use<Combat>().StrikeDown(here, here.Find(killer), {World::ObjectOf(Me()).obj_id});
    bot_.Wait(0.1);
    // The player must be alive and back among the killers before the next one can strike.
    bot_.Send(CSRoleReAliveReq{REALIVE_TYPE::BACK_HOME});
    GoTo(102, {40, 32});
  }
  const std::optional<SCEnemyListAck> list = bot_.Last<SCEnemyListAck>();
  ASSERT_TRUE(list.has_value());
  std::vector<std::string> remembered;
  for (const EnemyInfo& enemy : list->enemy_list) {
    remembered.push_back(enemy.gamename);
  }
  EXPECT_THAT(remembered, testing::ElementsAre(names[0], names[1]));
}

// A run's companions are the player's side even when he strikes everybody: his skills pass them
// by, and they never turn on him.
TEST_F(PracticeCombatTest, ACompanionAndItsPlayerNeverStrikeEachOther) {
  server_->Use<Roles>().SetLevel(Me(), 100);
  Vo().attack_mode = GameEnum::ATTACK_MODE_ALL;
  GoTo(102, {40, 32});
  // The attack mode lets the player strike anybody, so a refusal below can only come from
  // companionship; the stranger proves that the mode is in force.
  Place& place = World::PlaceOf(Me());
  WorldObject& companion = server_->Use<Inhabitants>().SpawnCompanion(place, {42, 32}, Me());
  WorldObject& stranger = server_->Use<Inhabitants>().SpawnBot(place, {38, 32});
  Combat& combat = server_->Use<Combat>();
  WorldObject& me = World::ObjectOf(Me());
  EXPECT_FALSE(combat.MayStrike(place, me, companion));
  EXPECT_FALSE(combat.MayStrike(place, companion, me));
  EXPECT_TRUE(combat.MayStrike(place, me, stranger));
  EXPECT_TRUE(combat.MayStrike(place, stranger, me));

  const int companion_id = companion.obj_id;
  // Tries a real cast as well, since the rule asked above must also hold when a skill picks its
  // targets.
  Cast(0, companion_id);
  Pass(1);
  EXPECT_EQ(
      std::ranges::count(bot_.All<SCObjChangeBlood>(), companion_id, &SCObjChangeBlood::obj_id), 0);
}

// Fighters stand apart: a charge ends short of its target, where the charger's own client stops
// it, and a role that fights back keeps to the reach of its basic attack.
TEST_F(PracticeCombatTest, AChargeEndsShortOfItsTargetAndABotStrikesFromItsReach) {
  server_->Use<Roles>().SetLevel(Me(), 100);
  Vo().attack_mode = GameEnum::ATTACK_MODE_ALL;
  GoTo(102, {40, 32});
  Place& place = World::PlaceOf(Me());
  // Eight tiles from the start, so there is room both to charge and to stop short.
  const TilePos far{48, 32};
  const int hare = server_->Use<Inhabitants>().SpawnMonster(place, kHare, far)->obj_id;
  bot_.Send(CSChongfengReq{.target_obj_id = hare});
  // With the target at x 48, the role must end at 45 or 46, on the same row.
  const TilePos stop = World::ObjectOf(Me()).Tile();
  EXPECT_EQ(stop.y, far.y);
  EXPECT_THAT(far.x - stop.x, testing::AllOf(testing::Ge(2), testing::Le(3)));
  ASSERT_TRUE(bot_.Last<SCSkillResetPos>().has_value());
  // The message names the target's own tile, not the stop.
  EXPECT_EQ(bot_.Last<SCSkillResetPos>()->pos_x, far.x) << "the client finds the same stop";

  GoTo(102, {40, 32});
  WorldObject& rival = server_->Use<Inhabitants>().SpawnBot(World::PlaceOf(Me()), far);
  const int rival_id = rival.obj_id;
  // The player's attack gives the rival its reason to fight, and the 4 s let it come near and
  // strike.
  Cast(0, rival_id);
  Pass(4);
  // Found anew by id, as the rival may have gone in the meantime; the check for null covers that.
  const WorldObject* fighter = World::PlaceOf(Me()).Find(rival_id);
  ASSERT_NE(fighter, nullptr);
  EXPECT_GE(Distance(fighter->position, World::ObjectOf(Me()).position), 3);
  EXPECT_GT(std::ranges::count(bot_.All<SCObjChangeBlood>(), World::ObjectOf(Me()).obj_id,
                               &SCObjChangeBlood::obj_id),
            0)
      << "and strikes from there";
}

// Striking down a role in the open world costs infamy and reddens the name once; a monster, or a
// role in a scene of another kind, costs nothing, and the command clears the name.
TEST_F(PracticeCombatTest, KillingARoleInTheOpenWorldCostsInfamyAndTheName) {
  // A blow far above any life here kills at once. The place is looked up on each call because the
  // test changes scenes between kills.
  const auto strike_down = [this](WorldObject& victim) {
    Place& place = World::PlaceOf(Me());
    server_->Use<Combat>().Hurt(place, &World::ObjectOf(Me()), victim, INT32_MAX);
  };
  const auto spawn_bot = [this]() -> WorldObject& {
    return server_->Use<Inhabitants>().SpawnBot(World::PlaceOf(Me()), {42, 32});
  };
  GoTo(102, {40, 32});
  strike_down(*server_->Use<Inhabitants>().SpawnMonster(World::PlaceOf(Me()), kHare, {42, 32}));
  strike_down(spawn_bot());
  strike_down(spawn_bot());
  Pass(0.2);
  std::vector<int> evils;
  for (const SCRoleEvilChange& change : bot_.All<SCRoleEvilChange>()) evils.push_back(change.evil);
  // Three victims but two changes: the hare adds nothing, and each role adds 10.
  EXPECT_THAT(evils, testing::ElementsAre(10, 20));
  const std::vector<SCRoleNameColorChange> names = bot_.All<SCRoleNameColorChange>();
  // Each kill reddens the name one shade more.
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].obj_id, World::ObjectOf(Me()).obj_id);
  EXPECT_EQ(names[0].name_color, 1);
  EXPECT_EQ(names[1].name_color, 2);

  // The kill is repeated in the arena, where the count of changes must stay at 2.
  server_->Use<World>().Teleport(Me(), kArenaScene);
  strike_down(spawn_bot());
  Pass(0.2);
  EXPECT_EQ(bot_.Count<SCRoleEvilChange>(), 2);

  // Clearing infamy sends both messages again, so the latest of each must show zero.
  bot_.Send(CSGMCommand{"setevil", "0"});
  Pass(0.2);
  EXPECT_EQ(bot_.All<SCRoleEvilChange>().back().evil, 0);
  EXPECT_EQ(bot_.All<SCRoleNameColorChange>().back().name_color, 0);
  EXPECT_EQ(Vo().evil, 0);
}

// The veteran's blessing adds its share to a kill's experience, and the message names the share.
TEST_F(PracticeCombatTest, AKillCarriesTheVeteransBlessingAndNoOneElses) {
  PracticeBot veteran{*server_, "veteran"};
  veteran.Send(CSAllInfoReq{});
  // Gives either bot the same kill on the same tiles and returns its newest experience message, so
  // that the two results can be compared.
  const auto kill_hare = [this](PracticeBot& bot) {
    Player& player = *server_->FindPlayer(bot.GetRole().role_id);
    server_->Use<World>().Teleport(player, 102, TilePos{40, 32});
    Place& place = World::PlaceOf(player);
    WorldObject& hare = *server_->Use<Inhabitants>().SpawnMonster(place, kHare, {42, 32});
    server_->Use<Combat>().Hurt(place, &World::ObjectOf(player), hare, INT32_MAX);
    bot.Wait(0.1);
    return bot.All<SCChaExpChange>().back();
  };
  const SCChaExpChange plain = kill_hare(bot_);
  const SCChaExpChange blessed = kill_hare(veteran);
  EXPECT_EQ(plain.exp_add_per, 0);
  EXPECT_EQ(blessed.exp_add_per, 25);
  EXPECT_EQ(blessed.reason, EXP_ADD_REASON::EXP_ADD_REASON_KILL_MONSTER);
  // A quarter is added in whole numbers: a plain 42 becomes 52, since 42 / 4 is 10.
  EXPECT_EQ(blessed.delta, plain.delta + plain.delta / 4);
}

}  // namespace
}  // namespace corvanth::practice
