/*
 * Draws the raising controls of one growth line's tab and runs the timed loop that spends star
 * items for it. Flush takes the stored record from MountLingChongData and sets button, red dot,
 * rebirth panel and, for the spirit pet, the level bar from it. Taps send requests through
 * MountLingChongCtrl and change no record themselves; progress is seen when a new record is drawn.
 * The loop lives in two members: running_, which the button caption mirrors, and pending_, the
 * timer of the next step. StopUpstar clears both, whether a tap, an empty bag, a hidden tab or the
 * last star ends the loop.
 */
#include "features/growth/mount_lines/mount_ling_chong_line_part.h"

#include <algorithm>
#include <cmath>

#include "base/event_bus.h"
#include "base/format.h"
#include "base/maths.h"
#include "base/timers.h"
#include "features/growth/mount_lines/mount_ling_chong_ctrl.h"
#include "features/growth/mount_lines/one_key_purchase.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/items/bag_ctrl.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "ui/controls/progress_bar.h"
#include "ui/layout/layout_nodes.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

namespace Line = MOUTN_LINGCHONG_APPE_TYPE;

// Handed to the level bar as its total time, in seconds.
constexpr double kLevelBarFillSeconds = 2;
constexpr int kLevelBarTailEffect = 3047;
constexpr double kFullBar = 100;
constexpr int kRebirthTextSize = 22;
// The values a show leaves behind, so that its first redraw floats nothing.
constexpr int64_t kUnsetExp = 100000000;
constexpr int kUnsetLevel = 9999999;
// Places in the line's rebirth table: row 0 is read at star 100, row 1 at star 200.
constexpr int kFirstRebirthRow = 0;
constexpr int kSecondRebirthRow = 1;
// Cells are places in the line's list of star items, so cell 0 is the first row of
// GetBaseImageUpgradeItem.
constexpr int kFirstCell = 0;
constexpr int kSecondCell = 1;

// An id of 0 or less counts as none in the bag, so a cell without a row can be asked about as id
// 0. The 64-bit result keeps the product with add_bless in FlushRemind from overflowing an int.
int64_t BagCount(int item_id) {
  return item_id > 0 ? ItemData::Instance().GetItemNumInBagById(item_id) : 0;
}

const OneKeyMember kMount{.button = "btn_mount_upstar",
                          .remind = "img_mount_upstar_remind",
                          .texts_module = "MountLingChong",
                          .refused_stars = {MountLingChongData::kRebirthStar},
                          .upstar_req = MOUNT_OPERA_TYPE::MOUNT_OPERA_TYPE_UPSTAR,
                          .recharge_threshold = 300};
const OneKeyMember kLingChong{
    .button = "btn_lingchong_upstar",
    .remind = "img_lingchong_upstar_remind",
    .texts_module = "MountLingChong",
    .refused_stars = {MountLingChongData::kRebirthStar, MountLingChongData::kSecondRebirthStar},
    .upstar_req = LINGCHONG_OPERA_TYPE::LINGCHONG_OPERA_TYPE_UPSTAR,
    .recharge_threshold = 880};
const OneKeyMember kPKMount{.button = "btn_pkmount_upstar",
                            .remind = "img_pkmount_upstar_remind",
                            .texts_module = "Advanced",
                            .upstar_req = MOUNT_OPERA_TYPE::MOUNT_OPERA_TYPE_UPSTAR,
                            .recharge_threshold = 300};
// Names the same button and dot as kLingYi; the two differ in the request they send.
const OneKeyMember kLingQi{.button = "btn_lingqi_upstar",
                           .remind = "img_lingqi_upstar_remind",
                           .texts_module = "MountLingChong",
                           .upstar_req = LINGQI_MOUNT_OPERA_TYPE::LINGQI_MOUNT_OPERA_TYPE_UPSTAR,
                           .recharge_threshold = 300};
const OneKeyMember kLingYi{.button = "btn_lingqi_upstar",
                           .remind = "img_lingqi_upstar_remind",
                           .texts_module = "MountLingChong",
                           .upstar_req = LINGYI_MOUNT_OPERA_TYPE::LINGYI_MOUNT_OPERA_TYPE_UPSTAR,
                           .recharge_threshold = 300};

}  // namespace

