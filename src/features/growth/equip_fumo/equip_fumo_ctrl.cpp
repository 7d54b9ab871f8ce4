/*
 * Links the enchant and breakthrough state to the server, the forging window and the two red dots.
 * Requests leave through the static senders, and both states are asked for once the main UI has
 * opened. Each reply is stored in data_ first, then signalled, and then the red dots that depend
 * on it are worked out again. The enchant replies also renew the lock on the breakthrough tab,
 * since they carry the total levels that decide it.
 */
#include "features/growth/equip_fumo/equip_fumo_ctrl.h"

#include "features/growth/equip_fumo/equip_fumo_page.h"
#include "features/growth/equip_fumo/equip_tupo_page.h"
#include "framework/constants/fun_name.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

// The forging window numbers its tabs group * 10 + place.
constexpr int kTabsPerGroup = 10;

}  // namespace

EquipFuMoCtrl::EquipFuMoCtrl() {
  RegisterProtocol<CSEquipFuMoReq>();
  RegisterProtocol<CSFuMoTuPoReq>();
  RegisterProtocol(&EquipFuMoCtrl::OnSCEquipFuMoRetInfo);
  RegisterProtocol(&EquipFuMoCtrl::OnSCEquipFuMoRetLevelUp);
  RegisterProtocol(&EquipFuMoCtrl::OnSCFuMoTuPoInFoRst);
  RegisterProtocol(&EquipFuMoCtrl::OnSCFuMoTuPoRst);
  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::equipment_fumo_fm, [this] { return data_.CheckFuMoRemind(); },
      {.gate = RemindCfg{.fun_name = FunName::EquipmentFuMoFM}});
  // CheckTuPoRemind counts only parts at the last total level anyway; the test in front spares the
  // walk over the worn items while no part has got there.
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::equipment_fumo_tp, [this] {
    return data_.IsHasOneMaxLevel() ? data_.CheckTuPoRemind() : 0;
  });
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE, [] { SendGetInfos(); });
  RegisterPages();
}

void EquipFuMoCtrl::RegisterPages() {
  const std::string window(GuideModuleName::Equipment);
  const auto tab = [](int index, PageFactory page, std::string_view root,
                      std::string_view remind_id) {
    // Integer division turns a tab index into its group: 41 / 10 gives 4.
    return TabSpec{.index = index,
                   .label = LangAt("Equip", "TabSub4", index),
                   .group = LangAt("Equip", "TabGrop", index / kTabsPerGroup),
                   .page = std::move(page),
                   .config_tab = {{"equipfumo_ui_cfg", std::string(root)}},
                   .remind_id = std::string(remind_id)};
  };
  // The pages receive data_ as const, so a tap cannot change the state directly: it goes out
  // through a sender and shows once the reply has been stored.
  scope_ += TabRegistry::AddPage(window, tab(EquipFM, PageOf<EquipFuMoPage>(std::cref(data_)),
                                             "layout_fumo", RemindId::equipment_fumo_fm));
  scope_ += TabRegistry::AddPage(window, tab(EquipTP, PageOf<EquipTuPoPage>(std::cref(data_)),
                                             "layout_tupo", RemindId::equipment_fumo_tp));
  // The signal passes any tabbed window, hence the name test. The lock is set at this point
  // because replies that arrived before the window was built found window_ empty and could not set
  // it.
  scope_ += TabRegistry::Instance().on_built.Connect([this](TabbedView* view) {
    if (view->GetViewName() != GuideModuleName::Equipment) return;
    window_ = *view;
    UpDateToggleBottomGrey();
  });
}

void EquipFuMoCtrl::UpDateToggleBottomGrey() {
  if (!window_) return;
  std::optional<std::string> limit;
  // The limit text is given only while no part has reached the last total level; otherwise the tab
  // gets an empty limit.
  if (!data_.IsHasOneMaxLevel()) limit = Lang("EquipFuMo", "TuPoLimit");
  window_->SetTabLock(EquipTP, std::move(limit));
}

void EquipFuMoCtrl::SendEquipFuMoOperaReq(EQUIP_FUMO_PROTO operate, int part) {
  Send(CSEquipFuMoReq{.opera_type = operate, .param_1 = part});
}

void EquipFuMoCtrl::SendFuMoTuPoReq(FUMO_TUPO_PROTO operate, int param_1, int param_2) {
  Send(CSFuMoTuPoReq{.opera_type = operate, .param_1 = param_1, .param_2 = param_2});
}

void EquipFuMoCtrl::SendGetInfos() {
  SendEquipFuMoOperaReq(EQUIP_FUMO_PROTO::EQUIP_FUMO_PROTO_GETINFO);
  SendFuMoTuPoReq(FUMO_TUPO_PROTO::FUMO_TUPO_PROTO_GET_INFO);
}

// A request with no part chosen would name part 0, which the player never chose; these send
// nothing instead, and the buttons are shut while nothing is chosen.
void EquipFuMoCtrl::SendLevelUp(std::optional<int> part) {
  if (part) SendEquipFuMoOperaReq(EQUIP_FUMO_PROTO::EQUIP_FUMO_PROTO_LEVELUP, *part);
}

void EquipFuMoCtrl::SendTuPo(FUMO_TUPO_PROTO operate, std::optional<int> part) {
  if (part) SendFuMoTuPoReq(operate, *part);
}

// Callers count positions from 1, the request from 0: position 4 goes out as param_2 = 3. That is
// the same numbering as the bits of the lock mask. A position outside 1 to 5 sends nothing.
void EquipFuMoCtrl::SendTuPoLock(std::optional<int> part, int position) {
  if (!part || position < 1 || position > EquipFuMoData::NUM_ATTR) return;
  SendFuMoTuPoReq(FUMO_TUPO_PROTO::FUMO_TUPO_PROTO_LOCK, *part, position - 1);
}

// Storing comes before the signal because listeners read data_ when they redraw; emitting first
// would show them the old state.
void EquipFuMoCtrl::OnSCEquipFuMoRetInfo(const SCEquipFuMoRetInfo& info) {
  data_.SetEquipFuMoRetInfo(info);
  fumo_changed.Emit();
  Remind::Instance().DoRemind(RemindId::equipment_fumo_fm);
  UpDateToggleBottomGrey();
}

// A level-up can bring a part to the last total level, which opens breakthrough, so the other
// tab's red dot and its lock are renewed as well.
void EquipFuMoCtrl::OnSCEquipFuMoRetLevelUp(const SCEquipFuMoRetLevelUp& level_up) {
  data_.SetEquipFuMoRetLevelUp(level_up);
  fumo_changed.Emit();
  Remind::Instance().DoRemind(RemindId::equipment_fumo_fm);
  Remind::Instance().DoRemind(RemindId::equipment_fumo_tp);
  UpDateToggleBottomGrey();
}

void EquipFuMoCtrl::OnSCFuMoTuPoInFoRst(const SCFuMoTuPoInFoRst& info) {
  data_.SetFuMoTuPoInFoRst(info);
  tupo_changed.Emit();
  Remind::Instance().DoRemind(RemindId::equipment_fumo_tp);
}

// Spirit power is shared, so a roll's reply moves the enchant red dot too.
void EquipFuMoCtrl::OnSCFuMoTuPoRst(const SCFuMoTuPoRst& result) {
  data_.SetFuMoTuPoRst(result);
  tupo_changed.Emit();
  Remind::Instance().DoRemind(RemindId::equipment_fumo_tp);
  Remind::Instance().DoRemind(RemindId::equipment_fumo_fm);
}

REGISTER_CONTROLLER(EquipFuMoCtrl);

}  // namespace corvanth
