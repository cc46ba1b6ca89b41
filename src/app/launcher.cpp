#include "app/launcher.h"

#include "app/tform1.h"
#include "maps/tform2.h"
#include "servers/tform3.h"
#include "servers/tform4.h"

namespace corvane {

Launcher::Launcher(Desktop &desktop)
{
    form1_ = std::make_unique<TForm1>(desktop, state_);
    form2_ = std::make_unique<TForm2>(desktop, state_);
    form3_ = std::make_unique<TForm3>(desktop, form1_->servers(),
                                      [form1 = form1_.get()] { return form1->currentServerRow(); });
    form4_ = std::make_unique<TForm4>(desktop, form1_->servers());
    form1_->setDialogs(form2_.get(), form3_.get(), form4_.get());
}

Launcher::~Launcher() = default;

} // namespace corvane
