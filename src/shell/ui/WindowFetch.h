#pragma once
// The real-time download through the main window's JV-Link, for the views
// that fetch the data-mining forecasts ("0B13") of the race they show.

#include "prediction/kzRACE.h"
#include "shell/ui/MainWindow.h"

#include <string>
#include <string_view>

namespace pw {

class WindowFetch : public RealTimeFetch {
public:
    explicit WindowFetch(MainWindow& window) : window_(window) {}
    void Fetch(std::string_view spec, std::string_view key) override {
        window_.Realtime(std::string(spec), std::string(key));
    }

private:
    MainWindow& window_;
};

} // namespace pw
