// A couple's keepsakes: the halos they light icon by icon and wear, which the world shows between
// the two of them; the veteran's wife walks beside him wherever he arrives.

#include <algorithm>
#include <map>

#include "base/maths.h"
#include "framework/tables/love_card_table.h"
#include "framework/tables/love_stamp_table.h"
#include "framework/tables/marry_tables.h"
#include "practice/feature.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/society.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/game_enum.h"
#include "protocol/love_stamp.h"
#include "protocol/marry_card.h"
#include "protocol/marry_halo.h"
#include "protocol/operate_result.h"
#include "protocol/scene.h"

namespace corvanth::practice {
namespace {

namespace Halo = QINGYUAN_COUPLE_HALO_REQ_TYPE;
namespace Stamp = LoveStampOperaType;

constexpr int kSpouseBot = 40;
constexpr int kSpouseProf = 2;
constexpr double kSpouseDelay = 1.5;
// Far enough to the side that her boards and those of the player and his followers stand apart.
constexpr int kSpouseApart = 5;
// Progress that one star-up attempt adds, per point of score spent.
constexpr int kProgressPerScore = 5;
constexpr int kStarsPerLevel = 10;
constexpr int kLastStampLevel = 7;
constexpr int kCardMaterials[] = {61800, 61801, 61802};
constexpr int kCardStuffGift = 20;

struct KeepsakeState {
  static constexpr std::string_view kSaveName = "marry_keepsakes";
  SCQingyuanCoupleHaloInfo halo;
  SCLoveStampSendAllInfo stamp;
  FIELDS(halo, stamp)

  void Init(Role& role) {
    if (!role.is_veteran) return;
    stamp = {.love_stamp_level = 3,
             .love_stamp_star = 7,
             .current_score = 1200,
             .own_love_stamp_score = 5200,
             .img_id = 2};
  }
};

// The love cards' levels by card id; a card not listed stands at 0.
struct LoveCardState {
  static constexpr std::string_view kSaveName = "love_cards";
  std::vector<QingyuanCardLevel> levels;
  FIELDS(levels)

  // The veteran has raised a few cards, one of them to the top.
  void Init(Role& role) {
    if (role.is_veteran) levels = {{.index = 0, .level = 3}, {.index = 1, .level = 10}};
  }
};

// Where the spouse stands for a player: the place's scene and key, her object there, and whether
// the two of them wear a halo.
struct SpouseSpot {
  int scene_id = 0;
  int key = 0;
  int obj_id = 0;
  int64_t spouse_uid = 0;
  bool haloed = false;
};

class MarryKeepsakes : public Feature {
 public:
  explicit MarryKeepsakes(Server& server) : Feature(server) {
    On(&MarryKeepsakes::OnHalo);
    On(&MarryKeepsakes::OnStamp);
    On(&MarryKeepsakes::OnCardUpgrade);
    // "lovecardstuff:1": a handful of each of the love cards' materials, which bosses drop.
    OnGm("lovecardstuff", [this](Player& player, const GmArguments&) {
      for (const int item : kCardMaterials) {
        if (!Use<Bag>().Give(player, item, kCardStuffGift))
          return player.Refuse("Your bag is full.");
      }
    });
    // "lovestamp:" or "lovestamp:LEVEL STAR": the stamp stands at that step, the last by default,
    // with nothing gathered toward the next star.
    OnGm("lovestamp", [this](Player& player, const GmArguments& arguments) {
      SCLoveStampSendAllInfo& stamp = player.State<KeepsakeState>().stamp;
      const int level = arguments.Int(0, kLastStampLevel);
      const int star = arguments.Int(1, kStarsPerLevel);
      if (!StampRow(level, star)) return player.Refuse("The love stamp has no such step.");
      stamp.love_stamp_level = level;
      stamp.love_stamp_star = star;
      stamp.current_score = 0;
      player.Send(stamp);
    });
    scope_ += Use<World>().arrived.Connect([this](Player& player) { SpouseSoon(player); });
  }

  void OnEnter(Player& player) override {
    KeepsakeState& state = player.State<KeepsakeState>();
    if (state.halo.couple_halo_activate_status_list.empty()) Init(player, state);
    player.Send(state.halo);
    player.Send(state.stamp);
    player.Send(SCQingyuanCardLevelList{player.State<LoveCardState>().levels});
    Use<Roles>().Vo(player).love_stamp_img_id = state.stamp.img_id;
    SpouseSoon(player);
  }

  void OnLeave(Player& player) override {
    RemoveSpouse(player);
    spots_.erase(player.role.role_id);
    spouse_due_.erase(player.role.role_id);
  }

  void OnTick(double) override {
    for (Player* player : server_.Players()) {
      const double* due = corvanth::Find(spouse_due_, player->role.role_id);
      if (!due || server_.Now() < *due) continue;
      spouse_due_.erase(player->role.role_id);
      PlaceSpouse(*player);
    }
  }

 private:
  int HaloCount() const {
    int count = 0;
    for (const CoupleHaloRow& row : Table<MarryTable>().couple_halo) {
      count = std::max(count, row.halo_type);
    }
    return count;
  }

