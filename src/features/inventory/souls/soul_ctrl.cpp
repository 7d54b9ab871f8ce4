/*
 * Turns the server's soul messages into stored data, then into signals and red dots, and ties the
 * soul windows into the bag window, the item tips and the tour. Score and slot messages go through
 * mirrors, while bag messages go through OnJuHunZhuangBeiInfo; all three end in the changed
 * signal, which the open pages and windows redraw from. Requests leave through the two static
 * senders, and their results are not assumed here. The constructor does the wiring, and the Open
 * methods pass their soul or slot to a window held for the controller's whole life.
 */
#include "features/inventory/souls/soul_ctrl.h"

#include "features/common/items/held_items.h"
#include "features/common/tips/item_tip_parts.h"
#include "features/inventory/bag/role_bag_data.h"
#include "features/inventory/souls/soul_decompose_page.h"
#include "features/inventory/souls/soul_level_view.h"
#include "features/inventory/souls/soul_page.h"
#include "features/inventory/souls/soul_synthesis_page.h"
#include "features/inventory/souls/soul_tips_view.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "player/remind/remind.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/tour.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// Both dots weigh the bag: one looks for souls to wear, the other for souls to synthesise from.
void CheckReminders() {
  Remind::Instance().DoRemind(RemindId::rolebag_juhun);
  Remind::Instance().DoRemind(RemindId::rolebag_ningju);
}

}  // namespace

// Defined here so that the header needs none of the window headers.
struct SoulCtrl::Windows {
  RoleBagJuHunTips tips;
  RoleBagJuHunZBTips worn_tips;
  RoleBagJuHunUpLevel up_level;
  RoleBagJuHunAllAttribute totals;
};

// data_ is declared before windows_, so it is built first; the level window binds a reference to
// SoulData while it is being built. AddTourStops dereferences windows_, which must therefore exist
// before the body runs.
SoulCtrl::SoulCtrl() : windows_(std::make_unique<Windows>()) {
  AddMirrors();
  RegisterProtocol(&SoulCtrl::OnJuHunZhuangBeiInfo);
  // The result's contents are not passed on: listeners learn only that a synthesis message came,
  // and data_ is left untouched.
  RegisterProtocol<SCJuhunChangeInfo>([this](const SCJuhunChangeInfo&) { synthesised.Emit(); });
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE,
                 [] { SendJuHunOperaReq(JUHUN_REQ_TYPE_ALL_INFO); });
  AddTabs();
  AddReminders();
  AddItemSeams();
  AddTourStops();
}

// Stays in this file because deleting through the unique_ptr needs the complete Windows type.
SoulCtrl::~SoulCtrl() = default;

void SoulCtrl::AddMirrors() {
  // The score message also counts the synthesis dot again, not only the soul dot: it brings the
  // stone counts that the synthesis dot weighs, which would otherwise stay lit on stones spent.
  RegisterMirror(data_.score, {RemindId::rolebag_juhun, RemindId::rolebag_ningju});
  // Worn souls count as material in GetJuHunBagNum, so a slot message can change the synthesis dot
  // as well as the soul dot.
  RegisterMirror(data_.slots, {RemindId::rolebag_juhun, RemindId::rolebag_ningju});
  scope_ += data_.score.Connect([this] {
    changed.Emit(SoulChange::kScore);
    // The stone counts arrive with the score, and AddItemSeams lends them to the held-item counts,
    // so those must be told too.
    HeldItems::Instance().changed_elsewhere.Emit();
  });
  scope_ += data_.slots.Connect([this] { changed.Emit(SoulChange::kSlots); });
}

void SoulCtrl::AddTabs() {
  const auto add = [this](TabSpec tab) {
    tab.group = LangAt("Bag", "TabGrop", 3);
    scope_ += TabRegistry::AddPage(std::string(GuideModuleName::Bag), std::move(tab));
  };
  add({.index = ROLEBAG_TAB_TYPE::JH,
       .label = LangAt("Bag", "TabSub4", 1),
       .page = PageOf<SoulPage>(),
       .config_tab = {{"juhun_ui_cfg", "layout_juhun"}},
       .remind_id = std::string(RemindId::rolebag_juhun)});
  add({.index = ROLEBAG_TAB_TYPE::NJ,
       .label = LangAt("Bag", "TabSub4", 2),
       .page = PageOf<SoulSynthesisPage>(),
       .config_tab = {{"juhun_ui_cfg", "layout_ningju"}},
       .remind_id = std::string(RemindId::rolebag_ningju)});
  // This tab names no reminder, as neither of the two registered below concerns decomposing.
  add({.index = ROLEBAG_TAB_TYPE::FJ,
       .label = LangAt("Bag", "TabSub4", 3),
       .page = PageOf<SoulDecomposePage>(),
       .config_tab = {{"juhun_ui_cfg", "layout_fenjie"}}});
}

