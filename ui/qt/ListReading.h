// One list of the machine's (its ports, its printers) read off the
// user-interface thread, as often as asked: a print server that is slow or
// silent keeps the window answering. What was read is handed back on the
// thread that asked; a reading asked for while one runs follows it, once.
#pragma once

#include "output/DestinationLists.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QObject>

#include <chrono>
#include <functional>

namespace zel {

class ListReading : public QObject {
    Q_OBJECT

public:
    using Source = std::function<DestinationList()>;
    // first: the first list that came back.
    using Listed = std::function<void(const DestinationList&, bool first)>;

    // A reading still running when this is destroyed ends on its own;
    // nothing of it comes back.
    ListReading(Source source, Listed listed, QObject* parent);

    void Read();

    // Whether a list has come back at least once.
    bool Done() const { return done; }

    // How long the last reading took, from asking to the answer.
    std::chrono::milliseconds LastTook() const { return took; }

private:
    void Take();

    Source source;
    Listed listed;
    QFutureWatcher<DestinationList> watcher;
    QElapsedTimer asked;
    std::chrono::milliseconds took{0};
    bool again = false;
    bool done = false;
};

} // namespace zel
