#pragma once

#include "transport/network_transport.h"

#include <QNetworkAccessManager>

namespace corvane {

class QtHttpSession final : public HttpSession {
public:
    QtHttpSession();

    std::unique_ptr<HttpTransfer> get(const HttpGet &request, Events events) override;

private:
    QNetworkAccessManager manager_;
};

} // namespace corvane
