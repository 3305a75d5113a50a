// Start checks and the start of each decoder run.
#include "app/AppPaths.h"
#include "app/ResStr.h"
#include "app/Settings.h"
#include "decode/BatchDecisions.h"
#include "decode/DecoderRun.h"
#include "decode/DecoderSwitches.h"
#include "decode/IBatchView.h"
#include "decode/OutputFolderCheck.h"
#include "decode/OutputKeys.h"
#include "decode/OutputNames.h"
#include "decode/OutputPaths.h"
#include "decode/TBatch.h"
#include "filelist/FileQueue.h"
#include "filelist/PathParts.h"
#include "platform/AppError.h"
#include "platform/CommandLine.h"
#include "platform/ProgramAnswer.h"
#include "process/Redirect.h"

#include <QFileInfo>
#include <QHash>

#include <optional>
#include <utility>

namespace {

// The most files a notice names; it says how many more there are.
constexpr int MaxNamesListed = 12;

// Longest wait for the decoder's answer to "--capabilities", and the most of it that is read.
constexpr int CapabilitiesTimeoutMs = 5000;
constexpr qsizetype CapabilitiesMaxBytes = 4096;

} // namespace

// An empty result means that no part of the input folders is kept; PlaceOf and
// CheckInputOutputDiffer both pass it on, so they work from the same setting.
QString TBatch::KeepBelow() const {
    return settings_.KeepFolders ? settings_.KeepFoldersBelow : QString();
}

// Splits an output path into the root, the folders below it and the file name. Without an output
// folder the output goes beside its input, so the input's folder is the root and nothing lies
// below it.
TBatch::TOutputPlace TBatch::PlaceOf(const TFileItem &item, const QString &extension) const {
    const QString name = OutputName(item.FileName, extension);
    if (IsBlankText(settings_.OutDir)) {
        return {item.FilePath, {}, name};
    }
    const QString root = WithTrailingSeparator(settings_.OutDir);
    // Cutting off root.size() characters relies on the kept folder beginning with root. For the
    // root "/out/" and the kept folder "/out/a/b/", Below becomes "a/b/".
    return {root, KeptOutputFolder(settings_.OutDir, KeepBelow(), item.FilePath).mid(root.size()), name};
}

// The folder an entry's output goes to. The extension passed on does not matter here, as the name
// is not used. With SafeNames the folder comes from outputNames_ and can differ from Root + Below,
// so take paths from here instead of joining the parts elsewhere.
QString TBatch::PlannedFolder(const TFileItem &item) const {
    const TOutputPlace place = PlaceOf(item, WavExtension);
    return settings_.SafeNames ? outputNames_->TakenFolder(place.Root, place.Below)
                               : place.Root + place.Below;
}

// The start checks, the search for the next entry and StartRun all get the output path here, so a
// change to naming reaches them together.
QString TBatch::PlannedOutput(const TFileItem &item, const QString &extension) const {
    const QString folder = PlannedFolder(item);
    const QString name = OutputName(item.FileName, extension);
    return folder + (settings_.SafeNames ? outputNames_->Taken(folder, name) : name);
}

// Collects what outputNames_ refuses in the folders below the root and in the file name, each
// refused part once. The root itself is not examined.
QList<TNamePart> TBatch::RefusedParts(const TFileItem &item) const {
    const TOutputPlace place = PlaceOf(item, WavExtension);
    QString folder = place.Root;
    QList<TNamePart> refused;
    const auto add = [&refused](const QList<TNamePart> &parts) {
        for (const TNamePart &part : parts) {
            if (!refused.contains(part)) {
                refused.append(part);
            }
        }
    };
    // Each name is tested inside the folder built so far. For "a/b/" that is "a" in the root, then
    // "b" in root + "a/", and last the file name in root + "a/b/". The trailing slash would give
    // an empty last part, hence SkipEmptyParts.
    for (const QString &name : place.Below.split(u'/', Qt::SkipEmptyParts)) {
        add(outputNames_->Refused(folder, name));
        folder += name + u'/';
    }
    add(outputNames_->Refused(folder, place.Name));
    return refused;
}

