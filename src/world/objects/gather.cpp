/*
 * Draws what can be gathered and answers taps on it. LoadInfoFromVo copies the table row, and
 * InitAnimation draws it as an effect or a picture, then derives the tap area and height from the
 * size that came back and adds bonfire, aura and tip. Later calls change what was drawn through
 * handles kept from that time, so each of them first checks that its part exists. The scene's
 * logic supplies special pictures and board texts, and ObjectServices answers what kind of gather
 * this is.
 */
#include "world/objects/gather.h"

#include "base/log.h"
#include "base/maths.h"
#include "base/text.h"
#include "engine/actions/actions.h"
#include "engine/nodes/label.h"
#include "engine/nodes/particle_system.h"
#include "engine/nodes/sprite.h"
#include "engine/resources/resource_mgr.h"
#include "framework/constants/colors.h"
#include "framework/resources/res_path.h"
#include "framework/tables/config_manager.h"
#include "world/actors/boards/name_board.h"
#include "world/effects/particle_effects.h"
#include "world/objects/object_pieces.h"
#include "world/objects/object_services.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kOverBody = InnerLayerType::Main + 1;
// What is gathered stands on the ground: a figure on the same row, such as the gatherer, is in
// front of it.
constexpr int kBehindFiguresOnItsRow = -1;
constexpr float kPictureLift = 30;
constexpr float kMaxHeight = 250;
constexpr int kGlitter = 10017;
constexpr int kFarmSceneId = 6112;
constexpr int kDefaultResId = 1;

constexpr int kBanquetTable = 20;
constexpr int kFirstBanquetDish = 77;
constexpr int kLastBanquetDish = 81;

constexpr int kLitProsperity = 3000;
constexpr double kProsperityPerDoubling = 7000;
constexpr int kFire = 3166;
constexpr int kRingFlame = 3156;
constexpr int kRingFlames = 12;
// The ring's effect is also the glow under a green drop: the skin draws it undyed, for its users
// to dye.
constexpr Color kRingFlameDye{255, 140, 40};
constexpr double kPixelsPerRange = 20;

constexpr int kAltarPicture = 28;
constexpr int kTotemPictures[] = {82, 83};
constexpr EffectPiece kAltarAura{3167, {1, 28}, InnerLayerType::Main, 1.5F};
constexpr EffectPiece kEssenceAura{100, {15, 75}, InnerLayerType::Main, 1.4F};
constexpr EffectPiece kTotemAura{61, {15, 75}, InnerLayerType::FaZhen};

struct Finale {
  int picture_id;
  ParticleEffect effect;
};
constexpr Finale kFinales[] = {
    {100, Scene_Effect_14}, {101, Scene_Effect_12}, {102, Scene_Effect_13}};

// Up to 3000 the scale is 1, as max cuts off negative growth. From there each further 7000 adds 1:
// 6500 gives 1.5 and 10000 gives 2.
float FireScale(int prosperity) {
  const double growth = std::max(0.0, 1.0 * prosperity - kLitProsperity) / kProsperityPerDoubling;
  return static_cast<float>(1 + GameMath::GetPreciseDecimal(growth, 1));
}

}  // namespace

Gather::Gather(std::shared_ptr<GatherVo> vo) : Character(SceneObjType::GatherObj, std::move(vo)) {}

void Gather::LoadInfoFromVo() {
  GatherVo& vo = GetVo();
  GetModel().SetZorderOffest(kBehindFiguresOnItsRow);
  SetLogicPos(vo.Tile());
  const auto table = ConfigManager::GetAutoConfig<GatherTable>();
  const GatherRow* row = Find(table->gather_list, vo.gather_id);
  if (!row) {
    WarningLog("gather_config not find, gather_id:%d", vo.gather_id);
    return;
  }
  row_ = *row;
  // The name is also written back to the vo, so that readers of the vo see the table's name.
  vo.name = row->show_name;
  // Having a reward range is what marks a gather as a bonfire; its name then carries param2 in
  // brackets in front.
  const bool is_bonfire = ObjectServices::Instance().bonfire_reward_range(vo.gather_id).has_value();
  name_ = is_bonfire ? Format("【%s】·%s", vo.param2, vo.name) : vo.name;
  if (!row->resid) WarningLog("Gather res_id == nil gather_id:%d", vo.gather_id);
  res_id_ = row->resid.value_or(kDefaultResId);
}

