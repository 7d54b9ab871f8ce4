#include "fuzz_target.h"
#include "ui/layout/layout_nodes.h"
#include "ui/layout/layout_reader.h"
#include "ui/layout/xui.h"

namespace corvanth {

void Fuzz(std::string_view input) {
  FuzzRig::Get().WriteContent(LayoutFile("fuzz"), input);
  const Result<std::vector<LayoutRef>> table = ReadLayoutTable("fuzz");
  if (!table) return;
  for (const LayoutRef& record : *table) {
    Node parent;
    parent.SetContentSize({1334, 768});
    LayoutNodes names;
    XUI::GeneratorUI(record, parent, names);
  }
}

}  // namespace corvanth
