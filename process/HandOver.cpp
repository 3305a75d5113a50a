#include "process/HandOver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <utility>

// The wake-up is a posted event that names the channel. Qt passes it between the threads by means that
// ThreadSanitizer cannot see (Qt is not built for it), so everything that crosses does so under a mutex of
// our own: the event is made and posted under wakeMutex, and the main thread takes that mutex before it
// looks at the event; the step itself passes through the channel's mutex.
namespace {

std::mutex &wakeMutex() {
    static std::mutex mutex;
    return mutex;
}

QEvent::Type wakeEventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

class TWakeEvent : public QEvent {
public:
    explicit TWakeEvent(std::shared_ptr<THandOver> wakeChannel)
        : QEvent(wakeEventType()), channel(std::move(wakeChannel)) {}
    const std::shared_ptr<THandOver> channel;
};

// Receives the wake-ups on the main thread; one for all channels, freed with the application object.
class TWakeTarget : public QObject {
public:
    using QObject::QObject;

protected:
    void customEvent(QEvent *event) override {
        std::shared_ptr<THandOver> channel;
        {
            std::lock_guard lock(wakeMutex());
            if (const auto *wake = dynamic_cast<const TWakeEvent *>(event)) {
                channel = wake->channel;
            }
        }
        if (channel) {
            channel->RunPending();
        }
    }
};

QObject *wakeTarget() {
    static QPointer<TWakeTarget> target;
    if (!target) {
        target = new TWakeTarget(QCoreApplication::instance());
    }
    return target;
}

} // namespace

THandOver::THandOver() : wakeTarget_(wakeTarget()) {}

THandOver::TOutcome THandOver::Run(std::function<void()> step) {
    std::unique_lock lock(mutex_);
    if (closed_) {
        return TOutcome::Dropped;
    }
    pending_ = std::move(step);
    outcome_.reset();
    {
        // Posted while the channel is locked: once Close has returned, no wake-up can still be on its way.
        std::lock_guard wakeLock(wakeMutex());
        QCoreApplication::postEvent(wakeTarget_, new TWakeEvent(shared_from_this()));
    }
    finished_.wait(lock, [this] { return outcome_.has_value(); });
    return *outcome_;
}

void THandOver::Close() {
    std::function<void()> dropped;
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        if (!pending_) {
            return;
        }
        dropped = std::exchange(pending_, nullptr);
        outcome_ = TOutcome::Dropped;
    }
    finished_.notify_all();
}

bool THandOver::Closed() const {
    std::lock_guard lock(mutex_);
    return closed_;
}

void THandOver::RunPending() {
    std::function<void()> step;
    {
        std::lock_guard lock(mutex_);
        step = std::exchange(pending_, nullptr);
    }
    if (!step) {
        return; // dropped by Close
    }
    TOutcome outcome = TOutcome::Done;
    try {
        step();
    } catch (...) {
        outcome = TOutcome::Failed;
    }
    {
        std::lock_guard lock(mutex_);
        outcome_ = outcome;
    }
    finished_.notify_all();
}