void Gather::InitAnimation() {
  // row_ is filled only when LoadInfoFromVo found the id in the table. The drawing methods below
  // read it without a check and rely on this one.
  if (!row_) {
    WarningLog("Gather create sprite error gather_id:%d not cfg", GetVo().gather_id);
    return;
  }
  const std::optional<Size> drawn = row_->effect == 1 ? DrawEffect() : DrawPicture();
  if (!drawn) return;

  const auto range = ObjectServices::Instance().bonfire_reward_range(GetVo().gather_id);
  if (range && GetVo().param >= kLitProsperity) DrawBonfire(*range);

  // A scale of 0 or less leaves the size as drawn, which keeps the tap area from shrinking to
  // nothing.
  const Size size = row_->scale > 0 ? *drawn * row_->scale : *drawn;
  width_half_ = size.width / 2;
  // The height is capped, and with it the tap area and whatever sits on top: a picture 400 high
  // counts as 250. This has to come before SetGatherTopTip, which places its plate by GetHeight.
  SetHeight(std::min(size.height, kMaxHeight));
  UpdateSpecialGather();
  SetGatherTopTip(row_->toptip);
}

std::optional<Size> Gather::DrawEffect() {
  std::vector<int> sides = SplitInts(row_->size, "|");
  // The text holds width and height, so "120|90" is 120 wide and 90 high. The resize fills a
  // missing number with 0, so both reads below stay in range.
  sides.resize(2);
  const Size size{sides[0], sides[1]};
  gather_body_sprite_ = AttachEffect(GetModel(), {.effect_id = res_id_,
                                                  .position = {0, size.height / 2},
                                                  .layer = kOverBody,
                                                  .frame_interval = FrameTime::ModuleEffect});
  return size;
}

std::optional<Size> Gather::DrawPicture() {
  const bool at_banquet = GetParentScene()->GetSceneType() == SceneType::HunYanFb;
  // At a banquet, picture 20 is replaced by a random dish from 77 to 81, so tables with the same
  // id can look different.
  const int picture_id = at_banquet && res_id_ == kBanquetTable
                             ? GameMath::Rand(kFirstBanquetDish, kLastBanquetDish)
                             : res_id_;
  const std::string path = ResPath::GetGather(picture_id);
  if (!ResourceMgr::Instance().HasPicture(path)) {
    WarningLog("Gather create sprite error gather_id:%d res_id:%d", GetVo().gather_id, picture_id);
    return std::nullopt;
  }

  Sprite& picture = GetModel().AttachNode(std::make_unique<Sprite>(path), {0, kPictureLift},
                                          GRQ_SCENE_OBJ, InnerLayerType::Main, true);
  picture_ = picture;
  gather_body_sprite_ = picture;
  picture.SetScale(row_->scale);
  // The picture becomes fully transparent but is still measured, so the gather can be tapped.
  if (row_->visual == 0) picture.SetOpacity(0);
  if (at_banquet && ObjectServices::Instance().is_red_packet(GetVo().gather_id)) {
    picture.RunAction(actions::JumpTo(0.3, {}, 35));
  }

  if (row_->shine == 1) {
    // Glitter is an extra: if its particle system cannot be created, the picture stands without
    // it.
    if (auto glitter = ParticleSystemCommon::Create(ResPath::GetParticleSystemPath(kGlitter))) {
      GetModel().AttachNode(std::move(glitter), {}, GRQ_SCENE_OBJ, kOverBody).SetScale(row_->scale);
    }
  }
  return picture.PictureSize();
}

void Gather::DrawBonfire(int reward_range) {
  fire_ =
      AttachEffect(GetModel(), {kFire, {0, 50}, InnerLayerType::Buff, FireScale(GetVo().param)});
  const double radius = reward_range * kPixelsPerRange;
  for (int i = 0; i < kRingFlames; ++i) {
    // The ring starts at the top and runs clockwise, flattened to 0.8 of its height and raised by
    // 110. With a reward range of 10 the radius is 200: flame 0 stands at (0, 270) and flame 3 at
    // (200, 110).
    const Vec2 way = Vec2::FromAngle(ToRadians(90 + 360.0 * i / kRingFlames));
    const Vec2 position{-radius * way.x, 0.8 * radius * way.y + 110};
    // Each flame has a layer of its own, from Buff + 1 to Buff + 12, all above the fire on Buff.
    AnimateSprite& flame =
        AttachEffect(GetModel(), {kRingFlame, position, InnerLayerType::Buff + 1 + i, 0.7F});
    flame.SetTint(kRingFlameDye);
  }
}

// A gather gets one aura at most: the first test that holds decides, with the altar picture ahead
// of the essence and the totems.
void Gather::UpdateSpecialGather() {
  if (res_id_ == kAltarPicture) {
    AttachEffect(GetModel(), kAltarAura);
  } else if (ObjectServices::Instance().is_essence(GetVo().gather_id)) {
    AttachEffect(GetModel(), kEssenceAura);
  } else if (Contains(kTotemPictures, res_id_)) {
    AttachEffect(GetModel(), kTotemAura);
  }
}

