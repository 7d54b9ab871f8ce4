#pragma once

#include <string_view>

#include "base/handle.h"
#include "features/events/server_activity/hall/act_page_bases.h"
#include "features/events/server_activity/records/act_hall_records.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;

// The seven-day rebate's day of the event for its cards.
struct SevenDayCard {
  int select_index = 0;  // 0 to 6: the card of day select_index + 1.
};

// A day of the seven-day rebate: the gold spent that day and its rebate, claimed on the eighth.
class ActSevenDayReturnRender : public UnmarkedRender<SevenDayCard> {
 private:
  void CreateChild() override;
  void OnFlush() override;
  void FlushClaimDay(int day, bool done, int64_t rebate);
  void FlushEventDay(int day, int event_day, int64_t spent, int64_t rebate);

  Handle<AnimateSprite> effect_;
};

// Seven days of spending, each day's rebate claimed once on the eighth.
class OpenServerreChargeRebateView final : public ActBaseViewTwo {
 public:
  static constexpr std::string_view kLayout = "layout_hongbaolaixi";

  explicit OpenServerreChargeRebateView(const OperatorPageArgs& args);

  void RefreshView(std::string_view flush_param) override;

 private:
  void InitView() override;

  Handle<ListView<ActSevenDayReturnRender>> list_;
};

// An offer of the exchange frenzy: the material it takes, what is left, and the exchange.
class ConvertCrazyItemRender : public UnmarkedRender<ConvertCrazyRow> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  Handle<BaseCell> cell_;
};

// Offers that trade a material for a reward, each so often; those used up sink to the end.
class ActConvertCrazyView final : public ActBaseViewTwo {
 public:
  static constexpr std::string_view kLayout = "layout_convert_crazy";

  explicit ActConvertCrazyView(const OperatorPageArgs& args);

  void RefreshView(std::string_view flush_param) override;
  // The offers in the order shown: those with exchanges left first, then by seq.
  static std::vector<ConvertCrazyRow> SortedOffers(const ActHallRecordsData& records);

 private:
  void InitView() override;

  Handle<GridScroll<ConvertCrazyItemRender>> grid_;
};

}  // namespace corvanth
