/*
 * Shows a dropped item, from its landing to its glow and name. LoadInfoFromVo takes the name and
 * picture number from the item's config, and InitAnimation chooses by that number: gold falls as a
 * pile, anything else is thrown as an icon. ThrowIcon leaves the glow and the name to
 * ShowGlowAndName, which runs when the flight is over.
 */
#include "world/objects/fall_item.h"

#include "base/log.h"
#include "engine/actions/actions.h"
#include "engine/nodes/sprite.h"
#include "engine/resources/resource_mgr.h"
#include "framework/constants/colors.h"
#include "framework/resources/res_path.h"
#include "player/items/item_data.h"
#include "protocol/common_struct.h"
#include "ui/render_unit.h"
#include "world/objects/object_pieces.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using namespace actions;

constexpr int kRareAsEquipment = 3;
constexpr float kTapReach = 30;
constexpr int kPickUpRange = 3;
constexpr float kIconScale = 0.8F;

constexpr int kUnderIcon = InnerLayerType::Main - 1;
constexpr int kGoldPile = 3097;
constexpr int kGoldPillar = 1024;
// The pile falls to the foot and comes to its full size together.
constexpr double kGoldDropSeconds = 0.2;
// The quality's number is added to these.
constexpr int kFirstGlow = 3155;
constexpr int kFirstPillar = 1020;
// The bonfire's ring of flames shares this glow, so the skin draws it undyed and each user dyes it.
constexpr int kSharedGlow = 3156;

}  // namespace

FallItem::FallItem(std::shared_ptr<FallItemVo> vo)
    : SceneObj(SceneObjType::FallItem, std::move(vo)) {}

const ItemConfig* FallItem::Config() const { return ItemData::GetItemConfig(GetItemID()); }

bool FallItem::IsVirtualItem() const {
  const ItemConfig* item = Config();
  return item && item->big_type == GameEnum::ITEM_BIGTYPE_VIRTUAL;
}

// Items of other types count as equipment too when their is_rare equals 3.
bool FallItem::IsEquip() const {
  const ItemConfig* item = Config();
  return item &&
         (item->big_type == GameEnum::ITEM_BIGTYPE_EQUIPMENT || item->is_rare == kRareAsEquipment);
}

// An unknown item gives 0. ShowGlowAndName uses the result as an index into ITEM_COLOR and adds it
// to effect numbers.
int FallItem::GetItemColor() const {
  const ItemConfig* item = Config();
  return item ? item->color : 0;
}

// The tap area is a square of 60 by 60 around the item's position, whatever the size of its
// picture.
bool FallItem::IsClick(Vec2 world) const {
  const Vec2 offset = world - GetRealPos();
  return std::abs(offset.x) <= kTapReach && std::abs(offset.y) <= kTapReach;
}

void FallItem::OnClick() { GetParentScene()->GetSceneLogic().MoveToObj(*this, true, kPickUpRange); }

void FallItem::LoadInfoFromVo() {
  SetLogicPos(GetVo().Tile());
  const ItemConfig* item = Config();
  if (!item) {
    WarningLog("FallItem self.item_config not find, item_id:%d", GetItemID());
    return;
  }
  name_ = item->name;
  // The drop icon is preferred to the ordinary one. If both are 0, icon_id_ keeps its initial 100.
  if (const int picture = item->drop_icon != 0 ? item->drop_icon : item->icon_id; picture != 0) {
    icon_id_ = picture;
  } else {
    WarningLog("FallItem icon_id == nil item_id:%d", GetItemID());
  }
}

void FallItem::InitAnimation() {
  if (icon_id_ == COMMON_CONSTS::VIRTUAL_ITEM_BINDGOL) {
    DropGold();
  } else {
    ThrowIcon();
  }
}

// The pile starts 80 above the foot, and moves and grows at once because Spawn runs both together.
// The pillar of light is attached only when that has ended. This branch writes no name.
void FallItem::DropGold() {
  const auto shine = [this] { AttachEffect(GetModel(), {kGoldPillar, {0, -10}, kUnderIcon}); };
  AttachEffect(GetModel(), {kGoldPile, {0, 80}})
      .RunAction(Sequence(
          {Spawn({MoveTo(kGoldDropSeconds, {}), ScaleTo(kGoldDropSeconds, 1)}), Call(shine)}));
}

void FallItem::ThrowIcon() {
  const std::string path = ResPath::GetItem(icon_id_);
  // Returning here also leaves out the glow and the name, as both hang on the end of the flight.
  if (!ResourceMgr::Instance().HasPicture(path)) {
    WarningLog("FallItem create sprite error item_id:%d icon_id:%d", GetItemID(), icon_id_);
    return;
  }
  // The node's position is relative to the model, so the item's own position is subtracted: the
  // icon starts where the source stood and flies to the origin, which is the item's place.
  const Vec2 source = RenderUnit::LogicToWorld({GetVo().obj_pos_x, GetVo().obj_pos_y});
  Sprite& icon = GetModel().AttachNode(std::make_unique<Sprite>(path), source - GetRealPos(),
                                       GRQ_SCENE_OBJ, InnerLayerType::Main);
  icon.SetScale(kIconScale);
  // The first jump covers the whole distance in 0.2 seconds. The other two start and end at the
  // origin, so they are small bounces on the spot, and the sequence takes 2.2 seconds.
  const Action flight = Sequence({JumpTo(0.2, {}, 200), JumpTo(1, {}, 5), JumpTo(1, {}, 3)});
  icon.RunAction(Sequence({Ease(flight, easing::In()), Call([this] { ShowGlowAndName(); })}));
}

void FallItem::ShowGlowAndName() {
  const int color = GetItemColor();
  // Qualities above purple get a pillar, the others a glow. Quality 1 gives 3155 + 1 = 3156, the
  // shared glow, which therefore has to be dyed here.
  if (color > GameEnum::ITEM_COLOR_PURPLE) {
    AttachEffect(GetModel(), {kFirstPillar + color, {0, -10}, kUnderIcon});
  } else {
    AnimateSprite& glow = AttachEffect(GetModel(), {kFirstGlow + color, {0, 30}, kUnderIcon});
    if (kFirstGlow + color == kSharedGlow) glow.SetTint(ITEM_COLOR[color]);
  }
  // Under the name boards of the roles that walk over it.
  AttachCaption(GetModel(), name_, 20, ITEM_COLOR[color], 60, InnerLayerType::WuqiUp);
}

}  // namespace corvanth
