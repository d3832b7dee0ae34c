// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the addresses the program asks to open (web addresses and local
// pages), so that a run never starts a browser.
#pragma once

#include <QObject>
#include <QUrl>

namespace corvane::monkey {

class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  // Becomes the handler of http and https addresses.
  UrlCatcher();
  ~UrlCatcher() override;
  int opened() const { return opened_; }

  Q_INVOKABLE void open(const QUrl& address) {
    (void)address;
    ++opened_;
  }

 private:
  int opened_ = 0;
};

}  // namespace corvane::monkey
