/*
 * Joins the forging model to its windows, the server and the red dots. The constructor builds the
 * windows over one shared `data_`, then registers messages, reminders, operate results and routes.
 * Nearly all of these registrations are kept in `scope_` or go through the base class. Incoming
 * news is stored in `data_` first, then the tabs that show it are flushed and their reminders run,
 * because tabs and counts both read the model. In the other direction, the static Send methods
 * pack a tab's arguments into protocol messages and keep no state.
 */
#include "features/growth/equipment/equipment_ctrl.h"

#include <array>

#include "base/maths.h"
#include "base/text.h"
#include "features/growth/equipment/equipment_view.h"
#include "features/growth/equipment/forge_tips.h"
#include "features/growth/equipment/gem_picker_view.h"
#include "features/growth/equipment/hecheng_picker_view.h"
#include "features/guidance/item_prompts/item_prompts.h"
#include "features/hud/hud.h"
#include "features/hud/mainui_icon_name.h"
#include "framework/constants/fun_name.h"
#include "framework/constants/guide_module_name.h"
#include "framework/scene_events.h"
#include "player/items/equip_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/shop/operate_results.h"
#include "player/unlock/fun_open.h"
#include "protocol/appearance.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

using View = EquipmentView;

// The forging reminders, the counts they take and whether the periodic sweep checks them. Each is
// named as the tab that shows it.
struct ForgeRemind {
  // Serves as the reminder id, the tab name and the button name at once when RegisterReminders
  // fills the gate.
  std::string_view id;
  // A pointer to member rather than a bound call, so the table can be constexpr and
  // CheckEquipmentRemind can apply it to its own `data_`.
  int (EquipmentData::*count)() const;
  bool is_update_check;
};

// One table drives three places: the registration of the checks, the choice of count in
// CheckEquipmentRemind and the ids handed to the hud icon. A row added here reaches all three; an
// id left out is counted as 0.
constexpr std::array kForgeReminds{
    ForgeRemind{RemindId::equipment_strength, &EquipmentData::GetEquipStrengthRemindNum, true},
    ForgeRemind{RemindId::equipment_baoshi_jl, &EquipmentData::GetEquipBSJinglianRemindNum, false},
    ForgeRemind{RemindId::equipment_baoshi, &EquipmentData::GetEquipBaoShiRemindNum, false},
    ForgeRemind{RemindId::equipment_xilian, &EquipmentData::GetEquipBaptizeRemindNum, false},
    ForgeRemind{RemindId::equipment_suit_one, &EquipmentData::GetEquipSuitOneRemindNum, true},
    ForgeRemind{RemindId::equipment_suit_two, &EquipmentData::GetEquipSuitTwoRemindNum, true},
    ForgeRemind{RemindId::equipment_upgrade, &EquipmentData::GetEquipUpgradeRemindNum, false},
};

// The materials that a synthesis request carries.
constexpr int kComposeMaterialCount = 5;
constexpr int kNoMaterial = -1;

}  // namespace

