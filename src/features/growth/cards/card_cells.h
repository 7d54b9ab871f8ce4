#pragma once

#include <array>
#include <functional>
#include <string>

#include "base/handle.h"
#include "features/growth/cards/dao_jian_shen_yu_data.h"
#include "ui/lists/base_render.h"

namespace corvanth {

class AnimateSprite;
class NumberBar;

// Where the card pictures and the common ones lie.
std::string CardPicture(std::string_view name);
std::string CardzuPicture(std::string_view name);
// The count in a card's corner: as it is up to 9999, then in ten-thousands.
std::string CardCountText(int64_t num);

// A card: its picture on the colour of its star level, its stars and how many. Grey when none is
// owned; cleared for a card the table does not know.
class CardSumItemRender : public UnmarkedRender<CardRecord> {
 public:
  // Counts up to this are not written in the corner; a cell that shows one card passes 1.
  static constexpr int kHiddenCount = 1;

  explicit CardSumItemRender(const DaoJianShenYuData& data) : data_(data) {}

 private:
  void OnFlush() override;
  void ShowCountPlate(bool counted);

  const DaoJianShenYuData& data_;
};

// A card group on the card tab: open with its power, or locked with what it waits for.
class CardSelectItemRender : public UnmarkedRender<CardzuState> {
 public:
  explicit CardSelectItemRender(const DaoJianShenYuData& data) : data_(data) {}

 private:
  void CreateChild() override;
  void OnFlush() override;

  const DaoJianShenYuData& data_;
  Handle<NumberBar> zhanli_;
};

// A combination of the current group: its cards, level, next attributes and its one button.
class CardJoinItemRender : public UnmarkedRender<ZuheInfoRow> {
 public:
  // The row's own "highest level" look; the button follows the table.
  static constexpr int kShownMaxLevel = 11;
  // An attribute text up to this many bytes fits the plain label.
  static constexpr size_t kPlainTextBytes = 20;

  explicit CardJoinItemRender(const DaoJianShenYuData& data) : data_(data) {}

 private:
  void CreateChild() override;
  void OnFlush() override;

  void FlushCards(int level);
  void FlushButton(int level);
  void FlushTexts(int level);
  void OnCardTap(int k);
  void OnButtonTap();

  const DaoJianShenYuData& data_;
  std::array<Handle<CardSumItemRender>, ZuheInfoRow::kNeeds> cells_;
  Handle<AnimateSprite> glow_;
};

// One star level in the dissolve pop-up: its first card, and how many of that level are owned.
class DisassembleItemRender : public UnmarkedRender<CardRecord> {
 public:
  explicit DisassembleItemRender(const DaoJianShenYuData& data,
                                 std::function<bool(int star)> is_selected)
      : data_(data), is_selected_(std::move(is_selected)) {}

 private:
  void OnFlush() override;

  const DaoJianShenYuData& data_;
  std::function<bool(int star)> is_selected_;
};

// A gained card of the multi-gain pop-up, with its name.
class GiveTenItemRender : public UnmarkedRender<CardRecord> {
 public:
  explicit GiveTenItemRender(const DaoJianShenYuData& data) : data_(data) {}
  CardSumItemRender* Cell() const { return cell_.Get(); }

 private:
  void CreateChild() override;
  void OnFlush() override;

  const DaoJianShenYuData& data_;
  Handle<CardSumItemRender> cell_;
};

}  // namespace corvanth
