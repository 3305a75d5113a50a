#pragma once

// Texts the user sees in status lines and questions, and the maker's addresses.
namespace ResStr {

inline constexpr char AppTitle[] = "Tonewright 2.7";
inline constexpr char VersionText[] = "Version 2.7";

// Maker's addresses (reserved domain until the real ones are known).
inline constexpr char SupportEMail[] = "support@example.org";
inline constexpr char HomePage[] = "https://www.example.org/";
inline constexpr char SupportPage[] = "https://www.example.org/Tonewright/support.htm";
inline constexpr char SiteName[] = "example.org";

// Error report box.
inline constexpr char ErrorReportCaption[] = "Error Report";
inline constexpr char ErrorReportLine1[] = "We are sorry that a problem has encounted:";
inline constexpr char ErrorReportLine2[] = "Please tell me the Error to %1:";
inline constexpr char ErrorReportLine6[] = "Thank you.";

// Settings store.
inline constexpr char UnableToWrite[] = "Unable to write to %1";

// One running program per settings folder.
inline constexpr char InstanceDidNotAnswer[] =
    "Tonewright is running already with the same settings folder but did not take the files of this start. "
    "Nothing was queued; try again, or close the running Tonewright first.";
inline constexpr char InstanceStarting[] =
    "Another Tonewright is starting with the same settings folder. Nothing was queued; try again.";
inline constexpr char InstanceNoRuntimeFolder[] =
    "The user's runtime folder cannot be used, so a second Tonewright on the same settings folder cannot be "
    "noticed.";
inline constexpr char InstanceCannotListen[] =
    "A second Tonewright on the same settings folder cannot be noticed: the socket \"%1\" cannot be made "
    "(%2).";

// Main window status line.
inline constexpr char WaitingForBegin[] = "Waiting for begin:";
inline constexpr char NoFilesToDecode[] = "No files to decode...";
inline constexpr char OneFileToDecode[] = "One file to decode...";
inline constexpr char FilesToDecode[] = "%1 files to decode...";

// File list.
inline constexpr char IsDecodingNow[] = "%1 is decoding now!";
inline constexpr char CannotReadFile[] = "Cannot read the file \"%1\": %2";
inline constexpr char NotARegularFile[] = "not a regular file";
inline constexpr char NameWithLineBreak[] =
    "The file \"%1\" was not added: its name holds a line break, which the saved list cannot keep.";
inline constexpr char NamesWithLineBreak[] =
    "%1 files were not added, the first of them \"%2\": their names hold line breaks, which the saved list "
    "cannot keep.";

// Decoding batch.
inline constexpr char DecoderNotFound[] = "The file \"%1\" couldn't be found.";
inline constexpr char HintCaption[] = "Hint";
inline constexpr char InputOutputSame[] = "Input file and output file must be different!";
inline constexpr char InformationCaption[] = "Information";
inline constexpr char SameOutputTwice[] =
    "Two files of the list would be decoded to the same file \"%1\", and the second would replace the "
    "first.\r\n\r\nRemove one of them from the list, or let each WAV file go beside its MP3 file.";
inline constexpr char OutputDecodedEarlier[] =
    "The output file \"%1\" was already written by this batch for another file; it is not replaced.";
inline constexpr char FileExists[] = "File \"%1\" already exists.\r\n\r\nAre you sure overwrite it?";
inline constexpr char OverwriteCaption[] = "Overwrite file?";
inline constexpr char StopQuestion[] =
    "Do you want to stop decoding now or stop Decoding when the currently processed file is done?";
inline constexpr char QuestionCaption[] = "Question";
inline constexpr char StopNow[] = "Stop now";
inline constexpr char WhenDone[] = "When done";
inline constexpr char AbortAndExit[] = "Would you want to abort decoding and exit?";
inline constexpr char WarningCaption[] = "Warning";
inline constexpr char ViewLogQuestion[] = "At least one error occurred. Do you want to view the log?";
inline constexpr char ViewLogCaption[] = "warning";
inline constexpr char Starting[] = "Starting...";
inline constexpr char WorkingOnFile[] = "Working on file %1 of %2: \"%3\"";
inline constexpr char WorkingOnFiles[] = "Working on files %1 to %2 of %3: \"%4\" and %5 more";
inline constexpr char TrayProgress[] = "Current file:%1, Percent: %2%";
inline constexpr char TrayProgressMany[] = "Files at once:%1, Percent: %2%";
inline constexpr char DecodingFinished[] = "Decoding finished";
inline constexpr char FinishedDecode[] = "Finished decode";
inline constexpr char MovedToTrash[] = "Moved \"%1\" to the trash.";
inline constexpr char DecodeError[] = "An error occurred while trying to decode \"%1\"!";
inline constexpr char CannotStart[] = "The decoder could not be started for \"%1\": %2";
inline constexpr char BatchStopped[] = "The batch stopped: %1";
inline constexpr char DecodedOne[] = "Decoded one file in %1";
inline constexpr char DecodedMany[] = "Decoded %1 files in %2";
inline constexpr char OneFailed[] =
    "One file couldn't be decoded,probably wrong format or using with other application.";
inline constexpr char ManyFailed[] =
    "%1 files couldn't be decoded,probably wrong format or using with other application.";

// Options dialog.
inline constexpr char NoOutputFolder[] =
    "Please type or browse the folder for the WAV files, or choose \"Same as "
    "input file folder\".";
inline constexpr char OptionsCaption[] = "Options";
inline constexpr char OneCoreHint[] = "(this computer has 1 core)";
inline constexpr char CoresHint[] = "(this computer has %1 cores)";

// Help: the viewer binding's messages and the help window.
inline constexpr char HelpLibraryMissing[] = "HHCtrl.OCX not installed!\r HTMLHELP cannot displayed!";
inline constexpr char HelpEntryPointMissing[] = "Function HTMLHELP cannot loaded!";
inline constexpr char HelpWindowTitle[] = "Tonewright Help";
inline constexpr char HelpFileUnreadable[] = "The help file \"%1\" cannot be opened.";
inline constexpr char HelpTopicMissing[] = "The help file has no page \"%1\".";

// About box.
inline constexpr char AboutNotice1[] = "Copyright (c) The Tonewright developers";
inline constexpr char AboutNotice2[] = "Free of charge. All rights reserved.";

} // namespace ResStr
