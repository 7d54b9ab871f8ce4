/*
 * Draws the couple rings and runs their star-up. A flush repaints the cells and then the details,
 * a tap selects a worn ring or asks about buying an empty slot's, and an item change repaints the
 * details alone. The automatic star-up is a loop through the server: the button starts it,
 * UpStarHandler sends one request, OnRingResult has the next one scheduled on a delay, and
 * DetectChange ends it when the selected ring gains a star or is replaced. cur_ring_ names the
 * slot the details and the loop work on, and drawn_ keeps the last drawing for comparison.
 */
#include "features/social/marriage/hun_jie_page.h"

#include <cmath>
#include <string>

#include "base/event_bus.h"
#include "base/format.h"
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "engine/nodes/animate_sprite.h"
#include "features/common/items/base_cell.h"
#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/marry_ring_data.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "framework/util/common_data_manager.h"
#include "player/items/bag_ctrl.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "ui/controls/alert.h"
#include "ui/controls/desc_tip.h"
#include "ui/controls/number_bar.h"
#include "ui/controls/progress_bar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Marry";
constexpr int kHearts = 10;
constexpr double kBarSeconds = 2;
constexpr int kBarTailEffect = 3047;
constexpr double kFullBar = 100;
constexpr int kNewRingEffect = 3006;
constexpr int kBigGainEffect = 3007;
constexpr int kHeartEffect = 3126;
constexpr double kLevelEffectFrame = 0.1;
constexpr double kHeartEffectFrame = 0.03;
constexpr float kEffectScale = 1.5F;
constexpr float kFloatBelow = 10;
constexpr float kPowerSpacing = -2;
constexpr double kTenThousand = 10000;
constexpr double kPercent = 100;
constexpr int kAutoBuy = 1;  // AUTOBUY: yes.
constexpr double kJumpSeconds = 0.6;
constexpr float kJumpHeight = 8;

// Read from the role record at each call, so a marriage or divorce counts from the next tap or
// redraw.
bool IsMarried() { return RoleData::Vo().lover_uid > 0; }

// Rounds down, so a bonus never shows more than was reached: 349.65 gives "349".
std::string Whole(double value) { return Format("%d", static_cast<int64_t>(std::floor(value))); }

// Fractions kept, without trailing zeros: "3%", "2.5%".
std::string PercentText(double percent) {
  // The two forced decimals put a point in the text that stops the trimming: 10 becomes "10.00",
  // then "10." and "10", and never "1".
  std::string text = Format("%.2f", percent);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text + "%";
}

}  // namespace

// Every showing forgets the ring drawn last and asks for the rings again.
void HunJiePage::ShowIndexCallBack() {
  // With nothing to compare against, the next DetectChange only records the ring and plays no
  // float or effect for it.
  drawn_.reset();
  MarryCtrl::SendQingyuanReqEquipInfo();
}

void HunJiePage::LoadCallBack() {
  Text("lbl_process_text").Set("0/0");
  bar_ = &Place<ProgressBar>("prog9_tisheng_lb");
  bar_->SetTotalTime(kBarSeconds);
  bar_->SetTailEffect(kBarTailEffect);
  bar_->SetPercent(0);
  for (int heart = 1; heart <= kHearts; ++heart) {
    Image(Format("ph_heart_%d", heart)).SetPicture(ResPath::GetMarryResPath("heart_grey"));
  }
  stuff_cell_ = &Place<BaseCell>("ph_quality_need");
  stuff_cell_->SetCountPlate("left_cell");
  stuff_cell_->SetHideNumTxtLessNum(0);
  BuildRingCells();
  OnClick("btn_quality_up_auto", [this] { OnAutoUpStarHandler(); });
  OnClick("btn_hunjie_tips", [] {
    DescTip::SetContent(Lang(kModule, "HunJieTips"), Lang(kModule, "HunJieTipsTitle"));
  });
  Show("img_quality_up_auto_remind", false);
  // Every item change redraws the details, on whichever tab the window shows.
  UntilRelease() += ItemData::Instance().NotifyAnyChange([this] { ChangeUpQuality(); });
  // Marriage decides whether a tap on a ring is accepted, so a change of lover redraws the whole
  // page.
  UntilRelease() += RoleData::Instance().NotifyAttrChange(&RoleVo::lover_uid, [this] { Flush(); });
  UntilRelease() += rings_.Records().Follow(*this);
}

