/*
 * Parses the sample command's folder and options, writes a generated sample season through
 * sample::WriteSampleSeason and prints its dates and counts. Options may stand before or after the
 * folder: the first argument not starting with '-' is the folder, and a second such argument is a
 * usage error. The date defaults to today's local date and is moved to its weekend's Saturday by
 * sample::WeekendSaturday before writing.
 */
#include "app/cli/Cli.h"

#include "sample/SampleFolder.h"
#include "sample/SampleGenerate.h"

#include <ctime>
#include <ostream>
#include <string>

namespace pw::cli {
namespace {

// Seed used when --seed is not given; the summary prints the seed either way.
constexpr unsigned long long kDefaultSeed = 1;
// Upper bound of --weeks, the 520 the usage text names.
constexpr int kMaxWeeks = 520;

// Returns 2, the status of every usage error here, so callers can return its result directly.
int SampleUsage(std::ostream& err) {
    err << "usage: pursewright-cli sample DIR [--seed N] [--date yyyymmdd] [--weeks N]\n"
           "  writes a source folder with one race weekend (default: the last Saturday on or before today\n"
           "  and the Sunday after it; --date names any day of the weekend's week up to its Saturday,\n"
           "  or its Sunday); --weeks N writes N consecutive weekends ending with that one, the same\n"
           "  horses running again (1 to 520, default 1)\n";
    return 2;
}

sample::Date Today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, hence the two offsets below.
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// Cuts the yyyymmdd of sample::Ymd at 4 and 6 to give yyyy/mm/dd.
std::string Slashed(const sample::Date& d) {
    std::string s = sample::Ymd(d);
    return s.substr(0, 4) + "/" + s.substr(4, 2) + "/" + s.substr(6, 2);
}

} // namespace

// sample DIR [--seed N] [--date yyyymmdd]: writes the sample week, a source
// folder for the JV-Link stand-in, into a new or empty folder.
int Sample(Context& ctx) {
    std::string dir;
    unsigned long long seed = kDefaultSeed;
    sample::Date date = Today();
    int weeks = 1;
    for (size_t i = 0; i < ctx.args.size(); ++i) {
        const std::string& a = ctx.args[i];
        if (a == "--seed" || a == "--date" || a == "--weeks") {
            // An option as the last argument, with no value after it, is a usage error.
            if (i + 1 >= ctx.args.size()) {
                ctx.err << "pursewright-cli: " << a << " needs a value\n";
                return SampleUsage(ctx.err);
            }
            const std::string& v = ctx.args[++i];
            if (a == "--seed") {
                // The digits-only check and the limit of 19 digits keep std::stoull from throwing,
                // since 19 digits stay below the unsigned long long maximum.
                if (v.empty() || v.size() > 19 || v.find_first_not_of("0123456789") != std::string::npos) {
                    ctx.err << "pursewright-cli: the seed \"" << v << "\" is not a whole number\n";
                    return 2;
                }
                seed = std::stoull(v);
            } else if (a == "--weeks") {
                // Three digits at most keep std::stoi in range before the 1 to kMaxWeeks test, so
                // 0 or 999 are refused with a message.
                if (v.empty() || v.size() > 3 || v.find_first_not_of("0123456789") != std::string::npos ||
                    std::stoi(v) < 1 || std::stoi(v) > kMaxWeeks) {
                    ctx.err << "pursewright-cli: the number of weeks \"" << v << "\" is not 1 to "
                            << kMaxWeeks << "\n";
                    return 2;
                }
                weeks = std::stoi(v);
            } else if (!sample::ParseYmd(v, date)) {
                ctx.err << "pursewright-cli: the date \"" << v << "\" is not a date yyyymmdd\n";
                return 2;
            }
        } else if (!a.empty() && a[0] == '-') {
            ctx.err << "pursewright-cli: unknown option \"" << a << "\"\n";
            return SampleUsage(ctx.err);
        } else if (dir.empty()) {
            dir = a;
        } else {
            return SampleUsage(ctx.err);
        }
    }
    if (dir.empty()) {
        return SampleUsage(ctx.err);
    }
    sample::SampleSummary s;
    // Failures while writing come as exceptions and end the command with status 1.
    try {
        s = sample::WriteSampleSeason(dir, seed, sample::WeekendSaturday(date), weeks);
    } catch (const std::exception& e) {
        ctx.err << "pursewright-cli: sample: " << e.what() << "\n";
        return 1;
    }
    // For a season, s.saturday and s.sunday span all weekends, the first Saturday to the last
    // Sunday.
    if (weeks == 1) {
        ctx.out << "sample week written to " << dir << " (seed " << seed << ")\n";
        ctx.out << "dates: " << Slashed(s.saturday) << " (results) and " << Slashed(s.sunday)
                << " (entries)\n";
    } else {
        ctx.out << "sample season of " << weeks << " weekends written to " << dir << " (seed " << seed
                << ")\n";
        ctx.out << "dates: " << Slashed(s.saturday) << " to " << Slashed(s.sunday)
                << " (results of every weekend but the last Sunday, which has entries)\n";
    }
    ctx.out << "meetings: " << s.meetings << ", races: " << s.races << ", runners: " << s.runners
            << ", horses: " << s.horses << "\n";
    ctx.out << "files: " << s.files << " (" << s.bytes << " bytes)\n";
    // Status 1 when writing the summary to the output stream failed.
    return ctx.out ? 0 : 1;
}

} // namespace pw::cli
