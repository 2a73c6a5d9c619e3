/*
 * Drives started routines from the clock's Update signal. Start records a routine in an entry and
 * runs its first step; a wait inside it comes back through Suspend, which notes where and when to
 * go on. Each Tick then stops entries whose owner is gone, resumes those that are due and finally
 * drops the finished ones. Handles refer to entries weakly, so stopping only marks an entry
 * finished and frees its frame, while removal from the list is left to Tick.
 */
#include "platform/Scheduler.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "platform/Lifetime.h"

namespace Tav::Platform {

namespace {
Scheduler* current = nullptr;
// Time waits compare sums of frame deltas; this keeps 60 steps of 1/60 s equal to one second.
constexpr double kTimeEpsilon = 1e-6;

bool IsUnder(const QObject* object, const QObject* ancestor) {
    for (const QObject* o = object; o != nullptr; o = o->parent()) {
        if (o == ancestor) {
            return true;
        }
    }
    return false;
}
}  // namespace

void SuspendRoutine(RoutineEntry* entry, std::coroutine_handle<> where, RoutineWait wait) {
    Q_ASSERT_X(entry != nullptr, "SuspendRoutine", "a routine must be started or awaited by a started one");
    entry->scheduler->Suspend(*entry, where, std::move(wait));
}

bool RoutineHandle::IsRunning() const {
    const auto locked = entry.lock();
    // The entry may be gone altogether, or finished and still waiting for Tick to drop it; both
    // read as not running.
    return locked && !locked->finished;
}

void RoutineHandle::Stop() {
    if (const auto locked = entry.lock(); locked && !locked->finished) {
        locked->scheduler->Stop(*locked);
    }
}

WaitAwaiter RoutineHandle::operator co_await() const {
    // The weak capture does not keep the awaited entry alive. A stopped routine satisfies the wait
    // just as one that ran to its end.
    return {RoutineWait{RoutineWait::Kind::Predicate, 0, 0, [weak = entry] {
                            const auto locked = weak.lock();
                            return !locked || locked->finished;
                        }}};
}

ScopedRoutine& ScopedRoutine::operator=(ScopedRoutine&& other) noexcept {
    if (this != &other) {
        // The routine held so far is stopped before the new one is taken over, and the source is
        // left empty so that its destructor stops nothing.
        handle.Stop();
        handle = std::move(other.handle);
        other.handle = RoutineHandle();
    }
    return *this;
}

Scheduler::Scheduler(Clock& owner, QObject* parent) : QObject(parent), clock(owner) {
    Q_ASSERT_X(current == nullptr, "Scheduler", "one scheduler per app");
    current = this;
    connect(&clock, &Clock::Update, this, &Scheduler::Tick);
}

Scheduler::~Scheduler() {
    for (const auto& entry : entries) {
        // This marks the entries finished as well, so a handle that outlives the scheduler does
        // not call into it.
        Destroy(*entry);
    }
    if (current == this) {
        current = nullptr;
    }
}

Scheduler* Scheduler::Current() {
    return current;
}

RoutineHandle Scheduler::Start(QObject* owner, Routine routine) {
    auto entry = std::make_shared<RoutineEntry>();
    entry->scheduler = this;
    entry->root = routine.Release();
    entry->owner = owner;
    // Remembered apart from the pointer, which turns null when the owner is deleted; otherwise a
    // deleted owner would look like no owner.
    entry->hasOwner = owner != nullptr;
    // An empty routine or a destroyed owner never reaches the list. The entry dies with this call,
    // and the returned handle reads as not running.
    if (!entry->root || (entry->hasOwner && IsDestroyed(owner))) {
        entry->finished = true;
        Destroy(*entry);
        return RoutineHandle(entry);
    }
    entry->root.promise().entry = entry.get();
    // Listed before the first step, so that StopAll can find the routine even when called from
    // within that step.
    entries.push_back(entry);
    Resume(*entry, entry->root);
    return RoutineHandle(entry);
}

void Scheduler::StopAll(const QObject* owner) {
    // A copy: destroying a frame may start routines.
    const auto snapshot = entries;
    for (const auto& entry : snapshot) {
        if (entry->hasOwner && entry->owner == owner) {
            Stop(*entry);
        }
    }
}

void Scheduler::StopAllUnder(const QObject* owner) {
    const auto snapshot = entries;
    for (const auto& entry : snapshot) {
        // Entries whose owner has already been deleted are stopped too, since their place in the
        // object tree can no longer be checked.
        if (entry->hasOwner && (entry->owner.isNull() || IsUnder(entry->owner, owner))) {
            Stop(*entry);
        }
    }
}

void Scheduler::Suspend(RoutineEntry& entry, std::coroutine_handle<> where, RoutineWait wait) {
    entry.resumePoint = where;
    entry.wait = std::move(wait);
    // IsDue compares against this frame, which keeps a routine from taking two steps in one frame.
    entry.suspendedAtFrame = clock.FrameCount();
}

void Scheduler::Stop(RoutineEntry& entry) {
    if (entry.finished) {
        return;
    }
    // A frame on the call stack cannot be destroyed, so the stop is only noted; Resume carries it
    // out once the step returns.
    if (entry.running) {
        entry.stopRequested = true;
        return;
    }
    entry.finished = true;
    Destroy(entry);
}

void Scheduler::Tick() {
    // Routines started during this tick are appended; they had their first step and wait for a later frame.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The copy keeps the entry alive and reachable when a step starts another routine and the
        // vector reallocates.
        const std::shared_ptr<RoutineEntry> entry = entries[i];
        if (entry->finished) {
            continue;
        }
        if (OwnerGone(*entry)) {
            Stop(*entry);
            continue;
        }
        if (IsDue(*entry)) {
            Resume(*entry, entry->resumePoint);
        }
    }
    std::erase_if(entries, [](const auto& entry) { return entry->finished; });
}