// The rows are file constants, so the reference stays valid for the whole run. Any value without a
// case of its own gets the spirit wing's row.
const OneKeyMember& MountLingChongLinePart::MemberOf(int line) {
  switch (line) {
    case Line::MOUNT:
      return kMount;
    case Line::LINGCHONG:
      return kLingChong;
    case Line::PKMOUNT:
      return kPKMount;
    case Line::LINGQI:
      return kLingQi;
    default:
      return kLingYi;
  }
}

MountLingChongLinePart::MountLingChongLinePart(const LayoutNodes& nodes, GrowthBodyAccess& body,
                                               MountLingChongData& data, int line)
    : nodes_(nodes), body_(body), data_(data), line_(line), member_(MemberOf(line)) {
  // Only the spirit pet gets a level bar; for the other lines level_bar_ stays unset, and
  // FlushLingchongPart, which uses it, is reached for the pet alone.
  if (line_ == Line::LINGCHONG) {
    level_bar_ = nodes_.Place<ProgressBar>("prog_lingchong_uplevel");
    level_bar_->SetTotalTime(kLevelBarFillSeconds);
    level_bar_->SetTailEffect(kLevelBarTailEffect);
  }
  Bind();
  ShowTitle(false);
  // Flush draws nothing until a record arrives, so the rebirth panel is hidden here rather than
  // left as the layout has it.
  if (line_ == Line::MOUNT || line_ == Line::LINGCHONG) nodes_.Show("layout_zhuansheng", false);
  ResetSentinels();
}

// The level bar is a node of the tab, and goes with it.
MountLingChongLinePart::~MountLingChongLinePart() = default;

// The rebirth button is bound just for the two lines whose Flush draws a rebirth, the devour
// button just for the pet.
void MountLingChongLinePart::Bind() {
  nodes_.OnClick(member_.button, [this] { OnUpstar(); });
  if (line_ == Line::MOUNT || line_ == Line::LINGCHONG) {
    nodes_.OnClick("btn_zhuansheng", [this] { OnZhuanSheng(); });
  }
  if (line_ == Line::LINGCHONG) {
    nodes_.OnClick("btn_lingchong_devour", [this] { OnlingChongOpenDevour(); });
  }
}

// Gains float when a new value is above the old one, so the old ones start far above the usual
// range. Starting from 0 would float the whole stored experience on the first redraw as if it had
// just been earned.
void MountLingChongLinePart::ResetSentinels() {
  old_uplevel_exp_val_ = kUnsetExp;
  old_lingchong_level_ = kUnsetLevel;
}

// ---- Drawing ----

void MountLingChongLinePart::Flush() {
  const MountLineRecord* record = data_.GetMountLingChognData(line_);
  if (!record) return;
  switch (line_) {
    case Line::MOUNT:
      FlushRemind(*record);
      return FlushMountPart(*record);
    case Line::LINGCHONG:
      return FlushLingchongPart(*record);
    default:
      return FlushRemind(*record);
  }
}

// At the last star the button goes dark and a running loop ends; otherwise the dot shows when the
// bag's items would fill the star.
void MountLingChongLinePart::FlushRemind(const MountLineRecord& record) {
  const MountLineStarRow* row = data_.GetBaseUpstarCfgByLevel(line_, record.star_level);
  // The last star is the one whose successor has no row. The sum is made in 64 bits and clamped,
  // so a star level at the top of int does not overflow.
  if (!data_.GetBaseUpstarCfgByLevel(line_, ClampToInt(int64_t{record.star_level} + 1))) {
    nodes_.Show(member_.remind, false);
    StopUpstar();
    nodes_.Button(member_.button).SetEnabled(false);
    return;
  }
  // With need_bless 100 and 40 gathered, 60 is missing; 3 items of 10 and 1 of 30 supply 60, so
  // the dot shows. 1 item fewer of either kind hides it.
  int64_t supply = 0;
  for (const MountLineItemRow& item : data_.GetBaseImageUpgradeItem(line_)) {
    supply += BagCount(item.item_id) * item.add_bless;
  }
  const int64_t missing = (row ? row->need_bless : 0) - record.upstar_bless_val;
  nodes_.Show(member_.remind, missing <= supply);
  // One button serves the spirit steed and the spirit wing, so it is lit again here.
  if (line_ == Line::LINGQI || line_ == Line::LINGYI) {
    nodes_.Button(member_.button).SetEnabled(true);
  }
}

