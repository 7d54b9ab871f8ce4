/*
 * Builds the rune window as a tabbed view and decides when two of its own tabs, compose and
 * awakening, can be seen. The tab list goes to the base class together with the page factories,
 * which share the one FuWenData that the window holds by reference, so that object has to outlive
 * the window. Loading registers the guide lookup and sets both toggles; later flushes set them
 * again as the data changes. Showing a tab requests the full rune data, and the hunt tab also
 * clears its first-open mark.
 */
#include "features/growth/runes/fu_wen_view.h"

#include <algorithm>

#include "features/growth/runes/fu_wen_awaken_page.h"
#include "features/growth/runes/fu_wen_compose_page.h"
#include "features/growth/runes/fu_wen_ctrl.h"
#include "features/growth/runes/fu_wen_decompose_page.h"
#include "features/growth/runes/fu_wen_exchange_page.h"
#include "features/growth/runes/fu_wen_hunt_page.h"
#include "features/growth/runes/fu_wen_inlay_page.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "FuWen";
constexpr std::string_view kLayouts = "fuwen_ui_cfg";
constexpr std::string_view kAwakenFun = "fuwen_awaken";

std::vector<TabSpec> OwnTabs(FuWenData& data) {
  const std::string group = LangAt(kModule, "TabGrop", 0);
  // A label is read at the tab's distance from XQ, so the texts under "TabSub1" have to stand in
  // the order of the tab indexes; XQ itself reads entry 0.
  const auto tab = [&](int index, PageFactory page, std::string_view root, std::string_view dot) {
    return TabSpec{.index = index,
                   .label = LangAt(kModule, "TabSub1", index - FuWenView::XQ),
                   .group = group,
                   .page = std::move(page),
                   .config_tab = {{std::string(kLayouts), std::string(root)}},
                   .remind_id = std::string(dot)};
  };
  return {
      tab(FuWenView::XQ, PageOf<FuWenInlayPage>(std::ref(data)), "layout_xiangqian",
          RemindId::fuwen_xiangqian),
      tab(FuWenView::FJ, PageOf<FuWenDecomposePage>(std::ref(data)), "layout_fenjie", ""),
      tab(FuWenView::DH, PageOf<FuWenExchangePage>(std::ref(data)), "layout_duihuan", ""),
      tab(FuWenView::XB, PageOf<FuWenHuntPage>(std::ref(data)), "layout_xunbao",
          RemindId::fuwen_xunbao),
      tab(FuWenView::AW, PageOf<FuWenAwakenPage>(std::ref(data)), "layout_awaken",
          RemindId::fuwen_awaken),
      tab(FuWenView::HC, PageOf<FuWenComposePage>(std::ref(data)), "layout_hecheng", ""),
  };
}

}  // namespace

// OwnTabs gets the parameter because it runs while the base is being built, before data_ is bound.
FuWenView::FuWenView(FuWenData& data)
    : TabbedView({.view_name = std::string(GuideModuleName::FuWen),
                  .title = Lang(kModule, "Title"),
                  .texture_path_list = {"res/xui/fuwen.png", "res/xui/fuwen_t38.png",
                                        "res/xui/actroller.png"},
                  .def_index = XQ},
                 OwnTabs(data)),
      data_(data) {}

FuWenView::~FuWenView() = default;

void FuWenView::LoadCallBack(int, int loaded_times) {
  // The title and the guide registration belong to the whole window, so later loads stop here;
  // going on would add them a second time.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetFuWen("t_fuwen"));
  // The lambda holds `this`, so the registration is handed to UntilRelease() and must not outlast
  // the window.
  UntilRelease() += GuideTargets::RegisteGetGuideUi(
      GuideModuleName::FuWen, [this](std::string_view ui_name, const GuideTargets::Params&) {
        return GetGuideUiCallBack(ui_name);
      });
  SetTabVisible();
  SetAwakenVisible();
}

// The rune sound stays quiet while a tutorial speaks.
void FuWenView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  if (GuideTargets::Instance().is_guiding()) return;
  AudioManager::Instance().PlayOtherEffect(&AudioOtherRow::Fuwen, AudioInterval::Ui);
}

// The decompose button is looked up on its own page and any other name goes to the inlay page. A
// page that cannot be found gives no target, so the guide has to cope with nullopt.
std::optional<GuideTarget> FuWenView::GetGuideUiCallBack(std::string_view ui_name) {
  if (ui_name == GuideUIName::FuWenFenjieBtn) {
    FuWenDecomposePage* page = FindPage<FuWenDecomposePage>(FJ);
    return page ? page->GetGuideUi() : std::nullopt;
  }
  FuWenInlayPage* inlay = FindPage<FuWenInlayPage>(XQ);
  return inlay ? inlay->GetGuideUi(ui_name) : std::nullopt;
}

void FuWenView::ShowIndexCallBack(int index) {
  FuWenCtrl::SendRuneSystemReq(RUNE_SYSTEM_REQ_TYPE::RUNE_SYSTEM_REQ_TYPE_ALL_INFO);
  if (index == XB) {
    // Cleared before the reminder runs, so that a check reading the flag already sees the new
    // value.
    data_.SetFirstOpenXunbao(false);
    Remind::Instance().DoRemind(RemindId::fuwen_xunbao);
  }
}

void FuWenView::OnFlush(const FlushRequests& requests, int index) {
  // Get is tested as a pointer because wheel position 0 is valid and must not read as absent. Only
  // a flush for every tab moves the wheel; one aimed at a single tab leaves it alone.
  if (const int* position = requests.Get(kAwakenKey); position && index == kEveryTab) {
    if (FuWenAwakenPage* page = FindPage<FuWenAwakenPage>(AW)) page->SetAwakenIndex(*position);
  }
  if (requests.Has(kHeChengKey)) SetTabVisible();
  // Needs no key: the slots and the role level it depends on are read afresh on each flush.
  SetAwakenVisible();
}

// The compose toggle follows the floor when the window is built and when the floor changes
// while the compose tab shows.
void FuWenView::SetTabVisible() {
  if (!GetTabbar()) return;
  const std::optional<int> floor = data_.PassLayer();
  // An unknown floor hides the tab; floor 79 hides it too and floor 80 shows it.
  SetToggleVisible(HC, floor && *floor >= kComposeFloor);
}

// All eight first slots filled, and the role at the awakening's unlock level; without that
// unlock entry the tab stays hidden.
void FuWenView::SetAwakenVisible() {
  if (!GetTabbar()) return;
  const std::vector<FuWenSlot> slots = data_.GetRuneGridInfoTwo();
  const auto filled = std::count_if(slots.begin(), slots.end(),
                                    [](const FuWenSlot& slot) { return slot.level > 0; });
  const FunOpenRow* unlock = FunOpen::Instance().GetFunByName(kAwakenFun);
  // The null test stands before the level test, which reads through `unlock`.
  const bool shown = filled == FuWenData::kAwakenSlots && unlock &&
                     RoleData::Instance().GetRoleLevel().level >= unlock->task_level;
  SetToggleVisible(AW, shown);
}

}  // namespace corvanth
