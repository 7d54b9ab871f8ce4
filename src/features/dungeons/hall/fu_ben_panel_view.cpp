#include "features/dungeons/hall/fu_ben_panel_view.h"

#include <string>
#include <vector>

#include "base/format.h"
#include "features/dungeons/hall/copper_page.h"
#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/hall/fu_ben_panel_data.h"
#include "features/guidance/guide/function_guide.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "player/items/item_data.h"
#include "player/remind/remind_id.h"
#include "player/role/role_ctrl.h"

namespace corvanth {
namespace {

// Tab numbers are group * 10 + place.
constexpr int kTabsPerGroup = 10;

// The tutorials that go on in a result panel, and the steps they are at when the hall points at
// the button that enters.
constexpr int kTowerGuideTask = 1260;
constexpr int kTowerGuideStep = 1;
constexpr int kPetGuideTask = 1490;
constexpr int kPetGuideStep = 3;

// The hall's pictures: its own, and those its tabs borrow from the boss, guild, tower and rune
// windows.
const std::vector<std::string> kHallAtlases = {
    "res/xui/fubenpanel.png", "res/xui/boss.png",     "res/xui/guild.png",  "res/xui/welkin.png",
    "res/xui/fuwen.png",      "res/xui/boss_two.png", "res/xui/mainui.png", "res/xui/fuben.png"};

std::string HallGroupLabel(int index) {
  return LangAt("FuBenPanel", "TabGrop", index / kTabsPerGroup);
}

std::string HallTabLabel(int index) {
  return LangAt("FuBenPanel", Format("TabSub%d", index / kTabsPerGroup), index);
}

}  // namespace

TabSpec FuBenPanelTab(int index, PageFactory page, std::vector<LayoutEntry> layout,
                      std::string_view remind_id) {
  return {.index = index,
          .label = HallTabLabel(index),
          .group = HallGroupLabel(index),
          .page = std::move(page),
          .config_tab = std::move(layout),
          .remind_id = std::string(remind_id)};
}

FuBenPanelView::FuBenPanelView(FuBenPanelData& data)
    : TabbedView({.view_name = std::string(GuideModuleName::FuBenPanel),
                  .title = Lang("FuBenPanel", "Title"),
                  .texture_path_list = kHallAtlases,
                  .def_index = FUBEN_TAB_TYPE::TXG},
                 {FuBenPanelTab(FUBEN_TAB_TYPE::TB, PageOf<CopperPage>(std::ref(data)),
                                {{"fubenpanel_cfg", "layout_copper"}}, RemindId::fb_copper)}),
      data_(data) {}

void FuBenPanelView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetFuBenPanel("t_fuben"));
  // Bags change what the sweeps can pay for.
  UntilRelease() += ItemData::Instance().NotifyDataChangeCallBack([this] { Flush(); });
  UntilRelease() += GuideTargets::RegisteGetGuideUi(
      GuideModuleName::FuBenPanel, std::bind_front(&FuBenPanelView::GetGuideUiCallBack, this));
}

void FuBenPanelView::OpenCallBack() {
  AudioManager& audio = AudioManager::Instance();
  audio.PlayOpenCloseUiEffect();
  FuBenPanelCtrl::SendTongBiFbOperate(COIN_FB_OPERA_TYPE_GET_FB_INFO);
  FuBenPanelCtrl::SendChongWuFbOperate(NEW_PETFB_REQ_TYPE_OTHER_INFO);
  const FunctionGuide* guide = FunctionGuide::TryInstance();
  if (guide == nullptr || !guide->GetIsGuideing()) {
    audio.PlayOtherEffect(&AudioOtherRow::Fuben, AudioInterval::Ui);
  }
  RoleCtrl::ReqCommonOpreate(COMMON_OPERATE_TYPE::COT_TEAM_EQUIP_INFO);
  RoleCtrl::ReqCommonOpreate(COMMON_OPERATE_TYPE::COT_YUANGU_XIANDIAN_FB_INFO_REQ);
  FuBenPanelCtrl::SendNewFightMountFbReq(FIGHT_MOUNT_FB_REQ_TYPE_INFO);
}

// A close of every window on entering a dungeon keeps the hall's tutorial going into it. The
// tower's page stops its walking figure itself, as every page hears the close.
void FuBenPanelView::CloseCallBack(CloseReason reason) {
  if (reason == CloseReason::kSystem) return;
  if (FunctionGuide* guide = FunctionGuide::TryInstance()) {
    guide->StopGuideByModuleName(GuideModuleName::FuBenPanel);
  }
}

std::optional<GuideTarget> FuBenPanelView::PageButton(int index, std::string_view name) const {
  const TabPage* page = FindPage<TabPage>(index);
  Node* button = page != nullptr ? page->FindNode(name) : nullptr;
  if (button == nullptr) return std::nullopt;
  return GuideTarget{.node = button};
}

// The flag is written when the tutorial asks, before the player taps: entering the run carries
// the tutorial on into its result panel.
std::optional<GuideTarget> FuBenPanelView::GetGuideUiCallBack(std::string_view ui_name,
                                                              const GuideTargets::Params&) {
  const auto flagged = [this](std::optional<GuideTarget> target, int task, int step) {
    if (target) data_.SetFuBenJiangHuGuideFlag(task, TimeCtrl::GetServerTime(), step);
    return target;
  };
  if (ui_name == GuideUIName::FuBenWelKinStart) {
    return flagged(PageButton(FUBEN_TAB_TYPE::TXG, "btn_change"), kTowerGuideTask, kTowerGuideStep);
  }
  if (ui_name == GuideUIName::FuBenPetStart) {
    return flagged(PageButton(FUBEN_TAB_TYPE::CW, "btn_enter_tb"), kPetGuideTask, kPetGuideStep);
  }
  if (ui_name == GuideUIName::FuBenExpOneRole) {
    return PageButton(FUBEN_TAB_TYPE::DJ, "btn_alone_onter");
  }
  return std::nullopt;
}

}  // namespace corvanth
