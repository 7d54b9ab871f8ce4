#pragma once

#include <string_view>

#include "base/handle.h"

namespace corvanth {

class Label;
class Node;

// The screen that shows while the client starts, before there are any windows.
class MainLoader {
 public:
  MainLoader() = default;
  MainLoader(const MainLoader&) = delete;
  ~MainLoader() { CloseView(); }

  void OpenView();
  void CloseView();
  void SetStatus(std::string_view text);

 private:
  Handle<Node> root_;
  Handle<Label> status_;
};

}  // namespace corvanth