// `data_` is declared ahead of the windows in the class, so it is built before these initialisers
// pass it on and destroyed after the windows that were given it. Keep that member order. The two
// tips take a lambda instead, so their panels are worked out from `data_` when asked for.
EquipmentCtrl::EquipmentCtrl()
    : view_(std::make_unique<EquipmentView>(data_)),
      strength_tip_(std::make_unique<TotalsTip>("EquipmentStrengthTip",
                                                [this] { return StrengthTierPanels(data_); })),
      baoshi_tip_(std::make_unique<TotalsTip>("EquipmentBaoShiTip",
                                              [this] { return GemTierPanels(data_); })),
      select_baoshi_(std::make_unique<EquipmentSelectBaoShiView>(data_)),
      hecheng_bag_(std::make_unique<EquipmentUpLevelBagView>(data_)),
      ss_hecheng_bag_(std::make_unique<SSEquipmentUpLevelBagView>(data_)) {
  // The windows must exist by this point, since RegisterMessages ties the mirrored messages to
  // `*view_`.
  RegisterMessages();
  RegisterReminders();
  RegisterOperateResults();
  RegisterRoutes();
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE, &EquipmentCtrl::MainuiOpenCreate);
  scope_ += data_.hecheng_cells_changed.Connect([this] { Flush({View::HC}); });
  // Hands EquipData a callback that answers forging bonuses from this model. The lambda captures
  // `this`, so its registration belongs in `scope_` and must end with the controller.
  scope_ +=
      EquipData::Instance().forge_bonus.Provide([this](int sub_type, const ItemParamData& param) {
        return data_.GetForgeBonus(sub_type, param);
      });
  scope_ += Tour::Add(*view_);
  scope_ += Tour::Add(*strength_tip_);
  scope_ += Tour::Add(*baoshi_tip_);
  // The pickers need a part, slot or target before they have anything to show, so each brings its
  // own opener that chooses one. The windows above are added without one.
  scope_ += Tour::Add(*select_baoshi_, [this] { OpenPickerForTour(); });
  scope_ += Tour::Add(*hecheng_bag_, [this] { OpenHechengPickerForTour(2); });
  scope_ += Tour::Add(*ss_hecheng_bag_, [this] { OpenSSHechengPickerForTour(); });
  std::vector<std::string_view> remind_ids;
  for (const ForgeRemind& remind : kForgeReminds) remind_ids.push_back(remind.id);
  scope_ += Hud::AddIcon({.name = MainuiIconName::Equip,
                          .order = 5,
                          .route = GuideModuleName::Equipment,
                          .fun_name = FunName::Equipment,
                          .remind_ids = std::move(remind_ids)});
}

// The plain rule leaves the world-ready binding and the red-dot checks registered after the
// controller goes; they end with `scope_` here, so a restarted client never calls into a dead one.
EquipmentCtrl::~EquipmentCtrl() = default;

// Messages come in by two ways. Those with work to do have a handler in this class; strengthening,
// suit and baptize messages are bound straight to a field of `data_`, together with the reminders
// they concern and the tabs that follow them.
void EquipmentCtrl::RegisterMessages() {
  RegisterProtocol(&EquipmentCtrl::OnStoneInfo);
  RegisterProtocol(&EquipmentCtrl::OnEquipForgeLegendAck);
  RegisterMirror(data_.strength_info, {RemindId::equipment_strength});
  scope_ += data_.strength_info.Follow(*view_, View::QH);
  RegisterProtocol(&EquipmentCtrl::OnSCStoneSlotInfo);
  RegisterMirror(data_.suit_info, {RemindId::equipment_suit_one, RemindId::equipment_suit_two});
  scope_ += data_.suit_info.Follow(*view_, TabList{View::SU_OEN, View::SU_TWO});
  RegisterMirror(data_.baptize_info, {RemindId::equipment_xilian});
  scope_ += data_.baptize_info.Follow(*view_, View::XL);
  // The lambda takes no argument: the message only signals that an upgrade took place, and its
  // content is not read here.
  RegisterProtocol<SCSpecialEquipUpGradeInfo>([this] { OnSpecialEquipUpGradeInfo(); });
  RegisterProtocol<CSEquipForgeOperate>();
  RegisterProtocol<CSStoneOperate>();
  RegisterProtocol<CSEquipGridStrOperaReq>();
  RegisterProtocol<CSSuitOperaReq>();
  RegisterProtocol<CSEquipComposeOperaReq>();
  RegisterProtocol<CSEquipBaptizeOperaReq>();
  RegisterProtocol<CSSpecialEquipUpGradeReq>();
  RegisterProtocol<CSOnOpenView>();
}

void EquipmentCtrl::RegisterReminders() {
  for (const ForgeRemind& remind : kForgeReminds) {
    // The id is captured by value, so each stored check carries its own and asks
    // CheckEquipmentRemind for that one count.
    scope_ += Remind::Instance().RegisterOneRemind(
        remind.id, [this, id = remind.id] { return CheckEquipmentRemind(id); },
        {.gate = RemindCfg{.fun_name = FunName::Equipment,
                           .tab_name = remind.id,
                           .open_view_name = GuideModuleName::Equipment,
                           .btn_name = remind.id},
         .is_update_check = remind.is_update_check});
  }
}

