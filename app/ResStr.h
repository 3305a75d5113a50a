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

} // namespace ResStr
