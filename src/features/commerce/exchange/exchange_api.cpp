/*
 * Gives other features the exchange without its controller or data: offers are copied into plain
 * structs that callers may keep, and a purchase goes out through the controller by the same seq
 * that Offers reports.
 */
#include "features/commerce/exchange/exchange_api.h"

#include "features/commerce/exchange/exchange_ctrl.h"
#include "features/commerce/exchange/exchange_data.h"

namespace corvanth::exchange {

std::vector<Offer> Offers(int convert_type) {
  std::vector<Offer> offers;
  const ExchangeData* data = ExchangeData::TryInstance();
  if (!data) return offers;
  for (const ExchangeOffer& offer : data->GetExchangeConfigByType(convert_type))
    offers.push_back({offer.producd_seq, offer.product_id, offer.is_bind, offer.price});
  return offers;
}

void Convert(int convert_type, int seq, int num) {
  ExchangeCtrl::SendScoreToItemConvertReq(convert_type, seq, num);
}

}  // namespace corvanth::exchange
