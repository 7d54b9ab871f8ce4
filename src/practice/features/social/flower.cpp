#include <algorithm>
#include <string>

#include "base/maths.h"
#include "practice/feature.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/society.h"
#include "protocol/flower.h"
#include "protocol/item_config.h"

namespace corvanth::practice {
namespace {

// What the server asks for a flower that the bag lacks, by kind.
constexpr int64_t kGoldPrice[FLOWER::FLOWER_TYPE_NUM] = {5, 20, 99, 520};
constexpr int kLoudestKind = 2;  // From this kind on, everybody sees the rain.

int KindOf(int item_id) { return item_id - FLOWER::FLOWER_START_ID; }

}  // namespace

// Flowers: one from the bag, or bought with gold when the bag holds none; both players hear of
// it, and of the two largest everybody. Linnet gives one by GM.
class Flower : public Feature {
 public:
  explicit Flower(Server& server) : Feature(server) {
    On(&Flower::OnGive);
    // "giveflower" or "giveflower:KIND", 0 to 3: Linnet gives the player a flower.
    OnGm("giveflower", [this](Player& player, const GmArguments& arguments) {
      const int kind = std::clamp(arguments.Int(0, kLoudestKind), 0, FLOWER::FLOWER_TYPE_NUM - 1);
      Tell({.from_name = "Linnet",
            .from_uid = Society::kPenFriendId,
            .target_name = player.role.role_name,
            .target_uid = player.role.role_id,
            .item_id = FLOWER::FLOWER_START_ID + kind});
    });
  }

 private:
  void OnGive(Player& player, const CSGiveFlower& request) {
    const int kind = KindOf(request.item_id);
    if (kind < 0 || kind >= FLOWER::FLOWER_TYPE_NUM) return player.Refuse("That is no flower.");
    if (request.target_uid == player.role.role_id) return player.Refuse("Not to yourself.");
    const std::optional<FriendInfo> target = Use<Society>().Describe(request.target_uid);
    if (!target) return player.Refuse("Nobody is there.");
    const bool paid = Bag::Count(player, request.item_id) > 0
                          ? Use<Bag>().Take(player, request.item_id, 1)
                          : Use<Roles>().Spend(player, Money::kGold, kGoldPrice[kind]);
    if (!paid) return player.Refuse("You have no such flower, nor the gold to buy one.");
    BringCloser(player, request.target_uid, request.item_id);
    Tell({.from_name = player.role.role_name,
          .from_uid = player.role.role_id,
          .target_name = target->gamename,
          .target_uid = request.target_uid,
          .item_id = request.item_id});
  }

  // Between two friends a flower counts for as many roses as it holds: a posy of nine, nine.
  void BringCloser(Player& player, int64_t target_uid, int item_id) {
    Society& society = Use<Society>();
    if (!society.IsFriend(player, target_uid)) return;
    const ItemConfig* flower = Use<Bag>().FindItem(item_id);
    const int roses = flower ? ClampToInt(std::max<int64_t>(flower->param1, 1)) : 1;
    society.AddIntimacy(player.role.role_id, target_uid, roses);
  }

  void Tell(const SCGiveFlower& gift) {
    if (KindOf(gift.item_id) >= kLoudestKind) {
      for (Player* player : server_.Players()) player->Send(gift);
      return;
    }
    for (const int64_t role_id : {gift.from_uid, gift.target_uid}) {
      if (Player* player = server_.FindPlayer(role_id)) player->Send(gift);
    }
  }
};

REGISTER_FEATURE(Flower);

}  // namespace corvanth::practice
