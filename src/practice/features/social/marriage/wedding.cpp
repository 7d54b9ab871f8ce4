#include <map>
#include <string>
#include <vector>

#include "framework/tables/marry_tables.h"
#include "practice/feature.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/inventory/item_use.h"
#include "practice/features/social/marriage/banquet_place.h"
#include "practice/features/social/marriage/marry_state.h"
#include "practice/features/social/society.h"
#include "practice/features/world/harvest.h"
#include "practice/features/world/world.h"
#include "protocol/item_config.h"
#include "protocol/marry.h"
#include "protocol/role.h"
#include "protocol/wedding.h"

namespace corvanth::practice {
namespace {

namespace Opera = HUNYAN_OPERA_TYPE;
namespace Info = QINGYUAN_INFO_TYPE;

constexpr int kBanquetScene = 6120;
constexpr int kSparkler = 22100;
constexpr int64_t kExpPerFeast = 120'000;
constexpr int kLivenessPerBag = 180;
constexpr int kLivenessPerSparkler = 60;
constexpr int kLivenessPerFirework = 200;
// The mark that the banquet sets on the couple: every board in the hall names them as the hosts.
constexpr int kHostMark = 1;

// Only what the server judges: the gathers of the banquet and the couple's gift.
struct BanquetRules : MarryTable {
  using Other = MarryOtherRow;
  using Liveness = WeddingLivenessRow;
  using Hunyan = HunyanRow;
};

}  // namespace

// The wedding banquet: a married player starts it by GM, everyone is told, and whoever joins
// stands in its hall, where the food and red bags are counted, blessings light the sky and the
// couple may call the bow, which the bot spouse answers at once.
class Wedding : public Feature {
 public:
  explicit Wedding(Server& server) : Feature(server) {
    On(&Wedding::OnOpera);
    OnGm("weddingstart", [this](Player& player, const GmArguments&) { Start(player); });
    scope_ += Use<World>().parting.Connect([this](Player& player, Place& place) {
      if (place.SceneId() == kBanquetScene) Mark(player, 0);
    });
    scope_ += Use<Harvest>().gathered.Connect(
        [this](Player& player, int gather_id) { OnGathered(player, gather_id); });
    scope_ += Use<ItemUse>().effects.Register(
        ItemUseType::kWeddingBlessing, [this](Player& player, const ItemConfig& config, int64_t) {
          return Bless(player, config.id);
        });
  }

 private:
  // Only a married couple who booked a slot start their banquet, and one at a time.
  void Start(Player& player) {
    const RoleVo& vo = Use<Roles>().Vo(player);
    if (vo.lover_uid == 0) return player.Refuse("Only a married couple holds a banquet.");
    if (!player.State<MarryState>().HasBookedWedding()) {
      return player.Refuse("Book a time for your wedding first.");
    }
    banquet_ = SCHunYanCurWeddingAllInfo{.role_id = player.role.role_id,
                                         .role_name = vo.role_name,
                                         .lover_role_id = vo.lover_uid,
                                         .lover_role_name = vo.lover_name,
                                         .role_prof = vo.prof,
                                         .cur_wedding_seq = 0,
                                         .wedding_index = ++banquets_held_};
    for (const ItemDataWrapper& gift : Table<BanquetRules>().hunyan_cfg.wedding_owner_reward) {
      if (Use<Bag>().FindItem(gift.item_id)) Use<Bag>().GiveOrKeep(player, gift.item_id, gift.num);
    }
    for (Player* each : server_.Players()) {
      each->Temporary<BanquetPlace>() = {};
      each->Send(banquet_);
      each->Send(SCQingYuanAllInfo{.info_type = Info::QINGYUAN_INFO_TYPE_WEDDING_BEGIN_NOTICE});
    }
  }

  void OnOpera(Player& player, const CSMarryHunyanOpera& request) {
    switch (request.opera_type) {
      case Opera::HUNYAN_GET_WEDDING_INFO:
        return player.Send(banquet_);
      case Opera::HUNYAN_OPERA_TYPE_JOIN:
        return Join(player, request.param1);
      case Opera::HUNYAN_OPERA_TYPE_USE_ITEM:
        return UseBlessing(player, ClampToInt(request.param1));
      case Opera::HUNYAN_OPERA_TYPE_BAITANG_REQ:
        return Bow(player);
      default:
        return;
    }
  }

