/*
 * Keeps one healing potion on a HUD button and, apart from that, drinks tonics by itself. Bag
 * changes and the switch button both lead to RefreshUseDrugItem, which settles cur_item_id_ and
 * redraws the picture, count, cooldown sweep and warning. A one-second timer drives
 * AutoUseDrugUpdate, which compares health and mana with the player's settings and lets the
 * matching Tonic send an item. Stock is read from the bag each time and not kept here.
 */
#include "features/hud/parts/potion_button.h"

#include "base/maths.h"
#include "base/status.h"
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "engine/nodes/label.h"
#include "engine/nodes/progress_sprite.h"
#include "features/hud/hud_geometry.h"
#include "features/hud/mainui_data.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/bag_ctrl.h"
#include "player/role/role_data.h"
#include "player/settings/setting_data.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// The strongest first; the last stands on the button when there are none.
constexpr std::array kPotions{22903, 22902, 22901};
// Usable takes the first entry that fits, so the order of these lists is the order of preference.
constexpr std::array kHpTonics{22904, 22905, 22906, 22907};
constexpr std::array kMpTonics{22908, 22909};

constexpr double kSipInterval = 10;
// This limit is for the warning alone; when to sip is decided by the player's own settings.
constexpr double kLowSupplyPercent = 50;
constexpr double kSweepInterval = 0.05;
constexpr float kHintLeastScale = 0.9F;
constexpr float kPressedScale = 1.1F;
// A touch that ends further than this from where it began, sideways, was a slide and uses nothing.
constexpr float kMostSlide = 30;
constexpr double kHintBeat = 0.5;

int64_t Stock(int item_id) { return ItemData::Instance().GetItemNumInBagById(item_id); }

bool InStock(int item_id) { return Stock(item_id) > 0; }

// The request carries the item's index in the bag, not its id, so callers make sure that the item
// is in stock first.
void UseOne(int item_id) {
  BagCtrl::Instance().SendUseItem(ItemData::Instance().GetItemIndex(item_id));
}

// A whole of 0 counts as full, so a role whose maximum is not known yet is neither warned nor
// given a tonic. With 300 of 1200 the result is 25.
double Percent(int64_t value, int64_t whole) {
  return whole > 0 ? 100 * static_cast<double>(value) / static_cast<double>(whole) : 100;
}

double HpPercent() { return Percent(RoleData::Vo().hp, RoleData::Vo().max_hp); }

double MpPercent() { return Percent(RoleData::Vo().mp, RoleData::Vo().max_mp); }

}  // namespace

int PotionButton::Tonic::Usable() const {
  const int* found = FindIf(item_ids, [](int item_id) {
    // The config is looked up only for an item in stock, so one null test covers both an empty
    // stock and an unknown item.
    const ItemConfig* item =
        InStock(item_id) ? ItemData::Instance().GetItemConfig(item_id) : nullptr;
    return item && item->limit_level <= RoleData::Level();
  });
  return found ? *found : 0;
}

void PotionButton::Tonic::SipIfDue() {
  const int item_id = Usable();
  // Nothing usable leaves next_use_time alone, so a tonic that arrives later can be sipped at the
  // next tick. After a sip at 100 the next is due at 110, and health and mana wait separately, as
  // each has its own Tonic.
  if (item_id == 0 || Status::NowTime() < next_use_time) return;
  next_use_time = Status::NowTime() + kSipInterval;
  UseOne(item_id);
}

PotionButton::PotionButton()
    : HudPiece("layout_potion"),
      sweep_(Place<ProgressSprite>("ph_potion_sweep", ResPath::GetSkillIcon("skill_mask"))),
      hp_tonic_{kHpTonics},
      mp_tonic_{kMpTonics} {
  using namespace actions;
  sweep_.SetName("potion_sweep");
  sweep_.SetReverse(true);
  sweep_.SetVisible(false);
  GetNode("btn_potion").SetOnTouch([this](const Touch& touch) { OnTouchPotion(touch); });
  OnClick("btn_potion", [this] {
    if (!touch_slid_) OnClickUseDrug();
  });
  OnClick("btn_potion_switch", [this] { ChangeUseDrug(); });
  // The plain rule would pulse an empty box here, so its warning would never be seen; this one
  // carries words, so that a player whose tonics have run out is told while health or mana runs
  // low.
  Node& hint = GetNode("lbl_low_supply");
  hint.SetScale(kHintLeastScale);
  hint.RunAction(
      RepeatForever(Sequence({ScaleTo(kHintBeat, 1), ScaleTo(kHintBeat, kHintLeastScale)})));
}

