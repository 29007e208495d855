#include "ui/qt/ListReading.h"

#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace zel {

ListReading::ListReading(Source source, Listed listed, QObject* parent)
    : QObject(parent), source(std::move(source)), listed(std::move(listed))
{
    connect(&watcher, &QFutureWatcher<DestinationList>::finished, this, &ListReading::Take);
}

void ListReading::Read()
{
    if (watcher.isRunning()) {
        again = true;
        return;
    }
    // The task holds its own copy of the source and of the promise: the
    // window may be gone before a server answers.
    auto promise = std::make_shared<QPromise<DestinationList>>();
    asked.start();
    watcher.setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start([promise, source = source] {
        promise->addResult(source());
        promise->finish();
    });
}

void ListReading::Take()
{
    const DestinationList list = watcher.result();
    took = std::chrono::milliseconds(asked.elapsed());
    const bool first = !done;
    done = true;
    if (again) {
        again = false;
        Read();
    }
    listed(list, first);
}

} // namespace zel
