#include "features/commerce/immortal/immortal_ctrl.h"

#include "features/commerce/immortal/immortal_view.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "framework/global_config.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"
#include "world/fight/fight_data.h"
#include "world/fight/fight_events.h"

namespace corvanth {
namespace {

// The cards are sold from this open day on; up to the later one the icon asks to be looked at.
constexpr int kFirstOpenDay = 2;
constexpr int kLastRemindedDay = 4;
// Days ahead: the activity has no end in sight.
constexpr int64_t kNoEnd = 99999;
// After the icons that were there before, so that theirs keep their places.
constexpr int kIconOrder = 300;

}  // namespace

ImmortalCtrl::ImmortalCtrl() : view_(std::make_unique<ImmortalView>(data_)) {
  RegisterProtocol<CSFairyBuddhaCardActivateReq>();
  RegisterProtocol<CSFairyBuddhaCardGoldBindReq>();
  RegisterMirror(data_.info, {RemindId::immortal});
  // The buff list reads the cards again.
  scope_ += data_.info.Connect([] { Fire(ObjectEventType::FIGHT_EFFECT_CHANGE, true); });
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::immortal,
                                                 [this] { return CheckRemindReward(); });
  scope_ += Bind(OtherEventType::PASS_DAY2, [this] { SetActivityStatus(); });
  scope_ +=
      FightData::Instance().client_effects.Register(ClientEffectPlace::kImmortalCards, [this] {
        EffectList effects;
        for (int type = 1; type <= ImmortalData::kCardTypes; ++type) {
          if (!data_.CheckActivateByName(type)) continue;
          const FairyBuddhaCardRow row = data_.GetCardTypeCfg(type);
          if (row.card_type == 0) continue;  // The empty record of a card that the table lacks.
          effects.push_back(FightData::GetImmortalBuff(
              type,
              {.add_gongji = row.add_gongji, .mystery_cabin_count = row.mystery_cabin_count}));
        }
        return effects;
      });
  scope_ +=
      FunOpen::Instance().RegisterRoute(GuideModuleName::Immortal, [this](auto&&...) { Open(); });
  scope_ +=
      Hud::AddIcon({.name = MainuiIconName::Immortal,
                    .area = HudIconArea::kTop,
                    .order = kIconOrder,
                    .route = GuideModuleName::Immortal,
                    .remind_ids = {RemindId::immortal},
                    .shown_if = [] {
                      return ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::IMMORTAL);
                    }});
  scope_ += Tour::Add(*view_, [this] { Open(); });
}

ImmortalCtrl::~ImmortalCtrl() = default;

void ImmortalCtrl::Open() {
  view_->Open();
  data_.SetOpenRemindNum(0);
  Remind::Instance().DoRemind(RemindId::immortal);
}

void ImmortalCtrl::SendCSFairyBuddhaCardActivateReq(int card_type) {
  Send(CSFairyBuddhaCardActivateReq{.card_type = card_type});
}

void ImmortalCtrl::SendCSFairyBuddhaCardGoldBindReq(int card_type) {
  Send(CSFairyBuddhaCardGoldBindReq{.card_type = card_type});
}

void ImmortalCtrl::SetActivityStatus() {
  const int day = TimeCtrl::GetCurOpenServerDay();
  ActivityData& activities = ActivityData::Instance();
  if (day >= kFirstOpenDay && !IS_AUDIT_VERSION() && !IS_FREE_VERSION()) {
    if (day <= kLastRemindedDay) data_.SetOpenRemindNum(1);
    activities.SetActivityStatus(ACTIVITY_TYPE::IMMORTAL, ACTIVITY_STATUS::OPEN, day + kNoEnd);
  } else {
    activities.SetActivityStatus(ACTIVITY_TYPE::IMMORTAL, ACTIVITY_STATUS::CLOSE);
  }
  Remind::Instance().DoRemind(RemindId::immortal);
  Hud::Refresh();
}

// The walk ends at the first card: a running one with its gold waiting counts 1, one that does not
// run counts the open reminder.
int ImmortalCtrl::CheckRemindReward() {
  // Read before the walk, which sets it whenever it meets a running card.
  const int open_remind = data_.GetOpenRemindNum();
  for (int type = 1; type <= ImmortalData::kCardTypes; ++type) {
    if (!data_.CheckActivateByName(type)) return open_remind;
    if (!data_.CheckDailyRewardMark(type)) return 1;
  }
  return 0;
}

REGISTER_CONTROLLER(ImmortalCtrl);

}  // namespace corvanth