void PotionButton::OpenCallback() {
  // cur_item_id_ is still 0 before the first opening, so this call must choose a real potion
  // before the button can be drawn or clicked.
  RefreshUseDrugItem();
  ItemData& items = ItemData::Instance();
  GetScope() += items.NotifyAnyChange([this] { RefreshUseDrugItem(); });
  GetScope() += items.NotifyColddownChangeCallBack([this] { ShowCoolDown(); });
  GetScope() += GlobalTimerQuest::AddRunQuest([this] { AutoUseDrugUpdate(); }, 1);
}

void PotionButton::Refresh() { SetVisible(MainuiData::CanShowIconbarTop1()); }

void PotionButton::OnResize() {
  HudPiece::OnResize();
  GetNode("layout_potion").SetPosition(HudGeometry::AboveWheel(ContentSize(), 1));
}

void PotionButton::OnTouchPotion(const Touch& touch) {
  Node& background = GetNode("btn_potion");
  const bool on_it = background.HitTest(background.ConvertFromScreen(touch.location));
  // An ended or cancelled touch is not held, so it brings both nodes back to scale 1 even with the
  // finger still on the button.
  const bool held = touch.phase == TouchPhase::kBegan || touch.phase == TouchPhase::kMoved;
  const float scale = held && on_it ? kPressedScale : 1;
  background.SetScale(scale);
  GetNode("img_potion").SetScale(scale);
  touch_slid_ = std::abs(touch.location.x - touch.start.x) >= kMostSlide;
}

void PotionButton::OnClickUseDrug() const {
  // The shown potion may be one that has run out, so the stock is asked again before anything is
  // sent.
  if (InStock(cur_item_id_)) return UseOne(cur_item_id_);
  SysMsgCtrl::ErrorRemind(Lang("Mainui", "ShopBuyShunHuiYao"));
}

void PotionButton::ChangeUseDrug() {
  auto others = kPotions;
  // Turning the copy so that the current potion stands first makes the search wrap round. From
  // 22902 the order becomes 22902, 22901, 22903, and the search starts at 22901. If no other
  // potion is in stock, the choice stays.
  std::ranges::rotate(others, std::ranges::find(others, cur_item_id_));
  const auto next = std::find_if(others.begin() + 1, others.end(), InStock);
  if (next != others.end()) cur_item_id_ = *next;
  RefreshUseDrugItem();
}

void PotionButton::RefreshUseDrugItem() {
  // The player's choice holds while any of it is left; only then does the strongest stocked potion
  // take its place. With none at all, 22901 is shown grey and without a count.
  if (!InStock(cur_item_id_)) {
    const int* first = FindIf(kPotions, InStock);
    cur_item_id_ = first ? *first : kPotions.back();
  }
  const int64_t count = Stock(cur_item_id_);
  Image("img_potion").SetPicture(ResPath::GetItem(cur_item_id_));
  Image("img_potion").SetGray(count == 0);
  Text("lbl_potion_count").Set(count > 0 ? Format("%d", count) : "");
  ShowCoolDown();
  RefreshDrugHint();
}

void PotionButton::RefreshDrugHint() {
  Show("lbl_low_supply", (HpPercent() < kLowSupplyPercent && hp_tonic_.Usable() == 0) ||
                             (MpPercent() < kLowSupplyPercent && mp_tonic_.Usable() == 0));
}

void PotionButton::ShowCoolDown() {
  const ItemConfig* item = ItemData::Instance().GetItemConfig(cur_item_id_);
  const bool has_cool_down = item && item->colddown_id != 0 && item->client_colddown > 0;
  // The end time is compared with Status::NowTime, so the sweep follows the shared cooldown id and
  // not the moment of the click. With 5 left of a client_colddown of 20, it stands at 25 percent.
  const double left =
      has_cool_down ? ItemData::Instance().GetColddownEndTime(item->colddown_id) - Status::NowTime()
                    : 0;
  sweep_.SetVisible(left > 0);
  if (left <= 0) return;
  sweep_.SetPercent(100 * left / item->client_colddown);
  // Each redraw arms just one more, so the chain ends by itself once no time is left. A potion
  // change or a new cooldown starts it again.
  sweep_timer_ = GlobalTimerQuest::AddDelayTimer([this] { ShowCoolDown(); }, kSweepInterval);
}

void PotionButton::AutoUseDrugUpdate() {
  // The warning comes before the early return, so it stays current on a cross server and for a
  // fallen role too.
  RefreshDrugHint();
  // A fallen role sips nothing: its potions would be spent on a body that the server will not heal.
  if (IS_ON_CROSSSERVER() || RoleData::Vo().hp <= 0) return;
  const SupplySettings thresholds = SettingData::Instance().GetSupplyData();
  // Only the health tonic needs the scene's consent; mana is judged by its threshold alone.
  if (HpPercent() < thresholds.hp_percent && Scene::Instance().GetSceneLogic().CanUseHpDrug()) {
    hp_tonic_.SipIfDue();
  }
  if (MpPercent() < thresholds.mp_percent) mp_tonic_.SipIfDue();
}

}  // namespace corvanth
