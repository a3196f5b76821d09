#include "app/cli/Cli.h"

#include "jvlink/sample/SampleFolder.h"
#include "jvlink/sample/SampleGenerate.h"

#include <ctime>
#include <ostream>
#include <string>

namespace pw::cli {
namespace {

constexpr unsigned long long kDefaultSeed = 1;

int SampleUsage(std::ostream& err) {
    err << "usage: pursewright-cli sample DIR [--seed N] [--date yyyymmdd]\n"
           "  writes a source folder with one race weekend (default: the last Saturday on or before today\n"
           "  and the Sunday after it; --date names any day of the weekend's week up to its Saturday,\n"
           "  or its Sunday)\n";
    return 2;
}

sample::Date Today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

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
    for (size_t i = 0; i < ctx.args.size(); ++i) {
        const std::string& a = ctx.args[i];
        if (a == "--seed" || a == "--date") {
            if (i + 1 >= ctx.args.size()) {
                ctx.err << "pursewright-cli: " << a << " needs a value\n";
                return SampleUsage(ctx.err);
            }
            const std::string& v = ctx.args[++i];
            if (a == "--seed") {
                if (v.empty() || v.size() > 19 || v.find_first_not_of("0123456789") != std::string::npos) {
                    ctx.err << "pursewright-cli: the seed \"" << v << "\" is not a whole number\n";
                    return 2;
                }
                seed = std::stoull(v);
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
    sample::SampleWeek week = sample::GenerateSampleWeek(seed, sample::WeekendSaturday(date));
    sample::SampleSummary s;
    try {
        s = sample::WriteSampleFolder(dir, week);
    } catch (const std::exception& e) {
        ctx.err << "pursewright-cli: sample: " << e.what() << "\n";
        return 1;
    }
    ctx.out << "sample week written to " << dir << " (seed " << seed << ")\n";
    ctx.out << "dates: " << Slashed(s.saturday) << " (results) and " << Slashed(s.sunday) << " (entries)\n";
    ctx.out << "meetings: " << s.meetings << ", races: " << s.races << ", runners: " << s.runners
            << ", horses: " << s.horses << "\n";
    ctx.out << "files: " << s.files << " (" << s.bytes << " bytes)\n";
    return ctx.out ? 0 : 1;
}

} // namespace pw::cli
