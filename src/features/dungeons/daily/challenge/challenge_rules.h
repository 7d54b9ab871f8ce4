#pragma once

#include <optional>
#include <string>

#include "protocol/daily_fb.h"

namespace corvanth {

class DailyData;

// What the two challenge views read alike from the day's record: the entries allowed, the words
// of the enter button and of the sweep line, and whether a purchase may be offered.
namespace ChallengeRules {

// Entries allowed today: those bought and the free ones.
int Allowance(const SCChallengeFbInfo& info, int free_entries);
bool IsOutOfEntries(const SCChallengeFbInfo& info, int free_entries);
// "used/allowed".
std::string EntryText(const SCChallengeFbInfo& info, int free_entries);

// The chapter at that index of the record, if the record holds one.
const ChallengeFbChapter* ChapterAt(const SCChallengeFbInfo& info, int index);
bool IsRunInProgress(const ChallengeFbChapter& chapter);

// "Enter" while no run is in progress, else "Continue".
std::string EnterTitle(const ChallengeFbChapter& chapter);
// Free sweeps left, else the sweep items held against those needed; a chapter not yet cleared
// says it must be cleared first. Markup.
std::string SweepText(const DailyData& data, const SCChallengeFbInfo& info,
                      const ChallengeFbChapter& chapter);

// The next purchase's number, if the VIP level allows it; a refusal tells the player why.
std::optional<int> NextPurchase(const SCChallengeFbInfo& info);
// The words of the purchase dialog, with that purchase's price.
std::string BuyQuestion(const DailyData& data, int purchase);

}  // namespace ChallengeRules
}  // namespace corvanth
