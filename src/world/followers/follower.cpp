/*
 * A character that trails its owner and strolls while the owner stays near. Update fires a due
 * stroll and, at intervals, lets a standing follower think. CheckMove chooses between staying,
 * walking and jumping to the goal, and a stay may set the stroll timer. The end of a walk frees
 * the timer and checks again, so walks follow one another until the owner is near. ShowLook
 * carries look_ over to the model, and the title board is made when first needed.
 */
#include "world/followers/follower.h"

#include <cmath>

#include "base/maths.h"
#include "base/random.h"
#include "base/status.h"
#include "framework/resources/res_path.h"
#include "framework/tables/fb_scene_config_table.h"
#include "player/settings/setting_ctrl.h"
#include "ui/render_unit.h"
#include "world/actors/boards/name_board.h"
#include "world/actors/boards/title_board.h"
#include "world/actors/role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int64_t kUndyingHp = 1'000'000;
constexpr float kNameLift = 23;
constexpr float kTitleLift = 36;
constexpr int kAirborneZOrder = 20000;
constexpr float kCloudScale = 0.5F;
constexpr float kFormationScale = 0.8F;

constexpr SceneType kScenesWithoutTitles[] = {SceneType::XianMengzhan, SceneType::HunYanFb,
                                              SceneType::Field1v1};
constexpr SceneType kScenesOnFoot[] = {SceneType::HunYanFb, SceneType::TeamFB,
                                       SceneType::QingYuanFB};

AnimPath EffectOrNothing(int effect_id) {
  return effect_id > 0 ? ResPath::GetEffectAnimPath(effect_id) : AnimPath{};
}

}  // namespace

Follower::Follower(SceneObjType type, std::shared_ptr<FollowerVo> vo, const FollowRule& rule)
    : Character(type, std::move(vo)), rule_(rule) {
  GetVo().hp = GetVo().max_hp = kUndyingHp;
  SetRealHp(kUndyingHp);
  name_board_offy_ = kNameLift;
}

Role* Follower::GetOwner() const {
  SceneObj* object = GetParentScene()->GetAllObjByObjId(GetVo().owner_obj_id);
  Role* role = object && object->IsRole() ? static_cast<Role*>(object) : nullptr;
  // The object id alone is not enough: the role found under it must also have the owner's role id,
  // or the follower counts as having no owner.
  return role && role->GetRoleId() == GetOwerRoleId() ? role : nullptr;
}

void Follower::LoadInfoFromVo() {
  SetLogicPos(GetVo().Tile());
  InitResId();
}

void Follower::InitAnimation() {
  ShowLook();
  CreateShadow();
  // An owner already in the air puts the new follower straight into flight, without a rise.
  if (const Role* owner = GetOwner(); owner && owner->GetIsFlying()) OnFlyingUpEnd();
  DoStand();
}

// ---- Following ----

void Follower::Update(double now, double elapsed) {
  Character::Update(now, elapsed);
  UpdateFollowing(now);
}

bool Follower::UpdateFollowing(double now) {
  // A fired stroll stays set, which keeps CheckMove from starting another timer until it is
  // cleared.
  if (stroll_ && !stroll_->has_fired && now >= stroll_->time) Wander();
  if (now < next_check_time_) return true;
  // Counted from now and not from the time missed, so a long frame brings one check and no burst.
  // A busy follower also waits a full interval for its next one.
  next_check_time_ = now + rule_.check_interval;
  if (!IsStand()) return false;
  Think();
  return true;
}

// True only when a walk has begun. Staying and jumping both give false, which MoveEnd takes to
// mean that the walking is over.
bool Follower::CheckMove() {
  const Role* owner = is_pinned_ ? nullptr : GetOwner();
  if (!owner) return false;
  const TilePos owner_tile = owner->GetLogicPos();
  const Vec2 from = GetLogicPoint();
  const double distance = Distance(from, InTiles(owner_tile));
  if (distance <= rule_.follow_beyond) {
    if (rule_.wander_reach > 0 && IsStand() && !stroll_) {
      // Keeps the owner's tile of this moment; the stroll will go round that place even if the
      // owner has moved on.
      stroll_ = Stroll{Status::NowTime() + rule_.idle_delay, owner_tile};
    }
    return false;
  }

  // The gap between the two distances keeps a follower from starting at each small step of its
  // owner. With limits of 8 and 6 it stays at 8 tiles, and at 10 walks 4.
  const Vec2 goal = FollowGoal(from, owner_tile, rule_.stop_short);
  if (distance <= (GetIsFlying() ? rule_.teleport_beyond_flying : rule_.teleport_beyond)) {
    WalkTo(RenderUnit::LogicToWorldXY(goal.x, goal.y), SpeedBehind(*owner));
    return true;
  }
  // Too far to walk. The pending stroll belongs to a place left behind, so it goes. The follower
  // faces the owner before it is moved, as the direction is taken from its old tile.
  stroll_.reset();
  SetDirNumberByXY(owner_tile);
  RefreshAnimation();
  PlaceAt(goal);
  return false;
}

