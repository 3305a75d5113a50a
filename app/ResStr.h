/*
 * Holds the texts the user sees as constants in the code. Apart from the title and version strings
 * they are marked with QT_TRANSLATE_NOOP, which lets Qt's lupdate collect them under the context
 * "ResStr" but leaves the English literal as it is, so translating has to happen later, when a
 * text is used. Markers such as %1 are filled in by the code that shows the text, which makes
 * their number and meaning an agreement between both sides. Singular and plural often have
 * separate texts, and their markers can then be numbered differently.
 */
#pragma once

#include "app/UiText.h"

#include <QString>

// Texts the user sees in status lines and questions, and the maker's addresses.
namespace ResStr {

using namespace Qt::StringLiterals;

// Kept out of translation. CommandLineHelpText prints this as the "--version" line and as the head
// of the help. The version number stands here and again in VersionText, so both have to change
// together.
inline const QString AppTitle = u"Tonewright 2.7"_s;
inline const QString VersionText = u"Version 2.7"_s;

// Error report box.
inline constexpr TUiText ErrorReportCaption = QT_TRANSLATE_NOOP("ResStr", "Error Report");
// ErrorReportText builds six lines, of which the third and fifth are empty and the fourth is the
// message itself; that is why the numbering here jumps from 2 to 6.
inline constexpr TUiText ErrorReportLine1 =
    QT_TRANSLATE_NOOP("ResStr", "We are sorry that a problem has encounted:");
// %1 is the support address. ErrorReportText uses this line when the address is not empty and
// ErrorReportLine2Help otherwise.
inline constexpr TUiText ErrorReportLine2 = QT_TRANSLATE_NOOP("ResStr", "Please tell me the Error to %1:");
// Line 2 where the build names no support address.
inline constexpr TUiText ErrorReportLine2Help =
    QT_TRANSLATE_NOOP("ResStr", "\"Technical Support\" in the Help menu says what to do about this error:");
inline constexpr TUiText ErrorReportLine6 = QT_TRANSLATE_NOOP("ResStr", "Thank you.");

// One running program per settings folder.
inline constexpr TUiText InstanceDidNotAnswer = QT_TRANSLATE_NOOP(
    "ResStr",
    "Tonewright is running already with the same settings folder but did not take the files of this start. "
    "Nothing was queued; try again, or close the running Tonewright first.");
// For a program that is still starting, where InstanceDidNotAnswer speaks of one that is running
// already. Both tell the user that nothing was queued, so that a second try does not look like
// adding the files twice.
inline constexpr TUiText InstanceStarting = QT_TRANSLATE_NOOP(
    "ResStr", "Another Tonewright is starting with the same settings folder. Nothing was queued; try again.");
inline constexpr TUiText InstanceNoRuntimeFolder = QT_TRANSLATE_NOOP(
    "ResStr",
    "The user's runtime folder cannot be used, so a second Tonewright on the same settings folder cannot be "
    "noticed.");
// HandOverReport returns this for the outcome Started when the start named files. The wording fits
// a batch that the hand-over began as well as one that was running before.
inline constexpr TUiText HandOverStarted = QT_TRANSLATE_NOOP(
    "ResStr",
    "Tonewright is running already: it added the files of this start to its queue and is decoding them.");
inline constexpr TUiText HandOverQueued = QT_TRANSLATE_NOOP(
    "ResStr", "Tonewright is running already: it added the files of this start to its queue.");
// Goes with exit status 3, when "-C" asked for decoding and the files were queued without a batch.
// The reasons in brackets appear again in HandOverShownNotStarted and in the "--help" text, so a
// change to one belongs in the others too.
inline constexpr TUiText HandOverNotStarted = QT_TRANSLATE_NOOP(
    "ResStr",
    "Tonewright is running already: it added the files of this start to its queue, but no batch started "
    "(one is ending, a dialog is open, or starting asks a question first).");
// This text and the next two are the variants for a start that named no files. They speak of the
// window being shown, since saying that files were added would be untrue.
inline constexpr TUiText HandOverShown =
    QT_TRANSLATE_NOOP("ResStr", "Tonewright is running already: its window is shown now.");
inline constexpr TUiText HandOverShownDecoding = QT_TRANSLATE_NOOP(
    "ResStr", "Tonewright is running already: its window is shown now, and it is decoding its queue.");
inline constexpr TUiText HandOverShownNotStarted = QT_TRANSLATE_NOOP(
    "ResStr",
    "Tonewright is running already: its window is shown now, but no batch started (one is ending, a "
    "dialog is open, or starting asks a question first).");
// Mentions the clipboard because "-C" and "-c" take their files from there, so a short command
// line can still carry a long list.
inline constexpr TUiText HandOverTooLarge = QT_TRANSLATE_NOOP(
    "ResStr",
    "The files of this start (on the command line and the clipboard) are too many to hand to the running "
    "Tonewright. Nothing was queued.");
// %1 is the socket and %2 the reason. The reason sits in brackets before the full stop, so it
// reads best as a phrase without a stop of its own.
inline constexpr TUiText InstanceCannotListen = QT_TRANSLATE_NOOP(
    "ResStr",
    "A second Tonewright on the same settings folder cannot be noticed: the socket \"%1\" cannot be made "
    "(%2).");

// Main window status line.
inline constexpr TUiText WaitingForBegin = QT_TRANSLATE_NOOP("ResStr", "Waiting for begin:");
// None, one and many have a text each, which leaves FilesToDecode for counts from two upwards.
inline constexpr TUiText NoFilesToDecode = QT_TRANSLATE_NOOP("ResStr", "No files to decode...");
inline constexpr TUiText OneFileToDecode = QT_TRANSLATE_NOOP("ResStr", "One file to decode...");
inline constexpr TUiText FilesToDecode = QT_TRANSLATE_NOOP("ResStr", "%1 files to decode...");

// File list.
inline constexpr TUiText IsDecodingNow = QT_TRANSLATE_NOOP("ResStr", "%1 is decoding now!");
// %1 is the file and %2 the reason after the colon. NotARegularFile is written in lower case and
// without a full stop, so it fits in that place.
inline constexpr TUiText CannotReadFile = QT_TRANSLATE_NOOP("ResStr", "Cannot read the file \"%1\": %2");
inline constexpr TUiText NotARegularFile = QT_TRANSLATE_NOOP("ResStr", "not a regular file");
inline constexpr TUiText NameWithLineBreak = QT_TRANSLATE_NOOP(
    "ResStr",
    "The file \"%1\" was not added: its name holds a line break, which the saved list cannot keep.");
// The markers shift against the singular text: there %1 is the file name, here %1 is the count and
// the name of the first file moves to %2.
inline constexpr TUiText NamesWithLineBreak = QT_TRANSLATE_NOOP(
    "ResStr",
    "%1 files were not added, the first of them \"%2\": their names hold line breaks, which the saved list "
    "cannot keep.");
inline constexpr TUiText OneFileTakenOff = QT_TRANSLATE_NOOP("ResStr", "One file taken off the list");
inline constexpr TUiText FilesTakenOff = QT_TRANSLATE_NOOP("ResStr", "%1 files taken off the list");
inline constexpr TUiText EntryDecodingNow = QT_TRANSLATE_NOOP("ResStr", "Being decoded now.");

// Decoding batch.
inline constexpr TUiText DecoderNotFound = QT_TRANSLATE_NOOP("ResStr", "The file \"%1\" couldn't be found.");
inline constexpr TUiText HintCaption = QT_TRANSLATE_NOOP("ResStr", "Hint");
inline constexpr TUiText InputOutputSame =
    QT_TRANSLATE_NOOP("ResStr", "Input file and output file must be different!");
inline constexpr TUiText InformationCaption = QT_TRANSLATE_NOOP("ResStr", "Information");
// %1 is the shared output file, %2 and %3 are the two inputs. The CR LF pairs put the paths on
// lines of their own, so a translation has to keep them.
inline constexpr TUiText SameOutputTwice = QT_TRANSLATE_NOOP(
    "ResStr",
    "Two files of the list would be decoded to the same file \"%1\", and the second would replace the "
    "first:\r\n\r\n\"%2\"\r\n\"%3\"\r\n\r\nRemove one of them from the list, or let each WAV file go beside "
    "its MP3 file.");
// %2 takes a phrase that ends this sentence, such as CannotPcm24: "cannot do what the options ask:
// write 24-bit WAV files." The phrases below therefore start in lower case with a verb and leave
// the full stop to this text.
inline constexpr TUiText DecoderLacks = QT_TRANSLATE_NOOP(
    "ResStr", "The decoder \"%1\" cannot do what the options ask: %2.\r\n\r\nChoose other options, or put "
              "Tonewright's own decoder back in its place.");
inline constexpr TUiText DecoderDidNotAnswer = QT_TRANSLATE_NOOP(
    "ResStr", "the decoder did not say what it can do (it does not know \"--capabilities\")");
inline constexpr TUiText CannotPcm24 = QT_TRANSLATE_NOOP("ResStr", "write 24-bit WAV files");
inline constexpr TUiText CannotFloat = QT_TRANSLATE_NOOP("ResStr", "write 32-bit floating point WAV files");
inline constexpr TUiText CannotTags = QT_TRANSLATE_NOOP("ResStr", "copy tags into the WAV files");
inline constexpr TUiText CannotReplayGain =
    QT_TRANSLATE_NOOP("ResStr", "apply the gain of ReplayGain tags (Loudness option)");
inline constexpr TUiText CannotBext = QT_TRANSLATE_NOOP("ResStr", "write broadcast WAV information (bext)");
inline constexpr TUiText CannotCheck =
    QT_TRANSLATE_NOOP("ResStr", "check whether a WAV file is complete (to skip it)");
inline constexpr TUiText CannotRate = QT_TRANSLATE_NOOP("ResStr", "write WAV files at another sample rate");
inline constexpr TUiText CannotMono = QT_TRANSLATE_NOOP("ResStr", "mix stereo into mono WAV files");
inline constexpr TUiText CannotStereo =
    QT_TRANSLATE_NOOP("ResStr", "write stereo WAV files of mono MP3 files");
inline constexpr TUiText CannotNoDither = QT_TRANSLATE_NOOP("ResStr", "leave out the dither");
inline constexpr TUiText SkippedComplete = QT_TRANSLATE_NOOP("ResStr", "\"%1\": skipped (already complete)");
// %2 is the number of samples and %3 the peak. 0 dBFS is full scale, so a peak of 1.5 lies 1.5 dB
// above what an integer WAV file can hold.
inline constexpr TUiText SamplesClipped =
    QT_TRANSLATE_NOOP("ResStr", "\"%1\": %2 samples clipped (peak %3 dBFS)");
// The singular and plural summaries for skipped files carry no names. Those stand in the line that
// SkippedComplete gives for a single file.
inline constexpr TUiText OneSkipped = QT_TRANSLATE_NOOP("ResStr", "One file skipped (already complete).");
inline constexpr TUiText ManySkipped = QT_TRANSLATE_NOOP("ResStr", "%1 files skipped (already complete).");
// Says "above", so this summary and its plural make sense only when they come after the lines of
// the clipped files.
inline constexpr TUiText OneClipped = QT_TRANSLATE_NOOP("ResStr", "One file clipped: see its line above.");
inline constexpr TUiText ManyClipped =
    QT_TRANSLATE_NOOP("ResStr", "%1 files clipped: see their lines above.");
// Covers a clash that shows up during the batch, once the first file has been written.
// SameOutputTwice is for two entries of the list that have not been decoded yet.
inline constexpr TUiText OutputDecodedEarlier = QT_TRANSLATE_NOOP(
    "ResStr",
    "The output file \"%1\" was already written by this batch for another file; it is not replaced.");
inline constexpr TUiText FileExists =
    QT_TRANSLATE_NOOP("ResStr", "File \"%1\" already exists.\r\n\r\nAre you sure overwrite it?");
inline constexpr TUiText OverwriteCaption = QT_TRANSLATE_NOOP("ResStr", "Overwrite file?");
inline constexpr TUiText StopQuestion = QT_TRANSLATE_NOOP(
    "ResStr", "Do you want to stop decoding now or stop Decoding when the currently processed file is done?");
inline constexpr TUiText QuestionCaption = QT_TRANSLATE_NOOP("ResStr", "Question");
// In Qt the letter after "&" is the button's access key, so answers shown together need different
// letters: S here, W in WhenDone, G in GoOnDecoding and X in StopAndExit.
inline constexpr TUiText StopNow = QT_TRANSLATE_NOOP("ResStr", "&Stop now");
inline constexpr TUiText WhenDone = QT_TRANSLATE_NOOP("ResStr", "&When done");
// The stop and close questions' answer that lets the batch run: in words that cannot be read as stopping.
inline constexpr TUiText GoOnDecoding = QT_TRANSLATE_NOOP("ResStr", "&Go on decoding");
inline constexpr TUiText StopAndExit = QT_TRANSLATE_NOOP("ResStr", "Stop and e&xit");
inline constexpr TUiText AbortAndExit =
    QT_TRANSLATE_NOOP("ResStr", "Would you want to abort decoding and exit?");
inline constexpr TUiText WarningCaption = QT_TRANSLATE_NOOP("ResStr", "Warning");
inline constexpr TUiText ViewLogQuestion =
    QT_TRANSLATE_NOOP("ResStr", "At least one error occurred. Do you want to view the log?");
// Differs from WarningCaption in its small first letter, which makes it a separate source string
// with a translation of its own.
inline constexpr TUiText ViewLogCaption = QT_TRANSLATE_NOOP("ResStr", "warning");
inline constexpr TUiText Starting = QT_TRANSLATE_NOOP("ResStr", "Starting...");
inline constexpr TUiText WorkingOnFile = QT_TRANSLATE_NOOP("ResStr", "Working on file %1 of %2: \"%3\"");
// With files 3 to 5 of 10 in work, this reads "Working on files 3 to 5 of 10", then one name in %4
// and "and 2 more": %5 leaves out the file already named.
inline constexpr TUiText WorkingOnFiles =
    QT_TRANSLATE_NOOP("ResStr", "Working on files %1 to %2 of %3: \"%4\" and %5 more");
// The last percent sign has no number after it, so it is no marker and stays in the text: a value
// of 40 shows as "Percent: 40%".
inline constexpr TUiText TrayProgress = QT_TRANSLATE_NOOP("ResStr", "Current file:%1, Percent: %2%");
inline constexpr TUiText TrayProgressMany = QT_TRANSLATE_NOOP("ResStr", "Files at once:%1, Percent: %2%");
inline constexpr TUiText DecodingFinished = QT_TRANSLATE_NOOP("ResStr", "Decoding finished");
inline constexpr TUiText FinishedDecode = QT_TRANSLATE_NOOP("ResStr", "Finished decode");
inline constexpr TUiText MovedToTrash = QT_TRANSLATE_NOOP("ResStr", "Moved \"%1\" to the trash.");
inline constexpr TUiText DeletedForGood =
    QT_TRANSLATE_NOOP("ResStr", "Deleted \"%1\" for good: its drive has no trash that could take it.");
inline constexpr TUiText SourceKept = QT_TRANSLATE_NOOP(
    "ResStr", "\"%1\" could neither be moved to the trash nor deleted; it stays where it is.");
// %1 is the MP3 file and %2 its WAV file. The source is kept here because the WAV file did not
// reach the disk, and removing it could lose the audio for good.
inline constexpr TUiText SourceKeptOutputNotOnDisk = QT_TRANSLATE_NOOP(
    "ResStr", "\"%1\" stays where it is: its WAV file \"%2\" could not be written to the disk.");
inline constexpr TUiText DecodeError =
    QT_TRANSLATE_NOOP("ResStr", "An error occurred while trying to decode \"%1\"!");
// The partial WAV file a failed run left: that it was kept (the file, its length), then why it is partial.
inline constexpr TUiText PartialKept = QT_TRANSLATE_NOOP(
    "ResStr", "A partial WAV file with the audio that could be decoded was kept: \"%1\", %2 long.");
// Takes the place of PartialKept when there is no length to give. It has one marker, the path,
// where PartialKept has two.
inline constexpr TUiText PartialKeptLengthUnknown = QT_TRANSLATE_NOOP(
    "ResStr",
    "A partial WAV file with the audio that could be decoded was kept: \"%1\" (its length cannot be read).");
// %1 is the number of frames found and %2 the number announced, so %1 is the smaller: "it holds
// 900 of the 1000 frames".
inline constexpr TUiText PartialTruncated = QT_TRANSLATE_NOOP(
    "ResStr", "It is partial because the MP3 file is cut short: it holds %1 of the %2 frames it announces.");
inline constexpr TUiText PartialDamaged = QT_TRANSLATE_NOOP(
    "ResStr", "It is partial because the MP3 file is damaged: the parts that could not be read are missing.");
// Here the audio ends at the first damage. With PartialDamaged, decoding went on past it, so the
// WAV file has later parts too and lacks just the unreadable ones.
inline constexpr TUiText PartialDamageStopped = QT_TRANSLATE_NOOP(
    "ResStr", "It is partial because the MP3 file is damaged: decoding stopped at the first damaged part.");
// A WAV file states one sample rate and one channel count in its header for all of its audio, so
// frames in another format cannot follow in the same file. %1 is the last frame before the change.
inline constexpr TUiText PartialFormatChanged = QT_TRANSLATE_NOOP(
    "ResStr", "It is partial because the MP3 file changes its sample rate or channels after frame %1, and "
              "the rest cannot go into the same WAV file.");
inline constexpr TUiText PartialUnknownCause =
    QT_TRANSLATE_NOOP("ResStr", "It is partial because the decoder did not decode the whole MP3 file.");
// A run whose WAV file the output drive did not take: the file, a sentence about the drive, the decoder's
// words.
inline constexpr TUiText NotWrittenLine = QT_TRANSLATE_NOOP(
    "ResStr", "\"%1\" was not decoded: its WAV file could not be written to the output drive. %2 The decoder "
              "said: %3");
// A complete sentence with its own full stop, as %2 of NotWrittenLine needs it. OutputNotCreated,
// OutputWriteFailed and OutputDriveFullShort have the same shape.
inline constexpr TUiText OutputNameRefused = QT_TRANSLATE_NOOP(
    "ResStr", "The drive does not accept the name of the WAV file (FAT and exFAT drives refuse characters "
              "such as : ? * \" < > | and names that end in a dot or a space).");
// Names the output drive refuses, found before the batch: the list of "path (parts)" lines, then what to do.
inline constexpr TUiText NamesRefused = QT_TRANSLATE_NOOP(
    "ResStr",
    "The output drive does not accept these names (FAT and exFAT drives refuse characters such as : "
    "? * \" < > | and names that end in a dot or a space; some drives take only English letters):");
inline constexpr TUiText RefusedNameOf = QT_TRANSLATE_NOOP("ResStr", "%1 (%2)");
inline constexpr TUiText MoreNamesRefused = QT_TRANSLATE_NOOP("ResStr", "... and %1 more.");
// Quotes the caption of SafeNames without its "&", as does NameRefusedLine. When that caption
// changes, in English or in a translation, both messages have to follow or they name an option the
// user cannot find.
inline constexpr TUiText NamesRefusedFix = QT_TRANSLATE_NOOP(
    "ResStr", "Tick \"Replace characters the output drive does not accept\" in Options to write them with "
              "those characters replaced by \"_\", or rename the files; then press Decode again. The files "
              "stay in the list.");
// A file queued during the batch whose output name the drive refuses: the output, the refused parts.
inline constexpr TUiText NameRefusedLine = QT_TRANSLATE_NOOP(
    "ResStr", "\"%1\" was not decoded: the output drive does not accept its name (%2). Tick \"Replace "
              "characters the output drive does not accept\" in Options to have them replaced.");
inline constexpr TUiText RefusedCharacter = QT_TRANSLATE_NOOP("ResStr", "\"%1\"");
inline constexpr TUiText DotAtEnd = QT_TRANSLATE_NOOP("ResStr", "a dot at the end");
inline constexpr TUiText SpaceAtEnd = QT_TRANSLATE_NOOP("ResStr", "a space at the end");
inline constexpr TUiText OutputNotCreated =
    QT_TRANSLATE_NOOP("ResStr", "The drive did not let the WAV file be created.");
inline constexpr TUiText OutputWriteFailed = QT_TRANSLATE_NOOP(
    "ResStr", "Writing to the drive failed: it may have been removed, be damaged, or not take a file this "
              "large.");
inline constexpr TUiText OutputDriveFullShort = QT_TRANSLATE_NOOP("ResStr", "The drive is full.");
inline constexpr TUiText OneNotWritten =
    QT_TRANSLATE_NOOP("ResStr", "One file could not be written to the output drive: see its line above.");
inline constexpr TUiText ManyNotWritten =
    QT_TRANSLATE_NOOP("ResStr", "%1 files could not be written to the output drive: see their lines above.");
// A full output drive: the drive, the file that did not fit, the room the files left need, the room free.
inline constexpr TUiText DriveFull = QT_TRANSLATE_NOOP(
    "ResStr", "The output drive \"%1\" is full: the WAV file of \"%2\" did not fit. The files left in the "
              "list need about %3 there; %4 are free.");
// Leaves out the room needed and the room free, %3 and %4 of DriveFull; %1 and %2 keep their
// meaning.
inline constexpr TUiText DriveFullNeedUnknown =
    QT_TRANSLATE_NOOP("ResStr", "The output drive \"%1\" is full: the WAV file of \"%2\" did not fit.");
// Kept apart from the description of the problem, so the same advice fits both DriveFull texts. It
// promises that files not decoded yet stay in the list, as OutputFolderFix and PathTooLongFix do,
// and the batch has to keep to that.
inline constexpr TUiText DriveFullFix = QT_TRANSLATE_NOOP(
    "ResStr",
    "Make room on the drive, or choose another folder for the WAV files in Options; then press Decode "
    "again. The files not decoded yet stay in the list.");
inline constexpr TUiText CannotStart =
    QT_TRANSLATE_NOOP("ResStr", "The decoder could not be started for \"%1\": %2");
inline constexpr TUiText BatchStopped = QT_TRANSLATE_NOOP("ResStr", "The batch stopped: %1");
inline constexpr TUiText DecodedOne = QT_TRANSLATE_NOOP("ResStr", "Decoded one file in %1");
// The time is %2 here but %1 in DecodedOne, which has no count to show.
inline constexpr TUiText DecodedMany = QT_TRANSLATE_NOOP("ResStr", "Decoded %1 files in %2");
inline constexpr TUiText OneFailed = QT_TRANSLATE_NOOP(
    "ResStr", "One file couldn't be decoded,probably wrong format or using with other application.");
inline constexpr TUiText ManyFailed = QT_TRANSLATE_NOOP(
    "ResStr", "%1 files couldn't be decoded,probably wrong format or using with other application.");
// %1 is the number reached, %2 the total and %3 the time, as in "Stopped after 4 of 10 files in"
// and the time.
inline constexpr TUiText StoppedAfter = QT_TRANSLATE_NOOP("ResStr", "Stopped after %1 of %2 files in %3");
// The status line and the notification after a batch: its summary line and, in brackets, the counts the log
// gives on further lines.
inline constexpr TUiText SummaryCounts = QT_TRANSLATE_NOOP("ResStr", "%1 (%2)");
// Stands between the counts that go into %2 of SummaryCounts, for example "(3 decoded, 1
// clipped)". It is translatable because list punctuation differs between languages; the space
// after the comma is part of it.
inline constexpr TUiText CountSeparator = QT_TRANSLATE_NOOP("ResStr", ", ");
inline constexpr TUiText CountDecoded = QT_TRANSLATE_NOOP("ResStr", "%1 decoded");
inline constexpr TUiText CountClipped = QT_TRANSLATE_NOOP("ResStr", "%1 clipped");
inline constexpr TUiText CountSkipped = QT_TRANSLATE_NOOP("ResStr", "%1 skipped");
inline constexpr TUiText CountFailed = QT_TRANSLATE_NOOP("ResStr", "%1 failed");
// The log asked for from the menu before any batch wrote one.
inline constexpr TUiText NoLogYet = QT_TRANSLATE_NOOP("ResStr", "No batch has written a log yet.");
// The summary of the last batch, then what is left to decode.
inline constexpr TUiText SummaryAndLeft = QT_TRANSLATE_NOOP("ResStr", "%1. %2");
// Output folders that cannot take the WAV files: what is wrong, then what to do.
inline constexpr TUiText OutputFolderNotWritable = QT_TRANSLATE_NOOP(
    "ResStr",
    "The WAV files cannot be written into the folder \"%1\": you may not write there, or its drive is "
    "read-only.");
// %2 gives the reason after the colon. FolderAboveIsFile and FolderAboveReadOnly are worded for
// such a place: they bring their own full stop, and their %1 names the folder above and not the
// one to be created.
inline constexpr TUiText OutputFolderNotCreated =
    QT_TRANSLATE_NOOP("ResStr", "The folder \"%1\" for the WAV files cannot be created: %2");
inline constexpr TUiText FolderAboveIsFile = QT_TRANSLATE_NOOP("ResStr", "\"%1\" is a file.");
inline constexpr TUiText FolderAboveReadOnly =
    QT_TRANSLATE_NOOP("ResStr", "you may not write into \"%1\", or its drive is read-only.");
inline constexpr TUiText OutputFolderIsFile = QT_TRANSLATE_NOOP(
    "ResStr", "The WAV files should go into the folder \"%1\", but a file of that name is there.");
inline constexpr TUiText OutputFolderFix = QT_TRANSLATE_NOOP(
    "ResStr",
    "Make the folder writable, or choose another folder for the WAV files in Options; then press Decode "
    "again. The files not decoded yet stay in the list.");
// The numbers are the usual Linux limits: 255 bytes for a name, and 4,096 for a path including its
// closing null byte, which leaves 4,095. They count bytes, not characters: 128 letters "ü" take
// 256 bytes in UTF-8 and are one too many.
inline constexpr TUiText OutputPathTooLong = QT_TRANSLATE_NOOP(
    "ResStr",
    "The WAV file \"%1\" cannot be written: its path is too long (a file or folder name may have at "
    "most 255 bytes, a whole path 4,095).");
inline constexpr TUiText PathTooLongFix = QT_TRANSLATE_NOOP(
    "ResStr", "Choose a shorter output folder in Options, or give the MP3 files or their folders shorter "
              "names; then press Decode again. The files not decoded yet stay in the list.");
inline constexpr TUiText BatchProblemCaption = QT_TRANSLATE_NOOP("ResStr", "Decoding stopped");
// For problems found before decoding begins, whereas BatchProblemCaption says that decoding
// stopped.
inline constexpr TUiText BatchNotStartedCaption = QT_TRANSLATE_NOOP("ResStr", "Decoding not started");

// Options dialog.
inline constexpr TUiText NoOutputFolder =
    QT_TRANSLATE_NOOP("ResStr", "Please type or browse the folder for the WAV files, or choose \"Same as "
                                "input file folder\".");
// Many messages above send the user to "Options" by name, so a new caption here needs the same
// word there.
inline constexpr TUiText OptionsCaption = QT_TRANSLATE_NOOP("ResStr", "Options");
// MachineCores gives at least 1, so this text and the plural one cover its results and none is
// needed for zero.
inline constexpr TUiText OneCoreHint = QT_TRANSLATE_NOOP("ResStr", "(this computer has 1 core)");
inline constexpr TUiText CoresHint = QT_TRANSLATE_NOOP("ResStr", "(this computer has %1 cores)");

inline constexpr TUiText KeepFolders = QT_TRANSLATE_NOOP("ResStr", "&Keep the folders below:");
inline constexpr TUiText KeepFoldersBrowse =
    QT_TRANSLATE_NOOP("ResStr", "Choose the folder whose sub-folders are kept:");
// Quotes the caption of KeepFolders without its "&" and colon, so the two have to be changed
// together.
inline constexpr TUiText NoKeepFoldersFolder = QT_TRANSLATE_NOOP(
    "ResStr",
    "Please type or browse the folder whose sub-folders are kept, or clear \"Keep the folders below\".");
inline constexpr TUiText WavFormatLabel = QT_TRANSLATE_NOOP("ResStr", "&WAV sample format:");
inline constexpr TUiText WavFormat16 = QT_TRANSLATE_NOOP("ResStr", "16-bit");
inline constexpr TUiText WavFormat24 = QT_TRANSLATE_NOOP("ResStr", "24-bit");
// Floating point samples can go beyond full scale, so loud peaks survive; the 16-bit and 24-bit
// integer formats have to cut them off.
inline constexpr TUiText WavFormatFloat = QT_TRANSLATE_NOOP("ResStr", "32-bit floating point (never clips)");
inline constexpr TUiText CopyTags = QT_TRANSLATE_NOOP("ResStr", "Copy &tags into the WAV files");
inline constexpr TUiText SafeNames =
    QT_TRANSLATE_NOOP("ResStr", "Replace characters the o&utput drive does not accept");
inline constexpr TUiText IfWavExistsLabel = QT_TRANSLATE_NOOP("ResStr", "When a WAV file already e&xists:");
inline constexpr TUiText IfWavExistsAsk = QT_TRANSLATE_NOOP("ResStr", "Ask each time");
// Needs a decoder that can tell whether a WAV file is complete; CannotCheck is the phrase for one
// that cannot.
inline constexpr TUiText IfWavExistsSkip = QT_TRANSLATE_NOOP("ResStr", "Skip it if it is complete");
inline constexpr TUiText IfWavExistsReplace = QT_TRANSLATE_NOOP("ResStr", "Replace it");
inline constexpr TUiText WavPresetLabel = QT_TRANSLATE_NOOP("ResStr", "&Make WAV files for:");
inline constexpr TUiText PresetAsMp3 = QT_TRANSLATE_NOOP("ResStr", "As the MP3 (no change)");
// The preset names spell out the values they stand for, so a preset whose values change needs a
// new text as well. PresetBroadcast names no channels, unlike the other presets with fixed values.
inline constexpr TUiText PresetAudioCd = QT_TRANSLATE_NOOP("ResStr", "Audio CD (44.1 kHz, 16-bit, stereo)");
inline constexpr TUiText PresetSampler = QT_TRANSLATE_NOOP("ResStr", "Sampler (44.1 kHz, 16-bit, mono)");
inline constexpr TUiText PresetBroadcast = QT_TRANSLATE_NOOP("ResStr", "Broadcast (48 kHz, 24-bit)");
inline constexpr TUiText PresetSpeech =
    QT_TRANSLATE_NOOP("ResStr", "Speech recognition (16 kHz, 16-bit, mono)");
inline constexpr TUiText PresetCustom = QT_TRANSLATE_NOOP("ResStr", "Custom");
inline constexpr TUiText SampleRateLabel = QT_TRANSLATE_NOOP("ResStr", "Sample &rate:");
// A sample rate or the channels as the MP3 file has them.
inline constexpr TUiText AsTheMp3 = QT_TRANSLATE_NOOP("ResStr", "As the MP3");
// %1 is in whole hertz, while the preset names use kilohertz: 44100 Hz here is 44.1 kHz there.
inline constexpr TUiText SampleRateHz = QT_TRANSLATE_NOOP("ResStr", "%1 Hz");
inline constexpr TUiText ChannelsLabel = QT_TRANSLATE_NOOP("ResStr", "Ch&annels:");
inline constexpr TUiText ChannelsMono = QT_TRANSLATE_NOOP("ResStr", "Mono (one channel)");
inline constexpr TUiText ChannelsStereo = QT_TRANSLATE_NOOP("ResStr", "Stereo (two channels)");
// Dither is offered for sound that was resampled or mixed. Switching it off asks something of the
// decoder too, for which CannotNoDither is the phrase.
inline constexpr TUiText Dither = QT_TRANSLATE_NOOP("ResStr", "D&ither resampled or mixed sound");
// Help menu.
inline constexpr TUiText HelpContents = QT_TRANSLATE_NOOP("ResStr", "Contents...");
inline constexpr TUiText HelpFaq = QT_TRANSLATE_NOOP("ResStr", "Frequently Asked Questions (FAQ)");
inline constexpr TUiText HelpSupport = QT_TRANSLATE_NOOP("ResStr", "Technical Support");
inline constexpr TUiText SiteOnTheWeb = QT_TRANSLATE_NOOP("ResStr", "%1 on the web");
inline constexpr TUiText HelpAbout = QT_TRANSLATE_NOOP("ResStr", "About...");

// Tray menu.
inline constexpr TUiText TrayShowWindow = QT_TRANSLATE_NOOP("ResStr", "&Show");
inline constexpr TUiText TrayExit = QT_TRANSLATE_NOOP("ResStr", "&Exit");

// Log window, file list, folder browser.
inline constexpr TUiText LogWindowTitle = QT_TRANSLATE_NOOP("ResStr", "Tonewright Log");
inline constexpr TUiText Mp3FileType = QT_TRANSLATE_NOOP("ResStr", "MP3 File");
inline constexpr TUiText PathColumn = QT_TRANSLATE_NOOP("ResStr", "Path");
inline constexpr TUiText SizeColumn = QT_TRANSLATE_NOOP("ResStr", "Size");
inline constexpr TUiText DateColumn = QT_TRANSLATE_NOOP("ResStr", "Date");
inline constexpr TUiText ChooseOutputFolder =
    QT_TRANSLATE_NOOP("ResStr", "Choose folder where decoded waves should be saved:");

// Help: the viewer binding's messages and the help window.
inline constexpr TUiText HelpLibraryMissing =
    QT_TRANSLATE_NOOP("ResStr", "HHCtrl.OCX not installed!\r HTMLHELP cannot displayed!");
inline constexpr TUiText HelpEntryPointMissing =
    QT_TRANSLATE_NOOP("ResStr", "Function HTMLHELP cannot loaded!");
inline constexpr TUiText HelpWindowTitle = QT_TRANSLATE_NOOP("ResStr", "Tonewright Help");
inline constexpr TUiText HelpFileUnreadable =
    QT_TRANSLATE_NOOP("ResStr", "The help file \"%1\" cannot be opened.");
inline constexpr TUiText HelpTopicMissing = QT_TRANSLATE_NOOP("ResStr", "The help file has no page \"%1\".");
inline constexpr TUiText HelpIndexItem = QT_TRANSLATE_NOOP("ResStr", "Index...");
// The bare word suits a title, while HelpIndexItem has the dots that mark a menu item opening
// something further. HelpContentsTitle and HelpContents differ in the same way.
inline constexpr TUiText HelpIndexTitle = QT_TRANSLATE_NOOP("ResStr", "Index");
inline constexpr TUiText HelpContentsTitle = QT_TRANSLATE_NOOP("ResStr", "Contents");

// About box.
inline constexpr TUiText AboutNotice1 =
    QT_TRANSLATE_NOOP("ResStr", "Copyright (c) The Tonewright developers");
inline constexpr TUiText AboutTitle = QT_TRANSLATE_NOOP("ResStr", "About Tonewright");
inline constexpr TUiText AboutNotice2 = QT_TRANSLATE_NOOP("ResStr", "Free of charge. All rights reserved.");

} // namespace ResStr
