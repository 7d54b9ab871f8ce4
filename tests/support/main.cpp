/*
 * Runs the tests with the error watch held until they end.
 */
#include <gmock/gmock.h>

#include "base/log.h"
#include "support/expected_log.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const corvanth::Token watch = corvanth::FailOnUnexpectedErrors();
  return RUN_ALL_TESTS();
}
