#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/seam.h"
#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/title_table.h"
#include "protocol/attribute.h"
#include "protocol/title.h"

namespace corvanth {

// The titles there are, and those that the main role owns and wears.
class TitleData : public Singleton<TitleData> {
 public:
  static constexpr const char* kSecondCopyLog = "[TitleData] Attemp to create a singleton twice !";

  // ---- The table ----

  static const std::vector<TitleRow>& GetAllTitleConfig() { return Instance().table_->title_list; }
  static const TitleRow* GetTitleConfig(int title_id);
  static int GetTitleEffId(int title_id);
  static int64_t GetTitleCapabilityByID(int title_id);
  // The welkin titles are the grades of one honour, and share one place in the list.
  static bool IsWelkinTitle(int title_id);
  static bool IsJingLingTitle(int title_id);
  static bool IsLingpoTitle(int title_id);
  // Takes the first pet title out of a worn list, and returns it; 0 if there is none.
  static int GetAndRemoveLingpoTitleFromList(std::vector<int>& title_ids);
  static void SortByShowLevel(std::vector<int>& title_ids);

  // ---- The main role's ----

  void SetTitleIdList(std::vector<int> title_ids);
  const std::vector<int>& GetTitleIdList() const { return title_id_list_; }
  bool IsThisTitleActive(int title_id) const;
  // The welkin title that was last owned.
  std::optional<int> GetTitleAreaplaceNowID() const { return now_title_id_; }
  // The bonuses of all that are owned.
  Attribute GetTitleAttribute() const;

  // Puts the red-name title, if there is one, in front.
  void SetUsedTitleId(std::vector<int> title_ids);
  const std::vector<int>& GetUsedTitleId() const { return title_used_list_; }
  void SetEvilTitle(int title_id) { evil_title_ = title_id; }
  int GetEvilTitle() const { return evil_title_; }
  // 1 while the role wears fewer titles than it could.
  int GetTitleRemind() const;

  // The titles that the tab lists.
  std::vector<TitleRow> GetShowTitleCfgList() const;
  // A title's place in that list, from 1.
  std::optional<int> GetShowTitleKeyById(int title_id) const;
  // Pages of six; none for an empty list.
  int GetTitlePageCount() const;

  // The server time at which a title runs out; 0 for never.
  Seam<int64_t(int title_id)> expiry_of{"expiry_of"};

 private:
  Table<TitleTable> table_;
  std::vector<int> title_id_list_;
  std::vector<int> title_used_list_;
  std::optional<int> now_title_id_;
  int evil_title_ = 0;
};

}  // namespace corvanth
