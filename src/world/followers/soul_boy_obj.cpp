/*
 * Runs a follower that rides, carries a bow and wings, attacks and chats. InitResId picks its
 * figure and mount from the record; RefreshAnimation then asks GetMountResInfo how the body sits
 * for the current action and redraws mount, body, bow and wings from that one answer. DoAttack
 * puts the wings away by setting wings_return_time_, and Update brings them back once that time
 * has passed. The mount id is shared by the code that lifts the body, offsets the mount and places
 * the wings, so these must agree on what counts as seated.
 */
#include "world/followers/soul_boy_obj.h"

#include "base/log.h"
#include "base/maths.h"
#include "base/status.h"
#include "base/timers.h"
#include "framework/constants/colors.h"
#include "framework/resources/res_path.h"
#include "framework/tables/fb_scene_config_table.h"
#include "player/role/role_data.h"
#include "world/actors/actor_services.h"
#include "world/actors/character/vitals.h"
#include "world/actors/role.h"
#include "world/objects/object_services.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr FollowRule kRule{.teleport_beyond = 30,
                           .teleport_beyond_flying = 45,
                           .pace = FollowRule::Pace::kSteady,
                           .speed_factor = 1.2,
                           .idle_delay = 3.3,
                           .wander_reach = 6,
                           .skips_zero_wander = true};
constexpr float kScale = 0.8F;
constexpr float kNameLift = 25;
constexpr float kStandingRiderLift = 30;
constexpr float kSeatedWingLift = 25;
constexpr int kArrowEffect = 3200;
constexpr double kBubbleSeconds = 5;

template <typename Row>
const Row& RowOfWing(const std::map<int, Row>& rows, int wing_id) {
  // The fallback is static because the function returns a reference; it serves when even row 0 is
  // missing.
  static const Row kPlain;
  const Row* row = rows.contains(wing_id) ? Find(rows, wing_id) : Find(rows, 0);
  return row ? *row : kPlain;
}

bool IsAttackAction(std::string_view action) {
  using namespace SceneObjState;
  return action == Atk || action == Atk2 || action == Atk3;
}

// What the rider plays in the saddle instead, for the actions that have a riding form.
std::optional<std::string> RidingAction(std::string_view action) {
  using namespace SceneObjState;
  if (action == Atk) return std::string(QAtk);
  if (action == Atk2) return std::string(QAtk2);
  if (action == Atk3) return std::string(QAtk3);
  if (action == Move || action == Stand) return Format("m%s", action);
  return std::nullopt;
}

}  // namespace

SoulBoyObj::SoulBoyObj(std::shared_ptr<SoulBoyObjVo> vo)
    : Follower(SceneObjType::SoulBoyObj, std::move(vo), kRule) {}

void SoulBoyObj::InitResId() {
  const SoulBoyObjVo& vo = GetVo();
  const ObjectServices& services = ObjectServices::Instance();
  name_board_offy_ = kNameLift;
  look_.stand_frame_time = FrameTime::Stand / 2;
  // A negative image means the figure comes from soulboy_lt_id; from 0 up it names a baby, whose
  // look brings its own figure and name.
  if (vo.soulboy_image < 0) {
    figure_id_ = vo.soulboy_lt_id;
    name_ = services.soul_boy_name(figure_id_);
    look_.name_color = COLOR3B::DARK_PURPLE;
    // The name shown is written back to the record, for those that read it there.
    GetVo().soulboy_name = name_;
  } else if (const std::optional<BabyLook> baby = services.baby_look(vo.soulboy_image)) {
    figure_id_ = baby->appe_image_id;
    name_ = baby->baby_name;
    look_.name_color = COLOR3B::WHITE;
    GetVo().baby_name = name_;
  } else {
    WarningLog("Error: baby_config not find baby_id:%d", vo.soulboy_image);
    name_.clear();
    // An unknown baby loses its name but keeps its last figure, mount and scale.
    return;
  }
  mount_res_id_ = vo.soulboy_ls_id;
  look_.scale = kScale;
}

