/*
 * Sends a player's horn message to the whole server once its price is paid, in gold or with one
 * horn item from the bag. The checks run in a fixed order: empty text is refused first, then
 * payment is taken, and only then does the broadcast go out.
 */
#include "base/text.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/chat.h"
#include "protocol/horn_price.h"

namespace corvanth::practice {
namespace {

constexpr int kServerId = 1;

class Horns : public Feature {
 public:
  explicit Horns(Server& server) : Feature(server) {
    Use<Bag>().AddVeteranKit({{26151, 10}});
    On(&Horns::OnSpeaker);
  }

 private:
  void OnSpeaker(Player& player, const CSSpeaker& request) {
    if (Trim(request.speaker_msg).empty()) return player.Refuse("A horn needs words.");
    const HornPrice price = HornPrice::Of(request.speaker_type);
    // Auto-buy pays gold without looking in the bag, even if a horn lies there.
    const bool has_paid = request.is_auto_buy != 0
                              ? Use<Roles>().Spend(player, Money::kGold, price.gold)
                              : Use<Bag>().Take(player, price.item_id, 1);
    if (!has_paid) return;

    ChatSender sender = Use<ChatRelay>().SenderOf(player);
    ++sender.personalize_window_bubble_type;  // A horn names its bubble by seq, and not by type.
    // The text goes out as typed, since trimming served only the emptiness check.
    server_.Broadcast(SCSpeaker{.sender = sender,
                                .server_id = kServerId,
                                .speaker_type = request.speaker_type,
                                .speaker_msg = request.speaker_msg});
  }
};

}  // namespace

REGISTER_FEATURE(Horns);

}  // namespace corvanth::practice
