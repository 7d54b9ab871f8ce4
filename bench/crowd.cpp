/*
 * Feeds the client made-up server messages through GameNet, so that a battle goes by the same way
 * as messages from a real server. The constructor places the monsters, GrowTo appends players, and
 * Act lets a slice of them run or strike on each call. Everything rests on the order of fighters_:
 * the first 100 entries are monsters, and an entry's index plus kFirstObjId is its object id.
 * GrowTo must bring in a player before Act is called, because monsters choose their targets among
 * the players.
 */
#include "crowd.h"

#include <cmath>

#include "framework/game_net.h"
#include "practice/features/world/inhabitants.h"
#include "protocol/copy_fields.h"
#include "protocol/fight.h"
#include "protocol/scene.h"
#include "protocol/scene_view.h"
#include "world/actors/main_role.h"
#include "world/scene/role_shielding.h"
#include "world/scene/scene.h"

namespace corvanth::bench {
namespace {

constexpr int kMonsters = 100;
constexpr int kFirstObjId = 20000;  // Clear of the practice server's own.
constexpr size_t kFramesPerTurn = 60;
constexpr TilePos kReach{20, 10};  // Tiles from the main role that are on the screen.
constexpr double kLongestRun = 8;
constexpr int kRunSpeed = 900;
constexpr int kHitPoints = 1'000'000;

constexpr int kFirstMonsterId = 1001;
constexpr int kMonsterKinds = 8;
constexpr int kMonsterSkill = 10002;

void Deliver(MessageRef message) { GameNet::Instance().Deliver(message); }

TilePos PlaceOf(int obj_id) { return Scene::Instance().GetObjectByObjId(obj_id)->GetLogicPos(); }

}  // namespace

// The id comes from the size of fighters_ before the push, so entry 0 is 20000 and entry 100, the
// first player, is 20100. Removing or reordering entries would break the targets that Strike works
// out. Values already set in the announcement are kept, save for those overwritten here.
template <typename Announcement>
Announcement Crowd::Newcomer(int prof, Announcement newcomer) {
  const TilePos place = AnyPlace();
  newcomer.obj_id = kFirstObjId + static_cast<int>(fighters_.size());
  newcomer.pos_x = place.x;
  newcomer.pos_y = place.y;
  newcomer.level = 100;
  newcomer.hp = newcomer.max_hp = kHitPoints;
  newcomer.move_speed = kRunSpeed;
  fighters_.push_back({newcomer.obj_id, prof});
  return newcomer;
}

// The main role must be in the scene by now, for its position is read once and stays the middle of
// the battle.
Crowd::Crowd() : middle_(Scene::Instance().GetMainRole().GetLogicPos()) {
  Scene::Instance().Shielding().LiftAppearLimit();
  for (int number = 0; number < kMonsters; ++number) {
    auto monster = Newcomer(0, SCVisibleObjEnterMonster{});
    monster.monster_id = kFirstMonsterId + number % kMonsterKinds;
    Deliver(monster);
  }
}

void Crowd::GrowTo(int players) {
  while (std::ssize(fighters_) < kMonsters + players) AddPlayer();
}

// Dressed as the practice server dresses its bots, in the same mix of looks.
void Crowd::AddPlayer() {
  const int number = players_made_++;
  RoleVo bot = practice::MakeBot(number);
  bot.role_name = Format("%s %d", bot.role_name, number);
  auto player = Newcomer(bot.prof, WithFieldsOf<SCVisibleObjEnterRole>(bot));
  player.role_id = player.obj_id;
  Deliver(player);
}

void Crowd::Act() {
  // Takes every 60th fighter, starting one further on at each call, so each acts once in 60
  // frames. With 300 fighters, frame 0 moves 0, 60, 120, 180 and 240, and frame 1 moves 1, 61 and
  // so on: five a frame rather than all at once.
  for (size_t i = frame_++ % kFramesPerTurn; i < fighters_.size(); i += kFramesPerTurn) {
    random_.Chance(0.5) ? Run(fighters_[i]) : Strike(fighters_[i]);
  }
}

void Crowd::Run(const Fighter& fighter) {
  const TilePos from = PlaceOf(fighter.obj_id);
  const TilePos towards = AnyPlace();
  const Vec2 way(towards.x - from.x, towards.y - from.y);
  // The run heads for the chosen place but stops after 8 tiles, so a far place is not reached in
  // one go.
  Deliver(SCObjMove{.obj_id = fighter.obj_id,
                    .pos_x = from.x,
                    .pos_y = from.y,
                    .dir = std::atan2(way.y, way.x),
                    .distance = std::min<double>(way.Length(), kLongestRun)});
}

// Players strike monsters, with the skills of their profession, and monsters strike players.
void Crowd::Strike(const Fighter& fighter) {
  const bool is_player = fighter.prof > 0;
  const int last = static_cast<int>(fighters_.size()) - 1;
  // Monsters have the ids 20000 to 20099, and players those from 20100 to the last one made.
  const int target =
      kFirstObjId + (is_player ? random_.Int(0, kMonsters - 1) : random_.Int(kMonsters, last));
  int skill = is_player ? fighter.prof : kMonsterSkill;
  if (is_player && random_.Chance(0.3)) {
    // Profession 2, for example, gives a skill from 121 to 123. A strike without this step sends
    // no skill message, only the loss of blood.
    skill = 100 + 10 * fighter.prof + random_.Int(1, 3);
    Deliver(SCPerformSkill{.character = fighter.obj_id, .target = target, .skill = skill});
  }
  const int damage = random_.Int(100, 3000);
  Deliver(SCObjChangeBlood{.obj_id = target,
                           .deliverer = fighter.obj_id,
                           .skill = skill,
                           .real_blood = -damage,
                           .blood = -damage});
}

TilePos Crowd::AnyPlace() {
  return {middle_.x + random_.Int(-kReach.x, kReach.x),
          middle_.y + random_.Int(-kReach.y, kReach.y)};
}

}  // namespace corvanth::bench
