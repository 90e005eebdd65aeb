/*
 * Rations connections, body memory and reply memory, both in all and per machine, and names who
 * must go when a bound is passed or a wait runs out. What a connection takes is added to its own
 * record, its machine's and the totals together, and has to come off all three alike. Victims and
 * expired waits are only named here; the caller closes them.
 */
#include "admission.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace yx::localcloud {

Admission::Admission(HttpLimits limits, ServerClock clock)
    : limits_(limits), clock_(std::move(clock)), swept_(clock_()) {}

// At least one body of the largest size, unless the bound itself is smaller. By default bodies
// have 56 MiB beyond the kept room: half is 28, so the share is 32.
size_t Admission::Share(size_t bound) const { return std::max(bound / 2, std::min(bound, limits_.max_body_bytes)); }

size_t Admission::bodies(const std::string& machine) const {
  const auto found = machines_.find(machine);
  return found == machines_.end() ? 0 : found->second.small + found->second.large;
}

std::optional<Admission::Id> Admission::Open(Id id, const std::string& machine) {
  Connection& c = connections_[id];
  c.machine = machine;
  c.since = clock_();
  if (++machines_[machine].connections > limits_.connections_per_address) return Victim(&machine);
  if (connections_.size() > limits_.max_connections) return Victim();
  return std::nullopt;
}

void Admission::Close(Id id) {
  const auto found = connections_.find(id);
  if (found == connections_.end()) return;
  // Has to come before the erasures below, since it looks up both records. An id left in a ready
  // queue is dropped later by `Turn`.
  Free(id);
  const Connection& c = found->second;
  const auto machine = machines_.find(c.machine);
  replies_ -= c.waiting;
  machine->second.replies -= c.waiting;
  if (--machine->second.connections == 0) machines_.erase(machine);
  connections_.erase(found);
}

void Admission::Enter(Id id, Wait wait) {
  Connection& c = connections_.at(id);
  // Entering the same wait again neither restarts its clock nor queues a ready request twice.
  if (c.wait == wait) return;
  c.wait = wait;
  c.since = clock_();
  c.moved = 0;
  // The queue is chosen by the room held now, so the body's room must not be freed before this.
  if (wait == Wait::Ready) (c.room > kOrdinaryBody ? large_ready_ : small_ready_).push_back(id);
}

std::vector<Admission::Id> Admission::Turn() {
  std::vector<Id> turn;
  bool large_taken = false;
  while (turn.size() < kRequestsPerTurn) {
    const bool large = !large_ready_.empty() && (small_ready_.empty() || small_run_ >= kSmallPerLarge);
    std::deque<Id>& queue = large ? large_ready_ : small_ready_;
    // With both queues full and a run of 0, a turn takes eight small, one large and eight small,
    // then ends here as a second large falls due: 17 requests. The run carries over to the next
    // turn.
    if (queue.empty() || (large && large_taken)) break;
    const Id id = queue.front();
    queue.pop_front();
    // One closed while it waited is passed over.
    const auto found = connections_.find(id);
    if (found == connections_.end() || found->second.wait != Wait::Ready) continue;
    small_run_ = large ? 0 : small_run_ + 1;
    large_taken = large_taken || large;
    turn.push_back(id);
  }
  return turn;
}

bool Admission::Take(Connection& c, size_t more) {
  const size_t kept = KeptRoom();
  // The part of the growth that lies below the 128 KiB line: from 96 KiB, 64 more count as 32
  // small and 32 large.
  const size_t small = std::min(c.room + more, kOrdinaryBody) - std::min(c.room, kOrdinaryBody);
  const size_t large = more - small;
  Machine& machine = machines_[c.machine];
  // No count changes until all the checks have passed, so `Room` can try again with less.
  if (small_ + large_ + more > limits_.bodies_in_memory) return false;
  // Large bodies leave the kept room to ordinary calls, and one machine's leave the others theirs.
  if (large > 0 && (large_ + large > limits_.bodies_in_memory - kept ||
                    machine.large + large > Share(limits_.bodies_in_memory - kept))) {
    return false;
  }
  // So do one machine's many small ones.
  if (machine.small + small > std::max(kept / 16, std::min(kept, kOrdinaryBody))) return false;
  small_ += small;
  large_ += large;
  machine.small += small;
  machine.large += large;
  c.room += more;
  return true;
}

