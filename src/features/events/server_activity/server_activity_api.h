#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/combine_server.h"
#include "protocol/common_struct.h"
#include "protocol/cornucopia.h"
#include "protocol/invest.h"

// What the operator events offer others: the investment plans', the cornucopia's and the merged
// server's celebration's state, rows and requests.
namespace corvanth::server_activity {

// One level reward of an investment plan.
struct InvestPlanRow {
  int type = 0;
  int seq = 0;  // The slot less 1.
  int need_level = 0;
  int64_t reward_gold = 0;
  int64_t reward_gold_bind = 0;
};

struct InvestPlanState {
  bool bought = false;
  uint32_t fetched = 0;  // Bit k-1: slot k is claimed.
};

// Nothing before the server's first word, or for a type that the record lacks.
std::optional<InvestPlanState> GetInvestPlanInfo(int plan_type);
// The plan's rows in slot order.
std::vector<InvestPlanRow> GetInvestPlanCfg(int plan_type);
void SendTouzijihuaActive(int plan_type);
void SetFetchTouZiJiHuaReward(int plan_type, int seq);

// One cell of the cornucopia's wheel: its reward rate in hundredths (150 pays 1.5 times the stake).
struct CornucopiaCell {
  int reward_rate = 0;
};

// The wheel's cells in wheel order.
std::vector<CornucopiaCell> GetIWGRollerCfg();
// The most that a stake can win back: the stake at the wheel's highest rate, as the server pays
// it (rounded down to whole gold); 0 for an empty wheel.
int64_t CornucopiaTopWin(int64_t stake);
// The role's record; null before the server's first word.
const SCRACornucopiaInfo* GetIWGInfo();
int GetIwgMaxLun();
// The stage's stake in gold, which is also the top-up total it asks for; none for no such stage.
std::optional<int64_t> GetIwgChargeByLun(int lun);
// Whether the role may stake the stage it stands at: a stage with a stake, topped up to it and
// the gold in hand. A refusal says why on the screen.
bool MayStakeCornucopia(const SCRACornucopiaInfo& info);
bool GetCounucopiaIsOpened();
// A RendActOperaType request of the cornucopia.
void SendCornucopiaReq(int opera_type);

// Whether the opening week's race of a client activity id runs today. The opening sprint's day
// of top-ups, TODAY_RECHARGE, is the top-up race.
bool IsOpenSprintAct(int act_id);
// Today's race of the opening event, a RUSH_TYPE; 0 before the server's word or on a day
// without one.
int TodayRushType();

// A request of any random activity: its type, the operation that the activity's own messages
// name, and the operation's parameter.
void SendRandActivityOperaReq(int rand_activity_type, int opera_type, int param_1 = 0);

// ---- The merged server's celebration, as the lucky buy reads it ----

// What a share of the lucky buy costs, and how many shares a batch has for the whole server.
struct LuckyBuyOther {
  int cost_gold = 0;
  int total_times = 0;
};

// A prize of the lucky buy or of the celebration's lucky roll: its place from 0 and its item.
struct LuckyBuyPrize {
  int seq = 0;
  ItemDataWrapper reward_item;
};

LuckyBuyOther GetLuckyBuyOther();
// The batch's prizes, and its top prize first of the second list, of the day group that the
// celebration began in; none while the celebration has no status.
std::vector<LuckyBuyPrize> GetLuckyBuyCommonCfg(int batch);
std::vector<LuckyBuyPrize> GetLuckyBuySpecialCfg(int batch);
// The valid head of the server's purchase records, in its order.
std::vector<CloudBuyRecord> GetLuckyBuyRank();
// The player has looked at the lucky buy: its red dot goes out.
void SetLuckyBuySeen();
// A role operation of the celebration (CSActSubType), and the query of both records.
void SendCSARoleOperaReq(int sub_type, int param_1 = 0);
void SendCSAQueryActivityInfo();

}  // namespace corvanth::server_activity
