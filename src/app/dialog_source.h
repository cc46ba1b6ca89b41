#pragma once

class TForm2;
class TForm3;
class TForm4;

namespace corvane {

// Where the main window gets its three dialogs. A dialog may be made only
// when it is first asked for, so nothing a player cannot see yet is built
// before the main window is on the screen.
class DialogSource {
public:
    virtual TForm2 &addMapDialog() = 0;
    virtual TForm3 &addServerDialog() = 0;
    virtual TForm4 &editServerDialog() = 0;

protected:
    ~DialogSource() = default;
};

} // namespace corvane
