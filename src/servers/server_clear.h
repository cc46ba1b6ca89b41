#pragma once

class QObject;

namespace corvane {

class Desktop;
class ServerList;

// Empties the server list and writes it at once. Like Add and Change, Clear
// never writes over a list the start-up could not read, since the file may
// hold servers the player has never seen: it warns instead.
void clearServerList(Desktop &desktop, QObject *owner, ServerList &servers);

} // namespace corvane
