#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/seam.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "player/remind/remind_groups.h"
#include "player/remind/remind_id.h"

namespace corvanth {

// Holds a red dot at 0 while its function or tab is locked, and says where the dot leads.
struct RemindCfg {
  std::string_view fun_name = {};
  std::string_view tab_name = {};
  // For the reminder list: the window that its button opens, and the button's key in "Remind".
  std::string_view open_view_name = {};
  std::string_view btn_name = {};
  bool is_show_once = false;
  bool is_only = false;
};

struct RemindOptions {
  // A gated id is also checked when the world is ready and when its function opens.
  std::optional<RemindCfg> gate = {};
  // Checks it every ten seconds, for a count that can change with no event to say so.
  bool is_update_check = false;
};

// The red dots: for each id, how many things wait for the player. A feature registers a check and
// calls DoRemind when its data changes. Newcomers' counts are kept, but nobody is told of them.
class Remind : public Singleton<Remind> {
 public:
  static constexpr const char* kSecondCopyLog = "[Remind] attempt to create singleton twice!";

  static constexpr int kXinshouLevel = 40;

  struct RemindVo {
    std::function<int()> check_fun;
    RemindOptions options;
    int num = 0;
    bool is_first_remind = false;  // Its count has been announced.
    uint64_t order = 0;            // When it was registered: sweeps go in that order.
  };

  Remind();

  // Does not run the check. A second check of an id while the first lives is ignored quietly.
  Token RegisterOneRemind(std::string_view id, std::function<int()> check,
                          RemindOptions options = {});
  // Checks the id now, and whenever one of these items changes in the bag, until the token ends.
  Token RegisterOneItemRemind(std::vector<int> item_ids, std::string_view id,
                              Origin origin = Origin::current());

  void DoRemind(std::string_view id);
  // Checks every gated id.
  void RemidAll();

  RemindVo* GetRemindVo(std::string_view id);
  int GetRemidNum(std::string_view id) const;
  // What may be shown of it: 0 while the role is a newcomer.
  int ShownNum(std::string_view id) const { return is_not_xinshou_ ? GetRemidNum(id) : 0; }
  std::optional<int> GetRemindGroupChangeNow(std::string_view group_id) const;
  std::vector<std::string> GetActRemindIdListInGroup(std::string_view group_id) const;
  RemindGroups& Groups() { return groups_; }

  // Each of these calls the listener at once with the present state.
  Token NotifyOneRemindChange(Listener<std::string, int> listener,
                              Origin origin = Origin::current());
  Token NotifyRemindGroupChange(Listener<std::string, int> listener,
                                Origin origin = Origin::current());
  // The sum of some ids, or of a group: what one red dot needs.
  Token Watch(std::vector<std::string_view> ids, Listener<int> on_sum,
              Origin origin = Origin::current());
  Token WatchGroup(std::string_view group_id, Listener<int> on_sum,
                   Origin origin = Origin::current());

 private:
  void MainUiOpenCreate();
  void FunopenCallback(const std::string& fun_name, const std::string& tab_name);
  void ItemChangeCallBack(int item_id);
  void CallbackRemind(const std::string& id);
  void Update();
  void CatchUp();
  void UpdateCheck();
  void RemindEach(const std::vector<std::string>& ids);
  std::vector<std::string> IdsWhere(const std::function<bool(const RemindVo&)>& matches) const;

  std::map<std::string, RemindVo, std::less<>> remind_vo_list_;
  uint64_t registered_ = 0;
  RemindGroups groups_;
  struct ItemTrigger {
    std::vector<int> item_ids;
    std::string id;
  };

  SeamList<ItemTrigger> item_triggers_{"item_triggers"};
  std::vector<std::string> left_to_sweep_;
  bool is_not_xinshou_ = false;
  bool has_caught_up_ = false;
  Signal<std::string, int> one_remind_changed_;
  // Each listener hears every group of the changed id, before the next listener hears any.
  using GroupTotals = std::vector<std::pair<std::string, int>>;
  Signal<GroupTotals> group_changed_;
  Scope since_world_ready_;
  Scope scope_;
};

}  // namespace corvanth
