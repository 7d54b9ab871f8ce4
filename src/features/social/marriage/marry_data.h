#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "features/social/marriage/marry_baby_data.h"
#include "features/social/marriage/marry_love_box.h"
#include "features/social/marriage/marry_ring_data.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/marry_tables.h"
#include "protocol/marry.h"
#include "protocol/society.h"

namespace corvanth {

// A proposal received: who asked, under which name, for which kind of marriage.
struct ProposeInfo {
  std::string GameName;
  int marry_type = 0;
  int64_t req_uid = 0;
};

// Where the player stands on the road to a wedding.
struct YuYueRoleInfo {
  int marry_type = 0;
  int marry_count = 0;  // Weddings left.
  int marry_state = MARRY_STATE::PROPOSE;
  int param_ch4 = -1;  // The slot booked, or -1.
};

// A slot of the day as the booking list shows it.
struct YuYueSlot {
  WeddingSlotRow row;
  int is_yuyue = -1;   // 1 booked, 0 free, -1 before the server has said.
  int yuyue_time = 0;  // 1 once its last moment to book has passed.
};

// What the banquet scene compares its gathers with.
struct WeddingSceneCfg {
  int gather_rb_id = 0;
  int every_turn_gather_limit = 0;
  int gather_id = 0;
  int gather_max = 0;
};

// A couple title with what the player has toward it.
struct MarryTitle {
  LoverTitleRow row;
  int intimacy = 0;    // With the lover.
  int title_flag = 0;  // 1 once fetched.
};

// Whether a friend may be proposed to, and the refusal or the friend's name.
struct MarryCheck {
  bool allowed = false;
  std::string text;
};

// The marriage model: what the server said of the player's marriage, wedding and banquet, and the
// questions the windows ask of it and of the marriage tables.
class MarryData : public Singleton<MarryData> {
 public:
  static constexpr const char* kSecondCopyLog = "[MarryData] Attemp to create a singleton twice !";

  Mirror<SCQingyuanEquipInfo> rings;
  // The rules of the rings that `rings` holds.
  MarryRingData ring_rules{rings};
  MarryLoveBox love_box;
  // The couple's babies; their attributes take the rings' love bonus.
  MarryBabyData babies{ring_rules};
  // The couple dungeon's entries of today, which its tab shows.
  Mirror<SCQingyuanInfo> fb_info;
  Mirror<SCMarrySeekingReq> seeking;
  Mirror<SCMarriageSeekingInfo> seeking_board;
  Mirror<SCQingyuanMateValueSend> mate_value;
  Mirror<SCQingYuanWeddingAllInfo> invite_guests;
  Mirror<SCHunYanCurWeddingAllInfo> wedding_info;

  // ---- Proposal ----

  // The plain rule keeps the last proposal once for the whole program, beyond any one model. A
  // client made anew in the same process would then still hold a proposal from a session that has
  // ended, so it lives with the model: the one model of a client holds it, and a new client starts
  // with none.
  void SetProposeInfo(ProposeInfo info) { propose_info_ = std::move(info); }
  const ProposeInfo& GetProposeInfo() const { return propose_info_; }
  const std::vector<MarryTypeRow>& GetMarryCfg() const { return table_->marry_cfg; }
  const MarryTypeRow* GetOneMarryCfgByType(int marry_type) const;
  // The kind of marriage whose reward is that item; 0 for none.
  int GetMarryTypeById(int item_id) const;
  const MarryOtherRow& GetMarryOtherCfg() const { return table_->OtherRow(); }
  bool HasMarryOtherCfg() const { return !table_->other.empty(); }
  std::optional<int> GetMarryWeddItemIdBySeq(int blessing_type, int seq) const;
  // The level comes first: a friend too low and of the same sex hears of the level.
  MarryCheck CheckCanMarry(const FriendInfo* target, bool level_met) const;
  bool GetIsCanSeeking() const;
  // Those online first, then the longest waiting.
  std::vector<MarriageSeekingEntry> GetMarriageSeekingInfo() const;
  // Keeps the value known before when the message leaves it out.
  void SetMateQyValue(const SCQingyuanMateValueSend& message);
  // The lover's love value; 0 before the server has told it.
  int64_t GetMateQyValue() const { return mate_qingyuan_value_; }

