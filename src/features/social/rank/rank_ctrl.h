#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "features/social/rank/rank_api.h"
#include "features/social/rank/rank_data.h"
#include "framework/base_controller.h"
#include "protocol/rank.h"

namespace corvanth {

class RankView;

// The one way to the server's rankings: a list is asked for by kind and type, or by client rank
// type, and kept in RankData when it comes. It also keeps the server's world level. Other
// features reach it through RankApi and the seams it answers.
class RankCtrl : public BaseController, public Singleton<RankCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[RankCtrl] Attemp to create a singleton twice !";

  using OnRankList = std::function<void(int client_type, const RankLines&)>;

  RankCtrl();
  ~RankCtrl() override;

  RankData& Data() { return data_; }
  RankView& GetRankView() { return *view_; }
  // Opens the rank window; a tab names the button it starts on.
  void Open(std::optional<int> tab = {});

  // Asks for the list of a client rank type. `on_list` hears the next list of that type once,
  // unless the token ends first; a type that names no list sends nothing and never calls back.
  // The plain rule keys a waiting callback by the function itself, so that one function asked
  // twice before the answer hears it once. A C++ callable has no identity to key by: each wait is
  // its token instead, and a caller that keeps one token per wait (replacing it asks anew and ends
  // the old wait) is heard once in the same way.
  [[nodiscard]] Token SendRankListReq(int client_type, OnRankList on_list = {});
  // By kind and server type, with no callback. The camp power list is asked for as the power list.
  static void SendRankReq(RankKind kind, int type);
  static void SendGetPersonRankListReq(int rank_type);
  static void SendGetGuildRankListReq(int rank_type);
  static void SendCrossGetRankListReq(int rank_type);
  static void SendGetCross1V1RankList();
  static void SendGetMultiuserChallengeRankList(int rank_type = 0);
  static void SendGetRankRoleEvaluateInfo(int64_t role_id);
  static void SendRankRoleEvaluateReq(int64_t role_id, bool is_admire);

  int GetWordLevel() const { return data_.GetWordLevel(); }

 private:
  struct Waiting {
    int ticket = 0;
    OnRankList on_list;
  };

  void RegisterMessages();
  void RegisterSources();
  void OnGetPersonRankListAck(const SCGetPersonRankListAck& ack);
  void OnGetGuildRankListAck(const SCGetGuildRankListAck& ack);
  void OnGetCrossPersonRankListAck(const SCGetCrossPersonRankListAck& ack);
  void OnCross1V1RankList(const SCCross1V1RankList& list);
  void OnMultiuserChallengeRankList(const SCMultiuserChallengeRankList& list);
  void OnGetWorldLevelAck(const SCGetWorldLevelAck& ack);
  void OnRankRoleEvaluateInfo(const SCRankRoleEvaluateInfo& info);
  // Each callback waiting for the list's client type hears it once; one that asks again from
  // inside waits for the next list.
  void CallBack(RankKind kind, int server_type, const RankLines& lines);
  void Arrived(RankKind kind, int type);
  static RankSelf Self();

  Ranks ranks_;
  RankData data_;
  std::unique_ptr<RankView> view_;
  std::map<int, std::vector<Waiting>> waiting_;
  int last_ticket_ = 0;
  Scope sources_;  // Ends before the lists it reads.
};

}  // namespace corvanth
