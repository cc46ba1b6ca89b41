#pragma once

#include "query/query_failure.h"

#include <QString>

namespace corvane {

struct ServerInfo;

// Why a server gave no answer, in the interface language. The query's own
// reasons are English only.
QString failureText(QueryFailure failure);

// "3/8", with the bots apart: "3/8, bots: 2".
QString playersText(const ServerInfo &info);

// Time on a server as "42 s", "12:05" or "1:02:05".
QString durationText(double seconds);

} // namespace corvane