void HunJiePage::BuildRingCells() {
  for (int slot = 0; slot < MarryRingData::kSlots; ++slot) {
    const std::string place = Format("ph_hunjie_cell_%d", slot);
    BaseCell& cell = Place<BaseCell>(place);
    // A tap here has to select the ring or offer its purchase, so the cell's own item tip is
    // turned off.
    cell.SetIsShowTips(false);
    cell.SetCellBg(ResPath::GetCommon("cell_100"));
    cell.SetBgTa(ResPath::GetMarryResPath(Format("marry_eq_%d", slot)));
    cell.AddClickEventListener([this, slot] { ClickRingCallBack(slot); });
    // A tap on an empty cell falls through to its place.
    OnClick(place, [this, slot] { ClickRingCallBack(slot); });
    cells_[static_cast<size_t>(slot)] = &cell;
    // Taken before a jump can move the cell; FlushRingCells puts the cell back here.
    cell_homes_[static_cast<size_t>(slot)] = cell.Position();
  }
}

void HunJiePage::ReleaseCallBack() {
  // The pending step, the purchase question and the run all end with the page, so a page loaded
  // again starts without a run.
  next_step_.Reset();
  purchase_.Reset();
  is_auto_up_ = false;
  drawn_.reset();
}

// ---- Drawing ----

void HunJiePage::OnFlush(const FlushRequests&) {
  // The cells must come first: they stop the actions, restore the backgrounds and hide the buy
  // marks, which would undo what FlushBuyableSlot sets.
  FlushRingCells();
  FlushBuyableSlot();
  // The selected ring is drawn as a tap on it would draw it, so a single player still wearing
  // rings hears at each redraw, as at each tap, that they are locked.
  if (rings_.WornCount() > 0) ClickRingCallBack(cur_ring_);
  // The tap handler returns early for a single player or an empty slot, so the details are drawn
  // here too. When both runs happen, the second DetectChange finds nothing new and plays nothing
  // twice.
  ChangeUpQuality();
}

void HunJiePage::FlushRingCells() {
  for (int slot = 0; slot < MarryRingData::kSlots; ++slot) {
    BaseCell& cell = *cells_[static_cast<size_t>(slot)];
    const ItemDataWrapper& ring = rings_.GetRingInfo(slot);
    // A jump stopped in the air would leave the cell there, and the next would start from it.
    cell.StopAllActions();
    cell.SetPosition(cell_homes_[static_cast<size_t>(slot)]);
    cell.SetBgTa(ResPath::GetMarryResPath(Format("marry_eq_%d", slot)));
    Show(Format("img_hunjie_buy_%d", slot), false);
    if (ring.item_id > 0) {
      cell.SetData(ring);
    } else {
      cell.ClearData();
      cell.SetSelect(false);
    }
  }
}

// The next slot whose level sum is reached jumps, and shows that it can be paid for.
void HunJiePage::FlushBuyableSlot() {
  const std::optional<int> slot = rings_.NextBuyableSlot();
  if (!slot) return;
  BaseCell& cell = *cells_[static_cast<size_t>(*slot)];
  cell.SetBgTa(ResPath::GetCommon("equip_upgrade_bg_3"));
  // The jump has no sideways or upward shift, so the cell bounces on the spot until the next
  // FlushRingCells stops it.
  cell.RunAction(actions::RepeatForever(actions::JumpBy(kJumpSeconds, {0, 0}, kJumpHeight)));
  const RoleInfo& money = RoleData::Instance().GetRoleInfo();
  // Both kinds of gold count together: a price of 100 is covered by 30 gold and 80 bind_gold. The
  // cell jumps either way; only the mark depends on the money.
  Show(Format("img_hunjie_buy_%d", *slot), rings_.BuyGold(*slot) <= money.gold + money.bind_gold);
}

