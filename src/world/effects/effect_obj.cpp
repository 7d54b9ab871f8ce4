/*
 * Runs one skill effect as a scene object, from its record to its deletion. LoadInfoFromVo chooses
 * the variant, finds the config rows, places the object by its effect type and starts a flight
 * where the type has one, then creates the units that draw through the model. Update waits out the
 * delay, advances the units, follows, resizes or flies, and calls End once the flight or the units
 * are done. row_ and rule_ steer nearly all of this, so they are looked up before anything is
 * placed.
 */
#include "world/effects/effect_obj.h"

#include "base/log.h"
#include "base/maths.h"
#include "base/status.h"
#include "protocol/base_vo.h"
#include "ui/render_unit.h"
#include "world/actors/role.h"
#include "world/objects/object_services.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using Type = SKILL_EFFECT_TYPE;

constexpr int kEffectsWithVariants[] = {6209, 2805, 6408, 6401, 6404, 6110, 6113, 6116, 2810, 6413};
constexpr float kHeadingUp = 90;
constexpr Vec2 kSoulBoyBow{0, 40};
constexpr double kAimInterval = 0.5;
constexpr double kUsualSpeed = 480;
constexpr double kOvershoot = 2000;
constexpr float kTreasureArtLength = 200;
constexpr float kShrunk = 0.5F;
constexpr float kGrown = 1.5F;

// Three fifths of the way up the model: 60 above the ground for a height of 100.
Vec2 ChestOf(const SceneObj& object) {
  return object.GetRealPos() + Vec2{0, object.GetModel().GetHeight() * 3 / 5};
}

}  // namespace

EffectObj::EffectObj(std::shared_ptr<EffectObjVo> vo)
    : SceneObj(SceneObjType::EffectObj, std::move(vo)) {}

EffectObj::Variant EffectObj::GetEffectObjId(int effect_id, int dir_number) {
  // For a listed id the next two ids hold the other facings: 6209 becomes 6210 for right, 6210
  // flipped for left and 6211 for down, and stays 6209 for the rest.
  if (!Contains(kEffectsWithVariants, effect_id)) return {effect_id};
  switch (dir_number) {
    case GameMath::DirLeft:
      return {effect_id + 1, true};
    case GameMath::DirRight:
      return {effect_id + 1};
    case GameMath::DirDown:
      return {effect_id + 2};
    default:
      return {effect_id};
  }
}

void EffectObj::LoadInfoFromVo() {
  EffectObjVo& vo = GetVo();
  EffectUnits::Setup setup{.effect_id = vo.effect_id};
  SceneObj* caster = GetParentScene()->GetObjectByObjId(vo.deliverer_obj_id);
  if (caster && caster->IsCharacter()) {
    const int facing = static_cast<Character*>(caster)->GetDirNumber();
    const Variant variant = GetEffectObjId(vo.effect_id, facing);
    // Written back to the record because FindRows reads the id from there; the rows must be those
    // of the variant.
    vo.effect_id = variant.effect_id;
    setup = {variant.effect_id, variant.is_flip_x, facing};
  }
  // Without rows there are no units and no rule, and the first Update ends the object.
  if (!FindRows()) return;

  GetModel().SetScale(row_->scale);
  // The tile is set before Place, since an INTERVAL or sprint effect measures its way to the
  // target from the position it has by then.
  SetLogicPos(vo.Tile());
  Place(setup);
  const bool flies =
      Contains(std::array{Type::TRACE, Type::TRACE_FROM_PERI, Type::SOULBOY}, row_->effect_type);
  // The flight starts after Place, so that the first aim is taken from the chest, bow or pet where
  // the effect begins.
  if (flies) StartFlight();
  delay_end_time_ = Status::NowTime() + row_->delay;
  // Aimed at one that has gone, it waits out its delay all the same, and then ends unseen.
  if (flies && !flight_) return;
  const auto draw = [this](int order, const AnimPath& path, const LayerAnimOptions& options) {
    // Layer 0 draws one group below the scene objects, any other value one group above.
    const int group = GRQ_SCENE_OBJ + (row_->layer == 0 ? -1 : 1);
    return GetModel().ChangeLayerResFrameAnim(group, order, path, options);
  };
  units_.emplace(draw, *row_, *rule_, setup);
}

