#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

#include "platform/Routine.h"

namespace Tav::Platform {

class Clock;
class Scheduler;

// The scheduler's record of one started routine and of the innermost step it waits in.
struct RoutineEntry {
    Scheduler* scheduler = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> resumePoint;
    RoutineWait wait;
    qint64 suspendedAtFrame = 0;
    QPointer<QObject> owner;
    bool hasOwner = false;
    bool running = false;        // on the call stack right now
    bool stopRequested = false;  // stopped while running: ends at its next wait
    bool finished = false;
};

// Weak handle of a started routine; reads as not running once it ended or was stopped.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineEntry> started) : entry(std::move(started)) {}

    bool IsRunning() const;
    void Stop();
    // Lets a routine wait for another one started elsewhere.
    WaitAwaiter operator co_await() const;

  private:
    std::weak_ptr<RoutineEntry> entry;
};

// Stops its routine when it goes out of scope: for routines owned by a plain C++ object.
class ScopedRoutine {
  public:
    ScopedRoutine() = default;
    explicit ScopedRoutine(RoutineHandle started) : handle(std::move(started)) {}
    ScopedRoutine(ScopedRoutine&&) noexcept = default;
    ScopedRoutine& operator=(ScopedRoutine&& other) noexcept;
    ScopedRoutine(const ScopedRoutine&) = delete;
    ScopedRoutine& operator=(const ScopedRoutine&) = delete;
    ~ScopedRoutine() { handle.Stop(); }

    const RoutineHandle& Handle() const { return handle; }
    bool IsRunning() const { return handle.IsRunning(); }
    void Stop() { handle.Stop(); }

  private:
    RoutineHandle handle;
};

// Runs started routines: the first step at once, later steps in the clock's update phase.
class Scheduler : public QObject {
    Q_OBJECT
  public:
    explicit Scheduler(Clock& clock, QObject* parent = nullptr);
    ~Scheduler() override;

    static Scheduler* Current();

    // Bound to owner: stops when owner is destroyed (or marked destroyed). A null owner means the
    // routine lives until it ends or its handle stops it.
    RoutineHandle Start(QObject* owner, Routine routine);
    RoutineHandle Start(Routine routine) { return Start(nullptr, std::move(routine)); }
    ScopedRoutine StartScoped(Routine routine) { return ScopedRoutine(Start(nullptr, std::move(routine))); }
    void StopAll(const QObject* owner);
    // Stops the routines of owner and of every object under it.
    void StopAllUnder(const QObject* owner);

    const Clock& GetClock() const { return clock; }
    void Suspend(RoutineEntry& entry, std::coroutine_handle<> where, RoutineWait wait);
    void Stop(RoutineEntry& entry);

  private:
    void Tick();
    bool IsDue(const RoutineEntry& entry) const;
    void Resume(RoutineEntry& entry, std::coroutine_handle<> where);
    static void Destroy(RoutineEntry& entry);
    bool OwnerGone(const RoutineEntry& entry) const;

    Clock& clock;
    std::vector<std::shared_ptr<RoutineEntry>> entries;
};

// Starts a routine on the live scheduler.
RoutineHandle Start(QObject* owner, Routine routine);

}  // namespace Tav::Platform
