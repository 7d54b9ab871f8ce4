/*
 * Draws the skill and pill slots of a growth line and answers taps on them. A flush reads the
 * slot's record and sets its icon, grey while it is shut; the pill slot also shows its eaten count
 * and a hopping badge. Drawing and tapping both ask CanEat and Usable, so the badge and the tap
 * follow one rule. A tap either sends a use request through MountLingChongCtrl or fills a record
 * from BoxAt with words and hands it to OpenBox. Without data, flushes and taps do nothing.
 */
#include "features/growth/mount_lines/mount_ling_chong_slots.h"

#include <algorithm>

#include "base/format.h"
#include "engine/actions/actions.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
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

namespace Line = MOUTN_LINGCHONG_APPE_TYPE;

constexpr std::string_view kModule = "MountLingChong";
constexpr std::string_view kSkillTitleColor = "df22e7";
constexpr double kIconScale = 0.7;
// The box stands this far across and up from the tapped slot.
constexpr Vec2 kBoxOffset{35, 70};
// Names the hop among the badge's actions, so that OnFlush can find a running one or stop it.
constexpr int kBadgeHopTag = 1;
constexpr double kBadgeHopSeconds = 0.5;
constexpr float kBadgeHopHeight = 5;
constexpr float kBadgeDigitScale = 0.7F;
constexpr std::string_view kBadgeDigitUnit = "lookup";

std::string Colored(std::string_view hex, std::string_view words) {
  return Format("{wordcolor;%s;%s}", hex, words);
}

// Fills what both kinds of slot share; the caller still adds the top and body text. The slot's own
// origin is converted to screen coordinates first, so a slot at (100, 200) puts the box at (135,
// 270).
MountLingChongDisplayRecord BoxAt(const Node& slot, std::string icon) {
  const Vec2 at = slot.ConvertToScreen({}) + kBoxOffset;
  return {.icon = std::move(icon),
          .icon_scale = kIconScale,
          .icon_bg = ResPath::GetMoutnLingChong("mount_lingchong_skill_bg"),
          .x = at.x,
          .y = at.y};
}

// Without a controller the tap has no effect and the record is dropped.
void OpenBox(MountLingChongDisplayRecord record) {
  if (MountLingChongCtrl* ctrl = MountLingChongCtrl::TryInstance()) {
    ctrl->DisplayBoxOpen(std::move(record));
  }
}

// Picks only the operation code; the caller sends the line itself beside it. A line without a case
// of its own gets the mount's code.
int PillUseRequest(int line) {
  switch (line) {
    case Line::LINGCHONG:
      return LINGCHONG_OPERA_TYPE::LINGCHONG_OPERA_TYPE_USE_SHUXINGDAN;
    case Line::LINGQI:
      return LINGQI_MOUNT_OPERA_TYPE::LINGQI_MOUNT_OPERA_TYPE_USE_SHUXINGDAN;
    case Line::LINGYI:
      return LINGYI_MOUNT_OPERA_TYPE::LINGYI_MOUNT_OPERA_TYPE_USE_SHUXINGDAN;
    default:
      return MOUNT_OPERA_TYPE::MOUNT_OPERA_TYPE_USE_SHUXINGDAN;
  }
}

}  // namespace

// ---- Skills ----

void MountlingChoneSkillItem::CreateChild() { AddClickEventListener(); }

void MountlingChoneSkillItem::OnFlush() {
  if (!HasData()) return;
  Sprite& icon = Image("img_skill_icon");
  icon.SetPicture(ResPath::GetSkillsUpgrade(GetData().row.skill_icon));
  icon.SetGray(!GetData().is_open_skill);
}

void MountlingChoneSkillItem::OnTap() {
  if (!HasData()) return;
  const MountLineSkill& skill = GetData();
  std::string body = skill.row.skill_describe;
  if (!skill.is_open_skill) {
    const MountLingChongData& data = MountLingChongData::Instance();
    // The skill stores only a star level, so that level's row is looked up to tell the grade and
    // star. With no such row the text shows 0 for both.
    const MountLineStarRow* opens =
        data.GetBaseUpstarCfgByLevel(skill.show_type, skill.row.active_star_level);
    body += "\n\n" + Lang(kModule, "SkillNotOpenText", opens ? opens->grade_num : 0,
                          opens ? opens->star_num : 0);
  }
  MountLingChongDisplayRecord record =
      BoxAt(*this, ResPath::GetSkillsUpgrade(skill.row.skill_icon));
  record.top_text = Colored(kSkillTitleColor, skill.row.skill_name);
  record.body_text = std::move(body);
  OpenBox(std::move(record));
}

