#pragma once

namespace yx::tasks {

/// The frame loop's side of the tasks.
void StartScheduler();
void ResumeDue();
void ResumeAtEndOfFrame();
/// Frees the tasks that have ended or been cancelled. No coroutine may be running.
void Sweep();
void CancelAll();

}  // namespace yx::tasks