bool Scheduler::IsDue(const RoutineEntry& entry) const {
    // This holds for every kind of wait. Suspended at frame 100, Frames(3) is due at 103, while
    // Frames(0) still waits for 101.
    if (clock.FrameCount() <= entry.suspendedAtFrame) {
        return false;
    }
    switch (entry.wait.kind) {
        case RoutineWait::Kind::Frames:
            return clock.FrameCount() >= entry.suspendedAtFrame + entry.wait.frames;
        case RoutineWait::Kind::ScaledTime:
            return clock.Time() + kTimeEpsilon >= entry.wait.until;
        case RoutineWait::Kind::UnscaledTime:
            return clock.UnscaledTime() + kTimeEpsilon >= entry.wait.until;
        case RoutineWait::Kind::Predicate:
            // An empty predicate counts as fulfilled.
            return !entry.wait.predicate || entry.wait.predicate();
    }
    return false;
}

void Scheduler::Resume(RoutineEntry& entry, std::coroutine_handle<> where) {
    entry.running = true;
    where.resume();
    entry.running = false;
    // Asks the root, not the handle just resumed: that may belong to a child whose frame was freed
    // when its parent went on.
    if (entry.stopRequested || entry.root.done()) {
        entry.finished = true;
        Destroy(entry);
    }
}

// Can be called repeatedly for one entry: the root handle is emptied before its frame is
// destroyed, so a second call finds nothing to free. Clearing the predicate releases whatever it
// captured.
void Scheduler::Destroy(RoutineEntry& entry) {
    entry.finished = true;
    entry.wait.predicate = nullptr;
    if (entry.root) {
        // Destroying the root frame destroys the frames of the children it awaits.
        std::exchange(entry.root, {}).destroy();
    }
}

bool Scheduler::OwnerGone(const RoutineEntry& entry) const {
    return entry.hasOwner && (entry.owner.isNull() || IsDestroyed(entry.owner));
}

RoutineHandle Start(QObject* owner, Routine routine) {
    Scheduler* scheduler = Scheduler::Current();
    // The unstarted routine is destroyed with its parameter, and the caller gets an empty handle.
    if (scheduler == nullptr) {
        qCCritical(LogRoutines) << "a routine was started with no scheduler; it does not run";
        return {};
    }
    return scheduler->Start(owner, std::move(routine));
}

}  // namespace Tav::Platform
