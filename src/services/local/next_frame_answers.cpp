/*
 * Holds callbacks in one queue component, created on first use under the kept root, and runs them
 * from its `Update` once the frame count has moved on.
 */
#include "services/local/next_frame_answers.h"

#include <deque>

#include "engine/app/time.h"
#include "engine/scene/scenes.h"

namespace {

class AnswerQueue final : public Component {
 public:
  AnswerQueue() { RunWhileSuspended(); }

  void Add(Action answer) { m_waiting.push_back({Time::FrameCount(), std::move(answer)}); }

  void Update() override {
    // An answer queued by another answer carries the current frame's number, so it ends the loop
    // and waits for the next frame.
    while (!m_waiting.empty() && m_waiting.front().askedInFrame < Time::FrameCount()) {
      const Action answer = std::move(m_waiting.front().answer);
      // Removed before it runs, since the answer may itself add to the queue.
      m_waiting.pop_front();
      RunContained("a service's answer", answer);
    }
  }

 private:
  struct Waiting {
    int64_t askedInFrame;
    Action answer;
  };

  std::deque<Waiting> m_waiting;
};

}  // namespace

void AnswerNextFrame(Action answer) {
  if (App::IsQuitting()) return;
  auto& queue = App::Get<Handle<AnswerQueue>>();
  if (!queue) queue = Scenes::KeptRoot().AddChild("ServiceAnswers").Add<AnswerQueue>();
  queue->Add(std::move(answer));
}
