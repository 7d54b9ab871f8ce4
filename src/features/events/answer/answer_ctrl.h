#pragma once

#include <memory>

#include "features/events/answer/answer_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class AnswerLeftPanelkView;
class AnswerRankPanelView;
class AnswerSkillView;
class AnswerView;

// The cross-server quiz: the question window that follows the server's states, the rank panels,
// the kick and follow panel, and the result view at the end.
class AnswerCtrl : public BaseController, public Singleton<AnswerCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[AnswerCtrl] attempt to create singleton twice!";

  // After an invalid state the question stays up this long to show its result.
  static constexpr double kCloseDelaySeconds = 1.6;

  AnswerCtrl();
  ~AnswerCtrl() override;

  AnswerData& Data() { return data_; }
  AnswerView& View() { return *view_; }
  AnswerLeftPanelkView& LeftPanel() { return *left_panel_; }
  AnswerRankPanelView& RankPanel() { return *rank_panel_; }
  AnswerSkillView& SkillView() { return *skill_view_; }

  void Open();
  // The left rank panel and the question window.
  void Close();
  void RankOpen();
  void RankPanelOpen();
  void SkillOpen();
  void SkillClose();

  static void SendKFCSQuestionKickReq(int target_obj_id = 0);
  static void SendAnswerRoomStatusReq(int activity_type = 0);
  // No message is known to carry it.
  void OnAnswerRoomStatusAck(int activity_type, int room_user_max, std::vector<int> statuses);

 private:
  void OnQuestionInfo(const KFSCQuestionInfo& info);
  void OnQuestionRankInfo(const KFSCQuestionRankInfo& info);
  void OnQuestionState(const KFSCQuestionState& state);
  void OnQuestionResult(const KFSCQuestionResult& result);
  void OnRoleAnswerArea(const KFSCRoleAnswerArea& area);
  void OnQuestionRankTopInfo(const KFSCQuestionRankTopInfo& info);

  void OpenResult(const KFSCQuestionInfo& info);
  void PlugIn();

  std::unique_ptr<AnswerView> view_;
  AnswerData data_;
  std::unique_ptr<AnswerLeftPanelkView> left_panel_;
  std::unique_ptr<AnswerRankPanelView> rank_panel_;
  std::unique_ptr<AnswerSkillView> skill_view_;
  Token close_delay_;
};

}  // namespace corvanth
