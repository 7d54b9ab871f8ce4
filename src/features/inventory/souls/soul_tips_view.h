#pragma once

#include "features/inventory/souls/soul_data.h"
#include "features/inventory/souls/soul_render.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// A soul's card with buttons beside it. It closes, and takes its question along, as soon as the
// soul leaves its place, so no button can act on another soul.
class SoulTipsView : public XuiBaseView {
 protected:
  explicit SoulTipsView(std::string record);

  // Null once the soul is gone.
  virtual const SoulRow* Shown() const = 0;
  virtual void BindButtons() = 0;
  virtual void ShowButtons(const SoulRow& soul) = 0;

  void SendAndClose(JUHUN_REQ_TYPE type, int param_1, int param_2 = 0);
  // Returns false for a soul that cannot be split.
  bool AskToSplit(bool is_worn, int position);
  void GoToSynthesis();

  const SoulData& data_ = SoulData::Instance();

 private:
  void LoadCallBack(int, int) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests&, int) override;

  Handle<SoulRender> picture_;
};

// The tip of a soul in the bag, or of one that is only shown.
class RoleBagJuHunTips : public SoulTipsView {
 public:
  RoleBagJuHunTips() : SoulTipsView("layout_soul_tips") {}

  void OpenFor(const BagSoul& soul, bool is_preview);

 private:
  const SoulRow* Shown() const override;
  void BindButtons() override;
  void ShowButtons(const SoulRow& soul) override;
  void OnClickWear();
  void OnClickDecompose();

  BagSoul soul_;
  bool is_preview_ = false;
};

class RoleBagJuHunZBTips : public SoulTipsView {
 public:
  RoleBagJuHunZBTips() : SoulTipsView("layout_worn_soul_tips") {}

  void OpenFor(int slot);

 private:
  const SoulRow* Shown() const override;
  void BindButtons() override;
  void ShowButtons(const SoulRow& soul) override;

  int slot_ = 0;
  WornSoul soul_;
};

}  // namespace corvanth
