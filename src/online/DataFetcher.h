#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace Tav::Online {

// Runs a service's queries strictly one after another: each starts when the one before has
// stored its result; the fetch ends completed when all have, aborted at the first failure or
// when the whole fetch outlives its deadline. Exactly one of the two endings is reported.
class DataFetcher : public QObject {
    Q_OBJECT

  public:
    // A query starts its request and later calls `next` on success or `fail` on failure, once.
    using Query = std::function<void(std::function<void()> next, std::function<void()> fail)>;
    static constexpr std::chrono::milliseconds kFetchDeadline{30000};

    explicit DataFetcher(QObject* parent = nullptr);

    void AddQuery(Query query) { queries.push_back(std::move(query)); }
    // Starts a fetch; a fetch still running is abandoned (its late answers are ignored).
    void FetchData(std::function<void()> completed, std::function<void()> aborted,
                   std::chrono::milliseconds deadline = kFetchDeadline);
    [[nodiscard]] bool IsFetching() const { return running; }

  private:
    void RunFrom(std::size_t index, int round);
    void End(bool ok, int round);

    std::vector<Query> queries;
    std::function<void()> onCompleted;
    std::function<void()> onAborted;
    QTimer deadlineTimer;
    int currentRound = 0;
    bool running = false;
};

}  // namespace Tav::Online