Vec2 Follower::GetLogicPoint() const {
  // The exact point holds only while the follower has not moved since PlaceAt. Any other world
  // position makes it stale, and the whole tile is used.
  if (exact_place_ && exact_place_->world == GetRealPos()) return exact_place_->tiles;
  return InTiles(GetLogicPos());
}

void Follower::PlaceAt(Vec2 tiles) {
  // Tiles of 12.7 and 5.2 stand on tile 12, 5, and exact_place_ keeps the fractions. The tile is
  // set first because GetRealPos must already give the new place when it is stored.
  SetLogicPos({FloorToInt(tiles.x), FloorToInt(tiles.y)});
  exact_place_ = ExactPlace{tiles, GetRealPos()};
}

void Follower::Pin() {
  // From now on CheckMove acts as if there were no owner. A walk under way is not stopped here; it
  // ends without a new one.
  is_pinned_ = true;
  stroll_.reset();
}

bool Follower::MoveEnd() {
  // Must come before CheckMove, which sets no new stroll while an old one is there.
  CancelWander();
  return !CheckMove();
}

void Follower::RestartCheckClock() { next_check_time_ = Status::NowTime() + rule_.check_interval; }

void Follower::WalkTo(Vec2 world, double speed) {
  SetMoveSpeed(speed);
  DoMove(world);
}

double Follower::SpeedBehind(const Role& owner) const {
  const bool is_steady = rule_.pace == FollowRule::Pace::kSteady;
  // At a factor of 1.15, an owner's speed of 100 gives 115, so a follower that has dropped back
  // can catch up.
  return (is_steady ? owner.GetFollowerSpeed() : owner.GetMoveSpeed()) * rule_.speed_factor;
}

void Follower::Wander() {
  stroll_->has_fired = true;
  const TilePos around = stroll_->around;
  const Role* owner = GetOwner();
  // One that is walking already, after its owner, goes on; the walk's end frees the next wander.
  // Taken as it fires, the wander would turn a follower on its way back toward a corner of the
  // box round its owner's old place: the timer knows only where the owner stood when it was set.
  if (!owner || !IsStand()) return;
  // The corner is drawn from a generator seeded by the clock's whole second and the owner's role
  // id: an owner's followers that wander in the same second take the same corner, and the client's
  // shared generator is left as it was.
  const auto seed = static_cast<uint64_t>(std::floor(Status::UnixTime())) *
                    static_cast<uint64_t>(GetOwerRoleId());
  Random draw(seed);
  // With a reach of 7, a draw of 0 gives -7 and a draw of 1 gives 7.
  const auto side = [&] { return (draw.Int(0, 1) * 2 - 1) * rule_.wander_reach; };
  // Braces fix the order of the two draws, x before y. The same seed must lead to the same corner,
  // so the order matters.
  const Vec2 corner = InTiles(around) + Vec2{side(), side()};
  const Vec2 goal = StrollGoal(GetLogicPoint(), corner, 2 * rule_.wander_reach);
  const Vec2 world = RenderUnit::LogicToWorldXY(goal.x, goal.y);
  if (world != RenderUnit::LogicToWorld(GetLogicPos())) {
    WalkTo(world, SpeedBehind(*owner));
  } else if (!rule_.skips_zero_wander) {
    CancelWander();
  }
}

// ---- Looks ----

