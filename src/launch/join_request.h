#pragma once

#include "common/server_address.h"
#include "launch/launch_refusal.h"

#include <QMetaType>
#include <QString>

#include <optional>
#include <variant>

namespace corvane {

// The player asked to join a server: everything the start needs, read once
// where the player chose it and handed on as it is.
struct JoinRequest {
    enum class From {
        FastConnection, // typed into the connect tab's field
        ServerList,     // a saved server, from the connect tab's grid or the browser's Saved tab
        Browser,        // a server the browser found: Internet, LAN or History
        SlotWait,       // joined by itself once a slot freed
        CommandLine,    // --connect
    };

    ServerAddress address;
    QString name; // as the server or the list names it; may be empty
    // Given for this join; none: the connect tab's password field, if any.
    std::optional<QString> password;
    From from = From::ServerList;
};

// Whether the player typed it: a mistake there is theirs to put right (a
// warning), while one in a file or from a server goes to the error box.
bool typedByPlayer(JoinRequest::From from);

// Reads the address of a join, without the blanks around it; a refusal says
// why it cannot be joined (none given, or not one the address grammar reads).
std::variant<ServerAddress, LaunchRefusal> readJoinAddress(const QString &text, JoinRequest::From from);

} // namespace corvane

Q_DECLARE_METATYPE(corvane::JoinRequest)