void Gather::RefreshAnimation() {
  // Only a bonfire that was lit by InitAnimation has a fire to rescale; the new size follows the
  // vo's current param.
  if (fire_) fire_->SetScale(FireScale(GetVo().param));
}

void Gather::UpdateSpriteFrame() {
  // Only DrawPicture sets picture_, so a gather drawn as an effect is left alone. Where the
  // scene's logic names no special picture, the one from res_id_ is put back.
  if (!picture_) return;
  const auto special = GetParentScene()->GetSceneLogic().GetGatherSpecialRes(GetVo());
  picture_->SetPicture(ResPath::GetGather(special.value_or(res_id_)));
}

void Gather::SetHeight(float height) {
  // Noted before the base call, which may bring the name board into being. Only a board that is
  // new at this point needs its upper line filled; one that existed keeps the line it has.
  const bool had_board = GetNameBoard() != nullptr;
  Character::SetHeight(height);
  if (!had_board) UpdateNameBoard();
}

void Gather::UpdateNameBoard() {
  if (!GetNameBoard()) return;
  NameLine line;
  for (const auto& entry : GetParentScene()->GetSceneLogic().GetGatherSpecialText(GetVo())) {
    line.push_back({entry.text, entry.color});
  }
  // The line is built anew on each call, so an empty list from the scene's logic clears the old
  // text.
  GetNameBoard()->SetUpperLine(std::move(line));
}

void Gather::UpdateNameBoardColor() {
  // Ownership colours the name in this one scene only; elsewhere the colour is left as it is.
  if (GetParentScene()->GetSceneId() != kFarmSceneId) return;
  const bool is_own = ObjectServices::Instance().is_own_plant(GetObjId());
  if (GetNameBoard()) GetNameBoard()->SetNameColor(is_own ? COLOR3B::YELLOW : COLOR3B::WHITE);
}

// A gather that is singled out always reads yellow, whatever colour its caller had in mind.
void Gather::SetNameBoardColor(Color) {
  if (GetNameBoard()) GetNameBoard()->SetNameColor(COLOR3B::YELLOW);
}

// The area stands on the foot of the gather and reaches up to its height, so a tap below the foot
// misses.
bool Gather::IsClick(Vec2 world) const {
  const Vec2 offset = world - GetRealPos();
  return std::abs(offset.x) <= width_half_ && offset.y >= 0 && offset.y <= GetHeight();
}

void Gather::OnClick() {
  ObjectServices::Instance().gather_tapped.Emit(GetVo().gather_id);
  ShowSelectRing(ResPath::SelectBlue);
}

void Gather::SetGatherTopTip(std::string_view text) {
  // An empty text leaves a tip that is already showing as it is; RemoveGatherTopTip is the call
  // that takes it down.
  if (text.empty()) return;
  // The plate is built once and later calls only change its text. JumpBy with no displacement
  // makes it bob on the spot, 15 high every 2 seconds.
  if (!top_tip_text_) {
    Sprite& plate = GetModel().AttachNode(
        std::make_unique<Sprite>(ResPath::GetGather("top_tip_btn")),
        {0, GetHeight() + object_height_offset_y_ + 105}, GRQ_SCENE_OBJ, kOverBody);
    plate.RunAction(actions::RepeatForever(actions::JumpBy(2, {}, 15)));
    top_tip_text_ = plate.Add<Label>("", TextStyle{.size = 24, .outline = 1.5F});
    top_tip_text_->SetBox({176, 36});
    top_tip_text_->SetPosition({97, 100});
  }
  top_tip_text_->Set(text);
}

void Gather::RemoveGatherTopTip() {
  // The label is a child of the plate, so removing its parent takes both away.
  if (top_tip_text_) top_tip_text_->Parent()->RemoveFromParent();
}

// Fades the body out while it is being gathered, and starts a finale for the pictures listed in
// kFinales. The reset comes before the fade, so a second gathering starts from full opacity and
// two fades never run together.
void Gather::SetGatherBodySprite(double gather_seconds) {
  if (!gather_body_sprite_) return;
  if (const Finale* finale = FindBy(kFinales, &Finale::picture_id, res_id_)) {
    ObjectServices::Instance().StartGatherFinale(finale->effect, gather_seconds);
  }
  InitGatherBodySprite();
  // The fade outlasts the gathering by a second: for 3 seconds of gathering it takes 4, so about a
  // quarter of the opacity is left when the gathering ends.
  gather_body_sprite_->RunAction(actions::FadeOut(gather_seconds + 1));
}

void Gather::InitGatherBodySprite() {
  if (!gather_body_sprite_) return;
  // The stop is needed as well as the opacity: a fade still running would overwrite the restored
  // value at its next step.
  gather_body_sprite_->StopAllActions();
  gather_body_sprite_->SetOpacity(255);
}

}  // namespace corvanth
