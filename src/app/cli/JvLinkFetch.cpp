/*
 * Runs one real-time download through a JV-Link opened from the home folder, handing it with the
 * store folder and the OdzSave setting to JvODDS.
 */
#include "app/cli/JvLinkFetch.h"

#include "jvlink/JvErrText.h"
#include "jvlink/JvODDS.h"
#include "jvlink/SourceJvLink.h"

#include <memory>
#include <ostream>

namespace pw::cli {

void JvLinkFetch::Fetch(std::string_view dataSpec, std::string_view key) {
    // Each call opens and initialises its own JV-Link.
    std::unique_ptr<JvLink> jvLink = OpenJvLink(state_.Home);
    int r = jvLink->JVInit(SoftwareId);
    // Any nonzero JVInit result ends the fetch before JvOpen; failures are only written to err_,
    // since Fetch returns nothing.
    if (r != 0) {
        err_ << "pursewright-cli: " << dataSpec << " not fetched: JVInit: " << JvErrText(r) << "\n";
        return;
    }
    NullProgress progress;
    JvODDS odds(*jvLink, progress, state_.DenDir, state_.AppSettings.OdzSave);
    DownloadResult result = odds.JvOpen(dataSpec, key);
    if (!result.Ok()) {
        err_ << "pursewright-cli: " << dataSpec << " not fetched: " << result.detail << "\n";
    }
}

} // namespace pw::cli
