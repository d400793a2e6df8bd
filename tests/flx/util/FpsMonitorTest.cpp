/*
 * Steps the engine by fixed frames of 1/60 s and checks that the monitor times its reports by the
 * engine clock but works out the rate from the device clock.
 */
#include <gtest/gtest.h>

#include "eng/core/Log.hpp"
#include "flx/util/FpsMonitor.hpp"
#include "support/GfxFixture.hpp"

namespace {

class FpsMonitorTest : public vantor::testing::GfxFixture {};

TEST_F(FpsMonitorTest, ReportsTheRateAtEveryIntervalOnTheEngineClock) {
  std::vector<double> reports;
  // The callback writes into reports, which is declared first and so outlives the monitor.
  fl::FpsMonitor monitor(0.5, [&](double fps) { reports.push_back(fps); });
  engine().step(60);
  EXPECT_TRUE(reports.empty());  // made stopped

  eng::LogCapture log;
  EXPECT_EQ(&monitor.play(), &monitor);
  engine().step(29);
  EXPECT_TRUE(reports.empty());
  // The 30th step completes the half second; the 60 steps after it add two more reports.
  engine().step(1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NEAR(reports[0], 60, 1e-6);
  EXPECT_TRUE(log.contains("[debug]\tFpsMonitor:onTimer\tFPS:\t60"));
  engine().step(60);
  EXPECT_EQ(reports.size(), 3u);

  monitor.stop();
  engine().step(60);
  EXPECT_EQ(reports.size(), 3u);
}

TEST_F(FpsMonitorTest, AStalledDeviceClockLowersTheFigure) {
  double device = 0;
  engine().setDeviceClock([&] { return device; });
  std::vector<double> reports;
  fl::FpsMonitor monitor(1, [&](double fps) { reports.push_back(fps); });
  monitor.play();
  for (int i = 0; i < 60; ++i) {
    // Sixty steps are one engine second, hence one report, but 60 / 30 = 2 device seconds: 60
    // frames / 2 s = 30.
    device += 1.0 / 30;  // each step took two frames' time
    engine().step();
  }
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NEAR(reports[0], 30, 1e-6);
}

TEST_F(FpsMonitorTest, RunsWithoutACallbackAndStopsWhenDestroyed) {
  eng::LogCapture log;
  {
    fl::FpsMonitor monitor(0.1);
    monitor.play();
    engine().step(6);
    EXPECT_TRUE(log.contains("[debug]\tFpsMonitor:onTimer\tFPS:\t60"));
  }
  log.clear();
  // Twelve steps would span two more intervals if the timer outlived the monitor.
  engine().step(12);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
