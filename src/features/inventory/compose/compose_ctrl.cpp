#include "features/inventory/compose/compose_ctrl.h"

#include "base/timers.h"
#include "features/common/items/held_items.h"
#include "features/common/tips/item_tip.h"
#include "features/hud/hud.h"
#include "features/inventory/compose/compose_view.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/remind/remind.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

// The group of the items tab that a task sends the player to.
constexpr int kPassesGroup = 2;

}  // namespace

ComposeCtrl::ComposeCtrl() : view_(std::make_unique<ComposeView>(data_)) {
  AddRoutes();
  AddReminders();
  scope_ += Tour::Add(*view_);
  scope_ += Hud::AddIcon({.name = MainuiIconName::Compose,
                          .order = 60,
                          .route = GuideModuleName::Compose,
                          .fun_name = GuideModuleName::Compose,
                          .remind_group = RemindGroupId::Compose});
  scope_ += ItemTipParts::AddAction(
      {"btn_compose", Lang("Compose", "BtnCompose"), 50,
       [this](const TipItem& tip) {
         return tip.origin == ItemTip::FROM_BAG && data_.GetStuffItemIndexById(tip.item.item_id);
       },
       [](const TipItem& tip) {
         FunOpen::Instance().OpenViewByName(GuideModuleName::Compose, {},
                                            {.item_id = tip.item.item_id, .is_stuff = true});
       }});
}

ComposeCtrl::~ComposeCtrl() = default;

void ComposeCtrl::AddRoutes() {
  FunOpen& router = FunOpen::Instance();
  scope_ += router.RegisterRoute(
      GuideModuleName::Compose, [this](std::optional<int> tab, const RouteParams& params) {
        if (!params.item_id) return Open(tab, nullptr);
        // An item from a route is the product sought, unless the caller marks it as a material.
        Open(tab, params.is_stuff ? data_.GetStuffItemIndexById(*params.item_id)
                                  : data_.GetItemIndexById(*params.item_id));
      });
  // A task's ticket opens the items tab on the passes. The plain rule would also mark the window
  // as entered from a task; nothing ever reads that mark, so none is kept.
  scope_ += router.RegisterRoute(GuideModuleName::ComposeTicket, [this] {
    const auto passes = data_.GetSeqList(ComposeType::kItems, kPassesGroup);
    Open(ComposeType::kItems, passes.empty() ? nullptr : passes.front());
  });
}

void ComposeCtrl::AddReminders() {
  for (int type = 1; type <= std::ssize(kComposeRemindIds); ++type) {
    scope_ += Remind::Instance().RegisterOneRemind(
        kComposeRemindIds[type - 1], [this, type] { return data_.CanComposeAny(type); },
        {.gate = RemindCfg{.fun_name = GuideModuleName::Compose,
                           .open_view_name = GuideModuleName::Compose,
                           .btn_name = kComposeRemindIds[type - 1]}});
  }
  // Many changes in one frame are checked once.
  scope_ += HeldItems::Watch([this] {
    if (recheck_.Active()) return;
    const auto recheck = [] {
      for (const std::string_view id : kComposeRemindIds) Remind::Instance().DoRemind(id);
    };
    recheck_ = GlobalTimerQuest::AddDelayTimer(recheck, 0);
  });
}

void ComposeCtrl::Open(std::optional<int> tab, const ComposeRow* recipe) {
  if (!recipe) return view_->Open(tab);
  if (recipe->type != ComposeType::kSuits) {
    view_->Flush(recipe->type, kChooseRecipe, recipe->producd_seq);
  }
  view_->Open(recipe->type);
}

void ComposeCtrl::SendComposeReq(int product_seq, int64_t num, int compose_type) {
  Send(CSItemCompose{product_seq, num, compose_type});
}

REGISTER_CONTROLLER(ComposeCtrl);

}  // namespace corvanth