  // ---- Rings ----

  // The empty record for a slot the server has not named.
  const ItemDataWrapper& GetRingInfo(int slot) const;

  // ---- Wedding ----

  void SetYuYueRoleInfo(const SCQingYuanAllInfo& info);
  const YuYueRoleInfo& GetYuYueRoleInfo() const { return role_info_; }
  void SetYuYueListInfo(int64_t word) { yuyue_word_ = word; }
  // 1 booked, 0 free, -1 before the first word.
  int GetYuYueListInfo(int seq) const;
  // The last row of that seq.
  const WeddingSlotRow* GetYuYueTime(int seq) const;
  // Open slots first, then booked, free and unknown ones, then by seq.
  // Whether today's last moment to book the slot is already behind the server's clock.
  static bool IsApplyPassed(const WeddingSlotRow& row);
  std::vector<YuYueSlot> GetMarryYuYueCfg() const;
  // The same list with the couple's own slot first.
  std::vector<YuYueSlot> GetMarryIsYuYueCfg(int seq) const;
  const WeddingLivenessRow* GetHunYanCfgByReDu(int liveness) const;
  const std::vector<ItemDataWrapper>& GetRewardItemData() const {
    return table_->hunyan_cfg.wedding_owner_reward;
  }
  const HunyanRow& GetHunyanCfg() const { return table_->hunyan_cfg; }
  WeddingSceneCfg GetWeedingSceneCfg() const;
  void SetWeddingApplicantInfo(const SCWeddingApplicantInfo& info) { applicants_ = info; }
  const std::vector<WeddingGuest>& GetWeddingApplicantInfo() const {
    return applicants_.applicant_list;
  }
  void SetWeddingRoleInFo(const SCWeddingRoleInfo& info) { wedding_role_ = info; }
  const SCWeddingRoleInfo& GetWeddingRoleInfo() const { return wedding_role_; }

  // ---- Lover and titles ----

  void SetLoverInfo(const SCQingYuanAllInfo& info) { lover_prof_ = info.param_ch1; }
  int GetLoverInfo() const { return lover_prof_; }
  const std::vector<IntimacyLevelRow>& GetIntimacyCfg() const {
    return friends_->team_intimacy_buff;
  }
  const IntimacyLevelRow* GetIntimacyLevelByIntimacy(int intimacy) const;
  void SetMarryTitleInfo(int64_t word) { title_word_ = word; }
  // Titles not yet fetched first, then by baby.
  std::vector<MarryTitle> GetMarryTitleCfg(const std::vector<FriendInfo>& friends) const;
  int GetMarryTitleRemind(const std::vector<FriendInfo>& friends) const;

  // ---- What the couple titles ask of the rings and the babies ----

  // The own love-equipment level, which the babies' information brings; 0 before it comes.
  int TitleRingLevel() const { return babies.GetMarryEquipLevel().first; }
  // The name of the baby a title asks for; empty without its row.
  std::string TitleBabyName(const LoverTitleRow& row) const;
  // Always true for a title that asks for no baby.
  bool IsTitleBabyActive(const LoverTitleRow& row) const;
  // Not fetched, the ring level, the intimacy and the baby all met.
  bool IsTitleMet(const MarryTitle& title) const;

  // Shown in "9:00-10:30" form.
  static std::string FormatSlot(const WeddingSlotRow& row);

 private:
  ProposeInfo propose_info_;
  int64_t mate_qingyuan_value_ = 0;
  YuYueRoleInfo role_info_;
  std::optional<int64_t> yuyue_word_;
  std::optional<int64_t> title_word_;
  int lover_prof_ = 0;
  SCWeddingApplicantInfo applicants_;
  SCWeddingRoleInfo wedding_role_;
  Table<MarryTable> table_;
  Table<FriendTable> friends_;
};

}  // namespace corvanth
