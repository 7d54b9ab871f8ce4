#include "features/social/marriage/baby_guard_sprite_page.h"

#include <cmath>
#include <memory>

#include "base/format.h"
#include "base/timers.h"
#include "engine/nodes/animate_sprite.h"
#include "features/common/attr_list.h"
#include "features/common/items/base_cell.h"
#include "features/social/marriage/marry_baby_data.h"
#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/total_attr_tip_view.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "ui/controls/number_bar.h"
#include "ui/controls/progress_bar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Marry";
constexpr int kFirstSpriteEffect = 7048;
constexpr int kBarTailEffect = 10022;
constexpr double kBarSeconds = 2;
constexpr double kEffectFrame = 0.15;
constexpr float kItemScale = 1.3F;
constexpr float kHeadScale = 1.2F;
constexpr float kLevelFont = 24;
constexpr float kSpriteReach = 104;  // The square a tap may land in: the scaled effect's size.
constexpr int kSpriteZOrder = 999;
constexpr double kQuarterTurnDegrees = 90;
// The sprites circle the picture's middle; they are first placed about a point a little below
// and to the left of it, so the first turn draws each onto the circle in its direction.
constexpr Vec2 kStartCentre{-25, -25};
constexpr Vec2 kMovingCentre{0, 0};
constexpr double kPerFrame = 0;  // The rotation runs every frame.

Vec2 OnCircle(Vec2 centre, double radians) {
  const double reach = BabyGuardSpritePage::kRadius / BabyGuardSpritePage::kRadiusDivisor;
  return {static_cast<float>(centre.x + reach * std::cos(radians)),
          static_cast<float>(centre.y + reach * std::sin(radians))};
}

}  // namespace

void BabyGuardSpritePage::LoadCallBack() {
  shjl_capability_ = &Place<NumberBar>("ph_capability", ResPath::GetCommon("num_107_"));
  shjl_capability_->SetNumber(0);
  InitBabyGuideSpriteEff();
  Show("label_max_sprite_level", false);
  upgrade_item_ = &Place<BaseCell>("ph_upgrade_item");
  progressbar_sprite_ = &Place<ProgressBar>("prog9_sprite_culture");
  progressbar_sprite_->SetTotalTime(kBarSeconds);
  progressbar_sprite_->SetTailEffect(kBarTailEffect);
  progressbar_sprite_->SetPercent(0);
  Text("lbl_process_sprite").Set("--/--");
  current_attrs_ = &Place<AttrList>("ph_cur_attrs");
  next_attrs_ = &Place<AttrList>("ph_next_attrs");
  OnClick("btn_upgrade_one", [this] { SendTrain(true); });
  OnClick("btn_upgrade_one_time", [this] { SendTrain(false); });
  OnClick("layout_btn_sprite_attr", [this] { BtnSpriteTotalAttr(); });
  UntilRelease() += babies_.born.Follow(*this);
  UntilRelease() += ItemData::Instance().NotifyAnyChange([this] { Flush(); });
}

// Sprite i starts a quarter turn on from the one before, from straight above the picture.
void BabyGuardSpritePage::InitBabyGuideSpriteEff() {
  Node& orbit = GetNode("layout_sprite_orbit");
  const Vec2 centre = Image("image_baby").Position() + kStartCentre;
  for (int index = 0; index < kBabySprites; ++index) {
    const double radians = ToRadians(kQuarterTurnDegrees * (index + 1));
    // The whole box answers a press: the effect's own pixels are a thin ring, and a finger on
    // its middle would fall through to the window.
    Node& sprite = orbit.AddChild(std::make_unique<Node>(), kSpriteZOrder);
    sprite.SetName(Format("sprite_%d", index));
    sprite.SetContentSize({kSpriteReach, kSpriteReach});
    sprite.SetAnchor({0.5F, 0.5F});
    sprite.SetPosition(OnCircle(centre, radians));
    sprite.SetOnClick([this, index] { OnClickBtnSpriteCallBack(index); });
    RenderUnit::CreateEffect(kFirstSpriteEffect + index, sprite, {.frame_interval = kEffectFrame})
        .SetScale(kItemScale);
    guide_sprite_[static_cast<size_t>(index)] = sprite;
  }
  sprite_head_ = RenderUnit::CreateEffect(kFirstSpriteEffect, GetNode("ph_sprite"),
                                          {.frame_interval = kEffectFrame});
  sprite_head_->SetScale(kHeadScale);
  sprite_head_->SetVisible(false);
}

// Each sprite turns a little about the picture every frame, whatever the frame's length.
void BabyGuardSpritePage::CircularMotion() {
  Node* picture = FindNode("image_baby");
  if (!picture) return;
  const Vec2 centre = picture->Position() + kMovingCentre;
  for (Handle<Node>& sprite : guide_sprite_) {
    if (!sprite) return;
    const Vec2 at = sprite->Position();
    const double phi = std::atan2(at.y - centre.y, at.x - centre.x) + kStepRadians;
    sprite->SetPosition(OnCircle(centre, phi));
  }
}

// The marriage window has no bottom area, baby scroll or attribute panel shared between pages
// for this page to show or hide: each of its tabs is a whole page beside the tab bar.
void BabyGuardSpritePage::ShowIndexCallBack() {
  OnClickBtnSpriteCallBack(sprite_index_);
  rotate_timer_.Reset();
  rotate_timer_ = GlobalTimerQuest::AddRunQuest([this] { CircularMotion(); }, kPerFrame);
}

void BabyGuardSpritePage::OnFlush(const FlushRequests&) {
  FlushSpriteEff();
  if (babies_.GetListBabyData().empty()) return ReInitBabyGuideSprite();
  FlushSpriteAttr();
}

