// The audio suite runs against a private sound server of its own with one null sink, started
// before Qt Multimedia looks for outputs; without the server program the tests skip.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "audio/sound_server.h"

int main(int argc, char* argv[]) {
  vantorra::testsupport::SoundServer server;
  server.Start();
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
