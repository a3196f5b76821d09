#include "app/cli/Cli.h"

#include "records/Den.h"
#include "records/Dmt.h"
#include "records/Han.h"
#include "records/Pay.h"
#include "records/Sei.h"
#include "records/Syu.h"
#include "records/Uma.h"
#include "records/vFuk.h"
#include "records/vIjo.h"
#include "records/vJokey.h"
#include "records/vTan.h"
#include "records/vTan3.h"
#include "records/vTkg.h"
#include "records/vUma.h"
#include "records/vWak.h"
#include "records/vWide.h"

#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <type_traits>

namespace pw::cli {

namespace {

// What a record read gives: whether a record was read, and its properties.
struct Reading {
    bool file = false;
    PropertyList properties;
};

template <typename Record> Reading Read(const std::string& path) {
    Record r;
    r.Jv_Open(path);
    return {r.File(), r.Properties()};
}

// The odds records with the rankings that need no axis horse built, as the
// odds viewer builds them after loading.
template <typename Record> Reading ReadOdds(const std::string& path) {
    Record r;
    r.Jv_Open(path);
    if constexpr (std::is_same_v<Record, vWak>) {
        r.Odds_Ninki_Sort();
        r.Odds_Ninki();
    } else if constexpr (requires { r.Odds_Ninki(); }) {
        r.Odds_Ninki();
    }
    return {r.File(), r.Properties()};
}

// The record class of a store file, by the first two letters of its name.
const std::map<std::string, std::function<Reading(const std::string&)>>& Readers() {
    static const std::map<std::string, std::function<Reading(const std::string&)>> readers = {
        {"RA", Read<JvDen>},     {"SE", Read<JvSei>},    {"HR", Read<JvPay>},    {"CK", Read<JvSYU>},
        {"UM", Read<JvUma>},     {"HN", Read<JvHan>},    {"DM", Read<vDmt>},     {"AV", Read<vIjo>},
        {"JC", Read<vJokey>},    {"WH", Read<vTkg>},     {"ZO", ReadOdds<vWak>}, {"UO", ReadOdds<vUma>},
        {"WO", ReadOdds<vWide>}, {"SO", ReadOdds<vTan>}, {"YO", ReadOdds<vFuk>}, {"QO", ReadOdds<vTan3>},
    };
    return readers;
}

} // namespace

// record FILE: reads a store file with the record class its name calls for
// and prints the record's properties, one Name=value a line.
int Record(Context& ctx) {
    if (ctx.args.size() != 1) {
        ctx.err << "usage: pursewright-cli record FILE\n";
        return 2;
    }
    const std::string& path = ctx.args[0];
    std::string prefix = std::filesystem::path(path).filename().string().substr(0, 2);
    for (char& c : prefix) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    auto reader = Readers().find(prefix);
    if (reader == Readers().end()) {
        ctx.err << "pursewright-cli: " << path << ": no record class reads files named \"" << prefix
                << "...\"\n";
        return 1;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        ctx.err << "pursewright-cli: " << path << ": no such file\n";
        return 1;
    }
    Reading reading = reader->second(path);
    for (const auto& [name, value] : reading.properties) {
        ctx.out << name << "=" << value << "\n";
    }
    if (!reading.file) {
        ctx.err << "pursewright-cli: " << path << ": no record could be read\n";
        return 1;
    }
    return 0;
}

} // namespace pw::cli
