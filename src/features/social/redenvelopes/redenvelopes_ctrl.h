#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/geometry.h"
#include "features/social/redenvelopes/redenvelopes_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class RedenvelopesBossView;
class RedenvelopesInputView;
class RedenvelopesPatternView;
class RedenvelopesTipsView;

// Red packets: handing gold out to the guild, the HUD's tips for packets of others, the grab
// and its result, and the world-boss packet's own window with its count-down.
class RedenvelopesCtrl : public BaseController, public Singleton<RedenvelopesCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[RedenvelopesCtrl] Attemp to create a singleton twice !";

  static constexpr int kMostTips = 5;
  static constexpr int kTipEffect = 3112;
  static constexpr Vec2 kTipEffectPlace{24, 22};

  RedenvelopesCtrl();
  ~RedenvelopesCtrl() override;

  // Nothing opens while top-ups are switched off.
  void PatternViewOpen();
  void InputViewOpen();
  void TipsViewOpen();
  void BossViewOpen(int id);
  void BossViewClose();

  static void SendRedPaperCreateReq(int type, int64_t gold_num, int can_fetch_times);
  static void SendRedPaperFetchReq(int red_paper_id);
  // The packet stops being offered; the result redraws the tips.
  void SendCSWorldBossRedPaperFetchReq(int red_paper_id);

  void UpdataBossRedPaperTip();
  RedenvelopesData& Data() { return data_; }

 private:
  void OnRedPaperDetailInfo(const SCRedPaperDetailInfo& info);
  void OnRedPaperFetchResult(const SCRedPaperFetchResult& result);
  void ClickTipsHandler(int red_paper_id);
  void BossClickTipsHandler(int red_paper_id);
  bool IsLive(int red_paper_id) const;

  RedenvelopesData data_;
  std::unique_ptr<RedenvelopesPatternView> pattern_view_;
  std::unique_ptr<RedenvelopesInputView> input_view_;
  std::unique_ptr<RedenvelopesTipsView> tips_view_;
  std::unique_ptr<RedenvelopesBossView> boss_view_;
  // The tips up on the HUD, by packet id.
  std::map<int, Token> red_id_list_;
  std::map<int, Token> boss_red_id_list_;
  // The icons of world-boss packets grabbed and waiting for their result.
  std::vector<Token> grabbed_boss_tips_;
};

}  // namespace corvanth