  bool IsHeld() const { return banquet_.role_id != 0; }
  static bool AtTheBanquet(Player& player) {
    return World::PlaceOf(player).SceneId() == kBanquetScene;
  }

  void Join(Player& player, int64_t wedding_index) {
    if (!IsHeld() || wedding_index != banquet_.wedding_index) {
      return player.Refuse("That banquet is not being held.");
    }
    if (!Use<World>().Teleport(player, kBanquetScene)) return;
    BanquetPlace& place = player.Temporary<BanquetPlace>();
    place.info.is_in_red_bag_fulsh_time = 1;
    player.Send(place.info);
    if (IsOfTheCouple(player)) Mark(player, kHostMark);
  }

  bool IsOfTheCouple(const Player& player) const {
    return player.role.role_id == banquet_.role_id || player.role.role_id == banquet_.lover_role_id;
  }

  // Everyone in the hall hears it, the player too.
  void Mark(Player& player, int mark) {
    RoleVo& vo = Use<Roles>().Vo(player);
    if (vo.special_param == mark) return;
    vo.special_param = mark;
    World::PlaceOf(player).Broadcast(
        SCSpecialParamChange{.obj_id = World::ObjectOf(player).obj_id, .special_param1 = mark});
  }

  // Food up to the banquet's most, red bags up to the turn's limit; each is told at once.
  void OnGathered(Player& player, int gather_id) {
    if (!AtTheBanquet(player)) return;
    const BanquetRules& rules = Table<BanquetRules>();
    SCWeddingRoleInfo& info = player.Temporary<BanquetPlace>().info;
    if (gather_id == rules.hunyan_cfg.gather_id) {
      if (info.has_gather_num >= rules.hunyan_cfg.gather_max) {
        return player.Refuse("You have feasted all you may.");
      }
      ++info.has_gather_num;
      info.total_exp += kExpPerFeast;
    } else if (gather_id == rules.OtherRow().gather_rb_id) {
      const int limit = rules.wedding_liveness.empty()
                            ? 0
                            : rules.wedding_liveness.front().every_turn_gather_limit;
      if (info.has_gather_red_bag >= limit) return player.Refuse("No more red bags this turn.");
      ++info.has_gather_red_bag;
      info.wedding_liveness += kLivenessPerBag;
      // The turn's bags are all taken: none come again while the player stays.
      if (info.has_gather_red_bag >= limit) info.is_in_red_bag_fulsh_time = 0;
    } else {
      return;
    }
    player.Send(info);
  }

  // From the blessing window: the item is taken here.
  void UseBlessing(Player& player, int item_id) {
    const ItemConfig* config = Use<Bag>().FindItem(item_id);
    if (!config || config->use_type != ItemUseType::kWeddingBlessing) {
      return player.Refuse("That is no blessing.");
    }
    if (!AtTheBanquet(player)) return player.Refuse("Bless the couple at their banquet.");
    if (!Use<Bag>().Take(player, item_id, 1)) return player.Refuse("You have none of those.");
    Bless(player, item_id);
  }

  // Everyone in the hall sees it; the banquet grows livelier.
  bool Bless(Player& player, int item_id) {
    if (!IsHeld() || !AtTheBanquet(player)) {
      player.Refuse("Bless the couple at their banquet.");
      return false;
    }
    SCWeddingRoleInfo& info = player.Temporary<BanquetPlace>().info;
    info.wedding_liveness += item_id == kSparkler ? kLivenessPerSparkler : kLivenessPerFirework;
    World::PlaceOf(player).Broadcast(SCQingYuanAllInfo{
        .info_type = Info::QINGYUAN_INFO_TYPE_GET_BLESSING, .param_ch1 = 1, .param2 = item_id});
    player.Send(info);
    return true;
  }

  // Only the couple calls the bow, once; the spouse, a bot, agrees.
  void Bow(Player& player) {
    if (!IsHeld() || !IsOfTheCouple(player)) return player.Refuse("Only the couple bow.");
    BanquetPlace& place = player.Temporary<BanquetPlace>();
    if (place.info.is_baitang != 0) return player.Refuse("You have bowed already.");
    place.info.is_baitang = 1;
    place.bow_ends = server_.Now() + BanquetPlace::kBowSeconds;
    player.Send(place.info);
  }

  SCHunYanCurWeddingAllInfo banquet_;
  int banquets_held_ = 0;
};

REGISTER_FEATURE(Wedding);

}  // namespace corvanth::practice
