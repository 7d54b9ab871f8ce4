/*
 * Draws the guild window's page for the hunting ground and lays out the description text that the
 * follow panel also uses. Loading places the reward cells and hooks up the touches, and a flush
 * redraws the page from the model and the table. The touch handler and the go button meet in
 * select_zone_: the one sets it, the other passes it to the cross-server hop. Release empties that
 * choice and the cached description along with the cells.
 */
#include "features/social/guild/liekun/guild_liekun_page.h"

#include <algorithm>

#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/social/guild/liekun/guild_liekun.h"
#include "features/social/guild/liekun/liekun_rules.h"
#include "features/social/guild/model/guild_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/activity/activity_data.h"
#include "player/activity/activity_seams.h"
#include "protocol/activity_type.h"
#include "ui/controls/desc_tip.h"
#include "ui/layout/layout_nodes.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"
#include "ui/widgets/scroll_view.h"

namespace corvanth {
namespace {

constexpr int kDescFontSize = 22;
constexpr float kDescLeft = 10;
constexpr float kDescNarrower = 20;
// The zones whose background stands upside down, so that the picker's corners mirror each other.
constexpr int kTurnedZones[] = {1, 3};
constexpr float kTurned = -180;

std::string ZoneNode(std::string_view prefix, int zone) { return Format("%s%d", prefix, zone); }

}  // namespace

// The order matters: style and width decide where the lines wrap, so they are set before the text
// is measured, and the measured height then decides the scroll length and the text's place.
void ShowLieKunDescription(const LayoutNodes& nodes, std::string_view scroll_name,
                           std::string_view rich_name, std::string_view markup, Color color) {
  ScrollView& scroll = nodes.Scroll(scroll_name);
  const Size area = scroll.ContentSize();
  RichText& desc = nodes.Rich(rich_name);
  desc.SetStyle({.size = kDescFontSize, .color = color});
  desc.SetBox({area.width - kDescNarrower, 0});
  desc.Set(std::string(markup));
  // Text 180 high in an area of 300 gives 300, so a short text still hangs from the top; text 500
  // high gives 500 and scrolls.
  const float length = std::max(desc.TextSize().height, area.height);
  scroll.SetInnerLength(length);
  desc.SetAnchor({0, 1});
  desc.SetPosition({kDescLeft, length});
  scroll.JumpToTop();
}

// ---- Building ---------------------------------------------------------------------------------

void GuildLieKunPage::InitLieKunView() {
  for (size_t k = 0; k < reward_cells_.size(); ++k) {
    reward_cells_[k] = Place<BaseCell>(Format("ph_reward_cell_%d", k));
  }
  OnClick("btn_liekun_tip", [this] { OnClickLieKunViewTips(); });
  OnClick("btn_goto_liekun", [this] { OnClickGoToLieKun(); });
  OnClick("layout_monster_list", [this] { OnClickMonstrList(); });
  GetNode("layout_liekun_zone").SetOnTouch([this](const Touch& touch) {
    OnClickLieKunBtnHandler(touch);
  });
  select_zone_.reset();
}

void GuildLieKunPage::DeleteLieKunView() {
  reward_cells_ = {};
  // New nodes start without text. Were the old string kept, the next flush would find the
  // description unchanged and leave the box blank.
  shown_desc_.clear();
  select_zone_.reset();
}

// ---- Choosing a zone --------------------------------------------------------------------------

// The zone pictures are tested as the finger comes down; the marks change as it lifts.
void GuildLieKunPage::OnClickLieKunBtnHandler(const Touch& touch) {
  // Where the finger lifts is not looked at: the zone picked on the way down stands even if the
  // finger has slid off it.
  if (touch.phase == TouchPhase::kEnded) return ShowSelectedZone();
  if (touch.phase != TouchPhase::kBegan) return;
  const Node& area = GetNode("layout_liekun_zone");
  LieKunRules::ZoneBoxes boxes;
  for (int zone = 0; zone < LieKunRules::kZoneCount; ++zone) {
    const Node* picture = FindNode(ZoneNode("img_liekun_", zone));
    // A zone without a picture keeps its default box in the array, so the other zones keep their
    // indexes.
    if (picture == nullptr) continue;
    // The bounds go by way of the screen into the area's own coordinates, the space the touch is
    // converted to as well. Both corners are converted so that the size scales too: in a window
    // drawn at double size, 200 on the screen becomes 100 here.
    const Rect on_screen = picture->BoundsOnScreen();
    const Vec2 corner = area.ConvertFromScreen(on_screen.Corner());
    const Vec2 far = area.ConvertFromScreen({on_screen.Right(), on_screen.Top()});
    boxes[static_cast<size_t>(zone)] = Rect(corner, Size{far.x - corner.x, far.y - corner.y});
  }
  select_zone_ = LieKunRules::PickZone(boxes, area.ConvertFromScreen(touch.location), select_zone_);
}

void GuildLieKunPage::ShowSelectedZone() {
  for (int zone = 0; zone < LieKunRules::kZoneCount; ++zone) {
    auto* picture = dynamic_cast<Sprite*>(FindNode(ZoneNode("img_liekun_", zone)));
    if (picture == nullptr) continue;
    // With no choice made the optional is empty and equals no number, so each zone gets its normal
    // picture.
    const bool chosen = select_zone_ == zone;
    picture->SetPicture(
        ResPath::GetLieKun(ZoneNode(chosen ? "img_liekun_select_" : "img_liekun_normal_", zone)));
  }
}

// ---- Redraw -----------------------------------------------------------------------------------

void GuildLieKunPage::OnFlushLieKunView() {
  Button("btn_goto_liekun")
      .SetEnabled(ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::KF_LIEKUN));
  const CrossLieKunPlayerInfo& players = data_.GetCrossLieKunFBPlayerInfo();
  for (int zone = 0; zone < LieKunRules::kZoneCount; ++zone) {
    const auto at = static_cast<size_t>(zone);
    // A list that is empty or shorter than the zones counts as 0 hunters for the rest.
    const int count = at < players.role_num.size() ? players.role_num[at] : 0;
    Text(ZoneNode("lbl_people_num_", zone)).Set(Lang("Guild", "PeopleNum", count));
  }
  for (const int zone : kTurnedZones) {
    if (Node* background = FindNode(ZoneNode("liekun_bg_", zone))) {
      // The angle is set, not added to, so repeated flushes leave the background where it is.
      background->SetRotation(kTurned);
    }
  }
  Show("lbl_limit", players.is_enter_main_zone == 0);
  ShowSelectedZone();

