/*
 * Paints the skill and pill cells of an upgrade line and answers taps on them. A flush and a tap
 * both start from the row data held by the cell, and do nothing while there is none. Taps end in
 * the shared description box, except on a pill slot that can be used now, which sends a use
 * request instead. How many pills can be used is worked out from the bag at each call, so the
 * badge and the request each count afresh.
 */
#include "features/growth/advance/advanced_renders.h"

#include "base/format.h"
#include "engine/actions/actions.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/growth/advance/advanced_ctrl.h"
#include "features/growth/mount_lines/mount_ling_chong_ctrl.h"
#include "features/growth/mount_lines/mount_ling_chong_display_box.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/items/item_catalogue.h"
#include "player/items/item_data.h"
#include "protocol/item_config.h"
#include "ui/controls/number_bar.h"

namespace corvanth {
namespace {

constexpr std::string_view kSkillTitleColor = "df22e7";
constexpr double kIconScale = 0.7;
// The box stands this far across and up from the tapped item.
constexpr Vec2 kBoxOffset{35, 70};
constexpr double kBadgeHopSeconds = 0.5;
constexpr float kBadgeHopHeight = 5;
constexpr float kBadgeDigitScale = 0.7F;
// The count on the badge is followed by its arrow picture.
constexpr std::string_view kBadgeDigitUnit = "lookup";

// Wraps the words in the rich text mark for a colour: "df22e7" and "Leap" give
// "{wordcolor;df22e7;Leap}".
std::string Colored(std::string_view hex, std::string_view words) {
  return Format("{wordcolor;%s;%s}", hex, words);
}

// The item's own zero point is turned into screen coordinates before the offset is added, so an
// item at 100, 200 on the screen opens the box at 135, 270. Without a controller the tap has no
// effect.
void OpenBoxAt(const Node& item, std::string icon, std::string top, std::string body) {
  MountLingChongCtrl* ctrl = MountLingChongCtrl::TryInstance();
  if (!ctrl) return;
  const Vec2 at = item.ConvertToScreen({}) + kBoxOffset;
  ctrl->DisplayBoxOpen({.icon = std::move(icon),
                        .icon_scale = kIconScale,
                        .icon_bg = ResPath::GetMoutnLingChong("mount_lingchong_skill_bg"),
                        .top_text = std::move(top),
                        .body_text = std::move(body),
                        .x = at.x,
                        .y = at.y});
}

}  // namespace

// ---- Skills ----

void RoleAdvancedSkillItem::CreateChild() { AddClickEventListener(); }

void RoleAdvancedSkillItem::OnFlush() {
  if (!HasData()) return;
  Sprite& icon = Image("img_skill_icon");
  icon.SetPicture(ResPath::GetSkillsUpgrade(GetData().row.skill_icon));
  // Set on each flush, to grey or back, so a cell that showed a shut skill regains its colour once
  // the skill opens.
  icon.SetGray(!GetData().is_open_skill);
}

void RoleAdvancedSkillItem::OnTap() {
  if (!HasData()) return;
  const AdvancedSkill& skill = GetData();
  // A copy, so the sentence added below for a shut skill does not end up in the table row.
  std::string body = skill.row.skill_describe;
  if (!skill.is_open_skill) {
    body += "\n\n" + Lang("Advanced", "SkillNotOpenText", skill.row.active_level);
  }
  OpenBoxAt(*this, ResPath::GetSkillsUpgrade(skill.row.skill_icon),
            Colored(kSkillTitleColor, skill.row.skill_name), std::move(body));
}

// ---- Pills ----

void RoleAdvancedSXDanItem::CreateChild() { AddClickEventListener(); }

int RoleAdvancedSXDanItem::Usable() const {
  if (!HasData()) return 0;
  return GetData().UsableCount(
      ItemData::Instance().GetItemNumInBagById(GetData().row.shuxingdan_id));
}

// The badge and the tap share this test, so a slot shows its badge on the same terms on which a
// tap sends. HasData comes first because the checks after it read the data.
bool RoleAdvancedSXDanItem::CanUse() const {
  return HasData() && GetData().is_open_sx && !is_browse_ && Usable() > 0;
}

void RoleAdvancedSXDanItem::OnFlush() {
  if (!HasData()) return;
  const AdvancedPill& pill = GetData();
  Sprite& icon = Image("img_sx_dan_icon");
  icon.SetPicture(ResPath::GetItem(pill.row.shuxingdan_id));
  icon.SetGray(!pill.is_open_sx);
  Text("lbl_sx_ban_use_num").Set(Format("%d", pill.use_num));
  Node& badge = GetNode("img_shuxing_dan_jia");
  // The hop repeats forever, so an earlier one is stopped before another starts, or flushes would
  // pile them up. Stopping ahead of the early return also ends the hop of a badge that is now
  // hidden.
  badge.StopAllActions();
  badge.SetVisible(CanUse());
  if (!CanUse()) return;
  // The digits are made on the first flush that finds usable pills and kept for later ones.
  if (!badge_digits_) {
    badge_digits_ = badge.Add<NumberBar>(ResPath::GetCommon("num_135_"));
    badge_digits_->SetNumUnit(kBadgeDigitUnit);
    badge_digits_->SetScale(kBadgeDigitScale);
  }
  badge_digits_->SetNumber(Usable());
  badge.RunAction(actions::RepeatForever(actions::JumpBy(kBadgeHopSeconds, {}, kBadgeHopHeight)));
}

void RoleAdvancedSXDanItem::OnTap() {
  if (!HasData()) return;
  const AdvancedPill& pill = GetData();
  if (CanUse()) {
    return AdvancedCtrl::SendUpgradeReq(UPGRADE_REQ_TYPE::UPGRADE_REQ_TYPE_USE_SHUXINGDAN,
                                        pill.show_type, pill.row.slot_idx, Usable());
  }
  // An item the catalogue does not know still gets its box, with an empty name in colour 0 and the
  // description from the pill's row.
  const ItemConfig* config = ItemCatalogue::GetItemConfig(pill.row.shuxingdan_id);
  std::string title = Colored(C3b2Str(ITEM_COLOR[config ? config->color : 0]),
                              config ? config->name : std::string());
  if (pill.is_open_sx) {
    title += "\n" + Lang("MountLingChong", "LingChongShuxingDanUse", pill.use_num, pill.limit_num);
  }
  OpenBoxAt(*this, ResPath::GetItem(pill.row.shuxingdan_id), std::move(title),
            pill.row.description);
}

}  // namespace corvanth
