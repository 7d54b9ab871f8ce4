#pragma once

#include "ui/windows/tab_page.h"

namespace corvanth {

// The bag tab: the knapsack with its filters, the player's money, sorting and selling off.
class BagPage : public TabPage {
 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests&) override;
};

// The storage tab: the storage and the knapsack side by side.
class StoragePage : public TabPage {
 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests&) override;

  void AskToMerge();
};

}  // namespace corvanth
