/*
 * Holds a role's level, experience, currencies and attributes, and keeps three copies in step: the
 * saved state, the live record that Vo builds on first use, and what the client has been told.
 * Attributes are never edited in place but summed again from registered bonus sources by
 * UpdateAttributes. Changes of level and GM bonuses go through Recalculate, which sends the
 * differences and then signals listeners. Currencies go through Give and Spend, which both end in
 * SendBalance.
 */
#include "practice/features/character/roles.h"

#include <map>

#include "base/maths.h"
#include "framework/tables/roleexp_table.h"
#include "practice/features/events/calendar.h"
#include "protocol/common_struct.h"
#include "protocol/game_enum.h"
#include "protocol/role.h"
#include "protocol/role_attributes.h"
#include "protocol/role_vo.h"

namespace corvanth::practice {
namespace {

using namespace COMMON_CONSTS;

constexpr double kMoveSpeed = 900;
constexpr int kHomeServerId = 1;  // The one server of the practice list.
constexpr int kVeteranTransfers = 4;
constexpr int64_t kVeteranPrestige = 12'000;
// Won in cross-realm fights and guild wars before: the record holds them, no balance does.
constexpr int64_t kVeteranCrossHonour = 3'600;
constexpr int64_t kVeteranMerit = 8'400;
// Ceiling for balances and experience. Two values at the ceiling add up to 2 * 10^15, far inside
// int64_t, so sums may be made first and clamped afterwards.
constexpr int64_t kMostOfAnything = 1'000'000'000'000'000;
// The veteran's own experience blessing, in percent, as the character window shows it.
constexpr int kVeteranExpBonus = 25;
// The veteran's levels on the two late roads of the profession transfer.
constexpr int kVeteranTianMingLevel = 6;
constexpr int kVeteranCangLongLevel = 3;

constexpr int kMoneys[] = {Money::kGold, Money::kBindGold, Money::kCoin, Money::kBindCoin};

// The currencies that the role's record holds.
constexpr std::pair<int, int64_t RoleVo::*> kCounters[] = {
    {VIRTUAL_ITEM_XIANHUN, &RoleVo::xianhun},
    {VIRTUAL_ITEM_YUANLI, &RoleVo::yuanli},
    {VIRTUAL_ITEM_NVWASHI, &RoleVo::nv_wa_shi},
    {VIRTUAL_ITEM_HORNOR, &RoleVo::honour},
    {Money::kPrestige, &RoleVo::shengwang}};

struct AttributeCommand {
  const char* type;
  int64_t Attribute::*member;
};

constexpr AttributeCommand kAttributeCommands[] = {
    {"changegongji", &Attribute::gong_ji},  {"changemaxhp", &Attribute::max_hp},
    {"changefangyu", &Attribute::fang_yu},  {"changemingzhong", &Attribute::ming_zhong},
    {"changeshanbi", &Attribute::shan_bi},  {"changebaoji", &Attribute::bao_ji},
    {"changejianren", &Attribute::jian_ren}};

// What the veteran spent in the first week, day by day.
constexpr int64_t kVeteranSpending[] = {1200, 680, 0, 2400, 300, 990, 1500};

// Gold spent by the day of the calendar it was spent on.
struct GoldSpentState {
  static constexpr std::string_view kSaveName = "gold_spent";
  std::map<int, int64_t> by_day;
  FIELDS(by_day)

  void Init(Role& role) {
    if (!role.is_veteran) return;
    // Days count from 1 here: 1200 falls on day 1, 680 on day 2 and 1500 on day 7.
    int day = 1;
    for (const int64_t gold : kVeteranSpending) by_day[day++] = gold;
  }
};

struct RoleState {
  static constexpr std::string_view kSaveName = "role";
  int64_t exp = 0;
  std::map<int, int64_t> balances;
  Attribute gm_bonus;
  FIELDS(exp, balances, gm_bonus)

