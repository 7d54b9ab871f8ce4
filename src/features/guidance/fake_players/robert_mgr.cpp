#include "features/guidance/fake_players/robert_mgr.h"

#include "base/event_bus.h"
#include "base/maths.h"
#include "base/random.h"
#include "base/runner.h"
#include "features/login/role_names.h"
#include "framework/login_event_type.h"
#include "framework/scene_events.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/scene_config.h"
#include "protocol/game_enum.h"
#include "world/actors/main_role.h"
#include "world/actors/robert.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/object_factory.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kMinLevel = 2;
constexpr int kMaxLevel = 51;
constexpr int kMaxRoberts = 4;
constexpr double kPairChance = 0.3;

// Seconds.
constexpr double kBirthInterval = 3;
constexpr double kRecordInterval = 1;
constexpr double kRemoveInterval = 1;
constexpr double kRoundBirthGap = 4;

constexpr size_t kMaxTrail = 10;
constexpr size_t kTrailToFollow = 7;
constexpr double kRecentShareOfTrail = 0.6;
constexpr int kMaxDraws = 250;
constexpr int kGridStep = 5;
constexpr double kGridChance = 0.2;

// Squares of distances in tiles.
constexpr double kTrailStep = 15 * 15;
constexpr double kOutOfSight = 20 * 20;
constexpr double kCompany = 40;
constexpr double kLeftBehind = 110 * 110;

constexpr int64_t kRoleId = 99999;
constexpr int kWeaponLook = 1;
constexpr int kMountLook = 16;
constexpr double kRidingSpeed = 340;
constexpr double kWalkingSpeed = 240;

Random& Dice() { return SharedRandom::Instance(); }
TilePos GetRolePos() { return Scene::Instance().GetMainRole().GetLogicPos(); }
bool IsPlace(TilePos tile) { return tile.x > 0 && tile.y > 0; }
// Neither blocked nor on a jump path.
bool IsOpen(TilePos tile) { return !HandleGameMapHandler().GetIsBlockZone(tile); }

bool TakeTurn(double& due, double now, double interval) {
  if (due > now) return false;
  due = now + interval;
  return true;
}

std::optional<TilePos> CalcRoleRoundPos(int radius) {
  const TilePos centre = GetRolePos();
  const int sign = Dice().Chance(0.5) ? 1 : -1;
  for (int x = -radius; x <= radius; x += kGridStep) {
    for (int y = -radius; y <= radius; y += kGridStep) {
      const TilePos tile{centre.x + x * sign, centre.y + y * sign};
      // A point at 0 or below is still the answer: the birth refuses it, or the walk leaves it out.
      if (Dice().Chance(kGridChance) && IsOpen(tile)) return tile;
    }
  }
  return std::nullopt;
}

std::optional<TilePos> NearPoint() { return CalcRoleRoundPos(Dice().Int(4, 15)); }
std::optional<TilePos> FarPoint() { return CalcRoleRoundPos(Dice().Int(40, 60)); }

std::optional<TilePos> CalcSceneDoorPos() {
  const SceneConfig* config = Scene::Instance().GetSceneConfig();
  if (!config || config->doors.empty()) return std::nullopt;
  return Dice().Pick(config->doors).Tile();
}

void Append(std::vector<TilePos>& walk, std::optional<TilePos> tile) {
  if (tile && IsPlace(*tile)) walk.push_back(*tile);
}

// It has nothing that the player does not have yet.
RoleVo DrawRecord(TilePos tile) {
  const RoleVo& own = RoleData::Vo();
  RoleVo vo;
  vo.role_id = kRoleId;
  vo.obj_id = Scene::Instance().GetClientObjId();
  vo.prof = Dice().Int(1, 4);
  vo.sex = vo.prof == 1 ? GameEnum::MALE : GameEnum::FEMALE;
  vo.name = RobertMgr::GetRandomName(vo.sex);
  vo.level = own.level;
  vo.pos_x = tile.x;
  vo.pos_y = tile.y;
  vo.hp = vo.max_hp = own.max_hp;
  vo.shenwu_appeid = kWeaponLook;
  vo.appearance.wing_jinhua_grade = own.appearance.wing_jinhua_grade > 0 ? 1 : 0;
  vo.use_fabao_id = own.use_fabao_id >= 0 ? 0 : -1;
  const bool rides = own.mount_appeid > 0 && Dice().Chance(0.5);
  vo.mount_appeid = rides ? kMountLook : 0;
  vo.move_speed = vo.base_move_speed = rides ? kRidingSpeed : kWalkingSpeed;
  if (own.camp > 0) vo.camp = Dice().Int(1, 3);
  return vo;
}

}  // namespace

RobertMgr::RobertMgr() {
  scope_ += GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this] {
    // The plain rule empties the live list here, trusting the scene to have deleted every client
    // object. Any born behind the loading screen are still there, though: emptied, the list would
    // lose them, so they would never be removed and more than four could walk at once. They keep
    // their slots instead; the due times, the last nearby birth and the trail start afresh.
    visit_ = Visit{.trail = {}, .walkers = std::move(visit_.walkers)};
    CheckRemoveRobert();
  });
  scope_ += GlobalEventSystem::Bind(LoginEventType::LOADING_COMPLETED, [this] {
    frames_ = Runner::AddRunObj([this](double now, double) { Update(now); });
  });
}