// Asks the decoder what it can do, but only if the settings need something special. Otherwise no
// program is started and checkListOffered_ keeps the value it had.
bool TBatch::CheckDecoderCapabilities() {
    const QStringList needed = NeededCapabilities(settings_);
    if (needed.isEmpty()) {
        return true;
    }
    const QString decoder = ProgramPaths().decoderFile();
    const std::optional<TProgramAnswer> answer =
        AskProgram(decoder, {QStringLiteral("--capabilities")}, CapabilitiesTimeoutMs, CapabilitiesMaxBytes);
    // Without a usable answer nothing can be ruled out, so the notice names every needed
    // capability and adds that the decoder did not answer.
    if (!answer || answer->ExitCode != 0) {
        view_.NoticeDecoderLacks(decoder, CapabilityTexts(needed) << ResStr::DecoderDidNotAnswer);
        return false;
    }
    const QString offered = QString::fromLocal8Bit(answer->Output);
    // Noted before the lacking ones are looked at, because StartRun reads it later to choose
    // between a shared checker and a decoder of its own for each check.
    checkListOffered_ = OffersCheckList(offered);
    const QStringList lacking = LackingCapabilities(needed, offered);
    if (lacking.isEmpty()) {
        return true;
    }
    view_.NoticeDecoderLacks(decoder, CapabilityTexts(lacking));
    return false;
}

bool TBatch::CheckDecoder() {
    if (QFileInfo(ProgramPaths().decoderFile()).isFile()) {
        return true;
    }
    view_.NoticeDecoderMissing(ProgramPaths().decoderFile());
    return false;
}

// Goes through the list twice: first each distinct folder is tested once, then the path length of
// each output. The first problem found is shown and refuses the start.
bool TBatch::CheckOutputFolders() {
    const TFileListModel &model = queue_.model();
    QSet<QString> checked;
    for (int row = 0; row < model.count(); ++row) {
        const QString folder = PlannedFolder(model.item(row));
        if (checked.contains(folder)) {
            continue;
        }
        checked.insert(folder);
        if (const std::optional<QString> problem = OutputFolderProblem(folder)) {
            view_.NoticeOutputFolderProblem(*problem, ResStr::OutputFolderFix, false);
            return false;
        }
    }
    for (int row = 0; row < model.count(); ++row) {
        if (const std::optional<QString> problem =
                OutputPathTooLong(PlannedOutput(model.item(row), WavExtension))) {
            view_.NoticeOutputFolderProblem(*problem, ResStr::PathTooLongFix, false);
            return false;
        }
    }
    return true;
}

// Gathers the refused names of the whole list into one notice, so that the user can mend them
// together. With SafeNames the names come from outputNames_ and there is nothing to refuse.
bool TBatch::CheckOutputNames() {
    if (settings_.SafeNames) {
        return true;
    }
    const TFileListModel &model = queue_.model();
    QStringList listed;
    int more = 0;
    for (int row = 0; row < model.count(); ++row) {
        const TFileItem &item = model.item(row);
        const QList<TNamePart> refused = RefusedParts(item);
        if (refused.isEmpty()) {
            continue;
        }
        // With 15 refused entries, 12 are named and the closing line says that there are 3 more.
        if (listed.size() < MaxNamesListed) {
            listed.append(ResStr::RefusedNameOf.arg(item.FullPath(), RefusedPartsText(refused)));
        } else {
            ++more;
        }
    }
    if (listed.isEmpty()) {
        return true;
    }
    if (more > 0) {
        listed.append(ResStr::MoreNamesRefused.arg(more));
    }
    view_.NoticeOutputFolderProblem(QString(ResStr::NamesRefused) + u'\n' + listed.join(u'\n'),
                                    ResStr::NamesRefusedFix, false);
    return false;
}

bool TBatch::CheckInputOutputDiffer(const QString &extension) {
    const TFileListModel &model = queue_.model();
    for (int row = 0; row < model.count(); ++row) {
        const TFileItem &item = model.item(row);
        const QString output =
            CheckRuleOutputPath(settings_.OutDir, item.FilePath, item.FileName, extension, KeepBelow());
        // Case is ignored whatever the file system does, so "/m/Song.wav" and "/m/song.wav" count
        // as the same file and the start is refused.
        if (output.compare(item.FullPath(), Qt::CaseInsensitive) == 0) {
            view_.NoticeInputOutputSame();
            return false;
        }
    }
    return true;
}