  int IconCount(int halo_type) const {
    return static_cast<int>(
        std::ranges::count(Table<MarryTable>().couple_halo, halo_type, &CoupleHaloRow::halo_type));
  }

  // The veteran wears the first halo whole and has lit half of the second.
  void Init(Player& player, KeepsakeState& state) const {
    SCQingyuanCoupleHaloInfo& halo = state.halo;
    halo.couple_halo_max_type = HaloCount();
    halo.equiped_couple_halo_type = 0;
    for (int type = 1; type <= halo.couple_halo_max_type; ++type) {
      halo.couple_halo_activate_status_list.emplace_back(IconCount(type), 0);
    }
    if (!player.role.is_veteran || halo.couple_halo_activate_status_list.size() < 2) return;
    std::ranges::fill(halo.couple_halo_activate_status_list[0], 1);
    std::vector<int>& second = halo.couple_halo_activate_status_list[1];
    std::fill(second.begin(), second.begin() + static_cast<int>(second.size()) / 2, 1);
    halo.equiped_couple_halo_type = 1;
  }

  const QingyuanCardRow* CardRow(int card_id, int level) const {
    return FindIf(Table<LoveCardTable>().qingyuan_card_cfg, [&](const QingyuanCardRow& row) {
      return row.card_id == card_id && row.card_level == level;
    });
  }

  // Only the married raise cards, a level at a time, and only with all three materials at hand.
  void OnCardUpgrade(Player& player, const CSQingyuanCardUpgradeReq& request) {
    if (Use<Roles>().Vo(player).lover_uid == 0) return player.Refuse("Love cards are for couples.");
    std::vector<QingyuanCardLevel>& levels = player.State<LoveCardState>().levels;
    QingyuanCardLevel* card = FindBy(levels, &QingyuanCardLevel::index, request.card_id);
    const int level = card ? card->level : 0;
    const QingyuanCardRow* row = CardRow(request.card_id, level);
    if (!row) return player.Refuse("There is no such card.");
    if (!CardRow(request.card_id, level + 1)) return player.Refuse("That card is at its highest.");
    const std::pair<int, int> costs[] = {{row->comsume_item_id_1, row->comsume_item_num_1},
                                         {row->comsume_item_id_2, row->comsume_item_num_2},
                                         {row->comsume_item_id_3, row->comsume_item_num_3}};
    for (const auto& [item, count] : costs) {
      if (item > 0 && Bag::Count(player, item) < count) {
        return player.Refuse("You lack the materials for that card.");
      }
    }
    for (const auto& [item, count] : costs) {
      if (item > 0 && count > 0 && !Use<Bag>().Take(player, item, count)) return;
    }
    if (!card) card = &levels.emplace_back(QingyuanCardLevel{.index = request.card_id});
    card->level = level + 1;
    player.Send(SCQingyuanCardUpdate{.card_id = card->index, .card_level = card->level});
  }

  static bool Complete(const std::vector<int>& flags) {
    return !flags.empty() && std::ranges::count(flags, 0) == 0;
  }

  void OnHalo(Player& player, const CSQingyuanCoupleHaloOperaReq& request) {
    SCQingyuanCoupleHaloInfo& halo = player.State<KeepsakeState>().halo;
    std::vector<int>* flags =
        At(halo.couple_halo_activate_status_list, int64_t{request.param_1} - 1);
    if (request.req_type == Halo::QINGYUAN_COUPLE_REQ_TYPE_EQUIP) {
      if (!flags || !Complete(*flags)) return player.Refuse("Light every icon of the halo first.");
      halo.equiped_couple_halo_type = request.param_1;
      PlaceSpouse(player);
    } else if (request.req_type == Halo::QINGYUAN_COUPLE_REQ_TYPE_ACTIVITE_ICON) {
      int* flag = flags ? At(*flags, request.param_2) : nullptr;
      if (!flag) return;
      if (*flag == 1) return player.Refuse("That icon is lit already.");
      const CoupleHaloRow* row =
          FindIf(Table<MarryTable>().couple_halo, [&](const CoupleHaloRow& r) {
            return r.halo_type == request.param_1 && r.icon_index == request.param_2;
          });
      if (!row || !Use<Bag>().Take(player, row->stuff_id, row->stuff_count)) return;
      *flag = 1;
    }
    player.Send(halo);
  }

  void OnStamp(Player& player, const CSLoveStampUpStarReq& request) {
    SCLoveStampSendAllInfo& stamp = player.State<KeepsakeState>().stamp;
    switch (request.type) {
      case Stamp::LOVE_STAMP_OPERA_TYPE_NORMAL_UP_STAR:
        StarUp(player, stamp);
        break;
      case Stamp::LOVE_STAMP_OPERA_TYPE_AUTO_UP_STAR: {
        const int level = stamp.love_stamp_level;
        while (stamp.love_stamp_level == level && StarUp(player, stamp)) {
        }
        player.Send(SCOperateResult{MODULE_OPERATE_TYPE::OP_LOVE_MARK_AUTO_UPGRADE, 0});
        break;
      }
      case Stamp::LOVE_STAMP_OPERA_TYPE_USE_IMG:
        return Wear(player, stamp, request.param1);
      default:
        break;
    }
    player.Send(stamp);
  }

