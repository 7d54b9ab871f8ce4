#include "features/events/paoku/pao_ku_ctrl.h"

#include "base/log.h"
#include "features/dungeons/runtime/fu_ben_ctrl.h"
#include "features/dungeons/scene/scene_panels.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {

PaoKuCtrl::PaoKuCtrl() {
  RegisterProtocol(&PaoKuCtrl::OnYujianQiumingshanRankInfo);
  RegisterProtocol(&PaoKuCtrl::OnYujianQiumingshanPhase);
  RegisterProtocol(&PaoKuCtrl::OnYujianQiumingshanInfo);
  RegisterProtocol(&PaoKuCtrl::OnYujianQiumingshanArriveEnd);
  RegisterProtocol(&PaoKuCtrl::OnYujianQiumingshanSpeedTypeChange);
  RegisterProtocol(&PaoKuCtrl::OnYujianQiumingshanEndInfo);
  RegisterProtocol(&PaoKuCtrl::OnYujianQiumingshanPickSkill);
  RegisterProtocol<CSYujianQiumingshanReportRankScore>();
  const std::string_view bar = ScenePanelName::kPaoKuSkillBar;
  scope_ += FuBenCtrl::Instance().Panels().Register(
      bar, {.open = [this] { OpenPaoKuSkillBar(); },
            .close = [this] { ClosePaoKuSkillBar(); },
            .flush = [this] { skill_bar_.FlushSkillState(); },
            .is_open = [this] { return IsSkillBarOpen(); }});
  scope_ += FunOpen::Instance().RegisterRoute(bar, [this](auto&&...) { OpenPaoKuSkillBar(); });
  scope_ += Tour::Add(
      std::string(bar), [this] { OpenPaoKuSkillBar(); }, 0, [this] { ClosePaoKuSkillBar(); });
}

PaoKuCtrl::~PaoKuCtrl() = default;

void PaoKuCtrl::OpenPaoKuSkillBar() { skill_bar_.Init(); }

void PaoKuCtrl::ClosePaoKuSkillBar() { skill_bar_.DestroyPaoKuSkillBar(); }

void PaoKuCtrl::SendYujianQiumingshanReportRankScore(int rank_score) const {
  Send(CSYujianQiumingshanReportRankScore{.rank_score = rank_score});
}

void PaoKuCtrl::OnYujianQiumingshanRankInfo(const SCYujianQiumingshanRankInfo& message) {
  data_.SetYujianQiumingshanRankInfo(message);
}

void PaoKuCtrl::OnYujianQiumingshanPhase(const SCYujianQiumingshanPhase& message) {
  data_.SetYujianQiumingshanPhase(message);
  skill_bar_.FlushPhase();
}

void PaoKuCtrl::OnYujianQiumingshanInfo(const SCYujianQiumingshanInfo& message) {
  data_.SetYujianQiumingshanInfo(message);
  skill_bar_.FlushSkillState();
}

void PaoKuCtrl::OnYujianQiumingshanArriveEnd(const SCYujianQiumingshanArriveEnd&) {
  Log("到达终点");
}

void PaoKuCtrl::OnYujianQiumingshanSpeedTypeChange(
    const SCYujianQiumingshanSpeedTypeChange& message) {
  Log("速度类型改变 %d %d", message.objid, message.speed_type);
}

void PaoKuCtrl::OnYujianQiumingshanEndInfo(const SCYujianQiumingshanEndInfo&) {
  Log("活动结束信息");
}

void PaoKuCtrl::OnYujianQiumingshanPickSkill(const SCYujianQiumingshanPickSkill& message) {
  data_.SetYujianQiumingshanPickSkill(message);
}

}  // namespace corvanth
