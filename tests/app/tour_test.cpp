#include "app/script/tour_runner.h"

#include <gmock/gmock.h>

#include "engine/nodes/label.h"
#include "support/client_fixture.h"
#include "ui/controls/alert.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

using testing::HasSubstr;
using testing::Not;

void HideWordsBelow(Node& node) {
  for (const auto& child : node.Children()) {
    if (dynamic_cast<Label*>(child.get())) child->SetVisible(false);
    HideWordsBelow(*child);
  }
}

class TourTest : public ClientTest {
 protected:
  // A dialog whose two buttons are laid out as they are, or one on top of the other.
  Token AddDialogStop(bool stacks_buttons) {
    return Tour::Add("ProbeDialog", [this, stacks_buttons] {
      dialog_ = Alert::Ask({.text = "Are you sure?", .on_ok = [] {}});
      Wait(0.5);
      if (stacks_buttons)
        FindNode("Alert/btn_ok")->SetPosition(FindNode("Alert/btn_cancel")->Position());
    });
  }

  // A dialog with a label of ours placed by `place` beside its OK button.
  Token AddLabelStop(std::function<void(Label& label, Node& ok)> place) {
    return Tour::Add("ProbeDialog", [this, place] {
      dialog_ = Alert::Ask({.text = "Are you sure?", .on_ok = [] {}});
      Wait(0.5);
      Node& ok = *FindNode("Alert/btn_ok");
      Label& label = ok.Parent()->Add<Label>("Probe words");
      label.SetName("lbl_probe");
      place(label, ok);
    });
  }

  std::string FaultsOfTheStop() {
    const Result<> result = RunTour(GetDriver(), {}, "ProbeDialog");
    return result ? "" : result.Message();
  }

  Token dialog_;
};

TEST_F(TourTest, WordsThatCoverOtherWordsInAWindowAreAFault) {
  {
    const Token stop = AddDialogStop(false);
    EXPECT_THAT(FaultsOfTheStop(), Not(HasSubstr("overlap")));
  }
  const Token stop = AddDialogStop(true);
  EXPECT_THAT(FaultsOfTheStop(),
              HasSubstr("ProbeDialog: \"Cancel\" and \"Confirm\" overlap in ui_root/Alert"));
}

TEST_F(TourTest, WordsOffTheirBoxesAreAFault) {
  struct Case {
    const char* what;
    std::function<void(Label&, Node&)> place;
    const char* finding;  // Empty where the words sit as they should.
  };
  const Case cases[] = {
      {"on the button in place of its caption, drawn after it",
       [](Label& label, Node& ok) {
         HideWordsBelow(ok);
         label.SetPosition(ok.Position());
       },
       ""},
      {"under the button",
       [](Label& label, Node& ok) {
         label.SetPosition(ok.Position());
         label.SetZOrder(-1);
       },
       "is hidden under ui_root/Alert/"},
      {"half across the button's edge",
       [](Label& label, Node& ok) {
         label.SetPosition(ok.Position() + Vec2{ok.ContentSize().width / 2, 0});
       },
       "crosses the edge of ui_root/Alert/"},
      {"cut short by its box",
       [](Label& label, Node& ok) {
         label.SetBox({40, 0}, Label::Overflow::kEllipsis);
         label.SetPosition(ok.Position() + Vec2{0, 60});
       },
       "\"Probe words\" is cut short at ui_root/Alert/"},
  };
  for (const Case& each : cases) {
    const Token stop = AddLabelStop(each.place);
    const std::string faults = FaultsOfTheStop();
    if (*each.finding) {
      EXPECT_THAT(faults, HasSubstr(each.finding)) << each.what;
    } else {
      EXPECT_THAT(faults, Not(HasSubstr("Probe words"))) << each.what;
    }
  }
}

}  // namespace
}  // namespace corvanth