  const LoveStampRow* StampRow(int level, int star) const {
    return FindIf(Table<LoveStampTable>().stamp,
                  [&](const LoveStampRow& row) { return row.level == level && row.star == star; });
  }

  // One attempt; false when the score or the stars have run out.
  bool StarUp(Player& player, SCLoveStampSendAllInfo& stamp) const {
    const LoveStampRow* row = StampRow(stamp.love_stamp_level, stamp.love_stamp_star);
    const int next_star = stamp.love_stamp_star % kStarsPerLevel + 1;
    const int next_level = stamp.love_stamp_level + (next_star == 1 ? 1 : 0);
    if (!row || !StampRow(next_level, next_star)) {
      player.Refuse("The love stamp is at its last star.");
      return false;
    }
    if (stamp.own_love_stamp_score < row->cost_score) {
      player.Refuse("Not enough stamp score.");
      return false;
    }
    stamp.own_love_stamp_score -= row->cost_score;
    stamp.current_score += row->cost_score * kProgressPerScore;
    if (stamp.current_score >= row->up_star_need_score) {
      stamp.current_score -= row->up_star_need_score;
      stamp.love_stamp_level = next_level;
      stamp.love_stamp_star = next_star;
    }
    return true;
  }

  void Wear(Player& player, SCLoveStampSendAllInfo& stamp, int img_id) {
    const LoveStampImgRow* row =
        FindBy(Table<LoveStampTable>().img, &LoveStampImgRow::img_id, img_id);
    if (!row || row->img_active_level > stamp.love_stamp_level) {
      return player.Refuse("The stamp has not reached that appearance's level.");
    }
    stamp.img_id = img_id;
    RoleVo& vo = Use<Roles>().Vo(player);
    vo.love_stamp_img_id = img_id;
    player.Send(stamp);
    player.Send(SCLoveStampImgInfo{.obj_id = vo.obj_id, .img_id = img_id});
  }

  // She follows once the client stands in the scene and knows whom the player married.
  void SpouseSoon(Player& player) {
    RemoveSpouse(player);
    spouse_due_[player.role.role_id] = server_.Now() + kSpouseDelay;
  }

  // The wife of a married player stands a few steps beside the player in the open world, wearing
  // the couple's halo.
  void PlaceSpouse(Player& player) {
    RemoveSpouse(player);
    const RoleVo& vo = Use<Roles>().Vo(player);
    if (vo.lover_uid == 0 || vo.lover_name.empty()) return;
    const SCQingyuanCoupleHaloInfo& halo = player.State<KeepsakeState>().halo;
    RoleVo spouse = MakeBot(kSpouseBot);
    spouse.role_id = vo.lover_uid;
    spouse.name = spouse.role_name = vo.lover_name;
    spouse.sex = vo.sex == GameEnum::MALE ? GameEnum::FEMALE : GameEnum::MALE;
    spouse.prof = kSpouseProf;
    spouse.lover_uid = vo.role_id;
    spouse.lover_name = vo.name;
    spouse.halo_type = halo.equiped_couple_halo_type;
    spouse.guild_name.clear();
    spouse.guild_id = 0;
    Place& place = World::PlaceOf(player);
    // Only the common scenes of the open world: a dungeon is entered alone.
    if (place.Config().scene_type != SceneType::Common) return;
    const TilePos beside = World::ObjectOf(player).Tile();
    WorldObject& object =
        Use<World>().Spawn(place, std::move(spouse), {beside.x + kSpouseApart, beside.y});
    object.wander_range = 0;
    spots_[player.role.role_id] = {place.SceneId(), place.Key(), object.obj_id, vo.lover_uid,
                                   halo.equiped_couple_halo_type > 0};
    if (halo.equiped_couple_halo_type > 0) {
      place.Broadcast(SCQingyuanCoupleHaloTrigger{.role1_uid = vo.role_id,
                                                  .role2_uid = vo.lover_uid,
                                                  .halo_type = halo.equiped_couple_halo_type});
    }
  }

  void RemoveSpouse(Player& player) {
    const SpouseSpot* spot = corvanth::Find(spots_, player.role.role_id);
    if (!spot) return;
    if (Place* place = Use<World>().FindPlace(spot->scene_id, spot->key)) {
      // Her halo goes out with her, for both of them by name.
      if (spot->haloed) {
        place->Broadcast(SCQingyuanCoupleHaloTrigger{.role1_uid = player.role.role_id,
                                                     .role2_uid = spot->spouse_uid});
      }
      place->Remove(spot->obj_id);
    }
    spots_.erase(player.role.role_id);
  }

  std::map<int64_t, SpouseSpot> spots_;
  std::map<int64_t, double> spouse_due_;
  Scope scope_;
};

}  // namespace

REGISTER_FEATURE(MarryKeepsakes);

}  // namespace corvanth::practice
