#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "features/social/rank/rank_api.h"
#include "framework/tables/config_manager.h"
#include "protocol/mount_lines_rows.h"

namespace corvanth {

// Where a client rank type is kept: its kind and the server's type within the kind.
struct RankServerTypeRow {
  RankKind kind;
  int server_type = 0;
  int client_type = 0;
};

// Every client type occurs once; RAND_MULTI_CHALLENGE and KF_1VN occur nowhere.
extern const std::array<RankServerTypeRow, 49> RankServerType;

// The star levels of the appearance lines that have grade lists.
struct GradeStarSheet {
  std::vector<MountLineStarRow> upstar_level;
  FIELDS(upstar_level)
};
struct MountStarTable : GradeStarSheet {
  static constexpr TableName kTable{.name = "mount_auto", .partial = true};
};
struct LingChongStarTable : GradeStarSheet {
  static constexpr TableName kTable{.name = "lingchong_auto", .partial = true};
};
struct FightMountStarTable : GradeStarSheet {
  static constexpr TableName kTable{.name = "fightmount_auto", .partial = true};
};
struct LingQiStarTable : GradeStarSheet {
  static constexpr TableName kTable{.name = "lingqi_mount_cfg_auto", .partial = true};
};
struct LingYiStarTable : GradeStarSheet {
  static constexpr TableName kTable{.name = "lingyi_cfg_auto", .partial = true};
};

// Who the main role is, for its place on a list.
struct RankSelf {
  int64_t role_id = 0;
  int camp = 0;
  int guild_id = 0;
};

// The rankings last heard, by list key, with the main role's place on each, the world level and
// the admiration record. Nothing is reset while the client runs.
class RankData : public Singleton<RankData> {
 public:
  static constexpr const char* kSecondCopyLog = "[RankData] Attemp to create a singleton twice !";

  // Places 4 to 50 on a window's page; the first three stand apart.
  static constexpr int kPageRows = 47;
  static constexpr int kTopCount = 3;
  // Roles whose lines never reach a personal list.
  static constexpr std::array<int64_t, 2> kFilteredRoleIds = {9'000'001, 9'000'002};

  // kind × 1000 + type; the camp power list and the week record have keys of their own.
  static int64_t GetRankKey(RankKind kind, int type);
  static std::optional<RankKey> GetRankServerType(int client_type);
  static std::optional<int> ClientTypeOf(RankKind kind, int server_type);

  static RankLines FilterRankList(const RankLines& lines);
  // Each numbers the lines from 1 and finds the main role by its identity on that kind of list:
  // its role id, or its guild's id on a guild list.
  // The power list also gives the main role's camp list.
  void SetPersonRankData(int type, RankLines lines, const RankSelf& self);
  void SetGuildRankData(int type, RankLines lines, const RankSelf& self);
  void SetCrossRankData(int type, RankLines lines, const RankSelf& self);
  // The team-fight and MVP lists are sorted by value first, highest first.
  void SetMultiRankData(int type, RankLines lines, const RankSelf& self);
  // The lines of one camp, in list order.
  static RankLines GetCampZhanliList(const RankLines& lines, int camp);
  // Sorted by score, then level; without a main role yet, stored unnumbered and with no place.
  void SetCross1v1WeekRecord(RankLines lines, const std::optional<RankSelf>& self);

  // Empty, never absent, for a list not heard yet.
  const RankLines& GetRankData(RankKind kind, int type) const;
  // Places 1 to 47 from the top, else places 4 to 50; the top three become places 1 to 3. An
  // uncached list gives nothing and empties the top three.
  RankLines GetRankPageData(RankKind kind, int type, bool from_top = false);
  const RankLines& GetDaLaoData() const { return top_three_; }
  std::optional<int> GetMyRank(RankKind kind, int type) const;
  std::optional<RankLine> GetMyRankData(RankKind kind, int type) const;

  // Whether the level changed.
  bool SetWordLevel(int level);
  int GetWordLevel() const { return world_level_; }
  void SetTopWordLevel(int level) { top_user_level_ = level; }
  int GetTopWordLevel() const { return top_user_level_; }

  void SetRoleEvaluateInfo(int64_t role_id, int admire, int contempt, int admires_left);
  void SetAdmireUID(const std::vector<int64_t>& role_ids);
  void SetCanAdMireNum(int admires_left) { can_admire_num_ = admires_left; }
  int64_t GetRoleUid() const { return evaluated_role_; }
  int GetRoleAdmireNum() const { return admire_num_; }
  int GetRoleContemptNum() const { return contempt_num_; }
  int GetCanAdmireNum() const { return can_admire_num_; }
  const std::vector<int64_t>& AdmiredRoles() const { return admired_; }

  // The star level's row in the table of the grade list's own line; null for another list or a
  // star level that the table lacks.
  const MountLineStarRow* GradeStarRow(int type, int64_t star_level) const;
  // The grade image's name at that star level, or "error".
  std::string GetNameByTypeAndLevel(int type, int64_t star_level) const;

 private:
  void Store(int64_t key, RankLines lines, int64_t identity, bool by_guild);
  void StoreByRole(RankKind kind, int type, RankLines lines, const RankSelf& self);

  std::map<int64_t, RankLines> lists_;
  std::map<int64_t, int> my_places_;
  RankLines top_three_;
  int world_level_ = 0;
  int top_user_level_ = 0;
  int64_t evaluated_role_ = 0;
  int admire_num_ = 0;
  int contempt_num_ = 0;
  int can_admire_num_ = 0;
  std::vector<int64_t> admired_;
  Table<MountStarTable> mount_stars_;
  Table<LingChongStarTable> lingchong_stars_;
  Table<FightMountStarTable> fight_mount_stars_;
  Table<LingQiStarTable> lingqi_stars_;
  Table<LingYiStarTable> lingyi_stars_;
};

}  // namespace corvanth
