// The realm: a promotion takes the next realm's material and needs its combat power; the realm
// then adds its attack and health to the role, and everyone in view is told of the new realm.

#include "framework/tables/jing_jie_table.h"
#include "practice/feature.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/world.h"
#include "protocol/meridian.h"
#include "protocol/meridian_rows.h"
#include "protocol/scene_view.h"

namespace corvanth::practice {
namespace {

// Keeps one saved realm level per player and raises it one step per promotion. The level in
// RealmState is the source: OnEnter and OnRequest copy it to the role's Vo, and Attributes looks
// up its table row for the power bonus registered in the constructor. OnRequest checks the next
// row's demands before it takes the material, and raises the level before it recalculates and
// tells anyone.
constexpr int kRealmCrystal = 27493;

struct RealmState {
  static constexpr std::string_view kSaveName = "realm";
  int level = 0;
  FIELDS(level)

  void Init(Role& role) { level = role.is_veteran ? 2 : 0; }
};

class JingJie : public Feature {
 public:
  explicit JingJie(Server& server) : Feature(server) {
    On(&JingJie::OnRequest);
    // Enough crystals to climb from the veteran's realm to the highest.
    Use<Bag>().AddVeteranKit({{kRealmCrystal, 110}});
    // The callback reads the level each time it is called, so the level must already be raised
    // when Recalculate runs.
    scope_ += Use<Roles>().AddPowerBonus(CapabilityType::kOther,
                                         [this](Player& player) { return Attributes(player); });
  }

  void OnEnter(Player& player) override {
    Use<Roles>().Vo(player).jingjie_level = player.State<RealmState>().level;
    Send(player);
  }

 private:
  const JingJieRow* Row(int level) const {
    for (const JingJieRow& row : Table<JingJieTable>().jingjie) {
      if (row.jingjie_level == level) return &row;
    }
    return nullptr;
  }

  Attribute Attributes(Player& player) const {
    const JingJieRow* row = Row(player.State<RealmState>().level);
    Attribute attribute;
    // A level without a row adds nothing: the attributes keep their defaults.
    if (row) {
      attribute.gong_ji = row->gongji;
      attribute.max_hp = row->maxhp;
    }
    return attribute;
  }

  static void Send(Player& player) {
    player.Send(SCRoleJingJie{.jingjie_level = player.State<RealmState>().level});
  }

  void OnRequest(Player& player, const CSPromoteJingJie& request) {
    // Any other operation is handled as a promotion.
    if (request.opera_type == CS_ROLE_JINGJIE_OPERA::CS_ROLE_JINGJIE_OPERA_GET_INFO) {
      return Send(player);
    }
    RealmState& state = player.State<RealmState>();
    // The row of the realm to be reached holds the price: from level 2, the power limit and the
    // material come from row 3.
    const JingJieRow* next = Row(state.level + 1);
    if (!next) return player.Refuse("You stand at the highest realm.");
    Roles& roles = Use<Roles>();
    if (roles.Vo(player).capability < next->cap_limit) {
      return player.Refuse("Your combat power is too low for the next realm.");
    }
    // Power is checked first, so a role that is too weak loses no crystals. If the count or the
    // taking fails, the level stays.
    if (Bag::Count(player, next->stuff_id) < next->stuff_num ||
        !Use<Bag>().Take(player, next->stuff_id, next->stuff_num)) {
      return player.Refuse("You need more realm crystals.");
    }
    ++state.level;
    roles.Vo(player).jingjie_level = state.level;
    roles.Recalculate(player);
    Send(player);
    World::PlaceOf(player).Broadcast(
        SCRoleAppeChange{.obj_id = World::ObjectOf(player).obj_id,
                         .appe_type = ROLE_APPE_TYPE::ROLE_APPE_TYPE_JINGJIE,
                         .appe_image_id = state.level});
    player.Notify("You ascend to a higher realm.");
  }
};

}  // namespace

REGISTER_FEATURE(JingJie);

}  // namespace corvanth::practice
