/*
 * Connects the spirit infusion messages, data, tabs and side windows. An incoming message is first
 * stored in data_, then the views that show it are flushed, and last the red dot is worked out
 * again, since both later steps read the stored data. Requests go out through static senders, and
 * local data changes only when a message comes in. The Open methods hand a side window its content
 * before opening it.
 */
#include "features/growth/equip_zhuling/equip_zhuling_ctrl.h"

#include "base/timers.h"
#include "features/growth/equip_zhuling/zhuling_bag_view.h"
#include "features/growth/equip_zhuling/zhuling_side_views.h"
#include "features/growth/equip_zhuling/zhuling_suit_page.h"
#include "framework/constants/fun_name.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "ui/render_unit.h"
#include "ui/windows/tour.h"

namespace corvanth {

using enum EQUIP_ZHULING_OPERA_TYPE;

namespace {

// On the tour, a side window opens once the tab that it serves has been built.
constexpr double kTourTabSeconds = 0.4;

}  // namespace

// Defined here so that the header needs none of the window headers; the controller holds it
// through a unique_ptr.
struct EquipZhulingCtrl::Windows {
  EquipZhulingBagView bag;
  EquipZhulingTipView tip;
  EquipZhulingComposeListView compose_list;
  EquipZhulingAllAttrView all_attr;
  EquipZhulingSkillView skill;
};

EquipZhulingCtrl::EquipZhulingCtrl()
    : windows_(std::make_unique<Windows>()), pages_(view_.AddPages()) {
  RegisterMessages();
  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::equipment_zhuling_zb,
      [this] { return CheckZhuLingRemind(RemindId::equipment_zhuling_zb); },
      {.gate = RemindCfg{.fun_name = FunName::EquipmentZhulingZB}});
  RegisterTour();
}

// Must stay in this file, after Windows is complete: the unique_ptr cannot delete an incomplete
// type.
EquipZhulingCtrl::~EquipZhulingCtrl() = default;

void EquipZhulingCtrl::RegisterMessages() {
  RegisterProtocol<CSEquipZhuLingOperaReq>();
  // Captures nothing, so each handler below can keep its own copy.
  const auto remind = [] { Remind::Instance().DoRemind(RemindId::equipment_zhuling_zb); };
  RegisterProtocol<SCEquipZhuLingBagInfo>([this, remind](const SCEquipZhuLingBagInfo& info) {
    data_.SetEquipZhuLingBagInfo(info);
    // A bag message may replace the whole content, so the bag window gets the key for all of it.
    FlushBag(EquipZhulingBagView::kAllBag);
    remind();
  });
  RegisterProtocol<SCEquipZhuLingBagSingleInfo>(
      [this, remind](const SCEquipZhuLingBagSingleInfo& info) {
        data_.SetEquipZhuLingBagSingleInfo(info);
        EquipZhulingView::Flush(EquipZhulingView::kSpiritTab);
        FlushBag(kFlushAll);
        FlushBag(EquipZhulingBagView::kSingles);
        remind();
      });
  RegisterProtocol<SCEquipZhuLingEquipGridInfo>(
      [this, remind](const SCEquipZhuLingEquipGridInfo& info) {
        data_.SetEquipZhuLingEquipGridInfo(info);
        EquipZhulingView::Flush(EquipZhulingView::kSpiritTab);
        FlushBag(kFlushAll);
        remind();
      });
  // No red dot here: its check reads the bag, the slots and the worn equipment, not the suit
  // levels.
  RegisterProtocol<SCEquipZhuLingSuitInfo>([this](const SCEquipZhuLingSuitInfo& info) {
    data_.SetEquipZhuLingSuitInfo(info);
    EquipZhulingView::Flush(EquipZhulingView::kSuitTab, ZhulingSuitPage::kSuitList);
  });
}

// The side windows need a tab behind them, or data, before they are worth a picture.
void EquipZhulingCtrl::RegisterTour() {
  // Builds a tour step that opens the tab now and the window kTourTabSeconds later. The returned
  // function owns its copy of `open`, and tour_step_ keeps the timer's token after the step has
  // returned.
  const auto after_tab = [this](int tab, std::function<void()> open) {
    return [this, tab, open = std::move(open)] {
      EquipZhulingView::OpenTab(tab);
      tour_step_ = GlobalTimerQuest::AddDelayTimer(open, kTourTabSeconds);
    };
  };
  scope_ +=
      Tour::Add(windows_->bag, after_tab(EquipZhulingView::kSpiritTab, [this] { OpenBag(1); }));
  scope_ += Tour::Add(windows_->tip, [this] {
    const auto& bag = data_.GetEquipZhuLingBagInfo();
    // With an empty bag a made-up spirit of type 0 and level 1 gives the tip something to show.
    const ZhulingSpirit spirit =
        bag.empty() ? ZhulingSpirit{.type = 0, .level = 1} : bag.begin()->second;
    OpenTip(spirit, ZhulingTipOpenType::ITEM, std::nullopt, RenderUnit::Instance().GetWidth() / 3);
  });
  scope_ += Tour::Add(windows_->compose_list, after_tab(EquipZhulingView::kComposeTab, [this] {
                        // The recipe is read when the timer fires, after the tab has opened; with
                        // no selection the window stays closed.
                        const std::optional<ZhulingComposeRow> recipe =
                            view_.GetEquipZhuGetSelectItem();
                        if (recipe) OpenComposeList(0, *recipe);
                      }));
  scope_ += Tour::Add(windows_->all_attr, [this] { OpenAllAttr(); });
  scope_ += Tour::Add(windows_->skill,
                      [this] { OpenSkillView(2, RenderUnit::Instance().GetSize().Center()); });
}

