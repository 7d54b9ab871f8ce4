/*
 * Reports how far a player has come with each fashion suit and trades tokens for looks. No
 * progress is stored here: SendInfo works it out afresh from the active fashion items and sends
 * the whole list. Entry, the activation of a piece that some suit holds, and a finished exchange
 * all lead to it.
 */
#include "practice/features/growth/fashion_suit.h"

#include <algorithm>

#include "framework/tables/fashion_suit_table.h"
#include "practice/features/growth/fashion.h"
#include "practice/features/inventory/bag.h"
#include "practice/server.h"
#include "protocol/appearance_suit.h"
#include "protocol/common_struct.h"

// Suits count the fashion pieces that the role has activated; the exchange takes tokens and gives
// the offer's piece.

namespace corvanth::practice {

FashionSuit::FashionSuit(Server& server) : Feature(server) { On(&FashionSuit::OnOpera); }

void FashionSuit::OnEnter(Player& player) { SendInfo(player); }

// An item that no suit lists sends nothing, since no count can have changed.
void FashionSuit::PieceActivated(Player& player, int item_id) {
  const auto holds = [&](const FashionSuitRow& suit) {
    return std::ranges::find(suit.reward_item, item_id, &ItemDataWrapper::item_id) !=
           suit.reward_item.end();
  };
  if (std::ranges::any_of(Table<FashionSuitTable>().suit_cfg, holds)) SendInfo(player);
}

void FashionSuit::OnOpera(Player& player, const CSShiZhuangSuitOperaReq& request) {
  if (request.opera_type != SHIZHUANG_SUIT_OPERA_TYPE::SHIZHUANG_SUIT_OPERA_TYPE_EXCHANGE) {
    return player.Refuse("Nothing to do with the suits.");
  }
  Exchange(player, request.param_1);
}

void FashionSuit::Exchange(Player& player, int seq) {
  const std::vector<SuitExchangeRow>& offers = Table<FashionSuitTable>().exchange_cfg;
  const auto offer = std::ranges::find(offers, seq, &SuitExchangeRow::seq);
  if (offer == offers.end()) return player.Refuse("There is no such offer.");
  Bag& bag = Use<Bag>();
  // Checked up front because the tokens are taken last: otherwise a player short of them would
  // already have the piece when Take fails.
  if (Bag::Count(player, kSuitExchangeItem) < offer->need_num) {
    return player.Refuse("Too few exchange tokens.");
  }
  for (const ItemDataWrapper& piece : offer->reward_item) {
    // One piece without an item config refuses the whole offer, before the bag changes.
    if (!bag.FindItem(piece.item_id)) return player.Refuse("That look cannot be had yet.");
  }
  // The piece first: a bag without room for it keeps its tokens.
  if (!bag.Give(player, offer->reward_item)) return;
  if (!bag.Take(player, kSuitExchangeItem, offer->need_num)) return;
  SendInfo(player);
}

void FashionSuit::SendInfo(Player& player) {
  const std::vector<int> active = ActiveFashionItems(server_, player);
  SCShiZhuangSuitAllInfo info;
  for (const FashionSuitRow& suit : Table<FashionSuitTable>().suit_cfg) {
    ShiZhuangSuitActiveInfo progress{.suit_id = suit.suit_id};
    for (const ItemDataWrapper& piece : suit.reward_item) {
      if (std::ranges::find(active, piece.item_id) == active.end()) continue;
      progress.active_item_id_list.push_back(piece.item_id);
      ++progress.active_num;
    }
    if (progress.active_num > 0) info.suit_active_info_list.push_back(std::move(progress));
  }
  // Suits begun, not suits completed: with 0, 1 and 4 active pieces in three suits, the first is
  // left out and this is 2.
  info.suit_count = static_cast<int>(info.suit_active_info_list.size());
  player.Send(info);
}

REGISTER_FEATURE(FashionSuit);

}  // namespace corvanth::practice