bool TBatch::CheckDistinctOutputs(const QString &extension) {
    const TFileListModel &model = queue_.model();
    // Outputs are one file when the file system says so: by a shared key, not by their spelling.
    // Each key with the input that claimed it first, so that the refusal names both inputs.
    QHash<QString, QString> inputsByKey;
    inputsByKey.reserve(model.count());
    for (int row = 0; row < model.count(); ++row) {
        const TFileItem &item = model.item(row);
        const QString output = PlannedOutput(item, extension);
        const QStringList outputKeys = outputKeys_->KeysOf(output);
        // The keys are all looked up before any is entered. In a single loop, an output that has
        // the same key twice would clash with itself.
        for (const QString &key : outputKeys) {
            const auto first = inputsByKey.constFind(key);
            if (first != inputsByKey.cend()) {
                view_.NoticeSameOutputTwice(output, *first, item.FullPath());
                return false;
            }
        }
        for (const QString &key : outputKeys) {
            inputsByKey.insert(key, item.FullPath());
        }
    }
    return true;
}

// Settles before the start which existing outputs may be replaced. Inputs whose output is to stay
// are gathered in keptAtStart_; false means that the user cancelled.
bool TBatch::ConfirmOverwrite(const QString &extension) {
    keptAtStart_.clear();
    // Skipping and replacing ask nothing; a skipped output is checked when its entry comes to run.
    if (settings_.IfWavExists != TIfWavExists::Ask) {
        return true;
    }
    const TFileListModel &model = queue_.model();
    for (int row = 0; row < model.count(); ++row) {
        const TFileItem &item = model.item(row);
        const QString output = PlannedOutput(item, extension);
        if (!QFileInfo::exists(output)) {
            continue;
        }
        // After "no to all" the loop goes on without asking, since each remaining entry with an
        // existing output still has to be entered in keptAtStart_.
        if (keepAll_) {
            keptAtStart_.insert(item.FullPath());
            continue;
        }
        switch (view_.AskOverwrite(output)) {
        case TOverwriteAnswer::Yes:
            break;
        case TOverwriteAnswer::YesToAll:
            // Entries refused before this answer stay in keptAtStart_. The flag also lets
            // MayWriteOutput pass entries queued later without a question.
            overwriteAll_ = true;
            return true;
        case TOverwriteAnswer::NoToAll:
            keepAll_ = true;
            keptAtStart_.insert(item.FullPath());
            break;
        case TOverwriteAnswer::No:
            keptAtStart_.insert(item.FullPath());
            break;
        case TOverwriteAnswer::Cancel:
            keptAtStart_.clear();
            return false;
        }
    }
    return true;
}

// Gives the search a view of the list instead of a copy: paths and output keys are worked out when
// a row is asked for. The functions read the live model, so use the result at once and do not
// store it.
TListedEntries TBatch::ListedEntries() const {
    const TFileListModel *model = &queue_.model();
    return {model->count(), [model](int row) { return model->item(row).FullPath(); },
            [this, model](int row) {
                return outputKeys_->KeysOf(PlannedOutput(model->item(row), WavExtension));
            }};
}

// Finds the next entry that has not run and whose output no current run is writing; a negative row
// means there is none. Entries in passedOver and the one whose overwrite question is open are left
// out too.
int TBatch::NextRow(const QSet<QString> &passedOver) const {
    QSet<QString> outputKeysBeingWritten;
    for (const auto &run : runs_) {
        const QStringList keys = outputKeys_->KeysOf(run->OutputPath());
        outputKeysBeingWritten.unite(QSet<QString>(keys.cbegin(), keys.cend()));
    }
    // In the usual case ranThisBatch_ is passed as it is, without building a joined set.
    if (askingOverwrite_.isEmpty() && passedOver.isEmpty()) {
        return NextEntryToRun(ListedEntries(), ranThisBatch_, outputKeysBeingWritten);
    }
    return NextEntryToRun(ListedEntries(), ranThisBatch_ + askingOverwrite_ + passedOver,
                          outputKeysBeingWritten);
}

// Unlike NextRow, this ignores the outputs being written, so an entry that merely waits for
// another run to release its output still counts as left and keeps the batch from ending early.
bool TBatch::EntryLeftToRun() const {
    return NextEntryToRun(ListedEntries(), ranThisBatch_, {}) >= 0;
}

