#include "decode/SourceDisposals.h"

#include "process/HandOver.h"

#include <system_error>
#include <thread>
#include <utility>

TSourceDisposals::TSourceDisposals(TReport report) : report_(std::move(report)) {}

TSourceDisposals::~TSourceDisposals() {
    for (const auto &channel : channels_) {
        channel->Close();
    }
}

void TSourceDisposals::Start(const QString &source, const QString &output) {
    auto channel = std::make_shared<THandOver>();
    channels_.push_back(channel);
    // Runs on the main thread only, while this object exists: its destruction closes the channel.
    const auto report = [this, channel, source, output](TDisposal outcome) {
        std::erase(channels_, channel);
        report_(source, output, outcome);
    };
    const TDisposer dispose = disposer_;
    try {
        // Everything the thread needs is copied into it; the outcome crosses through the channel.
        std::thread([channel, dispose, report, source, output] {
            const TDisposal outcome = dispose(source, output);
            channel->Run([&report, outcome] { report(outcome); });
        }).detach();
    } catch (const std::system_error &) {
        // No thread to be had: disposed of here, at the window's cost.
        report(dispose(source, output));
    }
}
