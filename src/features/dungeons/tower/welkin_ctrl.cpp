#include "features/dungeons/tower/welkin_ctrl.h"

#include "features/dungeons/runtime/fu_ben_ctrl.h"
#include "features/dungeons/tower/welkin_page.h"
#include "features/hud/mainui_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "framework/util/time_util.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "ui/text/markup.h"
#include "ui/windows/tabbed_view.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// After leaving a floor, its result waits this long.
constexpr double kFinishDelaySeconds = 1;
constexpr const char* kWelkinDelay = "Welkin_delay";
constexpr const char* kWelkinJieSuo = "welkin_jiesuo";
constexpr int kTipPoints = 24;

bool InTowerScene() {
  const Scene* scene = Scene::TryInstance();
  return scene != nullptr && scene->GetSceneType() == SceneType::Fb_Welkin;
}

}  // namespace

WelkinCtrl::WelkinCtrl() {
  RegisterMirror(data_.info, {RemindId::daily_fuben, RemindId::fb_welkin});
  scope_ += data_.info.Connect([this](const SCTianxiangeInfo& info) { OnTianxiangeInfo(info); });
  RegisterMirror(data_.scene_info);
  scope_ += data_.scene_info.Connect(
      [this](const SCTianxiangeSceneInfo& info) { OnTianxiangeSceneInfo(info); });
  RegisterProtocol<CSTianxiangeFbOperate>();
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE, [] { SendPataFbInfo(); });
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::fb_welkin,
                                                 [this] { return CheckWelkinRemind(); });
  const int tab = TabIndex::TabOf(TabIndex::fubenpanel_welkin);
  scope_ += TabRegistry::AddPage(std::string(GuideModuleName::FuBenPanel),
                                 {.index = tab,
                                  .label = Lang("FuBenPanel", "TabWelkin"),
                                  .page = PageOf<WelkinPage>(std::ref(data_)),
                                  .config_tab = {{"welkin_ui_cfg", "layout_welkin"}},
                                  .remind_id = std::string(RemindId::fb_welkin)});
}

void WelkinCtrl::SendTianxiangeFbOperate(int operate, int param1) {
  Send(CSTianxiangeFbOperate{.operate = operate, .param1 = param1});
}

void WelkinCtrl::OnTianxiangeInfo(const SCTianxiangeInfo& info) {
  data_.RequestRanking();
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::tianxiange_level, info.level);
}

void WelkinCtrl::OnTianxiangeSceneInfo(const SCTianxiangeSceneInfo& info) {
  is_welkinremind_ = false;
  Remind::Instance().DoRemind(RemindId::fb_welkin);
  if (InTowerScene() && info.monster_flush_time == 0) {
    FuBenCtrl::Instance().SetOutFbTime(info.time_out_stamp);
  }
  if (info.is_finish != 1) return;
  data_.SetTXGSeq(info.layer_seq);
  MainuiCtrl::SetFbIconEndCountDown(static_cast<double>(info.delay_kickout_timestamp));
}

CommonPassVo WelkinCtrl::FinishRecord() const {
  const SCTianxiangeSceneInfo& floor = *data_.scene_info;
  CommonPassVo pass = FuBenData::CreateCommonPassVo();
  pass.is_pass = floor.is_pass;
  pass.tip1 =
      Lang("FuBen", "TongGuanTime") +
      HtmlTool::GetHtml(TimeUtil::FormatSecond2Str(floor.pass_time_s), COLOR3B::GREEN, kTipPoints);
  pass.tip2 = Lang("FuBen", "TongGuanReward");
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
  FuBenCtrl& fuben = FuBenCtrl::Instance();
  const CommonPassVo pass = FinishRecord();
  if (pass.is_pass == 0) {
    fuben.ArmDelay(kWelkinDelay, kFinishDelaySeconds,
                   [pass] { FuBenCtrl::Instance().OpenFuBenLoseView(pass); });
    return;
  }
  std::vector<RuneFetchRow> runes;
  for (const RuneFetchRow* row : data_.GetFuWenJieSuo()) runes.push_back(*row);
  if (runes.empty()) {
    fuben.ArmDelay(kWelkinDelay, kFinishDelaySeconds,
                   [pass] { FuBenCtrl::Instance().OpenFuBenNextView(pass); });
    return;
  }
  fuben.SetDataForFuWenView(pass);
  fuben.ArmDelay(kWelkinJieSuo, kFinishDelaySeconds,
                 [runes] { FuBenCtrl::Instance().OpenFuWenView(runes); });
}

int WelkinCtrl::CheckWelkinRemind() const {
  return is_welkinremind_ && data_.CheckReachCapability() ? 1 : 0;
}

}  // namespace corvanth
