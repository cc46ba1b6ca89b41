#pragma once

class QTableView;

namespace corvane {

class ServerList;

// The connect tab's grid over the server list: whole rows picked one at a
// time, nothing edited in place, the list's header as the title row, the
// name column as laid out and the address column taking the rest.
void setUpServerGrid(QTableView *grid, ServerList &list);

// The grid row that is current (1 for the first server); 1 until the player
// picks one.
int currentGridRow(const QTableView *grid);

} // namespace corvane
