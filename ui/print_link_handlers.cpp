// Print and the site link.
#include "Unit_calc_block.h"
#include "report_printer.h"
#include "site_address.h"
#include "site_link.h"
#include "version_text.h"

void TFormCalc::ButtonPrintClick(QObject*)
{
    // Prints the report pane's document as one job; a missing default printer or a refused job
    // propagates as tessarin::Exception.
    tessarin::PrintOnDefaultPrinter(*RichEdit->document(), QStringLiteral("Расчет"));
}

void TFormCalc::LabelSiteClick(QObject*)
{
    // Opens the site address with the query and version text appended.
    tessarin::OpenInBrowser(tessarin::SiteLinkAddress(tessarin::kSiteAddress, tessarin::VersionText()));
}