void Follower::RefreshAnimation() {
  const std::string& action = anim_.action_name;
  // Only standing and walking are redrawn at once; any other action plays on undisturbed.
  if (!look_.sheets || (action != SceneObjState::Stand && action != SceneObjState::Move)) return;
  const int direction = GetResDirNumAndFlipFlag().dir_number;
  PlayLayer(InnerLayerType::Main, (*look_.sheets)(look_.res_id, action, direction),
            CurrentAnimOptions());
}

AnimateSprite* Follower::PlayLayer(int layer, const AnimPath& path,
                                   const LayerAnimOptions& options) {
  return GetModel().ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, layer, path, options);
}

bool Follower::AllowsMounts() const {
  return !Contains(kScenesOnFoot, GetParentScene()->GetSceneType());
}

void Follower::ShowLook() {
  GetModel().SetScale(look_.scale);
  model_height_offset_ = look_.hover;
  // The flying height is added in, so that a change of look in mid-air does not drop the model to
  // the ground.
  GetModel().SetHeightOffset(look_.hover + static_cast<float>(GetFlyingHeight()));
  ShowCloud();
  // Called even when the look has no halo: the empty path goes to the layer, so that an earlier
  // look's halo is not simply left there. The formation below works the same way.
  PlayLayer(InnerLayerType::Guanghuan, EffectOrNothing(look_.halo_id),
            {.frame_interval = look_.halo_frame_time, .position = Vec2{0, look_.halo_y}});
  PlayLayer(InnerLayerType::FaZhen, EffectOrNothing(look_.formation_id),
            {.frame_interval = FrameTime::FaZhen,
             .position = Vec2{0, look_.hover},
             .scale = kFormationScale});

  // No board is made until there is a name. Once made, it stays and takes each later name and
  // colour.
  if (!GetNameBoard() && !name_.empty()) SetNameBoard(std::make_unique<NameBoard>());
  if (GetNameBoard()) GetNameBoard()->SetName(NameLine{{name_, look_.name_color}});
}

void Follower::ShowCloud() {
  const bool has_cloud = look_.cloud_id > 0;
  GetModel().SetZorderOffest(has_cloud || GetIsFlying() ? kAirborneZOrder : 0);
  UpdateModelPos();
  if (!has_cloud) {
    RemoveJinDouYun();
    return;
  }
  CreateJinDouYun(look_.cloud_id);
  if (AnimateSprite* cloud = flight_.Cloud()) {
    cloud->SetScale(kCloudScale);
    cloud->SetPosition({0, look_.hover});
  }
}

void Follower::OnFlyingDownEnd() {
  if (!GetIsFlying()) return;
  // The base ends the flight first, so that ShowLook works out the height, drawing order and cloud
  // for a follower on the ground.
  Character::OnFlyingDownEnd();
  ShowLook();
}

void Follower::SetHeight(float height) {
  Character::SetHeight(height);
  if (title_layer_) title_layer_->SetHeight(height + kTitleLift);
}

// ---- The title ----

void Follower::SetTitle(int title_id) {
  if (!title_layer_) {
    // An id of 0 or less makes no board, but it does reach one that exists.
    if (title_id <= 0 || GetParentScene()->GetCurFbSceneCfg().pb_chenhao != 0) return;
    title_layer_ =
        GetModel().AttachNode(std::make_unique<TitleBoard>(), {0, GetHeight() + kTitleLift},
                              GRQ_SCENE_OBJ, InnerLayerType::Title);
    // The binding is held in the board's own scope, so it ends together with the board.
    title_layer_->GetScope() +=
        GlobalEventSystem::Bind(SettingEventType::SYSTEM_SETTING_CHANGE, [this] { UpdateTitle(); });
  }
  title_layer_->SetTitles({&title_id, 1});
  UpdateTitle();
}

void Follower::SetTitleLayerVisible(bool visible) {
  // The wish is kept even without a board, and SetTitle applies it once there is one.
  wants_title_ = visible;
  UpdateTitle();
}

void Follower::UpdateTitle() {
  if (!title_layer_) return;
  // The setting and the scene only mask the wish: when the setting is turned off again, a wanted
  // title comes back.
  const bool is_closed = SettingCtrl::Instance().GetSystemSetting(SETTING_TYPE::CLOSE_TITLE) ||
                         Contains(kScenesWithoutTitles, GetParentScene()->GetSceneType());
  title_layer_->SetTitlesVisible(wants_title_ && !is_closed);
}

}  // namespace corvanth
