/*
 * Fills the three banquet windows from WeddingData and turns their buttons into requests through
 * WeddingCtrl. Each window binds its buttons once on its first load and writes its texts again at
 * every flush. The start notice leads into the hall, the scene panel opens the blessing window or
 * asks for the bow, and the blessing window also follows changes in the bag.
 */
#include "features/social/marriage/wedding_views.h"

#include "base/event_bus.h"
#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/social/marriage/wedding_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/items/bag_ctrl.h"
#include "player/items/item_data.h"
#include "protocol/wedding.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Wedding";
constexpr std::string_view kLayouts = "wedding_ui_cfg";

// The names go into rich text, so they are escaped; otherwise markup characters in a name would be
// read as formatting.
std::string CoupleText(const SCHunYanCurWeddingAllInfo& info) {
  return Lang(kModule, "CoupleNames", EscapeMarkup(info.role_name),
              EscapeMarkup(info.lover_role_name));
}

}  // namespace

WeddingDeMandView::WeddingDeMandView(WeddingData& data)
    : XuiBaseView({.title = Lang(kModule, "DemandTitle"),
                   .config_tab = {{std::string(kLayouts), "layout_wedding_demand"}}}),
      data_(data) {}

void WeddingDeMandView::LoadCallBack(int, int loaded_times) {
  // Later loads stop here, so the button is not bound a second time.
  if (loaded_times > 1) return;
  OnClick("btn_join", [this] {
    WeddingCtrl::SendJoinHunyan(data_.GetScenceId());
    Close();
  });
}

void WeddingDeMandView::OnFlush(const FlushRequests&, int) {
  const bool open = data_.IsHunyanOpen();
  const SCHunYanCurWeddingAllInfo& info = data_.GetCurWeddingInfo();
  Rich("rich_demand")
      .Set(open ? Lang(kModule, "DemandText", CoupleText(info)) : Lang(kModule, "NoBanquet"));
  // With no banquet the count is blanked and the button disabled, so guests left in an old record
  // are not shown.
  Text("lbl_guests").Set(open ? Lang(kModule, "GuestCount", std::ssize(info.guests_uid)) : "");
  Button("btn_join").SetEnabled(open);
}

WeddingSendGiftView::WeddingSendGiftView(WeddingData& data)
    : XuiBaseView({.config_tab = {{std::string(kLayouts), "layout_wedding_gift"}},
                   .is_modal = false,
                   .can_penetrate = true,
                   // Bottom centre, above the chat strip, clear of the HUD's icons.
                   .align = {0.5, 0},
                   .offset = {0, 140}}),
      data_(data) {}

void WeddingSendGiftView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  OnClick("btn_bless", [] { WeddingCtrl::Instance().OpenSendToCoupleView(); });
  OnClick("btn_bow", [] {
    WeddingCtrl::SendCSMarryHunyanOpera(HUNYAN_OPERA_TYPE::HUNYAN_OPERA_TYPE_BAITANG_REQ);
  });
}

void WeddingSendGiftView::OnFlush(const FlushRequests&, int) {
  const SCHunYanCurWeddingAllInfo& info = data_.GetCurWeddingInfo();
  Rich("rich_couple").Set(data_.IsHunyanOpen() ? CoupleText(info) : Lang(kModule, "Ended"));
  Text("lbl_guests").Set(Lang(kModule, "GuestCount", std::ssize(info.guests_uid)));
  // Only the couple calls the bow; a guest blesses them.
  Show("btn_bow", data_.IsCouple());
}

WeddingSendToCoupleView::WeddingSendToCoupleView(WeddingData& data)
    : XuiBaseView({.title = Lang(kModule, "BlessTitle"),
                   .config_tab = {{std::string(kLayouts), "layout_wedding_bless"}}}),
      data_(data) {}

void WeddingSendToCoupleView::LoadCallBack(int, int loaded_times) {
  // Beyond the buttons, this keeps the bag subscription below from being added twice, which would
  // redraw the counts twice for each change.
  if (loaded_times > 1) return;
  Place<BaseCell>("ph_item_1").SetData({.item_id = kSparkler, .num = 1});
  Place<BaseCell>("ph_item_2").SetData({.item_id = kFirework, .num = 1});
  // The callback captures this window, so its subscription is handed to UntilRelease instead of
  // being left to stand alone.
  UntilRelease() +=
      ItemData::Instance().NotifyDataChangeCallBack([this](const ItemChange&) { FlushItems(); });
  OnClick("btn_send_1", [] { Bless(kSparkler); });
  OnClick("btn_send_2", [] { Bless(kFirework); });
}

void WeddingSendToCoupleView::OnFlush(const FlushRequests&, int) {
  Rich("rich_couple").Set(CoupleText(data_.GetCurWeddingInfo()));
  FlushItems();
}

void WeddingSendToCoupleView::FlushItems() {
  // Pairs each item with the number that ends its widgets' names: the sparkler drives lbl_count_1
  // and btn_send_1, the firework the pair ending in 2.
  for (const auto& [item_id, row] : {std::pair{kSparkler, "1"}, std::pair{kFirework, "2"}}) {
    const int64_t held = ItemData::Instance().GetItemNumInBagById(item_id);
    Label& count = Text(Format("lbl_count_%s", row));
    // One item is needed per blessing. Holding 3 shows "3/1" in white with the Send caption;
    // holding none shows "0/1" in dark red with Get.
    count.Set(Format("%d/1", held));
    count.SetColor(held >= 1 ? COLOR3B::WHITE : COLOR3B::DARK_RED);
    Button(Format("btn_send_%s", row)).SetCaption(Lang(kModule, held >= 1 ? "Send" : "Get"));
  }
}

// Sent only with one in the bag at the press; otherwise the quick-buy offers it.
void WeddingSendToCoupleView::Bless(int item_id) {
  if (ItemData::Instance().GetItemNumInBagById(item_id) < 1) {
    return GlobalEventSystem::Fire(KnapsackEventType::KNAPSACK_LECK_ITEM, item_id, 1);
  }
  // The count is not lowered here; the label changes when ItemData reports a change in the bag.
  WeddingCtrl::SendCSMarryHunyanOpera(HUNYAN_OPERA_TYPE::HUNYAN_OPERA_TYPE_USE_ITEM, item_id);
}

}  // namespace corvanth