// Fills the free decoder places. The state and the number of runs are tested anew on each turn,
// because failures, answers and starts inside the loop change them. An entry that does not start
// must land in ranThisBatch_ or passedOver, or lose its need for a question; otherwise NextRow
// would return it again without end.
void TBatch::StartFreeRuns(bool throwFirst, bool mayAsk) {
    QSet<QString> passedOver;
    while (run_.State == TBatchState::Running && std::cmp_less(runs_.size(), settings_.Decoders)) {
        const int row = NextRow(passedOver);
        if (row < 0) {
            return;
        }
        // A copy, as the list can change while an overwrite question is open.
        const TFileItem item = queue_.model().item(row);
        const QString input = item.FullPath();
        const QString output = PlannedOutput(item, WavExtension);
        // Only this entry fails; the runs that go and the entries after it are not its concern.
        if (ReplacesOutputOfOtherInput(outputsWritten_, outputKeys_->KeysOf(output), input)) {
            FailWithoutRun(row, ResStr::OutputDecodedEarlier.arg(output));
            continue;
        }
        // The start checks refused such names of the entries queued then; one queued since fails alone.
        if (const QList<TNamePart> refused = settings_.SafeNames ? QList<TNamePart>() : RefusedParts(item);
            !refused.isEmpty()) {
            ++run_.FilesNotWritten;
            FailWithoutRun(row, ResStr::NameRefusedLine.arg(input, RefusedPartsText(refused)));
            continue;
        }
        const TMayWrite mayWrite = MayWriteOutput(item, passedOver, mayAsk);
        if (mayWrite == TMayWrite::NotNow) {
            // A question is needed but this call may not ask it. The entry is left unmarked, so a
            // later call that may ask finds it again.
            return;
        }
        if (mayWrite == TMayWrite::No) {
            continue;
        }
        const bool checking = NeedsCheck(item, output);
        try {
            StartRun(row, checking);
        } catch (const TOutputFolderError &error) {
            // This entry stays listed and has not failed; the runs that go finish.
            StopForOutput(error.message(), error.fix());
            return;
        } catch (const AppError &error) {
            // With no run going, the caller can be given the error of a start that came to
            // nothing. Once runs exist, the batch itself has to be stopped.
            if (throwFirst && runs_.empty()) {
                throw;
            }
            // This entry stays listed; the runs that go are ended with the batch.
            StopAfterError(ResStr::CannotStart.arg(input, error.message()), error.message());
        }
    }
}

// Decides whether an entry's output may be written. Entries listed at the start were settled by
// ConfirmOverwrite, so only those in addedSinceStart_ can raise a question. Yes is returned solely
// on paths that asked nothing, so the caller's row still names the same entry.
TBatch::TMayWrite TBatch::MayWriteOutput(const TFileItem &item, QSet<QString> &passedOver, bool mayAsk) {
    const QString input = item.FullPath();
    if (overwriteAll_ || settings_.IfWavExists != TIfWavExists::Ask || !addedSinceStart_.contains(input)) {
        return TMayWrite::Yes;
    }
    const QString output = PlannedOutput(item, WavExtension);
    if (!QFileInfo::exists(output)) {
        return TMayWrite::Yes;
    }
    if (keepAll_) {
        ranThisBatch_.insert(input);
        return TMayWrite::No;
    }
    // One question at a time: a call made while another is open passes this entry over for that
    // call only, and a later call can ask about it.
    if (!askingOverwrite_.isEmpty()) {
        passedOver.insert(input);
        return TMayWrite::No;
    }
    if (!mayAsk) {
        return TMayWrite::NotNow;
    }
    // The other runs go on while the question is open.
    askingOverwrite_.insert(input);
    const TOverwriteAnswer answer = view_.AskOverwrite(output);
    askingOverwrite_.remove(input);
    if (answer == TOverwriteAnswer::YesToAll) {
        overwriteAll_ = true;
    } else if (answer == TOverwriteAnswer::Yes) {
        // The entry no longer counts as added, so the first test above lets it through when the
        // loop comes to it again.
        addedSinceStart_.remove(input);
    } else {
        // Not replaced: the entry stays queued and does not run in this batch.
        keepAll_ = answer == TOverwriteAnswer::NoToAll;
        ranThisBatch_.insert(input);
    }
    // No is returned even after a yes: the list may have changed while the question was open, so
    // the caller's row may be stale. The loop looks up the row afresh and then starts the entry.
    return TMayWrite::No;
}