std::optional<size_t> Admission::Room(Id id, size_t needed, size_t usable) {
  Connection& c = connections_.at(id);
  const size_t had = c.room;
  if (needed <= had) return had;
  // A body grows by doubling, so that it is not copied again and again; where that does not fit, by a quarter.
  const size_t steps[] = {std::max({needed, 2 * had, kFirstRoom}), needed + had / 4, needed};
  // Holding 16 KiB and needing 20, it tries 32, then 24, then 20, each cut to `usable` but not
  // below the need.
  for (const size_t step : steps) {
    const size_t room = std::max(needed, std::min(step, usable));
    if (Take(c, room - had)) return room;
  }
  return std::nullopt;
}

void Admission::Free(Id id) {
  Connection& c = connections_.at(id);
  Machine& machine = machines_[c.machine];
  // The same split as in `Take`, made from the whole room, so it equals the sum of the steps. A
  // second call finds no room and changes nothing.
  const size_t small = std::min(c.room, kOrdinaryBody), large = c.room - small;
  small_ -= small;
  large_ -= large;
  machine.small -= small;
  machine.large -= large;
  c.room = 0;
}

void Admission::Moved(Id id, size_t bytes) { connections_.at(id).moved = bytes; }

bool Admission::MayReply(Id id, size_t size) const {
  if (size <= kSmallReply) return true;
  const auto machine = machines_.find(connections_.at(id).machine);
  return replies_ + size <= limits_.replies_in_memory &&
         machine->second.replies + size <= Share(limits_.replies_in_memory);
}

void Admission::Queued(Id id, size_t bytes) {
  Connection& c = connections_.at(id);
  c.waiting += bytes;
  machines_[c.machine].replies += bytes;
  replies_ += bytes;
}

void Admission::Sent(Id id, size_t bytes) {
  Connection& c = connections_.at(id);
  // No more may be reported sent than was queued: these counts are unsigned and would wrap.
  c.waiting -= bytes;
  machines_[c.machine].replies -= bytes;
  replies_ -= bytes;
  if (c.wait == Wait::Reply) c.moved += bytes;
}

bool Admission::Late(const Connection& c, std::chrono::steady_clock::time_point now) const {
  // By default 400 KiB moved give 100 seconds on top of the 10 of grace.
  const auto allowed = limits_.grace_time + std::chrono::duration<double>(
                                                static_cast<double>(c.moved) /
                                                static_cast<double>(std::max<size_t>(1, limits_.min_bytes_per_second)));
  return now - c.since > allowed;
}

bool Admission::SweepDue() {
  const auto now = clock_();
  if (now - swept_ < kSweepInterval) return false;
  swept_ = now;
  return true;
}

std::vector<std::pair<Admission::Id, Verdict>> Admission::Expired() const {
  const auto now = clock_();
  std::vector<std::pair<Id, Verdict>> expired;
  for (const auto& [id, c] : connections_) {
    const auto waited = now - c.since;
    switch (c.wait) {
      case Wait::Idle:
        if (waited > limits_.idle_time) expired.emplace_back(id, Verdict::Close);
        break;
      case Wait::Head:
        if (waited > limits_.head_time) expired.emplace_back(id, Verdict::HeadTooSlow);
        break;
      case Wait::Body:
        if (Late(c, now)) expired.emplace_back(id, Verdict::BodyTooSlow);
        break;
      case Wait::Ready:
        break;
      case Wait::Reply:
        if (Late(c, now)) expired.emplace_back(id, Verdict::Close);
        break;
      case Wait::Closing:
        if (waited > limits_.linger_time) expired.emplace_back(id, Verdict::Close);
        break;
    }
  }
  return expired;
}

std::optional<Admission::Id> Admission::Victim(const std::string* machine) const {
  const auto rank = [this](const Connection& c, Id id) {
    const int stage = c.wait == Wait::Closing ? 0 : c.wait == Wait::Idle ? 2 : 1;
    const size_t held = stage == 0 ? 0 : machines_.at(c.machine).connections;
    // The smallest tuple goes first, so the count is subtracted from the maximum to put the
    // fullest machine ahead. Closing connections count as holding 0, so among them age decides,
    // and the id settles ties whatever the map's order.
    return std::tuple(stage == 0 ? 0 : 1, std::numeric_limits<size_t>::max() - held, stage, c.since, id);
  };
  std::optional<Id> victim;
  for (const auto& [id, c] : connections_) {
    if (c.wait == Wait::Ready || c.wait == Wait::Reply || (machine && c.machine != *machine)) continue;
    if (!victim || rank(c, id) < rank(connections_.at(*victim), *victim)) victim = id;
  }
  return victim;
}

}  // namespace yx::localcloud
