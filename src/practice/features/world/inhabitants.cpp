/*
 * Each place is filled as it opens: monsters from the scene's configuration, and in common scenes
 * some bots that pass for players. A bot's looks all follow from its number, while a shared
 * counter gives each ordinary bot the next one. The tick then moves whatever has a wander range,
 * letting it rest and walk around its home in turns. Certain bots also fly or leap, and a leap
 * runs as a small state machine kept in the object's notes and move mode.
 */
#include "practice/features/world/inhabitants.h"

#include "framework/tables/monster_table.h"
#include "protocol/game_enum.h"
#include "protocol/scene.h"

namespace corvanth::practice {
namespace {

constexpr double kMonsterSpeed = 250;
constexpr int kMonsterRange = 4;
constexpr double kBotSpeed = 550;
constexpr int kBotRange = 16;
constexpr int kRivalRange = 3;
constexpr int kBotsInTown = 5;
constexpr int kBotsInWilds = 2;
constexpr int64_t kFirstBotRoleId = 9'000'000;
constexpr int kFirstSpirit = 15001;
constexpr int kPetTitle = 9001;  // Worn by the pet, not by its owner.
constexpr int kMostGmBots = 1000;
constexpr int kFirstHalo = 7311;
constexpr int kHalos = 3;
constexpr int kTreasures = 4;
constexpr int kTwoRiderMount = 201;
// One bot in so many takes to the air.
constexpr int kFlierEvery = 10;
// Compared with the remainder by ten, so bots 3, 13 and 23 fly, and likewise 1, 11 and 21 leap.
constexpr int kFlierNumber = 3;
// And one in so many leaps as it sets off: a jump, a second jump in the air, and a landing.
constexpr int kLeaperNumber = 1;
constexpr double kSecondLeapDelay = 0.3;
constexpr double kLandingDelay = 1.6;
constexpr int kLeapActions = 3;
// The daily-work images that escorting owners have won: none, two that the level rows know, and
// one that they do not, whose cart keeps the pack animal.
constexpr int kEscortMountImages[] = {-1, 3, 6, 40};

constexpr std::string_view kBotNames[] = {"Ashwing",  "Lotus Rain", "Ironbrook", "Wren",
                                          "Jadefire", "Mistral",    "Old Pine",  "Starling",
                                          "Vesper",   "Quill",      "Tidecaller"};
constexpr std::string_view kGuildNames[] = {"Crane Hall", "", "Night Ferry"};

// A role id below the first bot's gives a remainder of zero or less, which matches neither the
// fliers nor the leapers.
bool IsBotNumbered(WorldObject& object, int number) {
  const RoleVo* bot = object.As<RoleVo>();
  return bot && (bot->role_id - kFirstBotRoleId) % kFlierEvery == number;
}

// When the next step of a leap is due; 0 for none.
struct Leap {
  double next_step_time = 0;
};

// The object must carry a role record. The mode is stored as well as broadcast, because TakeWing
// and StepLeap read it back to choose the next one.
void SetMoveMode(Place& place, WorldObject& object, int mode, int param = 0) {
  RoleVo& bot = *object.As<RoleVo>();
  bot.move_mode = mode;
  bot.move_mode_param = param;
  place.Broadcast(
      SCObjMoveMode{.obj_id = object.obj_id, .move_mode = mode, .move_mode_param = param});
}

// Some bots fly up at one rest and land at the next, and their followers go with them.
void TakeWing(Place& place, WorldObject& object) {
  using namespace MOVE_MODE;
  if (!IsBotNumbered(object, kFlierNumber)) return;
  const int mode =
      object.As<RoleVo>()->move_mode == MOVE_MODE_FLY ? MOVE_MODE_NORMAL : MOVE_MODE_FLY;
  SetMoveMode(place, object, mode);
}

}  // namespace

// Nothing here is random: the same number makes the same bot, and the different divisors mix the
// features. Bot 7 is "Starling" with role id 9000007, profession 4, camp 2, level 64 (35 + 329 %
// 300), 64000 health and no guild.
RoleVo MakeBot(int number) {
  RoleVo bot;
  bot.role_id = kFirstBotRoleId + number;
  bot.name = bot.role_name = kBotNames[number % std::size(kBotNames)];
  bot.prof = number % 4 + 1;
  bot.sex = bot.prof == 1 || bot.prof == 4 ? GameEnum::MALE : GameEnum::FEMALE;
  bot.camp = number % 3 + 1;
  bot.level = 35 + number * 47 % 300;
  bot.hp = bot.max_hp = 1000 * bot.level;
  bot.move_speed = kBotSpeed;
  bot.guild_name = kGuildNames[number % std::size(kGuildNames)];
  // The guild id follows the name's index: 900 for the first, 902 for the third, and 0 where the
  // name is empty.
  bot.guild_id = bot.guild_name.empty() ? 0 : 900 + number % 3;
  bot.appearance.fashion_body = number % 7;
  bot.appearance.fashion_wuqi = number % 6;
  // The division comes before the remainder, so bots 1, 4 and 7 get titles 3000, 3001 and 3002.
  // The other lines of this form step through their choices likewise.
  if (number % 3 == 1) bot.used_title_list[0] = 3000 + number / 3 % 6;
  if (number % 2 == 0) bot.wing_appeid = 1 + number / 2 % 5;
  if (number % 5 == 1) bot.mount_appeid = 1 + number / 5 % 5;
  // A two-rider mount with its second seat free.
  if (number % 10 == 6) {
    bot.multi_mount_res_id = kTwoRiderMount;
    bot.multi_mount_is_owner = 1;
  }
  if (number % 6 == 2) bot.appearance.fashion_guanghuan = kFirstHalo + number / 6 % kHalos;
  if (number % 4 == 3) bot.fabao_appeid = 1 + number / 4 % kTreasures;
  if (number % 3 == 0) bot.soulboy_lt_id = bot.soulboy_lg_id = 1 + number / 3 % 3;
  if (number % 4 == 2) bot.xiao_gui_id = 1 + number / 4 % 2;
  // This needs the value set two lines above and an odd number, so it falls to bots 3, 9 and 15.
  if (bot.soulboy_lt_id > 0 && number % 2 == 1) bot.soulboy_ls_id = bot.lingtong_wing_id = 1;
  if (number % 4 == 1) {
    bot.pet_id = number / 4 % 3;
    bot.pet_zizhi_level = number % 10;
    // Bots 1 and 9 get 0 and bots 5 and 13 get 1, so this alternates in step with the two halves
    // below.
    bot.use_fly_img = bot.use_halo_img = number / 4 % 2;
    // Half wear a formation, a guise and a title; the others were named by their owners.
    if (number % 8 == 1) {
      bot.use_fazhen_grade = bot.pet_special_img = 1;
      bot.used_title_list[1] = kPetTitle;
    } else {
      bot.pet_name = "Biscuit";
    }
  }
  if (number % 7 == 4) {
    bot.husong_color = bot.husong_taskid = 1 + number % 5;
    // Bots 4, 11, 18 and 25 take the four images in turn.
    bot.fight_mount_used_old_image_id =
        kEscortMountImages[number / 7 % std::size(kEscortMountImages)];
  }
  if (number % 6 == 5) {
    // Bots 5 and 17 get the first spirit, 11 and 23 the second. The split by twelve below falls
    // the same way, so the first keeps a name and the second has none.
    bot.jingling_id = kFirstSpirit + number / 6 % 2;
    // Every other spirit goes by its kind's name, and the others wear a guise, a halo and a cloud.
    bot.jingling_name = number % 12 == 11 ? "" : "Glimmer";
    if (number % 12 == 5) {
      bot.use_jingling_special_img = 0;
      bot.use_jingling_halo_img = bot.use_jingling_imageid = 1;
    }
  }
  return bot;
}

Inhabitants::Inhabitants(Server& server) : Feature(server) {
  scope_ += Use<World>().place_opened.Connect([this](Place& place) { Populate(place); });
  // "addmonster:1002"
  OnGm("addmonster", [this](Player& player, const GmArguments& words) {
    const TilePos near = RandomTileNear(World::ObjectOf(player).Tile(), kMonsterRange);
    if (!SpawnMonster(World::PlaceOf(player), words.Int(0), near))
      player.Refuse("There is no such monster.");
  });
  // "addbots:30"
  OnGm("addbots", [this](Player& player, const GmArguments& words) {
    // Without a number one bot is made; zero or less makes none.
    for (int made = 0; made < std::min(words.Int(0, 1), kMostGmBots); ++made) {
      SpawnBot(World::PlaceOf(player), RandomTileNear(World::ObjectOf(player).Tile(), kBotRange));
    }
  });
}

void Inhabitants::Populate(Place& place) {
  const SceneConfig& scene = place.Config();
  for (const ScenePlacement& monster : scene.monsters)
    SpawnMonster(place, monster.id, monster.Tile());
  // Monsters appear in every kind of scene, but bots only in common ones.
  if (scene.scene_type != SceneType::Common) return;
  // The zone at the entry point decides for the whole scene whether it counts as a town.
  const bool is_town =
      IsSafeCode(place.Map().getZoneInfo(scene.entry_point.x, scene.entry_point.y));
  for (int made = 0; made < (is_town ? kBotsInTown : kBotsInWilds); ++made) {
    SpawnBot(place, RandomTileNear(scene.entry_point, kBotRange));
  }
}

WorldObject* Inhabitants::SpawnMonster(Place& place, int monster_id, TilePos tile) {
  const MonsterRow* row = Find(Table<MonsterTable>().monster_list, monster_id);
  // An unknown id spawns nothing: Populate passes over it, and the GM command turns the null into
  // a refusal.
  if (!row) return nullptr;
  MonsterVo vo;
  vo.monster_id = monster_id;
  vo.level = row->level;
  vo.hp = vo.max_hp = row->hp;
  vo.move_speed = kMonsterSpeed;
  WorldObject& monster = Use<World>().Spawn(place, vo, tile);
  // A boss holds its ground, and so does what nobody fights: a cart, a tower.
  monster.wander_range = row->IsBoss() || row->is_attacked == 0 ? 0 : kMonsterRange;
  return &monster;
}

WorldObject& Inhabitants::SpawnBot(Place& place, TilePos tile) {
  // The counter runs on across all places, so no two bots made here share a number or a role id.
  WorldObject& bot = Use<World>().Spawn(place, MakeBot(bots_made_++), tile);
  bot.wander_range = kBotRange / 2;
  return bot;
}

WorldObject& Inhabitants::SpawnRival(Place& place, int number, const std::string& name,
                                     TilePos tile) {
  // The caller picks the number, and with it the looks and the role id; the counter of ordinary
  // bots does not advance.
  RoleVo vo = MakeBot(number);
  vo.name = name;
  vo.role_name = name;
  WorldObject& rival = Use<World>().Spawn(place, vo, tile);
  rival.wander_range = kRivalRange;
  return rival;
}

WorldObject& Inhabitants::SpawnCompanion(Place& place, TilePos tile, const Player& player) {
  WorldObject& companion = SpawnBot(place, tile);
  // A range of 0 keeps OnTick from sending it wandering; it is tied to the player by role id
  // instead.
  companion.wander_range = 0;
  companion.companion_of = player.role.role_id;
  return companion;
}

void Inhabitants::OnTick(double) {
  for (Place* place : Use<World>().LivePlaces()) {
    for (auto& [obj_id, object] : place->Objects()) {
      if (IsBotNumbered(object, kLeaperNumber)) StepLeap(*place, object);
      if (object.wander_range > 0 && !object.IsMoving() &&
          server_.Now() >= object.next_wander_time) {
        Wander(*place, object);
      }
    }
  }
}

void Inhabitants::Wander(Place& place, WorldObject& object) {
  // A time of 0 marks an object that has never been due. Its first turn only sets a rest of 2 to 9
  // seconds, so that those spawned together do not all set off at once.
  const bool has_rested = object.next_wander_time > 0;
  object.next_wander_time = server_.Now() + server_.Rng().Real(2, 9);
  // The target is drawn around the home and not the present tile, so repeated walks do not carry
  // the object away.
  const TilePos to = RandomTileNear(object.home, object.wander_range);
  if (has_rested) TakeWing(place, object);
  // If the way is blocked the object stays until its next turn, though a flier has already changed
  // its mode.
  if (!has_rested || !place.IsStraightWalk(object.Tile(), to)) return;
  place.Walk(object, to);
  if (IsBotNumbered(object, kLeaperNumber)) StartLeap(place, object);
}

void Inhabitants::StartLeap(Place& place, WorldObject& object) {
  SetMoveMode(place, object, MOVE_MODE::MOVE_MODE_JUMP1, server_.Rng().Int(1, kLeapActions));
  // The walk has begun by now, and OnTick takes the leap further through this time.
  object.notes.Get<Leap>().next_step_time = server_.Now() + kSecondLeapDelay;
}

void Inhabitants::StepLeap(Place& place, WorldObject& object) {
  // A reference, so the assignments below change the note itself.
  double& due = object.notes.Get<Leap>().next_step_time;
  if (due == 0 || server_.Now() < due) return;
  // The stored mode tells which step is due. A leap begun at second 10 jumps again at about 10.3
  // and lands at about 11.9, where 0 ends it.
  if (object.As<RoleVo>()->move_mode == MOVE_MODE::MOVE_MODE_JUMP1) {
    SetMoveMode(place, object, MOVE_MODE::MOVE_MODE_JUMP2, server_.Rng().Int(1, kLeapActions));
    due = server_.Now() + kLandingDelay;
  } else {
    SetMoveMode(place, object, MOVE_MODE::MOVE_MODE_NORMAL);
    due = 0;
  }
}

TilePos Inhabitants::RandomTileNear(TilePos tile, int range) {
  Random& random = server_.Rng();
  // Each axis is drawn on its own, so the tile lies in a square around the given one and can be
  // that tile itself.
  return {tile.x + random.Int(-range, range), tile.y + random.Int(-range, range)};
}

REGISTER_FEATURE(Inhabitants);

}  // namespace corvanth::practice
