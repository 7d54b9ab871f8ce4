/*
 * Builds the row cells that pages fill with data: CreateChild makes the parts, and OnFlush
 * repaints them from the current data or hides or empties them when there is none. The digit cell
 * also remembers whether it was seen hidden, so it can tell a fresh reveal, which flips, from a
 * digit already open, which appears at once. The prize cells supply their own selection marks.
 */
#include "features/events/server_activity/draws/act_lucky_rows.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/actions/actions.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/resources/resource_mgr.h"
#include "features/common/items/base_cell.h"
#include "framework/constants/frame_time.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "ui/widgets/theme.h"

namespace corvanth {
namespace {

constexpr int kDigitOrder = 99;
constexpr int kWelfareCellOrder = 300;
constexpr int kSelectMarkOrder = 999;
// tonumber_ is empty if the digit was never seen hidden, holds this mark once it was, and takes
// the number when the flip starts.
constexpr int kSeenUnrevealed = -1;

std::string DigitPicture(int number) {
  return ResPath::GetOpenServerActivity(Format("roll_num_%d", number));
}

Vec2 CentreOf(const Node& node) {
  return {node.ContentSize().width / 2, node.ContentSize().height / 2};
}

}  // namespace

LuckyRollRender& LuckyRollRender::AddTo(Node& row, const LayoutRef& digit_template, int index,
                                        Vec2 centre) {
  auto& cell = row.Add<LuckyRollRender>();
  cell.SetUiConfig(digit_template);
  cell.SetIndex(index);
  cell.SetAnchor(kAnchorCenter);
  cell.SetPosition(centre);
  cell.SetZOrder(kDigitOrder);
  return cell;
}

void LuckyRollRender::CreateChild() {
  ShowDigitWindow(false);
  GetNode("img_question_bg").SetTouchEnabled(true);
}

// Showing the digit ends touch, but hiding it does not bring touch back; the caller decides that,
// as OnFlush does from is_untouchable.
void LuckyRollRender::ShowDigitWindow(bool shown) {
  Show("scroll_luckynum_1", shown);
  Show("img_question_mark", !shown);
  // A revealed digit takes no touch.
  if (shown) GetNode("img_question_bg").SetTouchEnabled(false);
}

void LuckyRollRender::OnFlush() {
  if (!HasData()) return SetVisible(false);
  SetVisible(true);
  const LuckyRollDigit& digit = GetData();
  if (digit.is_open) {
    // A refresh during a flip leaves the animation alone.
    if (!is_rolling_) ScrollToExactNumber(digit.number);
    // A flush with the digit hidden sets the mark; the next, with an open 7, stores 7 and flips; a
    // third with the same 7 finds no mark and does not flip again.
    if (tonumber_ == kSeenUnrevealed) {
      tonumber_ = digit.number;
      is_rolling_ = true;
      RollingToNumber(digit.number);
    }
    SetEffectVisible(false);
    return;
  }
  // Hiding the digit again arms the flip for its next reveal.
  tonumber_ = kSeenUnrevealed;
  ShowDigitWindow(false);
  if (!digit.is_untouchable.value_or(false)) GetNode("img_question_bg").SetTouchEnabled(true);
  SetEffectVisible(digit.has_oppertunity);
}

// Made on first use and kept: later calls only place it, as its picture changes only in a flip.
Sprite& LuckyRollRender::Digit(std::string_view picture) {
  Node& window = GetNode("scroll_luckynum_1");
  Sprite* digit = digit_.Get();
  if (!digit) {
    digit = &window.Add<Sprite>(picture);
    digit->SetName("img_roll_digit");
    digit->SetZOrder(kDigitOrder);
    digit->SetTag(kDigitOrder);
    digit->SetAnchor(kAnchorCenter);
    digit_ = *digit;
  }
  digit->SetPosition(CentreOf(window));
  return *digit;
}

void LuckyRollRender::ScrollToExactNumber(int number) {
  ShowDigitWindow(true);
  Digit(DigitPicture(number));
}

void LuckyRollRender::RollingToNumber(int number) {
  using namespace actions;
  ShowDigitWindow(true);
  Sprite& digit = Digit(DigitPicture(number));
  // Digit uses its picture argument just when it makes the sprite, so the question mark is set
  // here for a new and a kept sprite alike.
  digit.SetPicture(ResPath::GetOpenServerActivity("q_mark"));
  // A flip cut short may have left the sprite narrowed, so its actions stop and its scale is reset
  // before the new one.
  digit.StopAllActions();
  digit.SetScale(1);
  // The picture changes at width 0, where the swap cannot be seen: 0.3 seconds to narrow and 0.3
  // to widen, 0.6 in all.
  digit.RunAction(Sequence({ScaleTo(kHalfFlipSeconds, Vec2{0, 1}), Call([this, number] {
                              if (Sprite* shown = digit_.Get()) {
                                shown->SetPicture(DigitPicture(number));
                              }
                            }),
                            ScaleTo(kHalfFlipSeconds, Vec2{1, 1}), Call([this] {
                              // Cleared before the callback, so the callee already reads IsRolling
                              // as false.
                              is_rolling_ = false;
                              if (roll_end_) roll_end_(*this);
                            })}));
}

// Made the first time it is to show; before that, hiding it does nothing.
void LuckyRollRender::SetEffectVisible(bool visible) {
  AnimateSprite* glow = glow_.Get();
  if (!glow && !visible) return;
  if (!glow) {
    glow = &Add<AnimateSprite>(ResPath::GetEffectAnimPath(kGlowEffect),
                               AnimOptions{.frame_interval = FrameTime::Effect});
    glow->SetName("img_roll_glow");
    glow->SetPosition(CentreOf(*this));
    glow_ = *glow;
  }
  glow->SetVisible(visible);
}

void ActMorrowWelfareRender::CreateChild() {
  auto& cell = Add<BaseCell>();
  cell.SetAnchor(kAnchorCenter);
  cell.SetPosition(CentreOf(*this));
  cell.SetZOrder(kWelfareCellOrder);
  cell.SetTag(kWelfareCellOrder);
  cell.SetIsShowTips(true);
  cell_ = cell;
}

void ActMorrowWelfareRender::OnFlush() {
  // Without data the item is cleared, or the cell would go on showing the previous one.
  if (BaseCell* cell = cell_.Get()) HasData() ? cell->SetData(GetData()) : cell->ClearData();
}

// The wheel's highlight. The cell's rule makes it an empty sprite at the centre, which leaves the
// spinning wheel with no mark to be seen; it wears the lists' selection frame instead.
Node* ActMorrowWelfareRender::CreateSelectEffect() {
  // The frame is given the render's own size, and its order of 999 puts it above the item cell at
  // 300.
  auto& mark = Add<Sprite>(Theme::Style("selection").picture.value, ContentSize());
  mark.SetName("img_select_effect");
  mark.SetAnchor(kAnchorCenter);
  mark.SetPosition(CentreOf(*this));
  mark.SetZOrder(kSelectMarkOrder);
  mark.SetTag(kSelectMarkOrder);
  return &mark;
}

void ActDailyOnlineLotteryItemRender::CreateChild() {
  SetContentSize(kSize);
  cell_ = Place<BaseCell>("ph_cell_item");
  cell_->SetIsShowTips(true);
}

void ActDailyOnlineLotteryItemRender::OnFlush() {
  if (BaseCell* cell = cell_.Get()) HasData() ? cell->SetData(GetData()) : cell->ClearData();
}

// Behind the cell, at the centre of the prize.
Node* ActDailyOnlineLotteryItemRender::CreateSelectEffect() {
  const std::string picture = ResPath::GetOpenserver("select_daily_online_lottery_item_bg");
  // The result may be null: without the picture the prize gets no mark and a warning is logged.
  if (!ResourceMgr::Instance().HasPicture(picture)) {
    WarningLog("BaseItemRender:SetSelect select_effect create fail");
    return nullptr;
  }
  auto& mark = Add<Sprite>(picture);
  mark.SetName("img_select_effect");
  mark.SetAnchor(kAnchorCenter);
  mark.SetPosition({kSize.width / 2, kSize.height / 2});
  mark.SetZOrder(0);
  return &mark;
}

void ActDailyOnlineLotteryTimeRender::OnFlush() {
  // A limit of 30 gives "30" followed by the language's minute text.
  Text("lbl_time")
      .Set(HasData() ? Format("%d", GetData().online_time_limit) + Lang("OpenServer", "MinuteTime")
                     : std::string());
}

}  // namespace corvanth
