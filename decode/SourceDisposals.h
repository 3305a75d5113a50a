#pragma once

#include "platform/FileDisposal.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class THandOver;

// Disposes of decoded sources off the main thread, each on a thread of its own, and reports each outcome
// on the main thread, where the disposals were started. A report still on its way when this object goes is
// dropped; its thread then ends by itself.
class TSourceDisposals {
public:
    using TDisposer = std::function<TDisposal(const QString &source, const QString &output)>;
    using TReport = std::function<void(const QString &source, const QString &output, TDisposal outcome)>;

    explicit TSourceDisposals(TReport report);
    ~TSourceDisposals();
    TSourceDisposals(const TSourceDisposals &) = delete;
    TSourceDisposals &operator=(const TSourceDisposals &) = delete;

    // DisposeOfDecodedSource unless tests put a slow or failing disposal in its place.
    void SetDisposer(TDisposer disposer) { disposer_ = std::move(disposer); }
    void Start(const QString &source, const QString &output);
    // Disposals started and not reported yet.
    int Pending() const { return static_cast<int>(channels_.size()); }

private:
    TReport report_;
    TDisposer disposer_ = DisposeOfDecodedSource;
    // One channel back to the main thread per disposal not reported yet.
    std::vector<std::shared_ptr<THandOver>> channels_;
};
