#pragma once

#include <array>

#include "base/handle.h"
#include "features/growth/bagua/bagua_cell.h"
#include "features/growth/bagua/bagua_data.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// The exchange tab: three offered pieces, each for one or three bag pieces of a quality, and the
// refresh of the offers for gold.
class BaguaExchangePage : public TabPage {
 public:
  explicit BaguaExchangePage(BaguaData& data) : data_(data) {}
  ~BaguaExchangePage() override;

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;

  void OnClickFlushPageBtn();
  const BaguaOffer* OfferAt(int position) const;

  BaguaData& data_;
  std::array<Handle<BaguaCell>, BaguaData::kMaxOffers> cell_list_;
  Token flush_exchange_alert_;
};

}  // namespace corvanth
