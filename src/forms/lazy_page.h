#pragma once

#include <functional>
#include <memory>
#include <utility>

class QWidget;

namespace corvane {

// The controls of a tab page (a uic form, `Page`) that are made when first
// wanted, when the page is first shown. The start-up is spared the pages the
// player has not opened.
template <typename Page>
class LazyPage {
public:
    // `build` lays out the page's controls and fills them.
    explicit LazyPage(std::function<void(Page &)> build) : build_(std::move(build)) {}

    bool built() const { return page_ != nullptr; }

    Page &get() const
    {
        if (!page_) {
            page_ = std::make_unique<Page>();
            build_(*page_);
        }
        return *page_;
    }

private:
    std::function<void(Page &)> build_;
    mutable std::unique_ptr<Page> page_;
};

// A page laid out after its window was set up (setUpFixedWindow): its labels
// plain text, its fields kept to one line, and its controls shown when the
// page is on the screen already (Qt shows the children of a visible widget
// only when told to).
void setUpLaidOutPage(QWidget *page);

} // namespace corvane