// Fails an entry for which no decoder was started. Marking it as run is what lets the loop in
// StartFreeRuns move on to the next entry.
void TBatch::FailWithoutRun(int row, const QString &logLine) {
    const TFileItem &item = queue_.model().item(row);
    const QString input = item.FullPath();
    ranThisBatch_.insert(input);
    // The size counts as done, so that the batch percentage can still reach the end without this
    // entry.
    run_.BytesCompleted += item.FileSize;
    CountFailedEntry(input, logLine);
    queue_.SaveFileList();
    run_.LogLines.append(QString());
}

// An entry that FinishCheck found incomplete is in checkedIncomplete_ and goes straight to
// decoding. Without that test its existing output would send it to a check again and again.
bool TBatch::NeedsCheck(const TFileItem &item, const QString &output) const {
    return settings_.IfWavExists == TIfWavExists::Skip && !checkedIncomplete_.contains(item.FullPath()) &&
           QFileInfo::exists(output);
}

// Starts one entry, as a check or a decoding. The folder and path length are tested again because
// entries can be queued, and folders can change, after the start checks.
void TBatch::StartRun(int row, bool checking) {
    const TFileItem item = queue_.model().item(row);
    const QString folder = PlannedFolder(item);
    if (const std::optional<QString> problem = OutputFolderProblem(folder)) {
        throw TOutputFolderError(*problem, ResStr::OutputFolderFix);
    }
    const QString output = PlannedOutput(item, WavExtension);
    if (const std::optional<QString> problem = OutputPathTooLong(output)) {
        throw TOutputFolderError(*problem, ResStr::PathTooLongFix);
    }
    try {
        MakeOutputFolders(settings_.OutDir, folder);
    } catch (const AppError &error) {
        // Rethrown as an output error, so that StartFreeRuns lets the current runs finish instead
        // of ending them with the batch.
        throw TOutputFolderError(error.message(), ResStr::OutputFolderFix);
    }
    auto run = std::make_unique<TDecoderRun>(item, output);
    // The handlers keep this plain pointer. It stays valid when the owner is moved into runs_,
    // since the run itself does not move in memory.
    TDecoderRun *started = run.get();
    started->Checking = checking;
    started->Facts.headerSize = WavHeaderSizeOf(settings_);
    if (checking && checkListOffered_) {
        StartListedCheck(*started);
    } else {
        StartDecoder(*started);
    }
    // Recorded only after the start succeeded. If starting throws, the run is destroyed here and
    // the entry is neither marked as run nor shown as running.
    runs_.push_back(std::move(run));
    ranThisBatch_.insert(item.FullPath());
    queue_.MarkRunning(item.FullPath());
    // A check prints nothing the status line could follow.
    if (checking) {
        ShowWorkingOnFile();
    }
}

// Builds the command line and runs the decoder for one entry. Switches come first, then the mode,
// then input and output, as in: "decoder" switches --decode "in" "out". Only the paths pass
// through QuoteArgument; the switches are joined as they are.
void TBatch::StartDecoder(TDecoderRun &run) {
    TDecoderRun *started = &run;
    QString commandLine = QuoteArgument(ProgramPaths().decoderFile());
    for (const QString &option : run.Checking ? CheckSwitches(settings_) : DecoderSwitches(settings_)) {
        commandLine += u' ' + option;
    }
    commandLine += run.Checking ? QStringLiteral(" --check ") : QStringLiteral(" --decode ");
    run.Runner.SetCommandLine(commandLine + QuoteArgument(run.InputPath()) + u' ' +
                              QuoteArgument(run.OutputPath()));
    // A check's output tells nothing: only its exit code counts.
    if (!run.Checking) {
        run.Runner.OnData = [this, started](TRedirector *, const char *data, int size) {
            ParseDecoderOutput(*started, data, size);
        };
        // Both output streams go through the same parser, so progress and error lines are
        // recognised on either.
        run.Runner.OnErrorData = run.Runner.OnData;
    }
    run.Runner.OnTerminated = [this, started](TRedirector *) {
        // An error here (the list cannot be saved) would leave nothing to end the loop once no decoder runs.
        try {
            FinishRun(*started);
        } catch (const AppError &error) {
            StopAfterError(ResStr::BatchStopped.arg(error.message()), error.message());
        }
    };
    // Comes last, so that the command line and the handlers are in place before the decoder can
    // print or end.
    run.Runner.Execute();
}
