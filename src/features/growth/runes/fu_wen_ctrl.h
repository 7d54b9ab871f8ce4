#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "features/growth/runes/fu_wen_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class FuWenBagView;
class FuWenEquipBagView;
class FuWenResultView;
class FuWenView;
class FuWenZongLanAttr;
class FuWenZongLanView;
struct FuWenAttrRecord;

// The first rune system: the one place it talks to the server. It owns the model, the rune
// window and its pop-ups, and the three red dots of the slots, the hunt and awakening.
class FuWenCtrl : public BaseController, public Singleton<FuWenCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[FuWenCtrl] Attemp to create a singleton twice !";

  FuWenCtrl();
  ~FuWenCtrl() override;

  FuWenData& GetData() { return data_; }
  FuWenView& GetView() { return *view_; }
  FuWenResultView& GetResultView() { return *fuwen_result_; }

  // At a tab, or at the last one shown.
  void Open(std::optional<int> tab = std::nullopt);

  static void SendRuneSystemReq(RUNE_SYSTEM_REQ_TYPE req_type, int param1 = 0, int param2 = 0,
                                int param3 = 0, int param4 = 0);
  static void SendFuwenDispose(int is_need_dispose, std::vector<int> index_list);
  // The batches that carry these bag indexes: full ones with 1, the last with 0.
  static std::vector<std::pair<int, std::vector<int>>> DisposeBatches(
      const std::vector<int>& indexes);
  // Decomposes the runes at these bag indexes, in as many batches as they need.
  static void SendFuwenDisposeAll(const std::vector<int>& indexes);
  // Decomposes the chosen bag runes. A rune with a second attribute asks first, and at OK only
  // the entries whose index still holds that rune go: a new bag may have come meanwhile.
  // `on_sent` gets what was sent, for the page to deselect and redraw. An empty selection shows
  // the error tip. The token is the open question, for the page to keep.
  [[nodiscard]] Token DecomposeChosen(
      const std::vector<FuWenBagEntry>& chosen,
      std::function<void(const std::vector<FuWenBagEntry>&)> on_sent) const;

  void OpenFuWenZongLan();
  void OpenFuWenBagView();
  void SetFuWenAttrData(const FuWenAttrRecord& record);
  // Opens the equip bag for a slot and remembers the slot's rune for the bag's red dots.
  void SetEquipBagIndex(int slot, int type, int quality);
  void FlushHeChengView();
  void SetFuWenBaoXiang(int kind, int64_t hunjing_num, int item_id);
  int CheckFuWenRemind(std::string_view id);

 private:
  void RegisterWindows();
  void RegisterSeams();
  void OnRuneSystemRuneGridInfo(const SCRuneSystemRuneGridInfo& msg);
  void OnRuneSystemOtherInfo(const SCRuneSystemOtherInfo& msg);
  void OnRuneSystemBagInfo(const SCRuneSystemBagInfo& msg);
  void OnRuneSystemRuneGridAwakenInfo(const SCRuneSystemRuneGridAwakenInfo& msg);
  void ShowConverted(const SCRuneSystemBagInfo& msg);

  // Declared before the windows, so that it outlives every one of them: they all read it, the
  // pop-ups too, and none may be left holding a model already gone.
  FuWenData data_;
  std::unique_ptr<FuWenView> view_;
  std::unique_ptr<FuWenZongLanView> fuwen_zonglan_;
  std::unique_ptr<FuWenZongLanAttr> fuwen_zonglan_attr_;
  std::unique_ptr<FuWenResultView> fuwen_result_;
  std::unique_ptr<FuWenBagView> fuwen_bag_;
  std::unique_ptr<FuWenEquipBagView> fuwen_equip_bag_;
};

}  // namespace corvanth
