#pragma once

#include <QtGlobal>
#include <coroutine>
#include <functional>

// Step-wise routines: C++20 coroutines run by the Scheduler, one step per frame at most.
//
//     Routine Flash(Animator& slot) {
//         slot.SetTrigger("confirm");
//         co_await Seconds(kConfirmFlash);   // scaled by the clock's time scale
//         co_await Fade(slot);               // runs Fade to its end, its first step at once
//     }
//
// A Routine does nothing until it is started (Scheduler::Start) or awaited by a running routine.
namespace Tav::Platform {

struct RoutineEntry;

// What a suspended routine waits for before its next step.
struct RoutineWait {
    enum class Kind { Frames, ScaledTime, UnscaledTime, Predicate };
    Kind kind = Kind::Frames;
    double until = 0;   // clock time for the time kinds
    qint64 frames = 1;  // frames to let pass for Frames
    std::function<bool()> predicate;
};

// Suspends the awaiting routine on the given wait. The routine resumes no earlier than the next frame.
void SuspendRoutine(RoutineEntry* entry, std::coroutine_handle<> where, RoutineWait wait);

class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle handle) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineEntry* entry = nullptr;
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

    // Awaiting a routine runs it as a child: its first step at once, the parent resumes when it ends.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() noexcept {}
    };

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    ChildAwaiter operator co_await() && noexcept { return ChildAwaiter{handle}; }
    bool IsValid() const { return static_cast<bool>(handle); }
    // Gives up ownership of the coroutine frame (the scheduler takes it over).
    Handle Release() noexcept;

  private:
    explicit Routine(Handle owned) noexcept : handle(owned) {}
    Handle handle;
};

// Awaitables. Each one resumes the routine at the first frame at which it holds.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle where) {
        SuspendRoutine(where.promise().entry, where, std::move(wait));
    }
    void await_resume() const noexcept {}
};

// Scaled seconds: stretched and shrunk by the clock's time scale.
WaitAwaiter Seconds(double seconds);
// Unscaled seconds: player clocks and network waits that must not follow the game's speed.
WaitAwaiter RealSeconds(double seconds);
WaitAwaiter NextFrame();
WaitAwaiter Frames(qint64 count);
// Checked once a frame, from the next frame on.
WaitAwaiter Until(std::function<bool()> predicate);

}  // namespace Tav::Platform