// The plain rule draws each part once and joins whatever came, so an empty list or a long draw
// could give a fake player no name or one longer than any real role may take. The login's drawer
// is used instead: it draws again until both ends are there and the name fits.
std::string RobertMgr::GetRandomName(int sex) {
  const Table<RandomNameTable> names;
  const RandomNameRow* parts = At(names->random_name, 0);
  return parts ? DrawRoleName(*parts, sex == GameEnum::MALE, Dice()) : std::string();
}

void RobertMgr::Update(double now) {
  const int level = RoleData::Level();
  if (!is_open_robert_system || level < kMinLevel || level > kMaxLevel) return;
  if (TakeTurn(visit_.follow_time, now, kBirthInterval)) CheckBornFollowRobert();
  if (TakeTurn(visit_.round_time, now, kBirthInterval)) CheckBornRoundRobert(now);
  if (TakeTurn(visit_.record_time, now, kRecordInterval)) RecordRolePos();
  if (TakeTurn(visit_.remove_time, now, kRemoveInterval)) CheckRemoveRobert();
}

void RobertMgr::RecordRolePos() {
  const TilePos tile = GetRolePos();
  std::deque<TilePos>& trail = visit_.trail;
  if (!IsOpen(tile) || !IsPlace(tile) ||
      (!trail.empty() && DistanceSquared(trail.back(), tile) < kTrailStep))
    return;
  if (trail.size() >= kMaxTrail) trail.pop_front();
  trail.push_back(tile);
}

int RobertMgr::DrawBirthCount() const {
  const Scene& scene = Scene::Instance();
  if (!scene.HasMainRole() || scene.GetSceneType() != SceneType::Common) return 0;
  if (scene.GetMainRole().GetIsFlying() || !IsOpen(GetRolePos())) return 0;
  const int room = kMaxRoberts - static_cast<int>(visit_.walkers.size());
  return std::min(room, Dice().Chance(kPairChance) ? 2 : 1);
}

void RobertMgr::CheckBornFollowRobert() {
  if (visit_.trail.size() < kTrailToFollow) return;
  for (int count = DrawBirthCount(); count > 0; --count) {
    const std::optional<TilePos> start = CalcFollowRobertBornPos();
    std::vector<TilePos> walk = CalcFollowRobertTargetPosList();
    Append(walk, CalcSceneDoorPos());
    if (start) BornRobert(*start, walk);
  }
}

std::optional<TilePos> RobertMgr::CalcFollowRobertBornPos() const {
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    const TilePos tile = Dice().Pick(visit_.trail);
    if (DistanceSquared(tile, GetRolePos()) >= kOutOfSight) return tile;
  }
  return std::nullopt;
}

std::vector<TilePos> RobertMgr::CalcFollowRobertTargetPosList() const {
  const int size = static_cast<int>(visit_.trail.size());
  const int reach = FloorToInt(kRecentShareOfTrail * size);
  std::vector<TilePos> walk;
  for (int draws = Dice().Int(1, 3); draws > 0; --draws) {
    const TilePos* tile = At(visit_.trail, size - 1 - Dice().Int(0, reach));
    if (tile && !Contains(walk, *tile)) walk.push_back(*tile);
  }
  return walk;
}

void RobertMgr::CheckBornRoundRobert(double now) {
  const auto is_close = [](const Walker& walker) {
    return walker.robert && DistanceSquared(walker.robert->GetLogicPos(), GetRolePos()) <= kCompany;
  };
  if (now - visit_.last_born_round_time < kRoundBirthGap) return;
  if (std::ranges::any_of(visit_.walkers, is_close)) return;
  for (int count = DrawBirthCount(); count > 0; --count) {
    const std::optional<TilePos> start = FarPoint();
    std::vector<TilePos> walk;
    Append(walk, NearPoint());
    Append(walk, FarPoint());
    Append(walk, CalcSceneDoorPos());
    if (start && BornRobert(*start, walk)) visit_.last_born_round_time = now;
  }
}

bool RobertMgr::BornRobert(TilePos tile, const std::vector<TilePos>& walk) {
  if (!IsPlace(tile) || walk.empty()) return false;
  Robert* robert = Scene::Instance().Factory().CreateRobert(DrawRecord(tile));
  if (!robert) return false;
  visit_.walkers.push_back({robert, walk.back()});
  robert->DoStand();
  robert->StartMoveByTargetPosList(walk);
  return true;
}

// The plain rule keeps an entry whose actor has vanished, counting towards the four until the next
// scene change, and walks the list from the newest entry. A vanished actor frees its slot at once
// here, so a fake player taken by something else is not a hole in the street for the rest of the
// visit; the order of removal changes nothing, as each entry is judged alone.
void RobertMgr::CheckRemoveRobert() {
  for (const Walker& walker : visit_.walkers) {
    if (!walker.robert) continue;
    const TilePos tile = walker.robert->GetLogicPos();
    if (tile == walker.end || DistanceSquared(tile, GetRolePos()) > kLeftBehind) {
      Scene::Instance().DeleteClientObj(walker.robert->GetObjId());
    }
  }
  std::erase_if(visit_.walkers, [](const Walker& walker) { return !walker.robert; });
}

}  // namespace corvanth
