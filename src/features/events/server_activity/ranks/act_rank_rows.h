#pragma once

#include "base/handle.h"
#include "features/events/server_activity/hall/act_rows.h"

namespace corvanth {

class RichText;

// A reward tier of a ranked event: the reward row with the holder of its place beside it and,
// when the main role holds it, how far it lies behind the place above. Places after the third
// keep those two lines as they were.
class ActRewardListRenderB : public ActRewardRow {
 public:
  static constexpr int kCells = 4;
  static constexpr int kShownPlaces = 3;

  ActRewardListRenderB() : ActRewardRow(kCells) {}

 private:
  void CreateChild() override;
  void OnFlush() override;
  void FlushHolder();

  Handle<RichText> name_;
  Handle<RichText> gap_;
};

// A reward tier of the opening week's races. A text with "&" holds one first line for each day
// of the opening week.
class ActSprintListRender : public ActRewardRow {
 public:
  static constexpr int kCells = 4;

  ActSprintListRender() : ActRewardRow(kCells) {}

 private:
  void CreateChild() override;
  void OnFlush() override;
  void FlushLines();
};

// A reward tier of a daily ranking: the places it covers and the least gold it asks for, its three
// items, and the holder's name for the first three places. It takes no taps.
class ActDailyRankWelfareRender : public ActRewardRow {
 public:
  static constexpr int kCells = 3;

  ActDailyRankWelfareRender() : ActRewardRow(kCells) {}

  // "1", "2-3", "4-10": the places of the tier at `reward_seq`, from the tiers' last places.
  static std::string PlaceText(const std::vector<RandRewardRow>& tiers, int reward_seq);

 private:
  void CreateChild() override;
  void OnFlush() override;

  Handle<RichText> name_;
};

// A reward tier without a button: its first line and three items.
class ActRewardListRanking : public ActRewardRow {
 public:
  static constexpr int kCells = 3;

  ActRewardListRanking() : ActRewardRow(kCells) {}

 private:
  void OnFlush() override;
};

// A place of a ranking and its holder, beside a list of tiers fed with the same records. It shows
// no selection.
class ActRightListRanking : public UnmarkedRender<ActRewardRecord> {
 private:
  void CreateChild() override;
  void OnFlush() override;
};

}  // namespace corvanth
