#pragma once

#include <memory>

#include "features/social/marriage/wedding_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class AnimateSprite;
class WeddingDeMandView;
class WeddingSendGiftView;
class WeddingSendToCoupleView;

// The wedding banquet: its requests, the start notice, the panel of the banquet scene and the
// blessings sent to the couple. The banquet's scene logic drives it as the role comes and goes.
class WeddingCtrl : public BaseController, public Singleton<WeddingCtrl> {
 public:
  WeddingCtrl();
  ~WeddingCtrl() override;

  // A request about a banquet: HUNYAN_OPERA_TYPE.
  static void SendCSMarryHunyanOpera(int opera_type, int64_t param1 = 0, int64_t param2 = 0);
  // Enters the banquet being held, in its hall.
  static void SendJoinHunyan(int scene_id);
  // A screen effect at a point of the screen, above the windows; it goes once it has played.
  static AnimateSprite& CreateEffect(int effect_id, double x, double y);

  WeddingData& Data() { return data_; }

  void WeddingDeMandViewOpen();
  void WeddingDeMandViewClose();
  void WeddingSendGiftViewOpen();
  void OpenSendToCoupleView();
  // What the banquet's panel shows while the role is in the hall.
  void OnShow(bool is_show);
  // The tips of invitations that wait go once the role is at the banquet.
  void RemoveAllInviteTip();
  // A banquet that has ended is forgotten as the role leaves it.
  void RemoveInvalidHunyanInfo();
  void WeddingAllViewClose();
  // Redraws the banquet's windows that are open.
  void FlushBanquetViews();

 private:
  void AnswerOpeningWeek();
  void KeepMarksOfGuestsOnTheirWay();

  WeddingData data_;
  std::unique_ptr<WeddingDeMandView> wedding_demand_view_;
  std::unique_ptr<WeddingSendGiftView> send_gift_view_;
  std::unique_ptr<WeddingSendToCoupleView> send_to_couple_view_;
};

}  // namespace corvanth