void EquipmentCtrl::RegisterOperateResults() {
  // Wraps a handler that wants only the result number into a listener for the whole message, and
  // keeps the listener in `scope_` because it captures `this`.
  const auto listen = [this](MODULE_OPERATE_TYPE operate, void (EquipmentCtrl::*handler)(int)) {
    scope_ += OperateResults::Listen(operate, [this, handler](const SCOperateResult& result) {
      (this->*handler)(result.result);
    });
  };
  listen(MODULE_OPERATE_TYPE::OP_EQUIP_STRENGTHEN_SUCC, &EquipmentCtrl::OnEquipStrengthResult);
  listen(MODULE_OPERATE_TYPE::OP_BAOSHI_JL_AUTO_UPGRADE, &EquipmentCtrl::OnEquipBaoShiJLResult);
  listen(MODULE_OPERATE_TYPE::OP_EQUIP_HECHENG_SUCC, &EquipmentCtrl::OnEquipHeChengResult);
}

void EquipmentCtrl::RegisterRoutes() {
  const auto open = [this](std::optional<int> tab, const RouteParams& params) {
    Open(tab, params);
  };
  // Both module names lead to the same Open, so a legend request is understood under either of
  // them.
  for (const std::string_view module : {GuideModuleName::Equipment, GuideModuleName::EquipOld}) {
    scope_ += FunOpen::Instance().RegisterRoute(module, open);
  }
}

// Once per controller: the gems, refining stuffs and upgrade materials move their red dots.
void EquipmentCtrl::RegisterItemReminders() {
  // The item lists are read from the model at this moment and not again, since `first_baoshi_`
  // keeps the method from running twice. Registering twice would add a second set of triggers to
  // `scope_`.
  const std::pair<std::vector<int>, std::string_view> triggers[] = {
      {data_.GetEquipBaoshiUpItemList(), RemindId::equipment_baoshi_jl},
      {data_.GetEquipBaoshiXQItemList(), RemindId::equipment_baoshi},
      {data_.GetEquipUpgradeRemindItemList(), RemindId::equipment_upgrade}};
  for (const auto& [items, id] : triggers)
    scope_ += Remind::Instance().RegisterOneItemRemind(items, id);
}

// The single check behind all the forging reminders. The gates come before the table, so a locked
// function gives 0 whatever the model would count. For example, the gem refining id gives 0 while
// refining is locked, even if the equipment function is open and stuff is at hand.
int EquipmentCtrl::CheckEquipmentRemind(std::string_view remind_id) const {
  const FunOpen& functions = FunOpen::Instance();
  if (!functions.GetFunIsOpened(FunName::Equipment)) return 0;
  // Refining has an unlock of its own: its dot counts only once refining opens, so it never
  // lights a tab the player cannot open yet nor calls him to stuff he cannot use.
  const bool refines = functions.GetFunIsOpened(FunName::EquipmentBaoShiJL).is_open;
  if (remind_id == RemindId::equipment_baoshi_jl && !refines) return 0;
  for (const ForgeRemind& remind : kForgeReminds) {
    if (remind.id == remind_id) return (data_.*remind.count)();
  }
  // An id that is not in the table has no count and shows no dot.
  return 0;
}

void EquipmentCtrl::MainuiOpenCreate() {
  // The model goes first, because the view is built over it and may read it as soon as it is
  // called.
  data_.MainuiOpenCreate();
  view_->MainuiOpenCreate();
}

void EquipmentCtrl::Open(std::optional<int> tab, const RouteParams& params) {
  if (params.to_ui_name == kUseLegend) {
    // The plain rule sends whatever text the route carried as the legend item. That text comes
    // from an item's opening string, so anything but a whole number sends nothing and opens
    // nothing; a route without a legend item opens the window.
    const std::optional<int> legend = ParseInt(params.to_ui_param);
    if (legend) SendEquipForgeOperate(EQUIPMENT_OPERA_TYPE::LEGEND, *legend);
    // A legend request never reaches the window, and its `tab` is ignored. With "12" the request
    // is sent for 12 and the method returns; with "abc" nothing is sent and it still returns; only
    // an empty text falls through to the window.
    if (legend || !params.to_ui_param.empty()) return;
  }
  view_->Open(tab);
}

