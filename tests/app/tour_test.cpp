#include "app/script/tour_runner.h"

#include <gmock/gmock.h>

#include "support/client_fixture.h"
#include "ui/controls/alert.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

using testing::HasSubstr;
using testing::Not;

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

}  // namespace
}  // namespace corvanth
