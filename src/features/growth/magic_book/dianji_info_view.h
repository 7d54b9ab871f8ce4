#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/handle.h"
#include "features/growth/magic_book/magic_book_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class AttrList;
class NumberBar;

// What a book's art gives at a level, in words; nothing for a level without a row.
std::optional<std::string> SkillLevelText(const MagicBookData& data, int id, int skill_level);

// A book's attributes with its skill's raises, rounded down after each one.
Attribute BookPanelAttributes(const MagicBookData& data, const DianjiRecord& book);

// One classic book in detail: its attributes, skill, link and the next skill level's cost. The
// detail pop-up shows a book picked from a shelf; the worn-book pop-up the book of the open slot,
// with a swap and a go-study button.
class DianjiInfoView : public XuiBaseView {
 public:
  enum class Kind { kDetail, kWorn };

  DianjiInfoView(MagicBookData& data, Kind kind);
  ~DianjiInfoView() override;

  std::optional<int> ShownBook() const { return shown_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  std::optional<DianjiRecord> FindBook() const;
  void ClearPanel();
  void FlushSkillLine(const DianjiRecord& book, const DianjiInfoRow& row);
  void FlushLinks(const DianjiRecord& book);
  void FlushSkillCost(const DianjiRecord& book);
  void UpdateDianjiSkill();

  MagicBookData& data_;
  Kind kind_;
  std::optional<int> shown_;
  Handle<AttrList> attrs_;
  Handle<NumberBar> capability_;
};

// The book of the open slot, with the swap and go-study buttons.
class FriarDianjiInfo : public DianjiInfoView {
 public:
  explicit FriarDianjiInfo(MagicBookData& data) : DianjiInfoView(data, Kind::kWorn) {}
};

// A book picked from a shelf.
class BooksSystemView : public DianjiInfoView {
 public:
  explicit BooksSystemView(MagicBookData& data) : DianjiInfoView(data, Kind::kDetail) {}
};

// A book's art at its current and next level. Nothing in the game opens it; the tour does.
class MagicSkillView : public XuiBaseView {
 public:
  explicit MagicSkillView(MagicBookData& data);

 private:
  void OpenCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;

  MagicBookData& data_;
};

}  // namespace corvanth