// A rebirth row that the table lacks counts as not reached, which keeps the rebirth button dark.
bool MountLingChongLinePart::RoleReaches(int rebirth_row) const {
  const std::span<const MountLineRebirthRow> rows = data_.GetBaseZhuanshengItem(line_);
  if (static_cast<size_t>(rebirth_row) >= rows.size()) return false;
  return RoleData::Level() >= rows[static_cast<size_t>(rebirth_row)].need_role_level;
}

void MountLingChongLinePart::ShowRebirth(std::string_view text_key, bool shown) {
  nodes_.Show("layout_zhuansheng", shown);
  nodes_.Show("btn_zhuansheng", shown);
  nodes_.Show("rich_zs_des", shown);
  if (shown) {
    nodes_.Rich("rich_zs_des")
        .Set(HtmlTool::GetHtml(Lang("Boss", text_key), COLOR3B::DEEP_BROWN, kRebirthTextSize));
  }
}

void MountLingChongLinePart::FlushMountPart(const MountLineRecord& record) {
  const int star = record.star_level;
  const bool first = star == MountLingChongData::kRebirthStar;
  const bool second = star == MountLingChongData::kSecondRebirthStar;
  // At star 200 with a second row that needs role level 80, a role of level 75 sees the panel but
  // cannot press the button.
  nodes_.Button("btn_zhuansheng")
      .SetEnabled((first && RoleReaches(kFirstRebirthRow)) ||
                  (second && RoleReaches(kSecondRebirthRow)));
  nodes_.Show("layout_mount_part", !first && !second);
  // Away from both rebirth stars the first key is passed too, but ShowRebirth does not read it
  // while hiding.
  ShowRebirth(second ? "MountZhuanShenTow" : "MountZhuanShen", first || second);
}

void MountLingChongLinePart::FlushLingchongPart(const MountLineRecord& record) {
  const LingChongLevelRow* row = data_.GetBaseLingChongUpLeveData(record.level);
  // A level without a row leaves everything as last drawn, the red dot and the rebirth panel
  // included.
  if (!row) return;
  const int top = data_.GetBaseLingChongUpMaxLeve();
  const bool at_top = record.level >= top;
  if (!at_top) {
    nodes_.Text("lbl_lingchong_uplevel_num")
        .Set(Format("%d/%d", record.uplevel_exp_val, row->need_exp));
    // The share is capped at 100 and a need of 0 reads as full. 30 of 120 gives 25.
    level_bar_->SetPercent(
        MountLingChongData::GetProgressPercent(record.uplevel_exp_val, row->need_exp), true);
  } else {
    nodes_.Text("lbl_lingchong_uplevel_num").Set(Format("%d/%d", row->need_exp, row->need_exp));
    level_bar_->SetPercent(kFullBar, true);
  }
  // A level-up that resets the experience floats nothing here: going from 80 to 10 is no rise, and
  // 10 becomes the new base. The saturating difference guards against 64-bit overflow.
  if (record.uplevel_exp_val > old_uplevel_exp_val_) {
    SysMsgCtrl::FloatingText(
        *level_bar_, Format("%d", SaturatingSub(record.uplevel_exp_val, old_uplevel_exp_val_)));
  }
  old_uplevel_exp_val_ = record.uplevel_exp_val;
  if (record.level > old_lingchong_level_) {
    const LingChongLevelRow* before = data_.GetBaseLingChongUpLeveData(old_lingchong_level_);
    const double multiplier = data_.GetBaseFujiaAttriList(line_).multiplier;
    // The rise is taken between the last drawn level and this one, so several levels gained at
    // once float as one sum. From 120 to 150 with a multiplier of 1.25, 30 becomes 37.5 and shows
    // as +38. An old level without a row counts as 0.
    const int64_t gain = static_cast<int64_t>(
        std::ceil(static_cast<double>(row->gongji - (before ? before->gongji : 0)) * multiplier));
    SysMsgCtrl::FloatingText(nodes_.GetNode("lbl_lingchong_next_level"),
                             LangAt("Mount", "ShouhunAttrTpye", 0) + Format("+%d", gain));
  }
  // Stored only after the comparison above; set earlier, the level would never look risen.
  old_lingchong_level_ = record.level;
  nodes_.Text("lbl_lingchong_now_level").Set(Format("LV.%d", record.level));
  nodes_.Text("lbl_lingchong_next_level")
      .Set(at_top ? std::string("Max") : Format("LV.%d", int64_t{record.level} + 1));
  nodes_.Button("btn_lingchong_devour").SetEnabled(!at_top);
  nodes_.Show("img_lingchong_devour_remind", !at_top && data_.GetLingChongDevourRemind() > 0);
  // FlushRemind comes first because it may show the dot, which FlushPetRebirth must then hide at a
  // rebirth star.
  FlushRemind(record);
  FlushPetRebirth(record);
}