  const CrossLieKunOtherRow* other = data_.GetLieKunOtherCfg();
  // Without the row the rewards and the description stay as they were; what does not need it has
  // been drawn above.
  if (other == nullptr) return;
  for (size_t k = 0; k < reward_cells_.size(); ++k) {
    BaseCell* cell = reward_cells_[k].Get();
    if (cell == nullptr) continue;
    // Rewards are keyed from 0 like the cells, and a cell without a reward is hidden.
    const auto reward = other->reward_item.find(static_cast<int>(k));
    cell->SetVisible(reward != other->reward_item.end());
    if (reward != other->reward_item.end()) cell->SetData(reward->second);
  }
  // Drawing the text scrolls it back to the top, so it is done only when the text changes;
  // otherwise each flush would lose the reader's place.
  if (shown_desc_ != other->dec) {
    shown_desc_ = other->dec;
    ShowLieKunDescription(*this, "scroll_desc", "rich_desc", other->dec, COLOR3B::LIGHT_BROWN);
  }
}

// ---- Buttons ----------------------------------------------------------------------------------

// The hop itself belongs to the cross-server feature; until it exists the page says so.
void GuildLieKunPage::OnClickGoToLieKun() {
  // Zone 0 is a valid choice, which is why this tests the optional and not the number. It also
  // guards the dereference in the call below.
  if (!select_zone_) return SysMsgCtrl::ErrorRemind(Lang("Guild", "ChooseZone"));
  ActivitySeams& seams = ActivitySeams::Instance();
  if (!seams.cross_start.Provided()) {
    return SysMsgCtrl::ErrorRemind(Lang("Guild", "LieKunNoHop"));
  }
  seams.cross_start(ACTIVITY_TYPE::KF_LIEKUN, *select_zone_);
}

void GuildLieKunPage::OnClickLieKunViewTips() {
  DescTip::SetContent(Lang("Guild", "LieKunTips"), Lang("Guild", "GuildLieKunTips"));
}

void GuildLieKunPage::OnClickMonstrList() { GuildLieKun::Instance().OpenLkBossListView(); }

}  // namespace corvanth
