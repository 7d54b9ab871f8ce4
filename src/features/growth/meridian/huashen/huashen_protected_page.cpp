/*
 * Shows the guardian spirits of one transformation as orbs circling a centre, with the level,
 * attributes, material and experience of the selected spirit. The transformation is selected in
 * upgrade_, while select_sprite_ and the experience last shown belong to this page. A flush
 * redraws the transformation through FlushHuashenDisplayPro and the spirit through
 * FlushHuaShenProView, and both reach FlushSpriteUpgradeItem. A changed selection must call
 * ForgetShownExp before it draws, so that experience is compared only within one spirit. The
 * upgrade buttons just send requests; the page changes when the model signals new data.
 */
#include "features/growth/meridian/huashen/huashen_protected_page.h"

#include <algorithm>
#include <numbers>

#include "base/format.h"
#include "base/timers.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "features/common/attr_list.h"
#include "features/common/items/base_cell.h"
#include "features/common/model_animate.h"
#include "features/growth/meridian/huashen/huashen_auto_upgrade.h"
#include "features/growth/meridian/huashen/huashen_ctrl.h"
#include "features/growth/meridian/huashen/huashen_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "ui/controls/desc_tip.h"
#include "ui/controls/number_bar.h"
#include "ui/controls/progress_bar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr double kBarSeconds = 1;
constexpr int kBarTailEffect = 3047;
constexpr int kFirstSpiritEffect = 301;
constexpr double kSpiritFrame = 0.15;
// Both the angle of the first orb and the step from one orb to the next.
constexpr double kFirstOrbDegrees = 72;
constexpr std::string_view kNoValue = "--/--";
constexpr std::string_view kLevelDigits = "res/xui/common/num_107_";

std::string OrbName(int spirit) { return Format("layout_sprite_orb_%d", spirit); }

// The spirits' sheets are drawn large; an orb shows them at its own size.
constexpr float kSpiritScale = 0.32F;

void PlaySpirit(AnimateSprite& sprite, int spirit) {
  sprite.SetScale(kSpiritScale);
  sprite.Play(ResPath::GetEffectAnimPath(kFirstSpiritEffect + spirit),
              {.frame_interval = kSpiritFrame, .loops = kEndlessLoops});
}

}  // namespace

HuaShenProtectedPage::HuaShenProtectedPage(HuaShenData& data, HuaShenAutoUpgrade& upgrade)
    : data_(data), upgrade_(upgrade), direction_(GameMath::DirDown) {}

HuaShenProtectedPage::~HuaShenProtectedPage() = default;

