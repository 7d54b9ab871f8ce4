/*
 * Puts the ring tab and the love box tab into the marriage window and carries the traffic that
 * belongs to them. The constructor adds both pages with their reminders, and hands the equipment
 * and item data functions that answer from the ring rules. Those registrations are kept in scope_,
 * so they last as long as this object. The MarryCtrl methods at the end send the requests for
 * rings and box, and bring a ring upgrade result back to the open page.
 */
#include "features/social/marriage/marry_couple_pages.h"

#include "features/social/marriage/bao_xia_page.h"
#include "features/social/marriage/hun_jie_page.h"
#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/marry_ring_data.h"
#include "features/social/marriage/marry_view.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/items/equip_data.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "protocol/marry_love_box.h"
#include "protocol/marry_ring.h"
#include "ui/controls/alert.h"
#include "ui/text/markup.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Marry";
constexpr std::string_view kWindow = GuideModuleName::Marry;

// The tab's name in the language list, whose places follow the tab numbers from 1.
std::string TabName(int tab) {
  // Tab 1 reads place 0. Tab 0 would wrap round to a huge unsigned place, so the one size check
  // catches it as well as a tab past the end, and both get an empty label.
  const std::vector<std::string> names = LangList(kModule, "TabGrop");
  const size_t place = static_cast<size_t>(tab - 1);
  return place < names.size() ? names[place] : std::string();
}

}  // namespace

MarryCouplePages::MarryCouplePages(MarryData& data) {
  // The pages and lambdas below keep references into data rather than copies, so data has to
  // outlive this object and the pages made from it.
  MarryRingData& rings = data.ring_rules;
  scope_ += TabRegistry::AddPage(std::string(kWindow),
                                 {.index = MARRY_TAB_TYPE::HJ,
                                  .label = TabName(MARRY_TAB_TYPE::HJ),
                                  .page = PageOf<HunJiePage>(std::ref(rings)),
                                  .config_tab = {{"marry_rings_ui_cfg", "layout_hunjie"}},
                                  .remind_id = std::string(RemindId::marry_hunjie)});
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::marry_hunjie,
                                                 [&rings] { return rings.CanLevelUpRemind(); });
  // EquipData and ItemData ask about rings through these hooks, so the ring rules stay in the
  // marriage data and the answer is worked out at the time of the question.
  scope_ += EquipData::Instance().worn_rings.Provide([&rings] { return rings.WornRings(); });
  scope_ += EquipData::Instance().ring_beats_worn.Provide(
      [&rings](const ItemDataWrapper& ring) { return rings.GetIsBetterEquip(ring); });
  scope_ += ItemData::Instance().ring_attributes.Provide(
      [&rings](int item_id, int star) { return rings.RingAttributes(item_id, star); });

  MarryLoveBox& box = data.love_box;
  scope_ += TabRegistry::AddPage(std::string(kWindow),
                                 {.index = MARRY_TAB_TYPE::BX,
                                  .label = TabName(MARRY_TAB_TYPE::BX),
                                  .page = PageOf<BaoXiaPage>(std::ref(box)),
                                  .config_tab = {{"marry_lovebox_ui_cfg", "layout_baoxia"}},
                                  .remind_id = std::string(RemindId::marry_baoxia)});
  // A reminder answers with a number, so the box's yes or no becomes 1 or 0.
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::marry_baoxia,
                                                 [&box] { return box.CanBaoXiaRemind() ? 1 : 0; });
}

// The question names the box's price as well as the lover: a yes here spends gold at once, and
// a purchase asked without its price would have the player pay blind.
void MarryCouplePages::OnLoverAsksForBox() {
  // The price is read when the lover asks and written into the text; a question already on screen
  // keeps the figure it was asked with.
  const int price = MarryCtrl::Instance().Data().love_box.Price();
  // Storing the new question in box_request_ replaces the token of an earlier one. The lover's
  // name is escaped because the text is read as markup, and a name holding markup signs would
  // otherwise change how the question is drawn.
  box_request_ = Alert::Ask(
      {.text = Lang(kModule, "MarryRequestBaoXia", EscapeMarkup(RoleData::Vo().lover_name), price),
       .on_ok = [] { MarryCtrl::SendLoveboxBuyReq(0); }});
}

void MarryCtrl::OnRingResult(int result) {
  // Without a ring page to be found there is nothing to update, and the result is dropped.
  if (auto* page = view_->FindPage<HunJiePage>(MARRY_TAB_TYPE::HJ)) page->OnRingResult(result);
}

void MarryCtrl::SendLoveboxBuyReq(int opera_type) { Send(CSLoveboxBuyReq{opera_type}); }

void MarryCtrl::SendLoveboxFetchReward(int fetch_reward_type) {
  Send(CSLoveboxFetchReward{fetch_reward_type});
}

// One call asks for a single upgrade step: repeat_times is fixed at 1, and is_autobuy is passed on
// as the caller gave it.
void MarryCtrl::SendUpLevelEquip(int stuff_id, int slot, int is_autobuy) {
  Send(CSQingyuanUpLevel{
      .stuff_id = stuff_id, .equip_index = slot, .is_autobuy = is_autobuy, .repeat_times = 1});
}

}  // namespace corvanth
