#pragma once
// The data service's control as the program sees it. The program talks only
// to this interface; which implementation serves it is chosen at start-up.

#include <string>
#include <string_view>

namespace pw {

class JvLink {
public:
    virtual ~JvLink() = default;

    // 0 = ready; negative codes as JvErrText lists them.
    virtual int JVInit(std::string_view softwareId) = 0;
    // The control's own settings dialog (save folder, service options).
    virtual int JVSetUIProperties() = 0;
    // The folder in which the control keeps its downloaded files.
    virtual std::string SavePath() const = 0;
    // Four-character version text, e.g. "4901".
    virtual std::string Version() const = 0;

    // Opens accumulated data. 0 = opened; readcount = files to read,
    // downloadcount = files still to download; negative = error.
    virtual int JVOpen(std::string_view dataspec, std::string_view fromtime, int option, int& readcount,
                       int& downloadcount, std::string& lastFileTimestamp) = 0;
    // Opens real-time data for a key (a date yyyymmdd or a race key).
    virtual int JVRTOpen(std::string_view dataspec, std::string_view key) = 0;
    // Files downloaded so far; negative = error.
    virtual int JVStatus() = 0;
    // Places one record (CP932 bytes ending CR LF) in buffer. Positive = the
    // record's length; 0 = all read; -1 = the next file begins; -3 = still
    // downloading; -402/-403 = damaged file (fileName names it).
    virtual int JVRead(std::string& buffer, int& size, std::string& fileName) = 0;
    // Skips the rest of the current file.
    virtual int JVSkip() = 0;
    virtual int JVFiledelete(std::string_view fileName) = 0;
    // Draws the racing silks described by the text (UTF-8) into a BMP file.
    virtual int JVFukuFile(std::string_view pattern, std::string_view filePath) = 0;
    virtual int JVClose() = 0;
};

} // namespace pw