bool EffectObj::FindRows() {
  const int effect_id = GetVo().effect_id;
  row_ = Find(table_->effects, effect_id);
  if (!row_) {
    WarningLog("EffectObj:LoadInfoFromVo Error:effect_config nil effect_id:%d", effect_id);
    return false;
  }
  rule_ = Find(table_->show_rule, row_->show_rule);
  if (!rule_) {
    ErrorLog("EffectObj:LoadInfoFromVo Error:show_rule effect_id:%d:%d", effect_id,
             row_->show_rule);
  }
  return rule_ != nullptr;
}

// ---- Placing. What a type leaves alone stands on the caster's tile. ----

void EffectObj::Place(EffectUnits::Setup& setup) {
  const EffectObjVo& vo = GetVo();
  SceneObj* caster = GetParentScene()->GetAllObjByObjId(vo.deliverer_obj_id);
  SceneObj* target = GetParentScene()->GetObjectByObjId(vo.target_obj_id);
  switch (row_->effect_type) {
    case Type::SYNC_TARGET:
      // With no target found, the effect simply stays on the target tile.
      followed_ = target;
      [[fallthrough]];
    case Type::TARGET:
      SetLogicPos(vo.TargetTile());
      break;
    case Type::SOULBOY_TRACE:
      SetLogicPos(target ? target->GetLogicPos() : vo.TargetTile());
      break;
    case Type::SYNC_SELF_AND_SCALE_DOWN:
    case Type::SYNC_SELF_AND_SCALE_UP:
      if (caster) resizer_.emplace(*caster);
      [[fallthrough]];
    case Type::SYNC_SELF:
      followed_ = caster;
      if (caster) SetRealPos(caster->GetRealPos());
      break;
    case Type::TRACE:
      if (caster) SetRealPos(ChestOf(*caster));
      break;
    case Type::SOULBOY:
      if (caster) SetRealPos(caster->GetRealPos() + kSoulBoyBow);
      break;
    case Type::TRACE_FROM_PERI:
    case Type::TARGET_IN_PERI:
      PlaceAtPet(caster);
      break;
    case Type::INTERVAL:
      setup.interval_step = CalcIntervalParam();
      break;
    case Type::TOWARDS_FRONT_SPRINT:
      TurnTowards(RenderUnit::LogicToWorld(vo.TargetTile()) - GetRealPos());
      break;
    case Type::FABAO:
      PlaceTreasureHop();
      break;
    default:
      break;
  }
}

void EffectObj::PlaceAtPet(SceneObj* caster) {
  if (!caster || !caster->IsRole()) return;
  if (const Character* pet = static_cast<Role*>(caster)->GetPetObj()) {
    SetRealPos(ChestOf(*pet));
  } else {
    // A role without a pet gets an invisible effect that still runs its course.
    GetModel().SetVisible(false);
  }
}

void EffectObj::PlaceTreasureHop() {
  const std::optional<TreasureChain> chain = ObjectServices::Instance().treasure_chain();
  if (!chain) return;
  const auto stretch = [this](Vec2 from, Vec2 to, float lift) {
    const Vec2 way = to - from;
    // A way of 300 stretches the art to 1.5; anything under 160 stops at 0.8 and anything over 600
    // at 3. This replaces the scale from the row.
    GetModel().SetScale(std::clamp(way.Length() / kTreasureArtLength, 0.8F, 3.0F));
    GetModel().SetRotation(static_cast<float>(-ToDegrees(way.Angle())));
    SetRealPos(from + Vec2{0, lift});
  };
  const auto struck = [&](int64_t hop) {
    // Hops count from 1 and the list from 0, so hop 3 runs from entry 1 to entry 2.
    const int* obj_id = At(chain->target_objid_list, hop - 1);
    return obj_id ? GetParentScene()->GetObjectByObjId(*obj_id) : nullptr;
  };

  if (chain->current_hop == 1) {
    if (const Role* wielder = GetParentScene()->GetRoleByObjId(chain->deliver_obj_id)) {
      stretch(wielder->GetFaBaoPos(), RenderUnit::LogicToWorld(GetVo().TargetTile()), 10);
    }
    return;
  }
  const SceneObj* from = struck(int64_t{chain->current_hop} - 1);
  const SceneObj* to = struck(chain->current_hop);
  if (from && to)
    stretch(from->GetRealPos(), to->GetRealPos(), from->GetModel().GetHeight() / 2 - 30);
}

