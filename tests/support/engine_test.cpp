/*
 * Steps the main loop in fixed sixtieths of a second and gathers its log lines across launches.
 */
#include "support/engine_test.h"

#include "engine/core/number_text.h"

EngineTest::EngineTest() { Relaunch(); }

EngineTest::~EngineTest() {
  // Ending the app first lets errors logged during shutdown count against the test.
  m_app.reset();
  EXPECT_THAT(m_errors, testing::IsEmpty());
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) m_app->Step(1.0 / 60);
}

void EngineTest::RunSeconds(double seconds) { RunFrames(RoundToInt(seconds * 60)); }

void EngineTest::Relaunch() {
  m_app.reset();
  m_app = std::make_unique<MainLoop>(m_devices, m_options);
  Log::AddHook([this](const LogLine& line) {
    m_log.push_back(line);
    if (line.kind >= LogKind::Error) m_errors.push_back(line.text);
  });
}