void HuaShenProtectedPage::LoadCallBack() {
  pro_display_ = Place<ModelAnimate>("ph_location_pro", ResPath::GetMonsterAnimPath);
  level_digits_ = Place<NumberBar>("rich_level_huashen_pro", kLevelDigits);
  sprite_level_digits_ = Place<NumberBar>("rich_level_huashen_sprite_pro", kLevelDigits);
  attrs_ = Place<AttrList>("ph_attr_view_pro");
  pro_progressbar_ = Place<ProgressBar>("prog9_bg_process_pro");
  pro_progressbar_->SetTotalTime(kBarSeconds);
  pro_progressbar_->SetTailEffect(kBarTailEffect);
  pro_progressbar_->SetPercent(0);
  Text("lbl_process_text_pro").Set(kNoValue);
  select_sprite_ = 0;
  // This effect is kept, unlike those of the orbs, because FlushSpriteAttr plays another sheet on
  // it when the selection changes.
  cur_sprite_eff_ = RenderUnit::CreateEffect(std::nullopt, GetNode("ph_huashen_cur_sprite_pro"));
  PlaySpirit(*cur_sprite_eff_, select_sprite_);
  const Vec2 centre = Centre();
  for (int spirit = 0; spirit < kOrbs; ++spirit) {
    Node& orb = GetNode(OrbName(spirit));
    // With the anchor in the middle, an orb's position is its own centre, so the ring runs through
    // the middle of the orbs and OrbAngle measures to the same point.
    orb.SetAnchor({0.5F, 0.5F});
    // Spirit 0 starts at 72 degrees and spirit 1 at 72 + 72 = 144, turned into radians for
    // FromAngle.
    const double angle = (kFirstOrbDegrees + kFirstOrbDegrees * spirit) * std::numbers::pi / 180;
    orb.SetPosition(centre + Vec2::FromAngle(angle) * kRadius);
    PlaySpirit(RenderUnit::CreateEffect(std::nullopt, orb), spirit);
    OnClick(OrbName(spirit), [this, spirit] { OnClickSelectSprite(spirit); });
  }
  upgrade_item_ = Place<BaseCell>("ph_item_cell_pro");
  OnClick("btn_turnleft_pro", [this] { Turn(-1); });
  OnClick("btn_turnright_pro", [this] { Turn(1); });
  OnClick("btn_arrowleft_pro", [this] { SetSelectHuashenIndexPro(upgrade_.SelectIndex() - 1); });
  OnClick("btn_arrowright_pro", [this] { SetSelectHuashenIndexPro(upgrade_.SelectIndex() + 1); });
  // Both upgrade buttons send the same request and differ in the last parameter, 0 here and 1
  // below. The selection is read at the press, so the request names what is on view then.
  OnClick("btn_upgrade_pro", [this] {
    HuaShenCtrl::SendToBeGodReq(HUASHEN_REQ_TYPE::HUASHEN_REQ_TYPE_UPGRADE_SPIRIT,
                                upgrade_.SelectIndex(), select_sprite_, 0);
  });
  OnClick("btn_autoupgrade_pro", [this] {
    HuaShenCtrl::SendToBeGodReq(HUASHEN_REQ_TYPE::HUASHEN_REQ_TYPE_UPGRADE_SPIRIT,
                                upgrade_.SelectIndex(), select_sprite_, 1);
  });
  OnClick("btn_tips_pro", [] {
    DescTip::SetContent(Lang("Meridian", "SpriteDescTips"), Lang("Meridian", "SpriteDescTitle"));
  });
  UntilRelease() += data_.spirit_changed.Connect([this] { Flush(); });
  UntilRelease() += data_.all_info_changed.Connect([this] { Flush(); });
  UntilRelease() +=
      ItemData::Instance().NotifyDataChangeCallBack([this](const ItemChange&) { Flush(); });
  // Comes after the controls are placed, because it draws at once instead of waiting for a flush.
  // A negative current id opens the first transformation, and the choice also becomes the level
  // page's selection.
  SetSelectHuashenIndexPro(std::max(0, data_.GetCurHuashenId()));
}

void HuaShenProtectedPage::ShowIndexCallBack() {
  // With an interval of 0 the orbs move on each run of the timer. Holding it in UntilHidden stops
  // the turning when the page is hidden, and the next showing adds it again.
  UntilHidden() += GlobalTimerQuest::AddRunQuest([this] { RunCircular(); }, 0);
  // The level page may have moved the shared selection in the meantime, so the model and name are
  // drawn anew.
  FlushHuashenDisplayPro();
}

void HuaShenProtectedPage::ReleaseCallBack() {
  pro_display_ = {};
  pro_progressbar_ = {};
  upgrade_item_ = {};
  cur_sprite_eff_ = {};
  level_digits_ = {};
  sprite_level_digits_ = {};
  attrs_ = {};
}

void HuaShenProtectedPage::OnFlush(const FlushRequests&) {
  FlushHuashenDisplayPro();
  FlushHuaShenProView();
}

Vec2 HuaShenProtectedPage::Centre() const {
  return GetNode("ph_cycle_centre_pro").BoundsInParent().Center();
}

double HuaShenProtectedPage::OrbAngle(int spirit) const {
  // The angle is read back from where the orb stands, so no angle is stored and the turning
  // resumes from the orb's last place.
  return (GetNode(OrbName(spirit)).Position() - Centre()).Angle();
}