void SoulCtrl::AddReminders() {
  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::rolebag_juhun, [this] { return data_.GetJuHunRemind(); },
      {.gate = RemindCfg{.tab_name = "rolebag_juhun",
                         .open_view_name = GuideModuleName::Bag,
                         .btn_name = "Souls"}});
  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::rolebag_ningju, [this] { return data_.GetNingJuRemind(); },
      {.gate = RemindCfg{.tab_name = "rolebag_ningju",
                         .open_view_name = GuideModuleName::Bag,
                         .btn_name = "SoulSynthesis"}});
  // Catches up on the dots that OnJuHunZhuangBeiInfo held back in that dungeon. The first argument
  // is the scene just left, not the one entered.
  scope_ += Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [](SceneType left, SceneType) {
    if (left == SceneType::DefenseFb) CheckReminders();
  });
}

void SoulCtrl::AddItemSeams() {
  scope_ += HeldItems::Instance().kept_elsewhere.Add(
      [this](int item_id) { return data_.GetJuHunStoneNum(item_id); });
  // Returns true only after opening the soul preview. Tips from another origin, and items without
  // a soul row, get false.
  scope_ += ItemTipParts::Instance().own_tips.Add([this](const TipItem& tip) {
    if (tip.origin != ItemTipOrigin::FROM_NORMAL) return false;
    const SoulItemRow* row =
        FindBy(data_.Sheets().soul_items, &SoulItemRow::item_id, tip.item.item_id);
    if (row) OpenPreview(row->hun_id);
    return row != nullptr;
  });
}

void SoulCtrl::AddTourStops() {
  // The list is sorted best first, so the stop shows the best soul held. With an empty bag it
  // previews soul 1 at level 1 instead.
  scope_ += Tour::Add(windows_->tips, [this] {
    const std::vector<BagSoul>& souls = data_.GetJuHunZhuangBeiInfo();
    souls.empty() ? OpenPreview(1) : OpenTips(souls.front());
  });
  scope_ += Tour::Add(windows_->worn_tips, [this] { OpenZBTips(0); });
  scope_ += Tour::Add(windows_->up_level, [this] { OpenUpLevel(0); });
  scope_ += Tour::Add(windows_->totals);
}

void SoulCtrl::SendJuHunOperaReq(JUHUN_REQ_TYPE type, int param_1, int param_2) {
  Send(CSJuhunOperaReq{.opera_type = type, .param_1 = param_1, .param_2 = param_2});
}

void SoulCtrl::SendJuHunReqDestroy(std::vector<int> bag_positions) {
  // Read before the vector is moved from, after which its size could not be relied on.
  const int count = static_cast<int>(bag_positions.size());
  Send(CSJuhunReqDestroy{count, std::move(bag_positions)});
}

void SoulCtrl::OpenTips(const BagSoul& soul) { windows_->tips.OpenFor(soul, false); }
void SoulCtrl::OpenPreview(int id) { windows_->tips.OpenFor({.id = id, .level = 1}, true); }
void SoulCtrl::OpenZBTips(int slot) { windows_->worn_tips.OpenFor(slot); }
void SoulCtrl::OpenUpLevel(int slot) { windows_->up_level.OpenFor(slot); }
void SoulCtrl::OpenFenAllSX() { windows_->totals.Open(); }

// The data is stored before the signal goes out, because listeners read the bag from SoulData
// rather than from the signal. The signal says whether the message replaced the whole bag or
// patched positions, which decides whether the soul page refills its grid or keeps its cells.
void SoulCtrl::OnJuHunZhuangBeiInfo(const SCJuhunBackpackInfo& info) {
  data_.SetJuHunZhuangBeiInfo(info);
  changed.Emit(info.is_full_backpack == 1 ? SoulChange::kWholeBag : SoulChange::kPartOfBag);
  // Souls rain in the tower-defence dungeon, so the dots wait until the role has left it.
  if (Scene::Instance().GetSceneType() != SceneType::DefenseFb) CheckReminders();
}

REGISTER_CONTROLLER(SoulCtrl);

}  // namespace corvanth