// Marriage is tested before the slot, so a single player gets the notice and is never offered a
// purchase. Only a worn ring can become cur_ring_; a tap on an empty slot leaves the selection and
// a running star-up as they are.
void HunJiePage::ClickRingCallBack(int slot) {
  if (!IsMarried()) return SysMsgCtrl::ErrorRemind(Lang(kModule, "LockRing"));
  if (rings_.GetRingInfo(slot).item_id <= 0) return OpenPurchase(slot);
  if (slot != cur_ring_) {
    // drawn_ describes the ring left behind. Kept, it would make DetectChange take the other
    // slot's ring for a new one and play its effect.
    drawn_.reset();
    cur_ring_ = slot;
    // Each step reads cur_ring_ when it is sent, so a run left on would feed its material to the
    // newly selected ring.
    StopAutoUp();
  }
  SelectRing(slot);
  ChangeUpQuality();
}

void HunJiePage::OpenPurchase(int slot) {
  const RingPurchase purchase = rings_.IsCanBuy(slot);
  // The notice and the permission are independent: a notice may come with an allowed purchase, and
  // the question still opens.
  if (purchase.notice) SysMsgCtrl::ErrorRemind(*purchase.notice);
  if (!purchase.allowed) return;
  // The token is held by the page so that ReleaseCallBack can let the question go. The answer
  // captures only the slot, not the page.
  purchase_ =
      Alert::Ask({.text = Lang(kModule, "WifeEquipmentTip", rings_.BuyGold(slot)),
                  .on_ok =
                      [slot] {
                        MarryCtrl::SendQingYuanOperaReq(
                            QINGYUAN_OPERA_TYPE::QINGYUAN_OPERA_TYPE_BUY_AND_PUTON_EQUIP, slot);
                      },
                  .title = Lang("Common", "Hint")});
}

void HunJiePage::SelectRing(int slot) {
  for (int other = 0; other < MarryRingData::kSlots; ++other) {
    cells_[static_cast<size_t>(other)]->SetSelect(other == slot);
  }
  const ItemDataWrapper& ring = rings_.GetRingInfo(slot);
  const RingLevelRow* row = rings_.GetEquipCfgById(ring.item_id, ring.param.star_level);
  // The level table is looked up by item and star; a pair without a row has no progress to show.
  if (!row) return ClearProgress();
  SetProgress(ring.param.param1, row->exp, false);
}

void HunJiePage::SetProgress(int progress, int exp, bool animated) {
  Text("lbl_process_text").Set(Format("%d/%d", progress, exp));
  bar_->SetPercent(MarryRingData::BarPercent(progress, exp), animated);
}

void HunJiePage::ClearProgress() {
  Text("lbl_process_text").Set("0/0");
  bar_->SetPercent(0);
}

// Redraws everything about the selected ring. It works without a flush, since item changes and
// taps call it directly, and it may end the automatic star-up through DetectChange.
void HunJiePage::ChangeUpQuality() {
  if (!bar_) return;
  const ItemDataWrapper& ring = rings_.GetRingInfo(cur_ring_);
  Text("lbl_love").Set(PercentText(rings_.GetMarryAllLoveAttr()));
  FlushRingLook(ring.item_id, ring.param.star_level);
  const RingLevelRow* row = rings_.GetEquipCfgById(ring.item_id, ring.param.star_level);
  row ? FlushRingRow(*row, ring.param.param1) : FlushNoRow();
  SetLoverPanel();
  // Must run before FlushButton: it may stop the run, and the button's title has to follow that.
  DetectChange();
  // Must run after FlushRingRow, because at the maximum it replaces the progress text and the bar
  // drawn there.
  FlushButton();
  const bool holds = ring.item_id > 0;
  Show("img_hunjie_tips", holds);
  Show("layout_love_attr", holds);
}

