/*
 * Connects the sword race's server messages to its data and its skill bar. State messages are
 * mirrored into data_, and the phase and own-race mirrors then redraw the bar. The bar itself is
 * opened and closed by name, through the dungeon panels, the unlock routes and the tour, and these
 * entries end in the same open and close methods.
 */
#include "features/events/paoku/pao_ku_ctrl.h"

#include "base/log.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {

PaoKuCtrl::PaoKuCtrl() {
  RegisterMirror(data_.rank_list);
  RegisterMirror(data_.phase);
  // This can fire while no bar is built. The flush methods then find empty handles and change
  // nothing, so messages need no check here.
  scope_ += data_.phase.Connect([this] { skill_bar_.FlushPhase(); });
  RegisterMirror(data_.yujian_info);
  scope_ += data_.yujian_info.Connect([this] { skill_bar_.FlushSkillState(); });
  RegisterProtocol(&PaoKuCtrl::OnYujianQiumingshanArriveEnd);
  RegisterProtocol(&PaoKuCtrl::OnYujianQiumingshanSpeedTypeChange);
  RegisterProtocol(&PaoKuCtrl::OnYujianQiumingshanEndInfo);
  RegisterMirror(data_.pick_skill);
  // No handler is given, because this message is one that the client sends.
  RegisterProtocol<CSYujianQiumingshanReportRankScore>();
  const std::string_view bar = ScenePanelName::kPaoKuSkillBar;
  scope_ += dungeon::Panels().Register(bar, {.open = [this] { OpenPaoKuSkillBar(); },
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

// This handler and the two after it only write to the log. What the bar shows comes from the
// mirrored phase and own-race messages.
void PaoKuCtrl::OnYujianQiumingshanArriveEnd(const SCYujianQiumingshanArriveEnd&) {
  Log("Reached the finish line");
}

void PaoKuCtrl::OnYujianQiumingshanSpeedTypeChange(
    const SCYujianQiumingshanSpeedTypeChange& message) {
  Log("Speed of %d changed to kind %d", message.objid, message.speed_type);
}

void PaoKuCtrl::OnYujianQiumingshanEndInfo(const SCYujianQiumingshanEndInfo&) {
  Log("The race has ended");
}

REGISTER_CONTROLLER(PaoKuCtrl);

}  // namespace corvanth