void HuaShenProtectedPage::RunCircular() {
  const Vec2 centre = Centre();
  for (int spirit = 0; spirit < kOrbs; ++spirit) {
    // All orbs turn by the same step, which keeps their spacing. Placing each at kRadius again
    // keeps rounding from letting it drift off the ring.
    const double angle = OrbAngle(spirit) + kTurnPerFrame;
    GetNode(OrbName(spirit)).SetPosition(centre + Vec2::FromAngle(angle) * kRadius);
  }
}

void HuaShenProtectedPage::SetSelectHuashenIndexPro(int id) {
  // An empty table gives -1 here, which is raised to 0 so that the id stays valid.
  const int highest = std::max(0, data_.HighestId());
  Show("btn_arrowleft_pro", true);
  Show("btn_arrowright_pro", true);
  // The two checks are separate so that both can apply: with a highest id of 0, the only
  // transformation hides both arrows. With a highest id of 4, asking for 5 gives 4 and hides just
  // the right one.
  if (id <= 0) {
    id = 0;
    Show("btn_arrowleft_pro", false);
  }
  if (id >= highest) {
    id = highest;
    Show("btn_arrowright_pro", false);
  }
  // The new id must be in place before the two flushes, which read it back from upgrade_.
  upgrade_.Select(id);
  ForgetShownExp();
  FlushHuashenDisplayPro();
  FlushHuaShenProView();
}

void HuaShenProtectedPage::OnClickSelectSprite(int spirit) {
  select_sprite_ = std::clamp(spirit, 0, kOrbs - 1);
  ForgetShownExp();
  FlushHuaShenProView();
}

// Without this, changing from a spirit at 80/100 to one at 30/100 would float -50, though nobody
// lost experience.
void HuaShenProtectedPage::ForgetShownExp() {
  pre_huashenpro_value_.reset();
  pre_huashenpro_all_value_.reset();
}

void HuaShenProtectedPage::Turn(int step) {
  // Adding 4 before the second remainder keeps a turn to the left in range: from 0 it gives 3, not
  // -1.
  direction_ = ((direction_ + step) % 4 + 4) % 4;
  if (!pro_display_) return;
  pro_display_->SetDirection(direction_);
  pro_display_->Show(data_.GetModelResId(upgrade_.SelectIndex()));
}

void HuaShenProtectedPage::FlushHuashenDisplayPro() {
  const int id = upgrade_.SelectIndex();
  // An id without a table row leaves the model, name and level as they were; the spirit's material
  // is still refreshed below.
  if (const HuaShenInfoRow* row = data_.GetInfoRow(id)) {
    pro_display_->SetDirection(direction_);
    pro_display_->Show(data_.GetModelResId(id));
    Text("label_name_huashen_pro").Set(row->name);
    if (data_.HasLevelInfo()) {
      const std::optional<HuaShenLevelInfo> level = data_.GetLevelInfo(id);
      level_digits_->SetNumber(level ? level->level : 0);
    }
  }
  FlushSpriteUpgradeItem();
}

void HuaShenProtectedPage::FlushHuaShenProView() {
  FlushSpriteAttr();
  FlushSpriteUpgradeItem();
}

void HuaShenProtectedPage::FlushSpriteUpgradeItem() {
  const HuaShenSpiritRecord* record =
      data_.GetHuaShenSpriteCurInfo(upgrade_.SelectIndex(), select_sprite_);
  const HuaShenSpiritRow* row =
      record ? data_.GetHuaShenSpriteCfg(select_sprite_, record->level) : nullptr;
  // There is no row while this transformation's spirits have not come, or when the table lacks the
  // level. The old contents stay then, and the remembered experience is untouched.
  if (!row) return;
  upgrade_item_->SetData({.item_id = row->consume_item_id, .num = 1, .is_bind = 0});
  const int64_t held = ItemData::Instance().GetItemNumInBagById(row->consume_item_id);
  Label& count = Text("lbl_item_num");
  count.Set(Format("%d/%d", held, row->consume_item_count));
  count.SetColor(held < row->consume_item_count ? COLOR3B::RED : COLOR3B::GREEN);
  // Has to follow the count above, because at the top level it blanks that label again.
  SetHuashenProLevelVal(record->exp_val, row->need_exp_val);
}

