// The connect tab builds the game's command line from a typed or listed
// address and free text; none of it may crash the launcher, and an address
// that is read is one plain word that no option could be read from, which
// the command line holds whole.

#include "fuzz_check.h"
#include "fuzz_launch_input.h"
#include "common/server_address.h"
#include "launch/command_token.h"
#include "launch/connect_command.h"
#include "launch/launch_checks.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using corvane::fuzz::consumeTyped;
    using corvane::fuzz::shown;
    using From = corvane::JoinRequest::From;

    FuzzedDataProvider input(data, size);
    const QString text = consumeTyped(input);
    const From from = input.ConsumeBool() ? From::FastConnection : From::ServerList;
    const auto read = corvane::readJoinAddress(text, from);
    if (const auto *refusal = std::get_if<corvane::LaunchRefusal>(&read)) {
        FUZZ_CHECK(!refusal->text.isEmpty(), shown(text));
        return 0;
    }
    corvane::JoinRequest request{std::get<corvane::ServerAddress>(read), {}, std::nullopt, from};
    if (input.ConsumeBool())
        request.password = consumeTyped(input, 16);
    const corvane::StartOptions options = corvane::fuzz::consumeStartOptions(input);

    // One word of printable ASCII that no option could be read from, and the
    // text it was read from without the blanks around it.
    const QString word = request.address.text();
    FUZZ_CHECK(!word.startsWith(u'-') && !word.startsWith(u'+'), shown(text));
    for (const QChar c : word)
        FUZZ_CHECK(c.unicode() > 0x20 && c.unicode() < 0x7F && c != u'"' && c != u';', shown(text));
    FUZZ_CHECK(corvane::parseServerAddress(word) == request.address, shown(text));

    if (const auto refusal = corvane::checkJoin(request)) {
        FUZZ_CHECK(!refusal->text.isEmpty(), shown(text));
        return 0;
    }
    const QString password = request.password.value_or(QString());
    FUZZ_CHECK(!password.contains(u'"'), shown(password));
    const QString parameters = corvane::connectParameters(request, options);
    FUZZ_CHECK(parameters.startsWith(u' '), shown(parameters));
    FUZZ_CHECK(parameters.contains(QStringLiteral(" +connect ") + word + u' '), shown(parameters));
    if (!password.isEmpty())
        FUZZ_CHECK(parameters.startsWith(QStringLiteral(" +password ")
                       + corvane::commandArgument(password)),
            shown(parameters));
    FUZZ_CHECK(parameters.endsWith(QChar(u' ') + options.extra), shown(parameters));
    return 0;
}
