#include <gtest/gtest.h>

#include "platform/storage/resource_request.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // As in the headless game: a seeded scene plays the same frames however loaded the machine is
  // (a background read could finish a frame later). The request tests switch threads back on.
  ResourceRequest::readInline = true;
  return RUN_ALL_TESTS();
}