// A gain that crossed a level is the rest of the old level and the experience of the new one.
void HuaShenProtectedPage::SetHuashenProLevelVal(int exp, int need) {
  const HuaShenSpiritRecord* record =
      data_.GetHuaShenSpriteCurInfo(upgrade_.SelectIndex(), select_sprite_);
  // A spirit with 11 rows has a top level of 10. No experience is shown or remembered there, as no
  // further level can use it.
  if (record && record->level == data_.GetSpiritTopLevel(select_sprite_)) {
    Text("lbl_process_text_pro").Set(kNoValue);
    Text("lbl_item_num").Set("");
    return;
  }
  Text("lbl_process_text_pro").Set(Format("%d/%d", exp, need));
  // A need of 0 or less has nothing left to fill.
  const double percent = need > 0 ? std::clamp(100.0 * exp / need, 0.0, 100.0) : 100.0;
  // A value of 30 of 120 fills 25 percent, and one above the need stops at 100.
  pro_progressbar_->SetPercent(percent, true);
  // The first value after a change of selection only sets the base for later ones. A flush can
  // come through here twice; the second pass finds a gain of 0 and floats nothing.
  if (pre_huashenpro_value_ && pre_huashenpro_all_value_) {
    // A changed need is taken as a crossed level. From 80/100 to 95/100 the gain is 15; from
    // 80/100 to 30/200 it is 30 + 100 - 80 = 50. The sum is made in 64 bits so that it cannot
    // overflow an int.
    const int64_t gain = need == *pre_huashenpro_all_value_
                             ? int64_t{exp} - *pre_huashenpro_value_
                             : int64_t{exp} + *pre_huashenpro_all_value_ - *pre_huashenpro_value_;
    if (gain != 0) {
      SysMsgCtrl::FloatingText(GetNode("ph_piaozi_pro"), Format(gain > 0 ? "+%d" : "%d", gain));
    }
  }
  pre_huashenpro_value_ = exp;
  pre_huashenpro_all_value_ = need;
}

void HuaShenProtectedPage::FlushSpriteAttr() {
  const HuaShenSpiritRecord* record =
      data_.GetHuaShenSpriteCurInfo(upgrade_.SelectIndex(), select_sprite_);
  if (!record) return;
  if (cur_sprite_eff_) PlaySpirit(*cur_sprite_eff_, select_sprite_);
  sprite_level_digits_->SetNumber(record->level);
  const Attribute current = CommonDataManager::GetAttributteByClass(
      data_.GetHuaShenSpriteCfg(select_sprite_, record->level));
  const Attribute next = CommonDataManager::GetAttributteByClass(
      data_.GetHuaShenSpriteCfg(select_sprite_, record->level + 1));
  // A level past the last has no row and yields attributes of 0, so fang_yu tells whether a next
  // level exists. A row in the table needs a fang_yu other than 0 to be shown as one.
  const bool has_next = next.fang_yu != 0;
  Show("img_arrow_cap_pro", has_next);
  Show("label_capabilityup_adv_pro", has_next);
  // Without a next level the gain is the empty next itself, so the list shows the current values
  // unchanged.
  const Attribute gain = has_next ? CommonDataManager::LerpAttributeAttr(current, next) : next;
  attrs_->FlushAttrView(current, CommonDataManager::AddAttributeAttr(current, gain));
  Text("label_capabilityup_adv_cur_pro")
      .Set(Format("%d", CommonDataManager::GetCapability(current)));
  Text("label_capabilityup_adv_pro").Set(Format("%d", CommonDataManager::GetCapability(gain)));
}

}  // namespace corvanth