void SoulBoyObj::Update(double now, double elapsed) {
  Character::Update(now, elapsed);
  // When this returns false, chat and wings wait for a later frame; both compare against stored
  // times, so nothing due is lost.
  if (!UpdateFollowing(now)) return;
  if (now >= next_chat_time_) {
    // While the time is still 0 this pass only starts the clock, so the first line comes after a
    // random wait and not on appearing.
    if (next_chat_time_ > 0) CheckChatText();
    next_chat_time_ = now + GameMath::Rand(30, 60);
  }
  if (wings_return_time_ && now >= *wings_return_time_) {
    wings_return_time_.reset();
    if (!IsAtk()) RefreshAnimation();
  }
}

void SoulBoyObj::CheckChatText() {
  const Role* owner = GetOwner();
  // Only the main role's own boy speaks, and it keeps silent while a story plays.
  if (!owner || !owner->IsMainRole() || ActorServices::Instance().is_story_playing()) return;
  const std::string line = ObjectServices::Instance().soul_boy_line();
  if (line.empty()) return;
  SetChatTextContent(line);
  hide_bubble_ =
      GlobalTimerQuest::AddDelayTimer([this] { SetChatTextVisible(false); }, kBubbleSeconds);
}

bool SoulBoyObj::DoAttack(const Attack& attack) {
  // Set before the attack starts, so that any redraw during it already leaves the wings out. Each
  // further attack pushes their return back.
  wings_return_time_ = Status::NowTime() + COMMON_CONSTS::FIGHT_WING_APPEAR_TIME;
  Character::DoAttack(attack);
  ActorServices::Instance().effect_requested.Emit(
      {kArrowEffect, this, attack.target_obj_id, attack.target});
  return true;
}

void SoulBoyObj::RefreshAnimation() {
  if (anim_.action_name.empty()) return;
  if (anim_.action_name == SceneObjState::Stand) anim_.delay_per_unit = FrameTime::Stand / 2;
  const GameMath::ResDirection facing = GetResDirNumAndFlipFlag();
  const LayerAnimOptions options = CurrentAnimOptions();
  const Riding riding = GetMountResInfo(anim_.action_name, facing.dir_number);
  // The new pace lasts until the next action is played: a turn on the spot keeps it.
  if (riding.frame_time) anim_.delay_per_unit = *riding.frame_time;

  LayerAnimOptions mount_options = CurrentAnimOptions();
  // The mount's pace is set apart from the rider's for attacks and walking, which is why it has
  // its own copy of the options.
  if (IsAttackAction(anim_.action_name)) mount_options.frame_interval = FrameTime::Stand / 2;
  if (anim_.action_name == SceneObjState::Move) mount_options.frame_interval = FrameTime::Move;
  riding.mount.Play(GetModel(), mount_options);
  model_height_offset_ = riding.height_offset;
  // The flying height is added here each time, since setting the offset replaces the earlier one.
  GetModel().SetHeightOffset(riding.height_offset + static_cast<float>(GetFlyingHeight()));

  const auto sheet = [&](const ActionSheets& sheets, int id) {
    // An id of 0 or less gives an empty path, as for a boy without a bow.
    return id > 0 ? sheets(id, riding.body_action, facing.dir_number) : AnimPath{};
  };
  PlayLayer(InnerLayerType::Main, sheet(ResPath::GetLingChongAnimPath, figure_id_), options);
  const AnimPath bow = sheet(ResPath::GetLingGongnimPath, GetVo().soulboy_lg_id);
  const bool in_front = IsBowInFront();
  // Both bow layers are set on each redraw, one of them to an empty path, so a bow that changes
  // sides does not remain on the old one.
  PlayLayer(InnerLayerType::WuqiDown, in_front ? AnimPath{} : bow, options);
  PlayLayer(InnerLayerType::WuqiUp, in_front ? bow : AnimPath{}, options);
  DrawWings(riding, options);
}

bool SoulBoyObj::IsBowInFront() const {
  // Without a profession of its own, the boy takes the main role's.
  const int base_prof = RoleData::GetRoleBaseProf(GetVo().prof).base;
  // The lookup uses the action being played, not the riding form in body_action. A profession
  // missing from the table puts the bow in front, as an unlisted action does.
  const auto* by_action = Find(wing_table_->RoleWuqiLayer, base_prof);
  const WeaponSides* sides = by_action ? Find(*by_action, anim_.action_name) : nullptr;
  if (!sides) return true;
  const bool* in_front = Find(*sides, GetDirNumber());
  return in_front && *in_front;
}

