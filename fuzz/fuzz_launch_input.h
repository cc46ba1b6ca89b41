#pragma once

#include "launch/start_options.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>

#include <cstddef>
#include <string>

namespace corvane::fuzz {

// Text as the player could type it: any UTF-8 the input holds, decoded the
// way a line edit would hand it over.
inline QString consumeTyped(FuzzedDataProvider &input, std::size_t maxLength = 48)
{
    const std::string bytes = input.ConsumeRandomLengthString(maxLength);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

inline StartOptions consumeStartOptions(FuzzedDataProvider &input)
{
    StartOptions options;
    options.console = input.ConsumeBool();
    options.noIntro = input.ConsumeBool();
    options.lan = input.ConsumeBool();
    options.lobby = input.ConsumeBool();
    options.extra = consumeTyped(input);
    return options;
}

} // namespace corvane::fuzz
