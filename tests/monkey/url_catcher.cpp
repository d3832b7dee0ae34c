// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/monkey/url_catcher.h"

#include <QDesktopServices>

namespace corvane::monkey {

// Routes openUrl() calls for three schemes to open(), which Qt finds by name and must be
// invokable, until destruction removes the handlers.
UrlCatcher::UrlCatcher() {
  for (const char* scheme : {"http", "https", "file"})
    QDesktopServices::setUrlHandler(scheme, this, "open");
}

UrlCatcher::~UrlCatcher() {
  for (const char* scheme : {"http", "https", "file"}) QDesktopServices::unsetUrlHandler(scheme);
}

}  // namespace corvane::monkey
