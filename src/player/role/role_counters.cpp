/*
 * Turns messages about secondary currencies and scores into fields of the main role's record, some
 * with a floating text. The constructor registers every handler: Follow makes one for a message
 * whose single new value is just stored and announced, and the On methods serve those that need
 * other handling. Where a gain is worked out from the record, that happens before the write, which
 * replaces the old value.
 */
#include "player/role/role_counters.h"

#include "base/log.h"
#include "base/maths.h"
#include "player/role/gain_text.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

// Ties a money type to its field in the record and in SCAllMoney, so that both money handlers
// share one table. An empty gain_text means no text for a rise.
struct ListedMoney {
  MONEY_TYTE type;
  int64_t RoleVo::*counter;
  int64_t SCAllMoney::*balance;
  std::string_view gain_text = {};
};

constexpr ListedMoney kListedMoneys[] = {
    {MONEY_TYTE::XINHUN, &RoleVo::xinghun, &SCAllMoney::xinghun, "AddXinhun"},
    {MONEY_TYTE::BANGGONG, &RoleVo::longhun, &SCAllMoney::longhun, "AddBangGong"},
    {MONEY_TYTE::HISTORY_LONGHUN, &RoleVo::history_longhun, &SCAllMoney::history_longhun},
    {MONEY_TYTE::PET_EXP, &RoleVo::pet_exp, &SCAllMoney::pet_exp, "AddPetExp"},
    {MONEY_TYTE::SHITU_EXP, &RoleVo::shitu_exp, &SCAllMoney::shitu_exp, "AddShituExp"},
    {MONEY_TYTE::DAY_LONGHUN, &RoleVo::day_longhun, &SCAllMoney::day_longhun},
};

}  // namespace

RoleCounters::RoleCounters() {
  Follow(&SCRoleXianhun::xianhun, &RoleVo::xianhun, "AddXianHun");
  Follow(&SCRoleYuanli::yuanli, &RoleVo::yuanli, "AddLingQi");
  Follow(&SCRoleNuqi::nuqi, &RoleVo::nuqi);
  Follow(&SCNvWaShi::nv_wa_shi, &RoleVo::nv_wa_shi, "AddNvWaShi", "RoleCtrl:OnNvWaShi change");
  Follow(&SCRoleHunli::hunli, &RoleVo::hunli, "AddHunLi", "RoleCtrl:OnRoleHunli change");
  Follow(&SCRoleLingJing::lingjing, &RoleVo::lingjing, "AddLingJing",
         "RoleCtrl:OnRoleLingJing change");
  Follow(&SCRoleChengJiu::chengjiu, &RoleVo::chengjiu, "AddChengJiu",
         "RoleCtrl:OnRoleChengJiu change");
  Follow(&SCRoleDayRevivalTimes::day_revival_times, &RoleVo::day_revival_times);
  Follow(&SCRoleShengwang::shengwang, &RoleVo::shengwang, "AddShengWang");
  RegisterProtocol(&RoleCounters::OnAllMoney);
  RegisterProtocol(&RoleCounters::OnMoneyChanges);
  RegisterProtocol(&RoleCounters::OnRoleGongxun);
  RegisterProtocol(&RoleCounters::OnBattleFieldHonorChange);
  RegisterProtocol(&RoleCounters::OnRoleEvilChange);
}

// Both member pointers share Number, so a message field and a counter of different types do not
// compile. The handler copies the string_views but not their characters, which must outlive it, as
// literals do.
template <Message T, typename Number>
void RoleCounters::Follow(Number T::*value, Number RoleVo::*counter, std::string_view gain_text,
                          std::string_view log_line) {
  RegisterProtocol<T>([=](const T& message) {
    if (!log_line.empty()) Log("%s %d", log_line, message.*value);
    if (!gain_text.empty()) ShowGain(gain_text, message.*value, RoleData::Vo().*counter);
    RoleData::Instance().SetMainRoleVoValue(counter, message.*value);
  });
}

// Writes the full set of balances with no gain text, even for moneys that have one.
void RoleCounters::OnAllMoney(const SCAllMoney& money) {
  for (const ListedMoney& listed : kListedMoneys) {
    RoleData::Instance().SetMainRoleVoValue(listed.counter, money.*listed.balance);
  }
}

void RoleCounters::OnMoneyChanges(const SCMoneyChanges& change) {
  const ListedMoney* listed = FindBy(kListedMoneys, &ListedMoney::type, change.money_type);
  // A money type without a row in the table is ignored.
  if (!listed) return;
  // The message brings its own old value, so the record plays no part in the gain: 100 to 130
  // shows 30.
  if (!listed->gain_text.empty()) ShowGain(listed->gain_text, change.new_value, change.old_value);
  RoleData::Instance().SetMainRoleVoValue(listed->counter, change.new_value);
}

void RoleCounters::OnRoleGongxun(const SCRoleGongxun& merit) {
  Log("RoleCtrl:OnRoleGongxun change %d", merit.gongxun);
  // The message's difference is measured against the default 0: 5 shows 5, while 0 or less shows
  // nothing.
  ShowGain("AddGongxun", merit.detal_gongxun);
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::gongxun, merit.gongxun);
}

void RoleCounters::OnBattleFieldHonorChange(const SCBattleFieldHonorChange& honour) {
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::honour, honour.honor);
  ShowGain("AddHonor", honour.delta_honor);
}

void RoleCounters::OnRoleEvilChange(const SCRoleEvilChange& change) {
  // Taken before the write below. Unlike ShowGain, the text also tells of a fall or no change: 4
  // to 10 gives +6, 10 to 4 gives -6 with the sign from %d, and equal values give 0.
  const int64_t rise = int64_t{change.evil} - RoleData::Vo().evil;
  const std::string text = Lang("SysRemind", "AddEvil", Format(rise > 0 ? "+%d" : "%d", rise));
  SystemHint::FloatingLabel(Format("{wordcolor;ff0000;%s}", text));
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::evil, change.evil);
}

}  // namespace corvanth