SoulBoyObj::Riding SoulBoyObj::GetMountResInfo(std::string_view action, int res_dir) const {
  Riding riding{.body_action = std::string(action)};
  if (!AllowsMounts()) return riding;

  const std::optional<std::string> saddled = RidingAction(action);
  // Without a riding form for the action, or where the scene's Pb_lingqi is not 0, the mount's
  // paths stay empty and the body plays the plain action.
  if (mount_res_id_ != 0 && saddled && GetParentScene()->GetCurFbSceneCfg().Pb_lingqi == 0) {
    const bool is_attack = action == SceneObjState::Atk;
    riding.mount =
        MountLayers::Of(mount_res_id_, is_attack ? SceneObjState::Stand : action, res_dir);
    riding.body_action = *saddled;
    // On mount 999 the rider stands whatever the action: moving gives body_action Stand, a lift of
    // 30 and a mount offset of 10. On 998 moving gives the "m" form, no lift and an offset of 38.
    if (mount_res_id_ == MountLayers::kStoodOn) {
      riding.body_action = SceneObjState::Stand;
      riding.frame_time = FrameTime::RoleStand;
    }
  }
  if (mount_res_id_ == MountLayers::kStoodOn) riding.height_offset = kStandingRiderLift;
  // Set outside the branch above so that the offset is right even when no mount sheet was chosen.
  riding.mount.offset_y = MountLayers::OffsetOf(mount_res_id_);
  return riding;
}

void SoulBoyObj::DrawWings(const Riding& riding, LayerAnimOptions options) {
  const int wing_id = GetVo().lingtong_wing_id;
  AnimPath wings;
  // Wings are hidden during an attack and until wings_return_time_ is cleared; the empty path then
  // goes to both layers.
  if (wing_id > 0 && !IsAtk() && !wings_return_time_ &&
      GetParentScene()->GetCurFbSceneCfg().pb_wing == 0) {
    const int res_dir = GetResDirNumAndFlipFlag().dir_number;
    wings = ResPath::GetLingYiAnimPath(wing_id, SceneObjState::Stand, res_dir);
    PlaceWings(riding, options);
  }
  // Seen from behind, the wings cover the back and belong in front of the body; otherwise they go
  // behind it.
  const bool faces_away = GetDirNumber() == GameMath::DirUp;
  PlayLayer(InnerLayerType::ChibangUp, faces_away ? wings : AnimPath{}, options);
  PlayLayer(InnerLayerType::ChibangDown, faces_away ? AnimPath{} : wings, options);
}

void SoulBoyObj::PlaceWings(const Riding& riding, LayerAnimOptions& options) const {
  const WingAdjustRow& adjust = RowOfWing(wing_table_->WingAdjust, GetVo().lingtong_wing_id);
  const WingRotateRow& rotate = RowOfWing(wing_table_->WingRotate, GetVo().lingtong_wing_id);
  const bool is_still = riding.body_action == SceneObjState::Stand;
  // A lift of 0 tells a seat from mount 999, whose rider stands 30 up and so takes the Stand
  // points.
  const bool is_seated = mount_res_id_ != 0 && riding.height_offset == 0;

  const bool is_moving = anim_.action_name == SceneObjState::Move;
  // A seated boy at rest plays the "m" form of Stand, so is_still is false and it takes Ride, or
  // RideW when moving.
  const std::vector<Vec2>& seated_points = is_moving ? adjust.RideW : adjust.Ride;
  const std::vector<Vec2>& moving_points = is_seated ? seated_points : adjust.Walk;
  const Vec2* point = At(is_still ? adjust.Stand : moving_points, GetDirNumber());
  Vec2 position = point ? *point : Vec2{};
  // The wings rise with the seat: by 38 on mount 998, and by 25 on a mount with no offset of its
  // own.
  if (is_seated) position.y += riding.mount.offset_y > 0 ? riding.mount.offset_y : kSeatedWingLift;
  options.position = position;

  // Facing a side, the wings lean, the other way when the sheet is mirrored; standing still (as
  // on a sword in the air) they hang straight.
  const bool is_sideways =
      GetDirNumber() == GameMath::DirLeft || GetDirNumber() == GameMath::DirRight;
  const float lean = is_seated ? rotate.Ride : rotate.Walk;
  options.rotation = is_sideways && !is_still ? (options.flip_x ? -lean : lean) : 0;
}

}  // namespace corvanth
