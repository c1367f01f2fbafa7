#pragma once
// The site link: the address it opens and how it asks the desktop to open it.

#include <string>
#include <string_view>

class QLabel;

namespace tessarin {

// The query that names the program; the version text follows it.
inline constexpr char kSiteQuery[] = "?utm_source=calc&utm_medium=win&utm_campaign=tessarin&utm_term=";

// The address the link opens: the site address, the query and the version
// text, joined as they are (8-bit text, nothing escaped or encoded).
std::string SiteLinkAddress(std::string_view siteAddress, std::string_view versionText);

// The caption of the link: the site address without its scheme.
std::string SiteCaption(std::string_view siteAddress);

// Shows the site address on the label: its host, blue, not underlined,
// hand cursor, no focus, Tahoma 11 px, sized to its text.
void ShowSiteLabel(QLabel& label);

// Asks the desktop to open the address in the default browser. The result is
// ignored: without a browser nothing happens.
void OpenInBrowser(const std::string& address);

} // namespace tessarin