void EquipmentCtrl::Flush(const std::vector<int>& tabs, std::string_view key) {
  view_->Flush(tabs, key);
}

void EquipmentCtrl::StrengthTipOpen() { strength_tip_->Open(); }

void EquipmentCtrl::BaoShiTipOpen() { baoshi_tip_->Open(); }

// The first open slot of the first gem-bearing part.
void EquipmentCtrl::OpenPickerForTour() {
  for (const GemEntry& entry : data_.GetRoleEquipBaoShiRemind()) {
    for (int slot = 0; slot < kGemSlotCount; ++slot) {
      // Returns at the first match, so at most one picker opens. With no gem-bearing part or no
      // open slot, the tour step opens nothing.
      if (data_.IsLimitBaoShiOpen(entry.item.index, slot)) return SelectBaoShiOpen(entry, slot);
    }
  }
}

void EquipmentCtrl::SelectBaoShiOpen(const GemEntry& entry, int slot) {
  select_baoshi_->SetData(entry, slot);
}

void EquipmentCtrl::HeChengUpLevelBagOpen(HechengPick pick) {
  hecheng_bag_->SetHeChengData(std::move(pick));
}

void EquipmentCtrl::HeChengUpLevelBagFlush() { hecheng_bag_->Flush(); }

void EquipmentCtrl::SSHeChengUpLevelBagOpen(SSHechengPick pick) {
  ss_hecheng_bag_->SetHeChengData(std::move(pick));
}

// The first target of the first group, with nothing placed yet.
void EquipmentCtrl::OpenHechengPickerForTour(int kind) {
  const std::vector<HechengGroup> groups = data_.hecheng.GetSpecialHeChengAccordionDataList(kind);
  // `front` on an empty vector is undefined, so both the groups and the first group's rows are
  // checked before either is read.
  if (groups.empty() || groups.front().child.empty()) return;
  const HechengRow& row = groups.front().child.front();
  // An id of 0 stands for no item and is passed over: targets of 0, 0, 1203 give 1203. A row with
  // zeros alone opens nothing.
  const auto target = std::ranges::find_if(row.targets, [](int item_id) { return item_id != 0; });
  if (target == row.targets.end()) return;
  HeChengUpLevelBagOpen({.target = {*target, row.compose_equip_best_attr_num, row.type}});
}

void EquipmentCtrl::OpenSSHechengPickerForTour() {
  const std::vector<HechengGroup> groups = data_.hecheng.GetSSEquipHeChengAccordionDataList();
  if (groups.empty() || groups.front().child.empty()) return;
  const HechengRow& row = groups.front().child.front();
  SSHeChengUpLevelBagOpen(
      {.target = {row.targets.front(), row.compose_equip_best_attr_num, row.type}});
}

// ---- Messages ----

void EquipmentCtrl::OnStoneInfo(const SCStoneInfo& info) {
  // A table that arrives over nothing only tells what is set already; one that replaces a stored
  // table may follow an inlay.
  const bool had_gems = !data_.GetStoneInfo().empty();
  // Must stay between the two: `had_gems` has to be read from the old table, while the slot lookup
  // below has to see the new one.
  data_.SetStoneInfo(info);
  if (had_gems && view_->IsOpen() && view_->GetShowIndex() == View::BS) {
    const auto* slots = data_.GetStoneInfoListByIndex(data_.GetSelectEquipBaoShiIndex());
    // Either lookup can come back null, for a part without a gem list or a hole index outside it,
    // and then no effect is signalled.
    const auto* slot = slots ? At(*slots, data_.GetSelectEquipBaoShiHoleIndex()) : nullptr;
    if (slot && slot->item_id != 0) gem_inlaid.Emit();
  }
  Flush({View::BS, View::JL});
  if (!first_baoshi_) {
    first_baoshi_ = true;
    RegisterItemReminders();
  }
  // These checks come back through CheckEquipmentRemind to counts taken from `data_`, so they run
  // only after the new table is stored. The same message carries gems and refine levels, hence
  // both ids.
  Remind::Instance().DoRemind(RemindId::equipment_baoshi);
  Remind::Instance().DoRemind(RemindId::equipment_baoshi_jl);
}

