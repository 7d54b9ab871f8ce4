/*
 * Connects the sky tower to the dungeon hall: its tab, red dot, routes and the panel shown after a
 * floor. Tower news from the hall is passed on through data_.changed, which redraws the views that
 * listen to it. When a floor is left, TianxiangeSceneFinishView reads the last record, turns it
 * into the panels' common form with FinishRecord and arms a delayed opening.
 */
#include "features/dungeons/tower/welkin_ctrl.h"

#include <functional>

#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/hall/fuben_tab_type.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/tower/welkin_page.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/util/time_util.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "ui/text/markup.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

// After leaving a floor, its result waits this long.
constexpr double kFinishDelaySeconds = 1;
// The lose and next-floor panels share this delay name, as one result opens just one of them; the
// rune panel has its own.
constexpr const char* kWelkinDelay = "Welkin_delay";
constexpr const char* kWelkinJieSuo = "welkin_jiesuo";
constexpr int kTipPoints = 24;
// The challenge board names the tower its own way; both names lead to the hall's tower tab.
constexpr std::string_view kBoardRoute = "fb_welkin";
constexpr std::string_view kTowerTab = "fubenpanel#fubenpanel_welkin";

}  // namespace

WelkinCtrl::WelkinCtrl() : data_(FuBenPanelCtrl::Instance().Data()) {
  // Every word of the tower's standing asks for the ranking again.
  scope_ += FuBenPanelCtrl::Instance().welkin_info_changed.Connect([this] {
    // The emit below redraws at once with the ranking held so far; the answer to this request
    // emits changed again when it is stored.
    data_.RequestRanking();
    data_.changed.Emit();
  });
  scope_ += TabRegistry::AddPage(
      std::string(GuideModuleName::FuBenPanel),
      FuBenPanelTab(FUBEN_TAB_TYPE::TXG, PageOf<WelkinPage>(std::ref(data_)),
                    {{"welkin_ui_cfg", "layout_welkin"}}, RemindId::fb_welkin));
  // The tower's scene logic asks for it as the player leaves a floor.
  scope_ += dungeon::Panels().Register(ScenePanelName::kTianxiangeFinish,
                                       {.open = [this] { TianxiangeSceneFinishView(); }});
  // The hall counts the dot only before the first floor of the run of the client.
  scope_ += FuBenPanelCtrl::Instance().RegisterTabCheck(
      RemindId::fb_welkin, [this] { return data_.CheckReachCapability(); });
  FunOpen& router = FunOpen::Instance();
  scope_ += router.RegisterRouteAlias(GuideModuleName::Welkin, std::string(kTowerTab));
  scope_ += router.RegisterRouteAlias(kBoardRoute, std::string(kTowerTab));
  // Comes after the tab check is registered, so that this count of the dot can use it.
  Remind::Instance().DoRemind(RemindId::fb_welkin);
}

CommonPassVo WelkinCtrl::FinishRecord(const SCTianxiangeSceneInfo& floor) const {
  CommonPassVo pass = FuBenData::CreateCommonPassVo();
  pass.is_pass = floor.is_pass;
  pass.tip1 =
      Lang("FuBen", "TongGuanTime") +
      HtmlTool::GetHtml(TimeUtil::FormatSecond2Str(floor.pass_time_s), COLOR3B::GREEN, kTipPoints);
  pass.tip2 = Lang("FuBen", "TongGuanReward");
  // A passed floor names its title as the reward, escaped because it goes into markup; a failed
  // one gets the word for none.
  if (floor.is_pass != 0) {
    const std::string title = EscapeMarkup(data_.GetCurTitleName(floor.level));
    pass.tip2 += HtmlTool::GetHtml(title, COLOR3B::YELLOW, kTipPoints);
  } else {
    pass.tip2 += HtmlTool::GetHtml(Lang("Common", "No"), COLOR3B::GREEN, kTipPoints);
  }
  pass.tip3 = Lang("FuBen", "NextLevel");
  pass.reward_list = floor.reward_item;
  pass.jinghua = floor.jinghua_num;
  pass.hunjing = floor.hunjing_num;
  return pass;
}

void WelkinCtrl::TianxiangeSceneFinishView() {
  const SCTianxiangeSceneInfo* floor = data_.GetWelkinInfo();
  if (floor == nullptr) return;
  const CommonPassVo pass = FinishRecord(*floor);
  if (pass.is_pass == 0) {
    // The record is captured by value, since the hall may have replaced its own copy by the time
    // the delay ends.
    dungeon::ArmDelay(kWelkinDelay, kFinishDelaySeconds,
                      [pass] { dungeon::OpenFuBenLoseView(pass); });
    return;
  }
  std::vector<RuneFetchRow> runes;
  // Rows are copied out of the table so that the delayed call owns what it shows.
  for (const RuneFetchRow* row : data_.GetFuWenJieSuo()) runes.push_back(*row);
  if (runes.empty()) {
    dungeon::ArmDelay(kWelkinDelay, kFinishDelaySeconds,
                      [pass] { dungeon::OpenFuBenNextView(pass); });
    return;
  }
  // OpenFuWenView takes just the runes, so the pass record must be handed over beforehand.
  dungeon::SetDataForFuWenView(pass);
  dungeon::ArmDelay(kWelkinJieSuo, kFinishDelaySeconds, [runes] { dungeon::OpenFuWenView(runes); });
}

REGISTER_CONTROLLER(WelkinCtrl);

}  // namespace corvanth
