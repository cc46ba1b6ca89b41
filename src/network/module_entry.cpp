#include "network/linked_network_module.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT corvane::NetworkModule *corvane_network_module(int interfaceVersion)
{
    if (interfaceVersion != corvane::NetworkModule::kInterfaceVersion)
        return nullptr;
    return &corvane::linkedNetworkModule();
}