void HunJiePage::FlushRingLook(int item_id, int star) {
  // Without an item config, the placeholder name stands and the picture is hidden.
  const ItemConfig* config = ItemData::GetItemConfig(item_id);
  Text("lbl_hunjie_name").Set(config ? config->name : Lang(kModule, "NoHunJie"));
  Sprite& picture = Image("img_hunjie");
  picture.SetVisible(config != nullptr);
  if (config) picture.SetPicture(ResPath::GetItem(config->icon_id));
  // Hearts up to the star count are lit: with 3 stars, hearts 1 to 3 are light and 4 to 10 grey.
  for (int heart = 1; heart <= kHearts; ++heart) {
    Image(Format("ph_heart_%d", heart))
        .SetPicture(ResPath::GetMarryResPath(heart <= star ? "heart_light" : "heart_grey"));
  }
}

void HunJiePage::FlushRingRow(const RingLevelRow& row, int progress) {
  // The love bonus is a percentage: 5 gives a factor of 1.05, so a power of 333 shows as 349.
  const double factor = 1 + rings_.GetMarryAllLoveAttr() / kPercent;
  const Attribute attributes = CommonDataManager::GetAttributteByClass(row);
  const int64_t power = CommonDataManager::GetCapability(attributes);
  if (power > 0) {
    // Placed at the first positive power and then reused, which is why FlushNoRow has to test for
    // it.
    if (!power_) {
      power_ = &Place<NumberBar>("ph_hunjie_power", ResPath::GetCommon("num_107_"));
      power_->SetSpace(kPowerSpacing);
    }
    power_->SetNumber(static_cast<int64_t>(std::floor(power * factor)));
  }
  // Only progress above zero moves the bar with animation; a ring at 0 has it set at once.
  SetProgress(progress, row.exp, progress > 0);
  Text("lbl_gongji").Set(Whole(row.gongji * factor));
  Text("lbl_hp").Set(Whole(row.maxhp * factor));
  Text("lbl_fangyu").Set(Whole(row.fangyu * factor));
  Text("lbl_fafang").Set(Whole(row.fa_fangyu * factor));
  Text("lbl_pojia").Set(Whole(row.pojia * factor));
  Show("layout_attr", true);
  FlushNextRow(row, factor);
}

// The gain of the next level: the next row's value with its own bonus, less the current value.
void HunJiePage::FlushNextRow(const RingLevelRow& row, double factor) {
  // Levels are looked up within the same eq_type; no row for the next level means there is no gain
  // to show.
  const RingLevelRow* next = rings_.GetEquipCfgByIndex(row.eq_type, row.level + 1);
  Show("layout_next_attr", next != nullptr);
  Show("img_per_arrow", next != nullptr);
  // Pairing each label with a pointer to its column lets one table serve both clearing and
  // filling, so the two cannot cover different labels.
  const std::array<std::pair<std::string_view, int RingLevelRow::*>, 5> columns{{
      {"lbl_next_gongji", &RingLevelRow::gongji},
      {"lbl_next_hp", &RingLevelRow::maxhp},
      {"lbl_next_fangyu", &RingLevelRow::fangyu},
      {"lbl_next_fafang", &RingLevelRow::fa_fangyu},
      {"lbl_next_pojia", &RingLevelRow::pojia},
  }};
  if (!next) {
    Text("lbl_next_love").Set("");
    for (const auto& [label, column] : columns) Text(label).Set("0");
    return;
  }
  const double bonus = rings_.GetMarryAllLoveAttr() / kPercent;
  // add_attr_per counts ten-thousandths while the love bonus is a percentage, hence the two
  // divisors: 200 and 5 give 1 + 0.02 + 0.05 = 1.07.
  const double next_factor = 1 + next->add_attr_per / kTenThousand + bonus;
  for (const auto& [label, column] : columns) {
    // The difference is rounded, not its two parts: 120 * 1.07 less 100 * 1.05 is 23.4, shown as
    // "23".
    Text(label).Set(Whole(next->*column * next_factor - row.*column * factor));
  }
  // Ten-thousandths over 100 are percent: a step from 200 to 250 shows "0.5%".
  Text("lbl_next_love").Set(PercentText((next->add_attr_per - row.add_attr_per) / kPercent));
}

