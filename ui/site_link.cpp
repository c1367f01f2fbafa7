#include "site_link.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QLabel>
#include <QPalette>
#include <QProcess>
#include <QString>
#include <QUrl>

#include "design_font.h"
#include "site_address.h"

namespace tessarin {

std::string SiteLinkAddress(std::string_view siteAddress, std::string_view versionText)
{
    std::string address(siteAddress);
    address += kSiteQuery;
    address += versionText;
    return address;
}

std::string SiteCaption(std::string_view siteAddress)
{
    const std::size_t schemeEnd = siteAddress.find("://");
    return std::string(schemeEnd == std::string_view::npos ? siteAddress : siteAddress.substr(schemeEnd + 3));
}

void ShowSiteLabel(QLabel& label)
{
    QFont font = DesignFont(11);
    font.setUnderline(false);
    label.setFont(font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    label.setPalette(palette);
    label.setCursor(Qt::PointingHandCursor);
    label.setFocusPolicy(Qt::NoFocus);
    label.setTextFormat(Qt::PlainText);
    label.setText(QString::fromLocal8Bit(SiteCaption(kSiteAddress)));
    label.adjustSize();
}

void OpenInBrowser(const std::string& address)
{
    const QByteArray bytes = QByteArray::fromStdString(address);
    if (QDesktopServices::openUrl(QUrl::fromEncoded(bytes, QUrl::TolerantMode)))
        return;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Platforms without desktop services of their own (offscreen, a bare X
    // server) still have the desktop's opener, which finds the browser through
    // BROWSER or the x-scheme-handler registered for the scheme.
    QProcess::startDetached(QStringLiteral("xdg-open"), {QString::fromLocal8Bit(bytes)});
#endif
}

} // namespace tessarin
