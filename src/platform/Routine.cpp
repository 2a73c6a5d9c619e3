/*
 * Links coroutine frames into chains that the scheduler steps through a single entry. An awaited
 * child works on its parent's entry and hands control back when it ends; the end of the outermost
 * routine marks that entry finished. The wait functions only describe a condition, which is stored
 * in the entry once their result is awaited.
 */
#include "platform/Routine.h"

#include <exception>
#include <utility>

#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "platform/Scheduler.h"

namespace Tav::Platform {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle handle) noexcept {
    promise_type& promise = handle.promise();
    if (promise.continuation) {
        // Returning the parent's handle transfers control straight into it, without deepening the
        // call stack.
        return promise.continuation;
    }
    if (promise.entry != nullptr) {
        promise.entry->finished = true;
    }
    return std::noop_coroutine();
}

// The exception stops here, so a parent awaiting this routine resumes as if it had ended normally.
void Routine::promise_type::unhandled_exception() noexcept {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        qCCritical(LogRoutines) << "routine ended by an exception:" << error.what();
    } catch (...) {
        qCCritical(LogRoutines) << "routine ended by an unknown exception";
    }
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    child.promise().continuation = parent;
    // With the entry shared, a wait inside the child becomes the resume point of the whole chain.
    child.promise().entry = parent.promise().entry;
    return child;
}

Routine::Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) {
            handle.destroy();
        }
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

Routine::Handle Routine::Release() noexcept {
    return std::exchange(handle, {});
}

WaitAwaiter Seconds(double seconds) {
    const Clock* clock = Clock::Current();
    // The deadline is fixed by this call, not by the co_await: Seconds(0.5) at time 10 gives 10.5.
    return {RoutineWait{RoutineWait::Kind::ScaledTime, (clock ? clock->Time() : 0) + seconds, 0, {}}};
}

WaitAwaiter RealSeconds(double seconds) {
    const Clock* clock = Clock::Current();
    return {
        RoutineWait{RoutineWait::Kind::UnscaledTime, (clock ? clock->UnscaledNow() : 0) + seconds, 0, {}}};
}

WaitAwaiter NextFrame() {
    return Frames(1);
}

WaitAwaiter Frames(qint64 count) {
    return {RoutineWait{RoutineWait::Kind::Frames, 0, count, {}}};
}

WaitAwaiter Until(std::function<bool()> predicate) {
    return {RoutineWait{RoutineWait::Kind::Predicate, 0, 0, std::move(predicate)}};
}

}  // namespace Tav::Platform