void HunJiePage::FlushNoRow() {
  ClearProgress();
  Show("layout_attr", false);
  if (power_) power_->SetNumber(0);
}

void HunJiePage::FlushButton() {
  PushButton& button = Button("btn_quality_up_auto");
  // The ordinary state is set first on every call, so a button disabled for a ring at its maximum
  // works again once another ring is selected.
  button.SetEnabled(true);
  button.SetCaption(Lang(kModule, is_auto_up_ ? "Stop" : "QualityUp"));
  if (!rings_.GetEquipIsMax(cur_ring_)) return;
  Text("lbl_process_text").Set("-/-");
  bar_->SetPercent(kFullBar);
  button.SetEnabled(false);
  button.SetCaption(Lang("Common", "MaxGrade"));
}

// The material with what the bag holds of it; grey while no ring is worn.
void HunJiePage::SetLoverPanel() {
  const RingStuffRow* stuff = rings_.GetStuff();
  if (!stuff) return stuff_cell_->ClearData();
  const int64_t held = ItemData::Instance().GetItemNumInBagById(stuff->stuff_id);
  stuff_cell_->SetData({.item_id = stuff->stuff_id, .num = held});
  stuff_cell_->SetGray(rings_.WornCount() == 0);
}

// What changed since the last drawing of the same ring: more progress floats, a new ring plays
// its effect, a new star lights its heart; either of the last two ends the automatic star-up.
void HunJiePage::DetectChange() {
  const ItemDataWrapper& ring = rings_.GetRingInfo(cur_ring_);
  // The first drawing after a reset has no predecessor and only sets the baseline.
  if (drawn_ && ring.item_id > 0) {
    // Only a rise floats: 30 to 50 shows "+20", while progress that falls back from 90 to 10 with
    // a new star shows nothing here.
    if (ring.param.param1 > drawn_->progress)
      AttrFloatingText(ring.param.param1 - drawn_->progress);
    // The item is compared before the star, so a new ring that also comes with another star count
    // plays one effect, not both.
    if (ring.item_id != drawn_->item_id) {
      ShowLevelUpEffect(kNewRingEffect);
      StopAutoUp();
    } else if (ring.param.star_level != drawn_->star) {
      ShowLevelHeartUpEffect(ring.param.star_level);
      StopAutoUp();
    }
  }
  if (ring.item_id > 0) {
    // Stored after the comparisons; stored earlier, the ring would always equal itself.
    drawn_ = DrawnRing{ring.param.param1, ring.item_id, ring.param.star_level};
  } else {
    drawn_.reset();
  }
}

// ---- The automatic star-up ----

void HunJiePage::OnAutoUpStarHandler() {
  // The same button starts and stops the run, as its title tells.
  if (is_auto_up_) {
    StopAutoUp();
    return FlushButton();
  }
  if (rings_.GetRingInfo(cur_ring_).item_id <= 0) {
    return SysMsgCtrl::ErrorRemind(Lang(kModule, "NoRingTips"));
  }
  is_auto_up_ = true;
  FlushButton();
  UpStarHandler();
}

