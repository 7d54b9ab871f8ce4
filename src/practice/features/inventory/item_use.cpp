/*
 * Handles the use of bag items from request to effect, and keeps what the role wears. UseItem
 * checks the request and the limits first, then sends equipment to Wear and everything else to
 * Consume, which opens a gift or runs the effect registered for the item's `use_type`. Pieces
 * leave the bag and daily counts rise only after that has succeeded. Changes to the role's own
 * parts and to the imp go through SetWorn, which stores the piece, tells the client, refreshes the
 * role's record and bonuses and emits `worn_changed`. Gear of other features goes through
 * `wearers` instead.
 */
#include "practice/features/inventory/item_use.h"

#include "framework/tables/equipment_star_table.h"
#include "framework/tables/impguard_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/calendar.h"
#include "practice/features/world/world.h"
#include "protocol/scene_view.h"

namespace corvanth::practice {
namespace {

constexpr int kImpPart = GameEnum::EQUIP_TYPE_XIAOGUI;

struct ItemUseState {
  static constexpr std::string_view kSaveName = "item_uses";
  int day = 0;
  std::map<int, int> times;
  FIELDS(day, times)
};

// Imps' item ids count their types in hundreds: 10100, 10200.
int ImpType(int item_id) { return item_id / 100 % 100; }

constexpr int64_t kDaySeconds = 86400;

// Answers false so that a check can refuse and return in one expression.
bool Refused(Player& player, std::string_view why) {
  player.Refuse(why);
  return false;
}

}  // namespace

ItemUse::ItemUse(Server& server) : Feature(server), bag_(Use<Bag>()) {
  On(&ItemUse::UseItem);
  On(&ItemUse::OnTakeOff);
  On(&ItemUse::OnRenewImp);
  // "expireimp:", "expireimp:KIND" or "expireimp:KIND bag": the role wears an imp of that kind,
  // the first by default, whose time ran out a moment ago, so that its renewal is offered; with
  // "bag" the expired imp lies in the first free grid instead and the role wears none.
  OnGm("expireimp", [this](Player& player, const GmArguments& arguments) {
    const int kind = arguments.Int(0, 1);
    const ImpRow* row = FindBy(Table<ImpGuardTable>().imp, &ImpRow::imp_type, kind);
    if (!row) return player.Refuse("There is no imp of that kind.");
    const auto now = static_cast<int64_t>(server_.Now());
    const ItemDataWrapper expired{
        .item_id = row->item_id, .num = 1, .is_bind = 1, .invalid_time = now - 1};
    if (arguments.Word(1) != "bag") return SetWorn(player, kImpPart, expired);
    const BagState& state = player.State<BagState>();
    // The walk stops at the first free grid or at the first one that is not open. The test after
    // it tells the two apart: a grid that is not open means that every open one was taken.
    int index = 0;
    while (state.IsOpenGrid(index) && state.grids.contains(index)) ++index;
    if (!state.IsOpenGrid(index)) return player.Refuse("The bag is full.");
    bag_.SetGrid(player, index, expired);
    // The client weighs its imps again at each word of the worn one.
    if (state.imp.used_imp_type == kind) return SetWorn(player, kImpPart, {});
    player.Send(SCImpGuardInfo{state.imp});
  });
  Roles& roles = Use<Roles>();
  scope_ += roles.info_sent.Connect([this](Player& player) { SendState(player); });
  scope_ += roles.AddBonus(CapabilityType::kEquipment,
                           [this](Player& player) { return WornAttributes(player); });
  scope_ += effects.Register(
      ItemUseType::kGrant, [this](Player& player, const ItemConfig& config, int64_t num) {
        // Gives `param1` pieces of item `param2` for each one used, so a `param1` of 5 used 3
        // times gives 15. Give's answer is passed on, and on false UseItem leaves the used pieces
        // in the bag.
        return bag_.Give(player, ClampToInt(config.param2), config.param1 * num);
      });
  scope_ += effects.Register(ItemUseType::kHeal,
                             [&roles](Player& player, const ItemConfig& config, int64_t num) {
                               const RoleVo& vo = roles.Vo(player);
                               // A dead role or one at full health is refused here, before the
                               // pieces are taken, so they are not wasted.
                               if (vo.hp <= 0 || vo.hp == vo.max_hp)
                                 return Refused(player, "It would do you no good now.");
                               // `param1` is a percentage of full health. With 20000 max_hp, a
                               // `param1` of 10 and 3 pieces, this heals 6000. Dividing last keeps
                               // the integer rounding to a single step.
                               roles.Heal(player, vo.max_hp * config.param1 * num / 100);
                               return true;
                             });
}

void ItemUse::SendState(Player& player) {
  const BagState& state = player.State<BagState>();
  player.Send(SCEquipList{.equip_list = state.worn, .fabao_info = state.treasure});
  player.Send(SCImpGuardInfo{state.imp});
  player.Send(SCRoleNorexItemUseTimes{UsesToday(player)});
}

// The counts are reset lazily: no timer clears them, the first call on another day does. The
// exchange stores today and yields the saved day, so a saved 4 against today's 5 empties the map.
// Reach the counts through this method, or yesterday's may still be there.
std::map<int, int>& ItemUse::UsesToday(Player& player) {
  ItemUseState& state = player.State<ItemUseState>();
  const int today = Use<Calendar>().OpenDay();
  if (std::exchange(state.day, today) != today) state.times.clear();
  return state.times;
}

void ItemUse::UseItem(Player& player, const CSUseItem& request) {
  const ItemDataWrapper* item =
      IsBagIndex(request.index) ? Bag::Grid(player, request.index) : nullptr;
  const ItemConfig* config = item ? bag_.FindItem(item->item_id) : nullptr;
  // The count must lie between 1 and what the grid holds, since it later multiplies prices, gifts
  // and effects.
  if (!config || request.num <= 0 || request.num > item->num)
    return player.Refuse("That item is no longer there.");
  if (!MayUse(player, *config, request.num)) return;
  if (config->IsEquipment()) return Wear(player, *config, request.index);
  if (!Consume(player, *config, request)) return;

  // Taken by grid index and only after Consume has agreed, so a refused effect or a full bag costs
  // the player nothing.
  bag_.TakeFromGrid(player, request.index, request.num);
  player.Send(SCUseItemSuc{config->id});
  if (config->use_daytimes == 0) return;
  UsesToday(player)[config->id] += ClampToInt(request.num);
  player.Send(SCRoleNorexItemUseTimes{UsesToday(player)});
}

bool ItemUse::MayUse(Player& player, const ItemConfig& config, int64_t num) {
  if (player.role.level < config.limit_level)
    return Refused(player, Format("That needs level %d.", config.limit_level));
  // Only the last decimal digit of `prof` is compared, so 13 counts as 3. OpenGift reduces it the
  // same way.
  if (!config.SuitsProf(player.role.prof % 10))
    return Refused(player, "That is for another profession.");
  // The whole request must fit under the limit: with 3 used of 5, asking for 2 passes and asking
  // for 3 is refused outright, not cut down. A limit of 0 means none.
  if (config.use_daytimes > 0 && UsesToday(player)[config.id] + num > config.use_daytimes) {
    return Refused(player, "You cannot use so many of those in a day.");
  }
  return Roles::Balance(player, Money::kGold) >= config.need_gold * num ||
         Refused(player, "You do not have enough gold.");
}

// Runs the effect first and charges the gold last, so that a refused effect is not paid for.
// MayUse has already compared the balance with the same product of price and count.
bool ItemUse::Consume(Player& player, const ItemConfig& config, const CSUseItem& request) {
  if (config.big_type == GameEnum::ITEM_BIGTYPE_GIF) {
    if (!OpenGift(player, config, request)) return false;
  } else {
    const Effect* effect = effects.Find(config.use_type);
    if (!effect) return Refused(player, "That cannot be used here.");
    if (!(*effect)(player, config, request.num)) return false;
  }
  return config.need_gold == 0 ||
         Use<Roles>().Spend(player, Money::kGold, config.need_gold * request.num);
}

bool ItemUse::OpenGift(Player& player, const ItemConfig& config, const CSUseItem& request) {
  const int prof = player.role.prof % 10;
  std::vector<ItemDataWrapper> contents = config.ContentsFor(prof);
  // A gift listed in the star table has its contents replaced by that row's, again for the role's
  // profession.
  if (const StarGiftRow* row = Find(Table<StarGiftTable>().gift_equipment_star, config.id)) {
    contents = row->StarContentsFor(prof, [this](int item_id) { return bag_.FindItem(item_id); });
  }
  if (config.max_open_num == 1) {
    // When one piece may be chosen, only the first entry of the selection counts and it replaces
    // the list built above. An empty selection asks for slot -1, and a slot without an item is
    // refused.
    contents = {config.Slot(request.select_list.empty() ? -1 : request.select_list.front())};
    if (contents.front().item_id == 0) return Refused(player, "Choose one of its contents first.");
  }
  // Opening several gifts at once multiplies each entry, so 4 gifts of one choice give that same
  // choice 4 times.
  for (ItemDataWrapper& item : contents) item.num *= request.num;
  return bag_.Give(player, contents);
}

// Swaps the piece with what was worn, using the same grid, so no free grid is needed. The piece is
// copied first because SetGrid overwrites the grid it came from, and the copy is bound by being
// worn. A sub-type without a part of the role's own goes to its registered wearer, whose returned
// piece fills the grid.
void ItemUse::Wear(Player& player, const ItemConfig& config, int index) {
  const int part = EquipIndexOfType(config.sub_type);
  ItemDataWrapper item = *Bag::Grid(player, index);
  item.is_bind = 1;
  if (part < 0) {
    const Wearer* wearer = wearers.Find(config.sub_type);
    if (!wearer) return player.Refuse("That cannot be worn.");
    bag_.SetGrid(player, index, (*wearer)(player, item));
    return player.Send(SCUseItemSuc{config.id});
  }
  BagState& state = player.State<BagState>();
  const ItemDataWrapper* old = part == kImpPart ? &state.imp.item_wrapper : Find(state.worn, part);
  // Must come before SetWorn: `old` points into the worn state, which SetWorn overwrites.
  bag_.SetGrid(player, index, old ? *old : ItemDataWrapper{});
  SetWorn(player, part, item);
  player.Send(SCUseItemSuc{config.id});
}

void ItemUse::OnTakeOff(Player& player, const CSTakeOffEquip& request) {
  const BagState& state = player.State<BagState>();
  const ItemDataWrapper* item =
      request.index == kImpPart ? &state.imp.item_wrapper : Find(state.worn, request.index);
  // The bag has to accept the piece before the part is emptied; with no room the role keeps
  // wearing it.
  if (item && bag_.Give(player, {*item}, PUT_REASON_TYPE::PUT_REASON_NO_NOTICE))
    SetWorn(player, request.index, {});
}

// A renewal buys the imp's days again, counted from its expiry or from now if that has passed.
void ItemUse::OnRenewImp(Player& player, const CSImpGuardOperaReq& request) {
  using enum IMP_GUARD_REQ_TYPE;
  const bool is_worn = request.opera_type == IMP_GUARD_REQ_TYPE_RENEW_PUTON;
  if (!is_worn && request.opera_type != IMP_GUARD_REQ_TYPE_RENEW_KNAPSACK) return;
  const ItemDataWrapper* held =
      is_worn ? &player.State<BagState>().imp.item_wrapper : Bag::Grid(player, request.param1);
  const std::vector<ImpRow>& imps = Table<ImpGuardTable>().imp;
  const ImpRow* row =
      held && held->num > 0 ? FindBy(imps, &ImpRow::imp_type, ImpType(held->item_id)) : nullptr;
  if (!row || held->invalid_time == 0) return player.Refuse("There is no imp there to renew.");

  // Bound gold is used only when the client asks for it and the row allows it; otherwise the price
  // is in gold.
  const bool in_bind_gold = request.param2 == 1 && row->is_bind_gold;
  const int currency = in_bind_gold ? Money::kBindGold : Money::kGold;
  // Bound gold that falls short is made up in gold; a balance short of both is refused there.
  if (!Use<Roles>().Spend(player, currency,
                          in_bind_gold ? row->bind_gold_price : row->gold_price)) {
    return;
  }
  ItemDataWrapper renewed = *held;
  const auto now = static_cast<int64_t>(server_.Now());
  // Time left is kept. With now at 5000 and 7 days bought, an expiry of 1000 becomes 5000 + 604800
  // = 609800, while one of 10000 becomes 614800.
  renewed.invalid_time = std::max(renewed.invalid_time, now) + row->use_day * kDaySeconds;
  if (is_worn) return SetWorn(player, kImpPart, renewed);
  bag_.SetGrid(player, request.param1, renewed);
  // The word of the worn imp follows, so that the client takes down its offer to renew.
  player.Send(SCImpGuardInfo{player.State<BagState>().imp});
}

// Takes the piece by value, as it is stamped with the part before it is stored. An emptied part is
// still sent to the client, with its index, so that the client knows which one to clear. The imp
// is kept in `state.imp` and not in `worn`; an empty one gives type 0.
void ItemUse::SetWorn(Player& player, int part, ItemDataWrapper item) {
  BagState& state = player.State<BagState>();
  item.index = part;
  if (part == kImpPart) {
    state.imp = {ImpType(item.item_id), item};
    player.Send(SCImpGuardInfo{state.imp});
  } else {
    state.worn[part] = item;
    if (item.num == 0) state.worn.erase(part);
    player.Send(SCEquipChange{item});
  }
  // Read before ShowWorn overwrites it. Renewing an imp leaves its type the same, and then nothing
  // is broadcast.
  const int imp_before = Use<Roles>().Vo(player).xiao_gui_id;
  // The record is refreshed before the recalculation and the signal, so that listeners to
  // `worn_changed` find it up to date.
  ShowWorn(player);
  Use<Roles>().Recalculate(player);
  worn_changed.Emit(player);
  // Everyone in view sees the imp that now follows the role, or that it has none.
  const int imp = Use<Roles>().Vo(player).xiao_gui_id;
  if (imp != imp_before) {
    World::PlaceOf(player).Broadcast(
        SCRoleAppeChange{.obj_id = World::ObjectOf(player).obj_id,
                         .appe_type = ROLE_APPE_TYPE::ROLE_APPE_TYPE_IMP,
                         .appe_image_id = imp});
  }
}

void ItemUse::ShowWorn(Player& player) {
  const BagState& state = player.State<BagState>();
  const ItemDataWrapper* weapon = Find(state.worn, GameEnum::EQUIP_INDEX_WUQI);
  RoleVo& vo = Use<Roles>().Vo(player);
  vo.appearance.wuqi_id = weapon ? weapon->item_id : 0;
  vo.xiao_gui_id = state.imp.used_imp_type;
}

// Sums only the pieces in `worn`. The imp is stored apart from them and adds nothing here, and an
// item without a config is skipped.
Attribute ItemUse::WornAttributes(Player& player) const {
  Attribute total;
  for (const auto& [part, item] : player.State<BagState>().worn) {
    if (const ItemConfig* config = bag_.FindItem(item.item_id)) total += config->Attributes();
  }
  return total;
}

REGISTER_FEATURE(ItemUse);

}  // namespace corvanth::practice
