#pragma once

#include <thread>

namespace corvane {

// Where Qt's fonts come from fontconfig, the first font a window asks for
// makes fontconfig read its whole configuration, a few milliseconds of work
// that would hold up the first window. Started before the application
// object, it runs on another core while Qt connects to the display.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // Waits until the configuration is read; call before the first font is
    // asked for, so that the two never read it twice over.
    void finish();

private:
    std::thread thread_;
};

} // namespace corvane