// One piece per request. Without material the quick-buy opens and the loop waits for the next
// press, its title still "Stop".
void HunJiePage::UpStarHandler() {
  // Tested again although the button did so: a step can fire after its delay, when the slot may
  // have become empty.
  if (rings_.GetRingInfo(cur_ring_).item_id <= 0) {
    StopAutoUp();
    return SysMsgCtrl::ErrorRemind(Lang(kModule, "NoRingTips"));
  }
  const RingStuffRow* stuff = rings_.GetStuff();
  if (!stuff) return StopAutoUp();
  if (ItemData::Instance().GetItemNumInBagById(stuff->stuff_id) <= 0) {
    GlobalEventSystem::Fire(KnapsackEventType::KNAPSACK_LECK_ITEM, stuff->stuff_id, 1);
    return;
  }
  MarryCtrl::SendUpLevelEquip(stuff->stuff_id, cur_ring_, kAutoBuy);
}

void HunJiePage::AutoMarryGradeUpOnce() {
  // Keeps at most one step waiting, even if results arrive faster than the delay.
  next_step_.Reset();
  const ItemDataWrapper& ring = rings_.GetRingInfo(cur_ring_);
  if (ring.param.star_level <= 0 || rings_.GetEquipIsMax(cur_ring_)) return;
  next_step_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        // A result is not tied to a run, so the flag is read when the timer fires; a run stopped
        // meanwhile sends nothing.
        if (is_auto_up_) UpStarHandler();
      },
      rings_.StepDelay());
}

// Only a refusal (0) ends the run; a result the rings do not know leaves it as it stands.
void HunJiePage::OnRingResult(int result) {
  if (result == 1) return AutoMarryGradeUpOnce();
  if (result != 0 || !is_auto_up_) return;
  StopAutoUp();
  // StopAutoUp does not draw, so the flush brings the button's title back.
  Flush();
}

void HunJiePage::StopAutoUp() {
  is_auto_up_ = false;
  next_step_.Reset();
}

// ---- Effects ----

void HunJiePage::ShowLevelUpEffect(int effect_id) {
  Node& place = GetNode("ph_ringup_suc");
  // One sprite serves the new ring and the big gain alike; its scale is set once, when it is made.
  if (!level_effect_) {
    level_effect_ = RenderUnit::CreateEffect(std::nullopt, place);
    level_effect_->SetScale(kEffectScale);
  }
  level_effect_->Play(ResPath::GetEffectAnimPath(effect_id),
                      {.frame_interval = kLevelEffectFrame, .loops = 1});
}

void HunJiePage::ShowLevelHeartUpEffect(int star) {
  // A star count without a heart of its own, such as 0, plays nothing.
  Node* heart = FindNode(Format("ph_heart_%d", star));
  if (!heart) return;
  // The effect is a child of one heart, so a new star needs a new sprite under another heart and
  // the old one is taken away.
  if (heart_effect_) heart_effect_->RemoveFromParent();
  heart_effect_ = RenderUnit::CreateEffect(std::nullopt, *heart);
  heart_effect_->SetScale(kEffectScale);
  heart_effect_->Play(ResPath::GetEffectAnimPath(kHeartEffect),
                      {.frame_interval = kHeartEffectFrame, .loops = 1});
}

void HunJiePage::AttrFloatingText(int gain) {
  Node& place = GetNode("ph_ringup_suc");
  const Size size = place.ContentSize();
  // Centred across the place and 10 below its middle: a place of 200 by 60 gives (100, 20).
  SysMsgCtrl::FloatingText(place, Format("+%d", gain),
                           Vec2{size.width / 2, size.height / 2 - kFloatBelow});
  const RingStuffRow* stuff = rings_.GetStuff();
  // More than one piece is worth: with an add_exp of 10, a gain of 20 plays the effect and a gain
  // of 10 does not.
  if (stuff && gain > stuff->add_exp) ShowLevelUpEffect(kBigGainEffect);
}

}  // namespace corvanth