Vec2 EffectObj::CalcIntervalParam() {
  const Vec2 way = RenderUnit::LogicToWorld(GetVo().TargetTile()) - GetRealPos();
  // A way of 500 shared by 3 units gives a step of 166, rounded down.
  const double step = std::floor(Ratio(way.Length(), row_->effect_count));
  TurnTowards(way, kHeadingUp);
  // Once the model is turned towards the target, its own y axis points along the way, so the step
  // needs no direction; an unturned model needs the step along the real one.
  return rule_->is_rotation == 0 ? way.Normalized() * step : Vec2{0, step};
}

void EffectObj::TurnTowards(Vec2 way, float art_heading) {
  if (rule_->is_rotation == 0 || way == Vec2{}) return;
  // For a way at 30 degrees, art drawn with heading 90 is turned by 60 and art with heading 0 by
  // -30.
  GetModel().SetRotation(art_heading - static_cast<float>(ToDegrees(way.Angle())));
}

// ---- Flying ----

void EffectObj::StartFlight() {
  const int target_obj_id = GetVo().target_obj_id;
  SceneObj* target = GetParentScene()->GetObjectByObjId(target_obj_id);
  // An id that finds nobody leaves flight_ empty, unlike INVALID_OBJID, which means a flight to
  // the target tile.
  if (!target && target_obj_id != COMMON_CONSTS::INVALID_OBJID) return;
  flight_ = Flight{.target = target};
  Aim();
}

void EffectObj::Aim() {
  flight_->last_aim_time = Status::NowTime();
  const bool aims_at_tile = GetVo().target_obj_id == COMMON_CONSTS::INVALID_OBJID;
  // If the target has gone since the start, the last direction and distance stand and the effect
  // flies on.
  if (!aims_at_tile && !flight_->target) return;
  const Vec2 point =
      aims_at_tile ? RenderUnit::LogicToWorld(GetVo().TargetTile()) : ChestOf(*flight_->target);
  const Vec2 way = point - GetRealPos();
  flight_->distance_left = way.Length();
  // At distance 0 there is no direction to take, so the former one is kept.
  if (flight_->distance_left > 0) flight_->direction = way.Normalized();
  TurnTowards(flight_->direction, row_->effect_type == Type::TRACE_FROM_PERI ? kHeadingUp : 0);
}

bool EffectObj::Fly(double now, double elapsed) {
  Flight& flight = *flight_;
  // Aiming stops once the target is passed; otherwise the effect would turn back towards it.
  if (!flight.has_passed_target && now - flight.last_aim_time >= kAimInterval) Aim();
  const double step = elapsed * (rule_->move_speed > 0 ? rule_->move_speed : kUsualSpeed);
  flight.distance_left -= step;
  if (flight.distance_left <= 0) {
    if (flight.has_passed_target || row_->effect_type == Type::TRACE_FROM_PERI) return false;
    flight.has_passed_target = true;
    // The overrun is carried over: with 3 left and a step of 8, the remainder is -5 + 2000 = 1995.
    // TRACE_FROM_PERI ends at the target instead.
    flight.distance_left += kOvershoot;
  }
  SetRealPos(GetRealPos() + flight.direction * step);
  return true;
}

// ---- Life ----

void EffectObj::Update(double now, double elapsed) {
  // Catches both ways of having no units: missing rows end at once, a lost target only after the
  // delay. Past the next line units_ is therefore always set.
  if (!units_ && (!rule_ || now >= delay_end_time_)) return End();
  if (now < delay_end_time_) return;
  units_->Update(now);
  if (followed_) SetRealPos(followed_->GetRealPos());
  if (resizer_) {
    // Only the two scaling types create a resizer, so any type but SCALE_DOWN here is SCALE_UP.
    resizer_->StepTowards(row_->effect_type == Type::SYNC_SELF_AND_SCALE_DOWN ? kShrunk : kGrown);
  }
  if ((flight_ && !Fly(now, elapsed)) || units_->AreAllEnded()) End();
}

void EffectObj::OnMainAnimateStop() {
  if (units_ && GetModel().IsVisible()) units_->NoteUnitEnded();
}

void EffectObj::End() {
  // Asked for before the deletion, while resizer_ still exists; the steps then run on in the
  // caster's scope.
  if (resizer_) resizer_->Restore();
  GetParentScene()->DeleteClientObj(GetObjId());
}

}  // namespace corvanth