void EquipZhulingCtrl::FlushBag(std::string_view key) { windows_->bag.Flush(kEveryTab, key); }

void EquipZhulingCtrl::SendEquipZhuLingOperaReq(CSEquipZhuLingOperaReq request) { Send(request); }

// Cell i travels in the field param_3 + i, and a cell that does not match leaves its field at the
// default. With need_num 3 and matches in cells 0, 1 and 3, param_3, param_4 and param_6 are
// filled and the request goes out; with two matches nothing is sent and the result is false.
bool EquipZhulingCtrl::SendCompose(const ZhulingComposeRow& recipe, const ZhulingMaterials& cells) {
  CSEquipZhuLingOperaReq request{.opera_type = EQUIP_ZHULING_OPERA_TYPE_COMPOSE,
                                 .param_1 = recipe.type,
                                 .param_2 = recipe.compose_level};
  // One entry for each cell of ZhulingMaterials: a larger array there needs more fields here, or
  // the loop runs past the end.
  int* const fields[] = {&request.param_3, &request.param_4, &request.param_5, &request.param_6};
  int matched = 0;
  for (int i = 0; i < std::ssize(cells); ++i) {
    const std::optional<ZhulingSpirit>& cell = cells[i];
    if (!cell || cell->type != recipe.type || cell->level != recipe.need_level) continue;
    *fields[i] = cell->bag_index;
    ++matched;
  }
  if (matched < recipe.need_num) return false;
  SendEquipZhuLingOperaReq(request);
  return true;
}

void EquipZhulingCtrl::SendTakeOffAll(int part) const {
  const std::vector<ZhulingSpirit>* slots = data_.GetEquipZhuLingPartInfo(part);
  if (!slots) return;
  for (int position = 0; position < std::ssize(*slots); ++position) {
    // Empty slots are skipped but still counted, because the server gets the slot's position:
    // types 2, -1, 0 send positions 0 and 2.
    if ((*slots)[position].type < 0) continue;
    SendEquipZhuLingOperaReq(
        {.opera_type = EQUIP_ZHULING_OPERA_TYPE_TAKEOFF, .param_1 = part, .param_2 = position});
  }
}

void EquipZhulingCtrl::OpenBag(int) { windows_->bag.Open(); }

void EquipZhulingCtrl::OpenTip(const ZhulingSpirit& spirit, ZhulingTipOpenType mode,
                               std::optional<int> slot, float x) {
  windows_->tip.SetData(spirit, mode, slot, x);
  windows_->tip.Open();
}

void EquipZhulingCtrl::OpenComposeList(int cell, const ZhulingComposeRow& recipe) {
  windows_->compose_list.SetHeChengData(cell, recipe);
  windows_->compose_list.Open();
}

void EquipZhulingCtrl::OpenAllAttr() { windows_->all_attr.Open(); }

void EquipZhulingCtrl::OpenSkillView(int type, Vec2 at) {
  windows_->skill.SetSkillData(type, at);
  windows_->skill.Open();
}

std::vector<ZhulingSpirit> EquipZhulingCtrl::GetComposeCandidates(int type, int level) const {
  // An empty optional means the synthesis tab is not built, which differs from a built tab with no
  // cells filled.
  const std::optional<std::vector<int>> placed = view_.GetEquipZhuGetStuffCellList();
  if (!data_.HasBag() || !placed) return {};
  return data_.GetZhulingComposeBagData(type, level, *placed);
}

int EquipZhulingCtrl::CheckZhuLingRemind(std::string_view remind_id) const {
  // Other ids get 0; the data answers 1 or 0 for this one.
  if (remind_id != RemindId::equipment_zhuling_zb) return 0;
  return data_.GetZhulingZhuangBeiRemind();
}

REGISTER_CONTROLLER(EquipZhulingCtrl);

}  // namespace corvanth