void MountLingChongLinePart::FlushPetRebirth(const MountLineRecord& record) {
  const int star = record.star_level;
  const bool first = star == MountLingChongData::kRebirthStar;
  const bool second = star == MountLingChongData::kSecondRebirthStar;
  ShowRebirth(second ? "LingChongZhuanShenTow" : "LingChongZhuanShen", first || second);
  nodes_.Show(member_.button, !first && !second);
  if (first || second) nodes_.Show(member_.remind, false);
  if (!first && !second) nodes_.Show("layout_lingchong_part");
  // Unlike the mount, the pet must also have reached a level equal to the rebirth star. At star
  // 100 and pet level 99 the button is shown but dark, whatever the role's level.
  nodes_.Button("btn_zhuansheng")
      .SetEnabled((first && record.level >= MountLingChongData::kRebirthStar &&
                   RoleReaches(kFirstRebirthRow)) ||
                  (second && record.level >= MountLingChongData::kSecondRebirthStar &&
                   RoleReaches(kSecondRebirthRow)));
}

// ---- Touches ----

void MountLingChongLinePart::OnZhuanSheng() {
  // Star and levels were judged when the button was lit; only the stone is checked here. Without
  // one, an event names the lacking item and no request goes out.
  const std::span<const MountLineRebirthRow> rows = data_.GetBaseZhuanshengItem(line_);
  if (rows.empty()) return;
  const int stone = rows.front().zhuan_sheng_stuff_id;
  if (BagCount(stone) <= 0) {
    return GlobalEventSystem::Fire(KnapsackEventType::KNAPSACK_LECK_ITEM, stone, 0);
  }
  const int req = line_ == Line::LINGCHONG ? LINGCHONG_OPERA_TYPE::LINGCHONG_OPERA_TYPE_ZHUAN_SHENG
                                           : MOUNT_OPERA_TYPE::MOUNT_OPERA_TYPE_ZHUAN_SHENG;
  MountLingChongCtrl::SendLineReq(line_, req, 0, 0);
}

void MountLingChongLinePart::OnlingChongOpenDevour() {
  MountLingChongCtrl::Instance().LingchongDevourOpen();
}

// One button starts and stops the loop. A tap with no cell selected goes to StopUpstar, which does
// no harm when nothing runs.
void MountLingChongLinePart::OnUpstar() {
  if (body_.SelectedCell() && !running_) return StartUpstar();
  StopUpstar();
}

// ---- One-key raising ----

double MountLingChongLinePart::StepSeconds() const {
  const MountLineRecord* record = data_.GetMountLingChognData(line_);
  const MountLineStarRow* row =
      record ? data_.GetBaseUpstarCfgByLevel(line_, record->star_level) : nullptr;
  return MountLingChongData::GetOneKeyInterval(row ? row->howlong_per : 0);
}

void MountLingChongLinePart::StartUpstar() {
  const std::optional<int> cell = body_.SelectedCell();
  const MountLineRecord* record = data_.GetMountLingChognData(line_);
  if (!cell || !record) return;
  // Read once and carried from step to step, so a star gained during the loop does not change its
  // pace until the next start.
  const double interval = StepSeconds();
  if (std::ranges::find(member_.refused_stars, record->star_level) != member_.refused_stars.end()) {
    return;
  }
  ShowTitle(true);
  OneKeyUpstar(*cell, interval);
}

