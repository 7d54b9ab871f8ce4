#pragma once

#include <map>
#include <optional>

#include "base/singleton.h"
#include "protocol/red_envelope.h"

namespace corvanth {

// The packet being made, the packet pushed last, the world-boss packets by id, and the last grab.
// These are the gold packets that a player hands out. The guild's own packets are another thing,
// kept by the guild: the server makes them for a member who reaches a goal, they wait for their
// owner to hand them out, and they come with their own messages, states and share records.
class RedenvelopesData : public Singleton<RedenvelopesData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[RedenvelopesData] Attemp to create a singleton twice !";

  int GetRedEnvelopesType() const { return redenvelopes_type_; }
  void SetRedEnvelopesType(int type) { redenvelopes_type_ = type; }

  const std::optional<SCRedPaperDetailInfo>& GetRedPaperDetailInfo() const { return red_info_; }
  void SetRedPaperDetailInfo(const SCRedPaperDetailInfo& info) { red_info_ = info; }
  // Keeps a copy of the packet pushed last under its id.
  void SetBossRedPaperInfo(int id) {
    if (red_info_) boss_info_[id] = *red_info_;
  }
  const SCRedPaperDetailInfo* GetBossRedPaperInfo(int id) const {
    const auto found = boss_info_.find(id);
    return found == boss_info_.end() ? nullptr : &found->second;
  }
  void RemoveBossRedPaperInfo(int id) { boss_info_.erase(id); }

  const SCRedPaperFetchResult& GetRedPaperFetchResult() const { return red_result_; }
  void SetRedPaperFetchResult(const SCRedPaperFetchResult& result) { red_result_ = result; }

 private:
  int redenvelopes_type_ = RED_PAPER_TYPE::RED_PAPER_TYPE_COMMON;
  std::optional<SCRedPaperDetailInfo> red_info_;
  std::map<int, SCRedPaperDetailInfo> boss_info_;
  SCRedPaperFetchResult red_result_;
};

}  // namespace corvanth
