#pragma once

#include "transport/network_transport.h"

#include <QNetworkAccessManager>

namespace corvane {

// GETs through Qt's HTTP client: one manager for the session, so that its
// cookie jar keeps what the servers set for as long as the session lives.
class QtHttpSession final : public HttpSession {
public:
    QtHttpSession();

    std::unique_ptr<HttpTransfer> get(const HttpGet &request, Events events) override;

private:
    QNetworkAccessManager manager_;
};

} // namespace corvane
