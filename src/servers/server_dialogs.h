#pragma once

class QObject;

namespace corvane {
class Desktop;
class ServerList;

// Entries changed in a dialog are written at once, so a launcher that is
// killed loses nothing; a list the start-up never read stays unwritten.
void saveAfterEdit(Desktop &desktop, ServerList &servers, QObject *owner);
} // namespace corvane
