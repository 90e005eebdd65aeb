#pragma once

namespace yx::tasks {

/// The frame loop's side of the tasks.
void StartScheduler();
void ResumeDue();
void ResumeLaterThisFrame();
void ResumeAtEndOfFrame();
/// Real seconds from the start of this frame until the first timed wait falls due; infinite without one.
double SecondsUntilDue();
/// Frees the tasks that have ended or been cancelled. No coroutine may be running.
void Sweep();
void CancelAll();

}  // namespace yx::tasks
