#pragma once
// The real-time download of the command line's views: the home folder's
// JV-Link, opened on the first request. A failure is reported on stderr and
// the view is shown without the data fetched.

#include "prediction/kzRACE.h"
#include "shell/GlobalState.h"

#include <iosfwd>
#include <string_view>

namespace pw::cli {

class JvLinkFetch : public RealTimeFetch {
public:
    JvLinkFetch(const GlobalState& state, std::ostream& err) : state_(state), err_(err) {}

    void Fetch(std::string_view dataSpec, std::string_view key) override;

private:
    const GlobalState& state_;
    std::ostream& err_;
};

} // namespace pw::cli