// The callback holds a plain pointer to this part, so the timer must not outlive it. pending_ is
// its one handle, and resetting it is how StopUpstar ends the loop.
void MountLingChongLinePart::ArmStep(int cell, double interval) {
  pending_ = GlobalTimerQuest::AddDelayTimer(
      [this, cell, interval] { OneKeyUpstar(cell, interval); }, interval);
}

// Each step replaces the pending one and does not wait for the server: its answer redraws the
// tab, and the redraw decides whether the loop goes on.
void MountLingChongLinePart::OneKeyUpstar(int cell, double interval) {
  pending_.Reset();
  // While a star is still flying, no item is spent; the same step is tried again after another
  // interval.
  if (body_.IsStarFlying()) return ArmStep(cell, interval);
  // The choice may have moved since the step was armed. Stock is judged by the armed cell, while
  // the item sent is that of the cell selected now.
  int selected = body_.SelectedCell().value_or(cell);
  const MountLineItemRow* armed = CellRow(cell);
  const MountLineItemRow* used = CellRow(selected);
  if (!armed || BagCount(armed->item_id) <= 0) {
    // The first cell is preferred, then the second. If the first runs out and the second still
    // holds 5, the choice moves there and the loop goes on; -1 means that both are empty.
    const int stocked =
        BagCount(CellRow(kFirstCell) ? CellRow(kFirstCell)->item_id : 0) > 0     ? kFirstCell
        : BagCount(CellRow(kSecondCell) ? CellRow(kSecondCell)->item_id : 0) > 0 ? kSecondCell
                                                                                 : -1;
    if (stocked < 0) {
      ReportEmpty(selected, used ? used->item_id : 0);
      return StopUpstar();
    }
    body_.MoveCellChoice(stocked);
    used = CellRow(stocked);
  } else if (!body_.IsTabShown()) {
    // Items are left, so a loop that lost its tab ends without a word.
    return StopUpstar();
  }
  if (!used) return StopUpstar();
  SysMsgCtrl::FloatingText(body_.StarBar(), Format("%d", used->add_exp));
  MountLingChongCtrl::SendLineReq(line_, member_.upstar_req, used->item_id);
  ArmStep(selected, interval);
}

// The first cell's item only earns a notice; for the second the player is offered enough to fill
// the star.
void MountLingChongLinePart::ReportEmpty(int cell, int item_id) {
  if (cell == kFirstCell) return SysMsgCtrl::ErrorRemind(Lang("MountLingChong", "OneKeyNotItem"));
  const MountLineRecord* record = data_.GetMountLingChognData(line_);
  const MountLineStarRow* row =
      record ? data_.GetBaseUpstarCfgByLevel(line_, record->star_level) : nullptr;
  // With 60 blessing missing and an item that adds 20, 3 are offered. Without a record or row
  // nothing is missing, and the count still comes out as 1, its lower limit.
  const int64_t missing = row ? row->need_bless - record->upstar_bless_val : 0;
  const int count = MountLingChongData::GetPurchaseCount(
      missing, data_.MountLingChongUplevelItem(line_, item_id));
  OfferStarItems(item_id, count, line_, member_.recharge_threshold);
}

void MountLingChongLinePart::StopUpstar() {
  pending_.Reset();
  ShowTitle(false);
}

// Flag and caption are set together, so the button's text agrees with what the next tap does: text
// 2 while running, text 1 at rest.
void MountLingChongLinePart::ShowTitle(bool running) {
  running_ = running;
  nodes_.Button(member_.button)
      .SetCaption(LangAt(member_.texts_module, "OneKeyBtnText", running ? 2 : 1));
}

// Null for a negative cell or one past the list, so callers must test it. The pointer leads into
// the table's own rows and is fetched anew in each step instead of being kept.
const MountLineItemRow* MountLingChongLinePart::CellRow(int cell) const {
  const std::span<const MountLineItemRow> items = data_.GetBaseImageUpgradeItem(line_);
  return cell >= 0 && static_cast<size_t>(cell) < items.size() ? &items[static_cast<size_t>(cell)]
                                                               : nullptr;
}

}  // namespace corvanth
