// The Qt application object that tests drawing through Qt need, created before the first test
// and destroyed after the last.
#pragma once

#include <gtest/gtest.h>

template <typename App>
class QtTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "jahrweiser_test";
    static char* argv[] = {name, nullptr};
    app_ = new App(argc, argv);
  }
  void TearDown() override { delete app_; }

 private:
  App* app_ = nullptr;
};
