#pragma once

#include <map>

#include "base/singleton.h"
#include "features/social/marriage/marry_data.h"

namespace corvanth {

// The banquet model: which banquet is being held and where. The banquet's record lives in the
// marriage model, which hears it first.
class WeddingData : public Singleton<WeddingData> {
 public:
  // The banquet hall, a scene of its own.
  static constexpr int kBanquetSceneId = 6120;

  explicit WeddingData(MarryData& marry) : marry_(marry) {}

  int GetScenceId() const { return kBanquetSceneId; }
  const HunyanRow& GetHunyanCfg() const { return marry_.GetHunyanCfg(); }
  const SCHunYanCurWeddingAllInfo& GetCurWeddingInfo() const { return *marry_.wedding_info; }
  // A banquet is being held: the server named one that has a couple.
  bool IsHunyanOpen() const;
  // The player is the bride or the groom of the banquet being held.
  bool IsCouple() const;
  const Mirror<SCHunYanCurWeddingAllInfo>& WeddingInfo() const { return marry_.wedding_info; }

  // Marks of the banquet's scene sent for guests not yet in view, by object id: each guest takes
  // its own as it comes into view. Object ids belong to one scene, so the list goes with it.
  std::map<int, int>& GetSpecialParamChange() { return special_param_change_; }

 private:
  MarryData& marry_;
  std::map<int, int> special_param_change_;
};

}  // namespace corvanth
