#pragma once

#include <memory>

#include "base/handle.h"
#include "features/common/items/base_cell.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class Alert;
class AnimateSprite;
class WuJinJiTanData;

// The hall's team experience tab: the entries and tickets of the day, entering alone, the team
// finder for entering as a team, and buying entries.
class TeamExpPage : public TabPage {
 public:
  explicit TeamExpPage(WuJinJiTanData& data);
  ~TeamExpPage() override;

  // Whether the double-experience event runs.
  bool IsDoubleExp() const;
  // The team entry, which no control of the tab offers.
  void OnClickTeamEner();

 private:
  void LoadCallBack() override { InitTeamExp(); }
  void OnFlush(const FlushRequests&) override { OnFlushTeamExpView(); }
  void ReleaseCallBack() override { DeleteTeamExp(); }

  void InitTeamExp();
  void OnFlushTeamExpView();
  void DeleteTeamExp();
  void TeamExpAddCountBtnEffect();
  void OnClickAloneEner();
  void OnClickMatchExpFb();
  void OnClickBuyCount();
  void OnClickAlertWindow1OkCallBack();
  // Without a ticket, offers one for sale and answers true. `bind_gold_allowed` lets the sale
  // take bound gold when the role has enough of it.
  bool OfferTicket(bool bind_gold_allowed);
  // No entry left: the buy dialog while the VIP level may buy more, else the reason why not.
  void BuyOrRefuse();
  int64_t TicketsHeld() const;

  WuJinJiTanData& data_;
  // Entries left at the last redraw, which the taps act on.
  int enter_dj_times_ = 0;
  Handle<BaseCell> show_item_;
  std::unique_ptr<Alert> alert_window2_;
  std::unique_ptr<Alert> alert_window3_;
  Handle<AnimateSprite> teamexp_btn_effect_;
};

}  // namespace corvanth
