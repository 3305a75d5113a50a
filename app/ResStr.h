#pragma once

#include <QString>

// Texts the user sees in status lines and questions, and the maker's addresses.
namespace ResStr {

using namespace Qt::StringLiterals;

inline const QString AppTitle = u"Tonewright 2.7"_s;
inline const QString VersionText = u"Version 2.7"_s;

// Maker's addresses (reserved domain until the real ones are known).
inline const QString SupportEMail = u"support@example.org"_s;
inline const QString HomePage = u"https://www.example.org/"_s;
inline const QString SupportPage = u"https://www.example.org/Tonewright/support.htm"_s;
inline const QString SiteName = u"example.org"_s;

// Error report box.
inline const QString ErrorReportCaption = u"Error Report"_s;
inline const QString ErrorReportLine1 = u"We are sorry that a problem has encounted:"_s;
inline const QString ErrorReportLine2 = u"Please tell me the Error to %1:"_s;
inline const QString ErrorReportLine6 = u"Thank you."_s;

// One running program per settings folder.
inline const QString InstanceDidNotAnswer =
    u"Tonewright is running already with the same settings folder but did not take the files of this start. "
    u"Nothing was queued; try again, or close the running Tonewright first."_s;
inline const QString InstanceStarting =
    u"Another Tonewright is starting with the same settings folder. Nothing was queued; try again."_s;
inline const QString InstanceNoRuntimeFolder =
    u"The user's runtime folder cannot be used, so a second Tonewright on the same settings folder cannot be "
    u"noticed."_s;
inline const QString HandOverStarted =
    u"Tonewright is running already: it added the files of this start to its queue and is decoding them."_s;
inline const QString HandOverQueued =
    u"Tonewright is running already: it added the files of this start to its queue."_s;
inline const QString HandOverNotStarted =
    u"Tonewright is running already: it added the files of this start to its queue, but no batch started "
    u"(one is ending, a dialog is open, or starting asks a question first)."_s;
inline const QString HandOverTooLarge =
    u"The files of this start (on the command line and the clipboard) are too many to hand to the running "
    u"Tonewright. Nothing was queued."_s;
inline const QString InstanceCannotListen =
    u"A second Tonewright on the same settings folder cannot be noticed: the socket \"%1\" cannot be made "
    u"(%2)."_s;

// Main window status line.
inline const QString WaitingForBegin = u"Waiting for begin:"_s;
inline const QString NoFilesToDecode = u"No files to decode..."_s;
inline const QString OneFileToDecode = u"One file to decode..."_s;
inline const QString FilesToDecode = u"%1 files to decode..."_s;

// File list.
inline const QString IsDecodingNow = u"%1 is decoding now!"_s;
inline const QString CannotReadFile = u"Cannot read the file \"%1\": %2"_s;
inline const QString NotARegularFile = u"not a regular file"_s;
inline const QString NameWithLineBreak =
    u"The file \"%1\" was not added: its name holds a line break, which the saved list cannot keep."_s;
inline const QString NamesWithLineBreak =
    u"%1 files were not added, the first of them \"%2\": their names hold line breaks, which the saved list "
    u"cannot keep."_s;

// Decoding batch.
inline const QString DecoderNotFound = u"The file \"%1\" couldn't be found."_s;
inline const QString HintCaption = u"Hint"_s;
inline const QString InputOutputSame = u"Input file and output file must be different!"_s;
inline const QString InformationCaption = u"Information"_s;
inline const QString SameOutputTwice =
    u"Two files of the list would be decoded to the same file \"%1\", and the second would replace the "
    u"first:\r\n\r\n\"%2\"\r\n\"%3\"\r\n\r\nRemove one of them from the list, or let each WAV file go beside "
    u"its MP3 file."_s;
inline const QString DecoderLacks =
    u"The decoder \"%1\" cannot do what the options ask: %2.\r\n\r\nChoose other options, or put "
    u"Tonewright's own decoder back in its place."_s;
inline const QString DecoderDidNotAnswer =
    u"the decoder did not say what it can do (it does not know \"--capabilities\")"_s;
inline const QString CannotPcm24 = u"write 24-bit WAV files"_s;
inline const QString CannotFloat = u"write 32-bit floating point WAV files"_s;
inline const QString CannotTags = u"copy tags into the WAV files"_s;
inline const QString CannotCheck = u"check whether a WAV file is complete (to skip it)"_s;
inline const QString SkippedComplete = u"\"%1\": skipped (already complete)"_s;
inline const QString SamplesClipped = u"\"%1\": %2 samples clipped (peak %3 dBFS)"_s;
inline const QString OneSkipped = u"One file skipped (already complete)."_s;
inline const QString ManySkipped = u"%1 files skipped (already complete)."_s;
inline const QString OneClipped = u"One file clipped: see its line above."_s;
inline const QString ManyClipped = u"%1 files clipped: see their lines above."_s;
inline const QString OutputDecodedEarlier =
    u"The output file \"%1\" was already written by this batch for another file; it is not replaced."_s;
inline const QString FileExists = u"File \"%1\" already exists.\r\n\r\nAre you sure overwrite it?"_s;
inline const QString OverwriteCaption = u"Overwrite file?"_s;
inline const QString StopQuestion =
    u"Do you want to stop decoding now or stop Decoding when the currently processed file is done?"_s;
inline const QString QuestionCaption = u"Question"_s;
inline const QString StopNow = u"Stop now"_s;
inline const QString WhenDone = u"When done"_s;
inline const QString AbortAndExit = u"Would you want to abort decoding and exit?"_s;
inline const QString WarningCaption = u"Warning"_s;
inline const QString ViewLogQuestion = u"At least one error occurred. Do you want to view the log?"_s;
inline const QString ViewLogCaption = u"warning"_s;
inline const QString Starting = u"Starting..."_s;
inline const QString WorkingOnFile = u"Working on file %1 of %2: \"%3\""_s;
inline const QString WorkingOnFiles = u"Working on files %1 to %2 of %3: \"%4\" and %5 more"_s;
inline const QString TrayProgress = u"Current file:%1, Percent: %2%"_s;
inline const QString TrayProgressMany = u"Files at once:%1, Percent: %2%"_s;
inline const QString DecodingFinished = u"Decoding finished"_s;
inline const QString FinishedDecode = u"Finished decode"_s;
inline const QString MovedToTrash = u"Moved \"%1\" to the trash."_s;
inline const QString SourceKept =
    u"\"%1\" could neither be moved to the trash nor deleted; it stays where it is."_s;
inline const QString SourceKeptOutputNotOnDisk =
    u"\"%1\" stays where it is: its WAV file \"%2\" could not be written to the disk."_s;
inline const QString DecodeError = u"An error occurred while trying to decode \"%1\"!"_s;
inline const QString CannotStart = u"The decoder could not be started for \"%1\": %2"_s;
inline const QString BatchStopped = u"The batch stopped: %1"_s;
inline const QString DecodedOne = u"Decoded one file in %1"_s;
inline const QString DecodedMany = u"Decoded %1 files in %2"_s;
inline const QString OneFailed =
    u"One file couldn't be decoded,probably wrong format or using with other application."_s;
inline const QString ManyFailed =
    u"%1 files couldn't be decoded,probably wrong format or using with other application."_s;

// Options dialog.
inline const QString NoOutputFolder =
    u"Please type or browse the folder for the WAV files, or choose \"Same as "
    u"input file folder\"."_s;
inline const QString OptionsCaption = u"Options"_s;
inline const QString OneCoreHint = u"(this computer has 1 core)"_s;
inline const QString CoresHint = u"(this computer has %1 cores)"_s;
inline const QString KeepFolders = u"&Keep the folders below:"_s;
inline const QString KeepFoldersBrowse = u"Choose the folder whose sub-folders are kept:"_s;
inline const QString NoKeepFoldersFolder =
    u"Please type or browse the folder whose sub-folders are kept, or clear \"Keep the folders below\"."_s;
inline const QString WavFormatLabel = u"&WAV sample format:"_s;
inline const QString WavFormat16 = u"16-bit (as today)"_s;
inline const QString WavFormat24 = u"24-bit"_s;
inline const QString WavFormatFloat = u"32-bit floating point (never clips)"_s;
inline const QString CopyTags = u"Copy &tags into the WAV files"_s;
inline const QString IfWavExistsLabel = u"When a WAV file already e&xists:"_s;
inline const QString IfWavExistsAsk = u"Ask (as today)"_s;
inline const QString IfWavExistsSkip = u"Skip it if it is complete"_s;
inline const QString IfWavExistsReplace = u"Replace it"_s;

// Help: the viewer binding's messages and the help window.
inline const QString HelpLibraryMissing = u"HHCtrl.OCX not installed!\r HTMLHELP cannot displayed!"_s;
inline const QString HelpEntryPointMissing = u"Function HTMLHELP cannot loaded!"_s;
inline const QString HelpWindowTitle = u"Tonewright Help"_s;
inline const QString HelpFileUnreadable = u"The help file \"%1\" cannot be opened."_s;
inline const QString HelpTopicMissing = u"The help file has no page \"%1\"."_s;

// About box.
inline const QString AboutNotice1 = u"Copyright (c) The Tonewright developers"_s;
inline const QString AboutNotice2 = u"Free of charge. All rights reserved."_s;

} // namespace ResStr
