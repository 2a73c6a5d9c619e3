#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Brimwick::Utils {

// A first-in first-out queue with a gate. Elements are handed out one at a time, in
// arrival order, to every handler, while the gate is open; a handler is never entered
// again while it runs. The match controller paces a whole match on these semantics:
// the cause queue never closes its gate, the consequence queue closes it per element.
template <typename T>
class ElementQueue {
  public:
    using Handler = std::function<void(const T&)>;
    // Names one added handler, for its removal.
    using HandlerId = std::uint64_t;

    explicit ElementQueue(Handler dequeuingFunc = {}, bool giveClearance = true) : clearance(giveClearance) {
        if (dequeuingFunc) {
            AddHandler(std::move(dequeuingFunc));
        }
    }

    // Handlers may be added and removed from any thread: the set is swapped atomically.
    // An element goes to the handlers present when it is taken, in the order added.
    HandlerId AddHandler(Handler handler) {
        const HandlerId id = nextId.fetch_add(1);
        UpdateHandlers([&](HandlerList& list) { list.push_back({id, handler}); });
        return id;
    }
    // Removing a handler that a running hand-out has already taken does not stop that
    // element reaching it; an id not present changes nothing.
    void RemoveHandler(HandlerId id) {
        UpdateHandlers([id](HandlerList& list) {
            std::erase_if(list, [id](const Entry& entry) { return entry.id == id; });
        });
    }

    void EnqueueElement(T element) {
        queue.push_back(std::move(element));
        TryDequeue();
    }
    void GiveClearance() {
        clearance = true;
        TryDequeue();
    }
    void RevokeClearance() { clearance = false; }

    [[nodiscard]] std::size_t Count() const { return queue.size(); }

  private:
    struct Entry {
        HandlerId id;
        Handler handler;
    };
    using HandlerList = std::vector<Entry>;

    template <typename Change>
    void UpdateHandlers(Change change) {
        auto current = std::atomic_load(&handlers);
        for (;;) {
            auto replacement = std::make_shared<HandlerList>(current ? *current : HandlerList{});
            change(*replacement);
            std::shared_ptr<const HandlerList> desired = std::move(replacement);
            if (std::atomic_compare_exchange_weak(&handlers, &current, desired)) {
                return;
            }
        }
    }

    void TryDequeue() {
        if (dequeuing) {
            return;
        }
        auto current = std::atomic_load(&handlers);
        if (!current || current->empty()) {
            return;
        }
        dequeuing = true;
        // Reset the guard even if a handler throws, so the queue is not left blocked.
        struct GuardReset {
            bool& flag;
            ~GuardReset() { flag = false; }
        } reset{dequeuing};
        while (!queue.empty() && clearance) {
            current = std::atomic_load(&handlers);
            T element = std::move(queue.front());
            queue.pop_front();
            if (current) {
                for (const auto& entry : *current) {
                    entry.handler(element);
                }
            }
        }
    }

    std::deque<T> queue;
    bool dequeuing = false;
    bool clearance = true;
    std::shared_ptr<const HandlerList> handlers;
    std::atomic<HandlerId> nextId{1};
};

}  // namespace Brimwick::Utils