// The rotation is ended here as well as on hiding: a released page must leave no per-frame
// timer behind that still points at it.
void BabyGuardSpritePage::ReleaseCallBack() {
  rotate_timer_.Reset();
  guide_sprite_ = {};
  sprite_head_ = {};
}

void BabyGuardSpritePage::FlushSpriteEff() {
  const bool has_baby = !babies_.GetListBabyData().empty();
  for (Handle<Node>& sprite : guide_sprite_) {
    if (sprite) sprite->SetVisible(has_baby);
  }
  if (sprite_head_) sprite_head_->SetVisible(has_baby);
}

void BabyGuardSpritePage::OnClickBtnSpriteCallBack(int index) {
  sprite_index_ = index;
  if (!sprite_head_) return;
  sprite_head_->Play(ResPath::GetEffectAnimPath(kFirstSpriteEffect + sprite_index_),
                     {.frame_interval = kEffectFrame});
  Flush();
}

void BabyGuardSpritePage::FlushSpriteAttr() {
  const std::optional<int> place = babies_.GetSelectedBabyIndex();
  if (!place) return;
  const BabySpiritInfo* spirit = babies_.GetSpiritInfo(*place - 1, sprite_index_);
  if (!spirit) return;
  const int level = spirit->spirit_level;
  const BabySpiritRow& current = babies_.GetBabySpiritAttrCfg(sprite_index_, level);
  const BabySpiritRow& next = babies_.GetBabySpiritAttrCfg(sprite_index_, level + 1);
  const bool at_top = next.level < 0;
  if (!at_top && next.consume_item > 0) {
    const int64_t pills = ItemData::Instance().GetItemNumInBagById(next.consume_item);
    upgrade_item_->SetData({.item_id = next.consume_item});
    Label& label = Text("label_item_num");
    label.Set(Format("%d/1", pills));
    label.SetColor(pills > 0 ? COLOR3B::GREEN : COLOR3B::RED);
  } else {
    upgrade_item_->SetData({.item_id = current.consume_item});
    Text("label_item_num").Set("-/-");
  }
  if (!at_top) {
    progressbar_sprite_->SetPercent(
        MarryBabyData::BarPercent(spirit->spirit_train, next.train_val));
    Text("lbl_process_sprite").Set(Format("%d/%d", spirit->spirit_train, next.train_val));
  } else {
    progressbar_sprite_->SetPercent(MarryBabyData::kFullBar);
    Text("lbl_process_sprite").Set("--/--");
  }
  const auto level_text = [this](std::string_view node, int shown) {
    RichTextUtil::ParseRichText(Rich(node), Lang(kModule, "SpriteLevel", shown), kLevelFont,
                                COLOR3B::WHITE);
  };
  level_text("rich_cur_sprite_level", level);
  level_text("rich_next_sprite_level", at_top ? 0 : next.level);
  FlushTopLevel(at_top);
  // A next level that asks for a pill shows what it adds under its own name; otherwise the
  // sprite's own level names the page and the next row (empty past the top) is shown as it is.
  const Attribute now = MarryBabyData::SpiritAttr(current);
  const bool next_needs_pill = next.consume_item > 0;
  const Attribute gain =
      next_needs_pill ? CommonDataManager::LerpAttributeAttr(now, MarryBabyData::SpiritAttr(next))
                      : MarryBabyData::SpiritAttr(next);
  Text("label_title_sprite").Set(next_needs_pill ? next.name : current.name);
  current_attrs_->FlushAttrView(now);
  next_attrs_->FlushAttrView(gain);
  shjl_capability_->SetNumber(CommonDataManager::GetCapability(gain));
}

void BabyGuardSpritePage::FlushTopLevel(bool at_top) {
  for (const std::string_view name :
       {"rich_cur_sprite_level", "rich_next_sprite_level", "img_jiantou", "img_arrow_hp",
        "img_arrow_fangyu", "layout_baby_sprite_Capability"}) {
    Show(name, !at_top);
  }
  Show("label_max_sprite_level", at_top);
  Button("btn_upgrade_one").SetEnabled(!at_top);
  Button("btn_upgrade_one_time").SetEnabled(!at_top);
}

void BabyGuardSpritePage::ReInitBabyGuideSprite() {
  Text("lbl_process_sprite").Set("--/--");
  upgrade_item_->ClearData();
  Text("label_item_num").Set("-/-");
  next_attrs_->FlushAttrView(Attribute{});
  Text("label_title_sprite").Set(Lang(kModule, "BabyShjlAttrText"));
}

// Both buttons send the same request: it has no room to tell one pill from one key. Only the
// one-key training asks for the baby's record first.
void BabyGuardSpritePage::SendTrain(bool one_key) {
  const std::optional<int> place = babies_.GetSelectedBabyIndex();
  if (!place || (one_key && !babies_.GetBabyInfo(*place))) return;
  MarryCtrl::SendBabyOperaReq(BABY_REQ_TYPE::BABY_REQ_TYPE_TRAIN_SPIRIT, *place - 1, sprite_index_);
}

void BabyGuardSpritePage::BtnSpriteTotalAttr() {
  if (babies_.GetListBabyData().empty()) {
    return SysMsgCtrl::ErrorRemind(Lang(kModule, "HaveNotBaby"));
  }
  MarryCtrl::Instance().OpenTotalTipView({.attr = babies_.GetBabyTotalSpriteAttr(),
                                          .title = Lang(kModule, "SpriteTotalAttr"),
                                          .model = false});
}

}  // namespace corvanth
