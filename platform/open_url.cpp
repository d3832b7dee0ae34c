// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/open_url.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace corvane::platform {

bool open_url(const std::string& address) {
  QUrl url(QString::fromStdString(address), QUrl::StrictMode);
  // Only web addresses: a file or other scheme would run whatever handles it.
  if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) return false;
  return QDesktopServices::openUrl(url);
}

bool open_local_page(const std::string& path) {
  const QFileInfo page(QString::fromStdString(path));
  if (!page.isFile() || page.suffix() != "html") return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(page.canonicalFilePath()));
}

}  // namespace corvane::platform
