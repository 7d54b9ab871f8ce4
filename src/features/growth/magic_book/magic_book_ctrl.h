#pragma once

#include <memory>
#include <optional>

#include "features/growth/magic_book/magic_book_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class Alert;
class BooksSystemView;
class FriarDianjiInfo;
class FriarDianjiTihuanView;
class MagicBookView;
class MagicSkillView;

// Classic books: the two reports, the one request and the red dot. Its pages are the cultivation
// and worn-books tabs of the trigram window, which it plugs in.
class MagicBookCtrl : public BaseController, public Singleton<MagicBookCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[MagicBookCtrl]:Attempt to create singleton twice!";

  MagicBookCtrl();
  ~MagicBookCtrl() override;

  MagicBookData& GetData() { return data_; }

  static void SendDianjiXiulianOperaReq(CS_DIANJI_XIULIAN_OPERA_REQ type, int param1 = 0,
                                        int param2 = 0, int param3 = 0);
  // Both reports: the role's worn books and rank, then every book.
  static void SendInfoQueries();

  // The worn book of that slot, in detail.
  void OpenFriarDianJiInfo(int slot);
  // A book of a shelf, in detail.
  void OpenDianjiInfo(const DianjiRecord& record);
  // The swap pop-up for that slot; OpenTihuanView keeps the slot already open.
  void OpenNewTihuanView(int slot);
  void OpenTihuanView();
  // The trigram window at the cultivation tab.
  static void OpenMagicBook();
  // Nothing in the game asks for the art's own pop-up.
  void OpenSkillInfoView(const DianjiRecord& record);
  const std::optional<DianjiRecord>& GetSkillDianjiInfo() const { return skill_record_; }
  int CheckMagicBookRemind() const { return data_.MagicBookRemind(); }
  // Asks before breaking the book that an item stands for into what it yields, then asks the
  // server to. Nothing in the game offers a decompose yet.
  void BlackDianji(int item_id);

 private:
  void RegisterPages();
  void MainuiOpenCreate();
  void OnSCDianjiXiulianRoleInfo();
  void OnSCDianjixiulianDianjiInfo();
  void BookFengjie(int book_id);

  MagicBookData data_;
  std::unique_ptr<FriarDianjiInfo> friar_info_view_;
  std::unique_ptr<FriarDianjiTihuanView> tihuan_view_;
  std::unique_ptr<BooksSystemView> books_system_view_;
  std::unique_ptr<MagicSkillView> skill_view_;
  std::unique_ptr<MagicBookView> view_;
  std::unique_ptr<Alert> fenjie_alert_;  // Made on first use.
  std::optional<DianjiRecord> skill_record_;
  bool item_remind_registered_ = false;
};

}  // namespace corvanth