void EquipmentCtrl::OnEquipForgeLegendAck(const SCEquipForgeLegendAck& ack) {
  const ItemDataWrapper* worn = EquipData::Instance().GetGridData(ack.equip_index);
  ItemPrompts* prompts = ItemPrompts::TryInstance();
  // The prompt needs both an item worn at the reported index and a live prompts feature; lacking
  // either, the answer is dropped silently.
  if (worn && prompts) prompts->OpenAutoMatic(*worn);
}

void EquipmentCtrl::OnSCStoneSlotInfo(const SCStoneSlotInfo& info) {
  data_.SetStoneSlotInfo(info);
  Flush({View::BS});
}

// Sends its own key instead of the default one, so the upgrade tab can tell a finished upgrade
// from an ordinary redraw.
void EquipmentCtrl::OnSpecialEquipUpGradeInfo() { Flush({View::Upgrade}, kFlushEquipUpgradeOk); }

// ---- Operate results ----

void EquipmentCtrl::OnEquipStrengthResult(int result) {
  // Only 0 and 1 have a meaning for the automatic loop. Another value, such as 2, is not passed
  // on, so listeners need not handle it.
  if (result == 0 || result == 1) strength_result.Emit(result);
}

void EquipmentCtrl::OnEquipBaoShiJLResult(int result) {
  if (result == 0 || result == 1) refine_result.Emit(result);
}

void EquipmentCtrl::OnEquipHeChengResult(int result) {
  if (result == 0) Flush({View::HC});
}

// ---- Requests ----

void EquipmentCtrl::SendStoneOperate(STONE_OPERA_TYPE operate, int param1, int param2, int param3,
                                     int param4, int param5) {
  Send(CSStoneOperate{operate, param1, param2, param3, param4, param5});
}

void EquipmentCtrl::SendEquipForgeOperate(EQUIPMENT_OPERA_TYPE operate, int param1, int param2,
                                          int param3, int param4) {
  Send(CSEquipForgeOperate{operate, param1, param2, param3, param4});
}

void EquipmentCtrl::SendEquipJingLianGrade(int equip_index, int param2) {
  // Refining travels in the general forging message with its own operation type; the two
  // parameters not given here go as 0.
  SendEquipForgeOperate(EQUIPMENT_OPERA_TYPE::JINGLIAN, equip_index, param2);
}

void EquipmentCtrl::SendEquipmentSuitReq(int operate, int param1, int param2) {
  Send(CSSuitOperaReq{operate, param1, param2});
}

void EquipmentCtrl::SendEquipStrengthGrade(int equip_index, int is_auto, int repeat_times) {
  Send(CSEquipGridStrOperaReq{
      EQUIP_GRID_STRENGTH_OPERA_TYPE::EQUIP_GRID_STRENGTH_OPERA_TYPE_STRENGTH, equip_index, is_auto,
      repeat_times});
}

void EquipmentCtrl::SendEquipComposeOperaReq(int operate, int compose_id, int best_attr_num,
                                             const std::vector<int>& materials) {
  // The array starts uninitialised, so it is filled before materials are copied over the front.
  // Materials 7 and 9 go out as 7, 9, -1, -1, -1, and the loop's two bounds cover both a short and
  // an overlong list.
  std::array<int, kComposeMaterialCount> params;
  params.fill(kNoMaterial);
  for (size_t i = 0; i < params.size() && i < materials.size(); ++i) params[i] = materials[i];
  Send(CSEquipComposeOperaReq{operate, compose_id, best_attr_num, params[0], params[1], params[2],
                              params[3], params[4]});
}

void EquipmentCtrl::SendEquipBaptizeOperaReq(int operate, int param1, int param2, int param3) {
  Send(CSEquipBaptizeOperaReq{operate, param1, param2, param3});
}

void EquipmentCtrl::SendEquipUpGradeReq(int grid_index, int is_bag_index) {
  // The flag says which list `grid_index` counts in. It has the same values as `is_bag_index` in
  // the entries of GetUpgradeItemList, where worn items carry 0 and bag items 1.
  Send(CSSpecialEquipUpGradeReq{grid_index, is_bag_index});
}

REGISTER_CONTROLLER(EquipmentCtrl);

}  // namespace corvanth
