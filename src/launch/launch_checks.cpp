#include "launch/launch_checks.h"

#include "common/text_excerpt.h"
#include "launch/command_token.h"

#include <QCoreApplication>

namespace corvane {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(LaunchChecks)
};

LaunchRefusal warning(QString text)
{
    return { LaunchRefusal::Box::Warning, std::move(text) };
}

// A value read from a file is named in the box, cut so that a whole file
// on one line cannot fill the screen.
LaunchRefusal notPlainValue(const QString &what, const QString &value)
{
    const QString text
        = Texts::tr("Недопустимое значение %1 \"%2\". Допускаются только латинские буквы, "
                    "цифры, \"_\", \"-\" и \".\", и значение не может начинаться с \"-\" "
                    "или \"+\".");
    return { LaunchRefusal::Box::Error, text.arg(what, excerpt(value)) };
}

bool holdsQuote(const QString &text)
{
    return text.contains(u'"');
}

std::optional<LaunchRefusal> checkPassword(const QString &password)
{
    if (holdsQuote(password))
        return warning(Texts::tr("Пароль: двойная кавычка (\") не допускается!"));
    if (beginsGameOption(password))
        return warning(Texts::tr("Пароль не может начинаться с \"+\" или \"-\": игра не может "
                                 "принять его как значение и прочтёт его как свой параметр!"));
    return std::nullopt;
}

// A line that is there but empty is as missing as one past the end.
std::optional<LaunchRefusal> checkMap(const CreateSetup &setup, const SelectionGaps &gaps)
{
    if (setup.map.isEmpty() && gaps.map)
        return warning(Texts::tr("В файле \"%1\" нет имени для выбранной карты (строка %2)!")
                           .arg(gaps.map->file, QString::number(gaps.map->line + 1)));
    if (setup.map.isEmpty())
        return warning(Texts::tr("Не выбрана карта!"));
    if (!isPlainToken(setup.map))
        return notPlainValue(Texts::tr("карты"), setup.map);
    return std::nullopt;
}

std::optional<LaunchRefusal> checkMutation(const CreateSetup &setup, const SelectionGaps &gaps)
{
    if (setup.mode != GameModeId::Mutations)
        return std::nullopt;
    if (setup.mutation.isEmpty() && gaps.mutation)
        return warning(Texts::tr("В файле \"%1\" нет строки для выбранной мутации (строка %2)!")
                           .arg(gaps.mutation->file, QString::number(gaps.mutation->line + 1)));
    if (setup.mutation.isEmpty())
        return warning(Texts::tr("Не выбрана мутация!"));
    // The index comes from a downloaded file; a line like "x +exec cfg"
    // would otherwise smuggle further commands into the game.
    if (!isPlainToken(setup.mutation))
        return notPlainValue(Texts::tr("мутации"), setup.mutation);
    return std::nullopt;
}

} // namespace

std::optional<LaunchRefusal> checkCreateServer(const CreateSetup &setup, const SelectionGaps &gaps)
{
    if (!isPortText(setup.port))
        return warning(Texts::tr("Порт: допускаются только цифры, не больше 65535!"));
    if (!isSlotsText(setup.slots))
        return warning(Texts::tr("Слоты: допускаются только цифры!"));
    if (setup.password) {
        if (auto refusal = checkPassword(*setup.password))
            return refusal;
    }
    if (auto refusal = checkMap(setup, gaps))
        return refusal;
    return checkMutation(setup, gaps);
}

std::optional<LaunchRefusal> checkJoin(const JoinRequest &request)
{
    return request.password ? checkPassword(*request.password) : std::nullopt;
}

} // namespace corvane