  void Init(Role& role) {
    balances = {{Money::kBindGold, 50}, {Money::kBindCoin, 1000}};
    if (!role.is_veteran) return;
    // The tens digit holds the transfers and the last digit the base profession, so 3 and 13 both
    // become 43.
    role.prof = role.prof % 10 + kVeteranTransfers * 10;
    exp = 1'800'000;
    balances = {{Money::kGold, 88'000},
                {Money::kBindGold, 26'500},
                {Money::kCoin, 50'000'000},
                {Money::kBindCoin, 12'000'000}};
    // Gives every counter the same sum, prestige included; the next line then replaces prestige
    // with its own amount, so the order matters.
    for (const auto& [currency, field] : kCounters) balances[currency] = 50'000;
    balances[Money::kPrestige] = kVeteranPrestige;
  }
};

// Rebuilt from the saved state rather than saved itself. An empty vo means that Vo has not yet
// been called for this player.
struct LiveRole {
  std::optional<RoleVo> vo;
  Attribute fights;          // The sources added with AddBonus.
  bool is_informed = false;  // The client has had the full information.
};

// Linear in the level: level 10 gives 900 + 1000 = 1900 max_hp, 100 gong_ji and 40 fang_yu.
Attribute LevelAttributes(int64_t level) {
  return {.max_hp = 900 + 100 * level,
          .gong_ji = 40 + 6 * level,
          .fang_yu = 10 + 3 * level,
          .po_jia = level,
          .ming_zhong = 20 + 2 * level,
          .shan_bi = 5 + level,
          .bao_ji = 10 + level,
          .jian_ren = 5 + level};
}

// Sets the totals, and their "base_" twins, which the practice server does not tell apart.
void StoreAttributes(const Attribute& total, RoleVo& vo) {
  for (const auto& [name, member] : AttributeFields()) {
    // Vo sets the speed from kMoveSpeed; storing the total here would overwrite it.
    if (member == &Attribute::move_speed) continue;
    const std::string joined = ReplaceAll(name, "_", "");
    // For "gong_ji" the keys are "gong_ji", "base_gong_ji" and "base_gongji". A key that names no
    // field of the record is passed over.
    for (const std::string& key : {std::string(name), Format("base_%s", name), "base_" + joined}) {
      if (const auto field = RoleField::ByName(key)) field->In(vo).SetInteger(total.*member);
    }
  }
  // The fa_ values include the general attack and defence: 100 gong_ji with 20 fa_gong_ji is
  // stored as 120. This comes after the loop so that these sums are the ones that stay.
  vo.fa_gong_ji = vo.base_fa_gongji = total.gong_ji + total.fa_gong_ji;
  vo.fa_fang_yu = vo.base_fa_fangyu = total.fang_yu + total.fa_fang_yu;
}

// Lists only integer fields whose value differs, each with its new value rather than the
// difference. Both records must be of the same player, before and after an update.
std::vector<RoleAttrPair> ChangedAttributes(const RoleVo& before, const RoleVo& now) {
  std::vector<RoleAttrPair> pairs;
  for (const RoleAttrType& attr : RoleAttrTypes()) {
    if (attr.field.In(now).type->kind != TypeInfo::Kind::kInteger) continue;
    const int64_t value = attr.field.In(now).GetInteger();
    if (value != attr.field.In(before).GetInteger()) pairs.push_back({attr.type, value});
  }
  return pairs;
}

SCMoneyChange Balances(Player& player) {
  return {Roles::Balance(player, Money::kGold), Roles::Balance(player, Money::kBindGold),
          Roles::Balance(player, Money::kCoin), Roles::Balance(player, Money::kBindCoin)};
}

int64_t Sane(int64_t amount) { return std::clamp<int64_t>(amount, 0, kMostOfAnything); }

// A pet of the best aptitude on its cloud, with halo, formation and a name of its own, and a small
// pet at its heels.
void GiveVeteranCompanions(RoleVo& vo) {
  vo.pet_id = 2;
  vo.pet_name = "Old Snowy";
  vo.pet_zizhi_level = 9;
  vo.use_fly_img = vo.use_halo_img = vo.use_fazhen_grade = 1;
  vo.smallpet_using_id = 3;
  vo.smallpet_name = "Sprig";
}

}  // namespace

Roles::Roles(Server& server) : Feature(server) {
  On<CSAllInfoReq>([this](Player& player) { SendAllInfo(player); });
  On<CSGetExpExtraPer>([](Player& player) {
    player.Send(SCRoleExpExtraPer{ExpExtraType::kOwn, ExpBonus(player)});
  });
  // The level's attributes are a bonus source like any other, so the sum in UpdateAttributes
  // starts from nothing and has no special case for them.
  scope_ += AddBonus(CapabilityType::kBase,
                     [](Player& player) { return LevelAttributes(player.role.level); });
  scope_ += AddBonus(CapabilityType::kOther,
                     [](Player& player) { return player.State<RoleState>().gm_bonus; });
  AddGmCommands();
}

void Roles::AddGmCommands() {
  OnGm("setrolelevel",
       [this](Player& player, const GmArguments& words) { SetLevel(player, words.Int(0)); });
  OnGm("addexp",
       [this](Player& player, const GmArguments& words) { AddExp(player, words.Int64(0)); });
  OnGm("addmoney", [this](Player& player, const GmArguments& words) {
    for (const int currency : kMoneys) Give(player, currency, words.Int64(0));
  });
  // Scores that no practice activity pays: each command sets the record's value and tells the
  // client, as the server does when a score moves. "addgongxun:N" raises the merit by N.
  OnGm("addgongxun", [this](Player& player, const GmArguments& words) {
    const int64_t gain = std::max<int64_t>(words.Int64(0), 0);
    int64_t& merit = Vo(player).gongxun;
    merit = SaturatingAdd(merit, gain);
    player.Send(SCRoleGongxun{merit, gain});
  });
  OnGm("sethunli", [this](Player& player, const GmArguments& words) {
    player.Send(SCRoleHunli{Vo(player).hunli = std::max<int64_t>(words.Int64(0), 0)});
  });
  OnGm("setlingjing", [this](Player& player, const GmArguments& words) {
    player.Send(SCRoleLingJing{Vo(player).lingjing = std::max<int64_t>(words.Int64(0), 0)});
  });
  OnGm("setnuqi", [this](Player& player, const GmArguments& words) {
    player.Send(SCRoleNuqi{Vo(player).nuqi = std::max(words.Int(0), 0)});
  });
  OnGm("setrevivaltimes", [this](Player& player, const GmArguments& words) {
    const int times = std::max(words.Int(0), 0);
    player.Send(SCRoleDayRevivalTimes{Vo(player).day_revival_times = times});
  });
  for (const AttributeCommand& command : kAttributeCommands) {
    // The command is captured by copy because the handler outlives the loop variable. The word
    // given replaces the earlier bonus instead of adding to it, and a negative one counts as 0,
    // which takes the bonus away.
    OnGm(command.type, [this, command](Player& player, const GmArguments& words) {
      player.State<RoleState>().gm_bonus.*command.member = std::max(words.Int(0), 0);
      Recalculate(player);
    });
  }
}

RoleVo& Roles::Vo(Player& player) {
  std::optional<RoleVo>& live = player.Temporary<LiveRole>().vo;
  if (live) return *live;
  const RoleState& state = player.State<RoleState>();
  Role& role = player.role;
  role.level = std::max(role.level, 1);
  // The record must be in place before UpdateAttributes runs at the end, since that calls Vo
  // again; with the optional still empty the two would call each other without end.
  RoleVo& vo = live.emplace();
  vo.role_id = role.role_id;
  vo.server_id = kHomeServerId;
  vo.name = vo.role_name = role.role_name;
  vo.prof = role.prof;
  vo.sex = role.sex;
  vo.camp = role.country;
  vo.create_time = role.create_time;
  vo.level = role.level;
  vo.exp = state.exp;
  vo.max_exp = MaxExp(role.level);
  vo.move_speed = vo.base_move_speed = kMoveSpeed;
  for (const auto& [currency, field] : kCounters) vo.*field = Balance(player, currency);
  if (role.is_veteran) {
    vo.cross_honor = kVeteranCrossHonour;
    vo.gongxun = kVeteranMerit;
    GiveVeteranCompanions(vo);
  }
  UpdateAttributes(player);
  return vo;
}

void Roles::SendAllInfo(Player& player) {
  // Computed before anything is sent, so that the record and the capability message agree. From
  // the next line on, Recalculate also sends its changes.
  const SCCapabilityChange capability = UpdateAttributes(player);
  player.Temporary<LiveRole>().is_informed = true;
  player.Send(Balances(player));
  player.Send(SCRoleInfoAck{Vo(player)});
  player.Send(capability);
  if (player.role.is_veteran) {
    using enum SC_COMMON_INFO_TYPE;
    player.Send(
        SCCommonInfo{.info_type = SCIT_ZHUANZHI_TIANMING_INFO, .param1 = kVeteranTianMingLevel});
    player.Send(
        SCCommonInfo{.info_type = SCIT_ZHUANZHI_CANGLONG_INFO, .param1 = kVeteranCangLongLevel});
    // The operator activity's own record, which its model keeps whole.
    player.Send(SCCommonInfo{.info_type = SCIT_RAND_ACT_ZHUANFU_INFO, .param1 = 1});
  }
  info_sent.Emit(player);
}

Token Roles::AddBonus(CapabilityType type, std::function<Attribute(Player&)> attributes) {
  return bonuses_.Add({type, std::move(attributes)});
}

// Such a source counts towards the record's totals and the capability, but FightAttributes leaves
// it out.
Token Roles::AddPowerBonus(CapabilityType type, std::function<Attribute(Player&)> attributes) {
  return bonuses_.Add({type, std::move(attributes), /*fights=*/false});
}

SCCapabilityChange Roles::UpdateAttributes(Player& player) {
  Attribute total;
  Attribute fights;
  SCCapabilityChange power;
  bonuses_.ForEach([&](const Bonus& bonus) {
    const Attribute added = bonus.attributes(player);
    total += added;
    if (bonus.fights) fights += added;
    power.capability_list[bonus.type] += CapabilityOf(added);
    power.capability += CapabilityOf(added);
  });
  RoleVo& vo = Vo(player);
  // Must be read before StoreAttributes replaces max_hp. A role at 900 of 900 whose maximum rises
  // to 1000 stays full at 1000; one at 500 of 900 stays at 500, and drops to 400 if the maximum
  // falls to 400.
  const bool was_whole = vo.hp == vo.max_hp;
  StoreAttributes(total, vo);
  vo.hp = was_whole ? vo.max_hp : std::min(vo.hp, vo.max_hp);
  player.role.capability = vo.capability = power.capability;
  player.Temporary<LiveRole>().fights = fights;
  return power;
}

const Attribute& Roles::FightAttributes(Player& player) {
  // Called for its effect: building the record also fills the fights returned below.
  Vo(player);
  return player.Temporary<LiveRole>().fights;
}

void Roles::Recalculate(Player& player) {
  // A copy, not a reference: UpdateAttributes writes into the live record, and a reference would
  // show no differences.
  const RoleVo before = Vo(player);
  const SCCapabilityChange capability = UpdateAttributes(player);
  // The attributes are up to date by now, but a client without the full information gets no
  // differences, and the changed signal is not raised either.
  if (!player.Temporary<LiveRole>().is_informed) return;
  player.Send(SCRoleAttributeValue{before.obj_id, ChangedAttributes(before, Vo(player))});
  player.Send(capability);
  changed.Emit(player);
}

void Roles::SetHp(Player& player, int64_t hp) {
  RoleVo& vo = Vo(player);
  vo.hp = std::clamp<int64_t>(hp, 0, vo.max_hp);
  player.Send(SCRoleAttributeValue{vo.obj_id, {{GameEnum::FIGHT_CHARINTATTR_TYPE_HP, vo.hp}}});
}

void Roles::Heal(Player& player, int64_t amount) {
  const int64_t before = Vo(player).hp;
  SetHp(player, before + amount);
  // Measured after the clamp: healing 500 at 900 of 1000 reports 100, and healing a full role
  // reports nothing.
  const int64_t regained = Vo(player).hp - before;
  if (regained > 0) player.Send(SCRoleRecover{regained});
}

int64_t Roles::MaxExp(int level) const {
  const RoleExpRow* row = FindBy(Table<RoleExpTable>().exp_config, &RoleExpRow::level, level);
  // A level without a row needs the highest amount that experience can reach.
  return row ? row->exp : kMostOfAnything;
}

int Roles::ExpBonus(const Player& player) { return player.role.is_veteran ? kVeteranExpBonus : 0; }

// The amount is added as given; bonus_percent is only passed on to the client and does not raise
// it.
void Roles::AddExp(Player& player, int64_t amount, EXP_ADD_REASON reason, int bonus_percent) {
  if (amount <= 0) return;
  RoleVo& vo = Vo(player);
  vo.exp = Sane(vo.exp + Sane(amount));
  // One gain can carry several levels. With 80 of 100 and a gain of 150, 230 - 100 leaves 130 for
  // the next level. The subtraction comes before SetLevel, which replaces max_exp. At
  // ROLE_MAX_LEVEL the experience just piles up.
  while (vo.exp >= vo.max_exp && vo.level < ROLE_MAX_LEVEL) {
    vo.exp -= vo.max_exp;
    SetLevel(player, vo.level + 1);
  }
  player.State<RoleState>().exp = vo.exp;
  player.Send(SCChaExpChange{
      .delta = amount, .reason = reason, .exp = vo.exp, .exp_add_per = bonus_percent});
}

void Roles::SetLevel(Player& player, int level) {
  RoleVo& vo = Vo(player);
  // Compared before the level is overwritten. Going down starts the level from no experience;
  // going up keeps it, which AddExp relies on for its remainder.
  if (level < vo.level) player.State<RoleState>().exp = vo.exp = 0;
  player.role.level = vo.level = std::clamp(level, 1, ROLE_MAX_LEVEL);
  vo.max_exp = MaxExp(vo.level);
  // While AddExp climbs several levels, exp may still exceed the new max_exp, so the message caps
  // it and the record keeps the rest.
  player.Send(SCLevelChange{vo.obj_id, vo.level, std::min(vo.exp, vo.max_exp), vo.max_exp});
  Recalculate(player);
  // A new level heals a living role fully; one with 0 hp stays at 0.
  if (vo.hp > 0 && vo.hp < vo.max_hp) SetHp(player, vo.max_hp);
  level_changed.Emit(player);
}

bool Roles::IsCurrency(int item_id) {
  return Contains(kMoneys, item_id) ||
         FindIf(kCounters, [&](const auto& counter) { return counter.first == item_id; });
}

int64_t Roles::Balance(Player& player, int currency) {
  const int64_t* balance = Find(player.State<RoleState>().balances, currency);
  return balance ? *balance : 0;
}

void Roles::Give(Player& player, int currency, int64_t amount) {
  if (amount <= 0) return;
  // The inner clamp keeps the addition from overflowing, the outer one keeps the balance under the
  // ceiling.
  player.State<RoleState>().balances[currency] = Sane(Balance(player, currency) + Sane(amount));
  SendBalance(player, currency, amount);
}

// Bound money is used first and its unbound kind covers the rest. A price of 100 bound gold with
// 30 bound and 200 unbound takes 30 and 70. A price in unbound gold or any other currency has no
// substitute. Nothing is taken unless the whole price can be paid.
bool Roles::Spend(Player& player, int currency, int64_t amount) {
  const int unbound = currency == Money::kBindGold   ? Money::kGold
                      : currency == Money::kBindCoin ? Money::kCoin
                                                     : currency;
  const int64_t first = std::min(amount, Balance(player, currency));
  const int64_t rest = amount - first;
  if (amount < 0 || rest > (unbound == currency ? 0 : Balance(player, unbound))) {
    player.Refuse(unbound == Money::kGold ? "You do not have enough gold."
                                          : "You cannot afford that.");
    return false;
  }
  std::map<int, int64_t>& balances = player.State<RoleState>().balances;
  balances[currency] -= first;
  // When the currency has no substitute, rest is 0 here and the line changes nothing.
  balances[unbound] -= rest;
  // One call is enough for both kinds, since any of the four moneys sends all four balances.
  SendBalance(player, currency, 0);
  // Only unbound gold counts as spent: in the example of 30 bound and 70 unbound, 70 is added to
  // today's total and signalled.
  const int64_t gold =
      (currency == Money::kGold ? first : 0) + (unbound == Money::kGold ? rest : 0);
  if (gold > 0) {
    int64_t& today = player.State<GoldSpentState>().by_day[Use<Calendar>().OpenDay()];
    today = SaturatingAdd(today, gold);
    gold_spent.Emit(player, gold);
  }
  return true;
}

int64_t Roles::SpentOn(Player& player, int open_day) {
  const std::map<int, int64_t>& by_day = player.State<GoldSpentState>().by_day;
  const auto found = by_day.find(open_day);
  return found == by_day.end() ? 0 : found->second;
}

// Copies the balance into the live record before telling the client, so a record sent later shows
// the same number. The gain only reaches the client for honour.
void Roles::SendBalance(Player& player, int currency, int64_t gain) {
  const int64_t balance = Balance(player, currency);
  for (const auto& [counter, field] : kCounters) {
    if (counter == currency) Vo(player).*field = balance;
  }
  switch (currency) {
    case VIRTUAL_ITEM_XIANHUN:
      return player.Send(SCRoleXianhun{balance});
    case VIRTUAL_ITEM_YUANLI:
      return player.Send(SCRoleYuanli{balance});
    case VIRTUAL_ITEM_NVWASHI:
      return player.Send(SCNvWaShi{balance});
    case VIRTUAL_ITEM_HORNOR:
      return player.Send(SCBattleFieldHonorChange{balance, gain});
    case Money::kPrestige:
      return player.Send(SCRoleShengwang{balance});
    default:
      return player.Send(Balances(player));
  }
}

REGISTER_FEATURE(Roles);

}  // namespace corvanth::practice