// ---- Pills ----

void MountlingChoneSXDanItem::CreateChild() { AddClickEventListener(); }

int64_t MountlingChoneSXDanItem::Usable() const {
  if (!HasData()) return 0;
  const MountLinePill& pill = GetData();
  const int64_t held = ItemData::Instance().GetItemNumInBagById(pill.row.shuxingdan_id);
  // The smaller of the bag's stock and the room left under the limit: with 5 held, a limit of 10
  // and 7 eaten, min(5, 3) gives 3. If more were eaten than the limit allows, the room would be
  // negative, and the outer max turns it into 0.
  return std::max<int64_t>(0, std::min<int64_t>(held, int64_t{pill.limit_num} - pill.use_num));
}

bool MountlingChoneSXDanItem::CanEat() const {
  return HasData() && GetData().is_open_sx && !is_browse_ && Usable() > 0;
}

void MountlingChoneSXDanItem::OnFlush() {
  if (!HasData()) return;
  const MountLinePill& pill = GetData();
  Sprite& icon = Image("img_sx_dan_icon");
  icon.SetPicture(ResPath::GetItem(pill.row.shuxingdan_id));
  icon.SetGray(!pill.is_open_sx);
  Text("lbl_sx_ban_use_num").Set(Format("%d", pill.use_num));
  // A hop restarted from mid-air would climb a little with every redraw, so it runs on and only
  // a stop puts the badge back on the ground.
  Node& badge = GetNode("img_shuxing_dan_jia");
  // Taken on the first flush, before any hop has started; a later reading could catch the badge in
  // mid-air and make that height its ground.
  if (!badge_rest_) badge_rest_ = badge.Position();
  badge.SetVisible(CanEat());
  if (!CanEat()) {
    badge.StopActionByTag(kBadgeHopTag);
    badge.SetPosition(*badge_rest_);
    return;
  }
  // The digits are built the first time there is something to eat and reused after that; later
  // flushes change only the number.
  if (!badge_digits_) {
    badge_digits_ = badge.Add<NumberBar>(ResPath::GetCommon("num_135_"));
    badge_digits_->SetNumUnit(kBadgeDigitUnit);
    badge_digits_->SetScale(kBadgeDigitScale);
  }
  badge_digits_->SetNumber(Usable());
  if (badge.HasAction(kBadgeHopTag)) return;
  badge.RunAction(actions::RepeatForever(actions::JumpBy(kBadgeHopSeconds, {}, kBadgeHopHeight)),
                  kBadgeHopTag);
}

// A tap on a slot that can eat eats everything it can at once.
void MountlingChoneSXDanItem::OnTap() {
  if (!HasData()) return;
  const MountLinePill& pill = GetData();
  if (CanEat()) {
    // Usable is counted again at the tap, so the request carries what the bag holds now and not
    // the number last drawn.
    return MountLingChongCtrl::SendLineReq(pill.show_type, PillUseRequest(pill.show_type),
                                           pill.row.slot_idx, static_cast<int>(Usable()));
  }
  const ItemConfig* config = ItemCatalogue::GetItemConfig(pill.row.shuxingdan_id);
  const std::string name = config ? config->name : pill.row.shuxingdan_name;
  // An item missing from the catalogue falls back to the name in the pill's row and to the first
  // item colour.
  std::string title = Colored(C3b2Str(ITEM_COLOR[config ? config->color : 0]), name);
  if (pill.is_open_sx) {
    title += "\n" + Lang(kModule, "LingChongShuxingDanUse", pill.use_num, pill.limit_num);
  }
  MountLingChongDisplayRecord record = BoxAt(*this, ResPath::GetItem(pill.row.shuxingdan_id));
  record.top_text = std::move(title);
  record.body_text = pill.row.description;
  OpenBox(std::move(record));
}

}  // namespace corvanth
