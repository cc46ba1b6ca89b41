<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AddMapDialog</name>
    <message>
        <source>Не все поля заполнены!</source>
        <translation>Not all fields are filled!</translation>
    </message>
    <message>
        <source>В файлах &quot;%1&quot; (строк: %2) и &quot;%3&quot; (строк: %4) разное число строк, и карта не совпала бы со своим названием. Ничего не добавлено.</source>
        <translation>The files &quot;%1&quot; (lines: %2) and &quot;%3&quot; (lines: %4) have different numbers of lines, so the map would not be paired with its name. Nothing was added.</translation>
    </message>
    <message>
        <source>Успешно добавлено!</source>
        <translation>Successfully added!</translation>
    </message>
    <message>
        <source>Успешно</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Карта: допускаются только латинские буквы, цифры, &quot;_&quot;, &quot;-&quot; и &quot;.&quot;, и имя не может начинаться с &quot;-&quot; или &quot;+&quot;!</source>
        <translation>Map: only letters, digits, &quot;_&quot;, &quot;-&quot; and &quot;.&quot; are allowed, and the name may not begin with &quot;-&quot; or &quot;+&quot;!</translation>
    </message>
</context>
<context>
    <name>AddonPackage</name>
    <message>
        <source>больше %1 файлов миссий</source>
        <translation>more than %1 mission files</translation>
    </message>
    <message>
        <source>Пакет &quot;%1&quot;: </source>
        <translation>Package &quot;%1&quot;: </translation>
    </message>
    <message>
        <source>это не файл</source>
        <translation>not a file</translation>
    </message>
    <message>
        <source>не открывается: %1</source>
        <translation>cannot be opened: %1</translation>
    </message>
    <message>
        <source>это не пакет VPK</source>
        <translation>not a VPK package</translation>
    </message>
    <message>
        <source>неизвестная версия VPK %1</source>
        <translation>unknown VPK version %1</translation>
    </message>
    <message>
        <source>заголовок обрывается</source>
        <translation>the header is cut short</translation>
    </message>
    <message>
        <source>каталог больше %1 байт</source>
        <translation>the directory is larger than %1 bytes</translation>
    </message>
    <message>
        <source>каталог выходит за конец файла</source>
        <translation>the directory runs past the end of the file</translation>
    </message>
    <message>
        <source>разделы выходят за конец файла</source>
        <translation>its sections run past the end of the file</translation>
    </message>
    <message>
        <source>каталог не читается: %1</source>
        <translation>the directory cannot be read: %1</translation>
    </message>
    <message>
        <source>имя в каталоге не завершено</source>
        <translation>a name in the directory is not terminated</translation>
    </message>
    <message>
        <source>каталог обрывается на записи %1</source>
        <translation>the directory ends inside the entry of %1</translation>
    </message>
    <message>
        <source>запись %1 повреждена</source>
        <translation>the entry of %1 is damaged</translation>
    </message>
    <message>
        <source>предзагрузка %1 выходит за каталог</source>
        <translation>the preload bytes of %1 run past the directory</translation>
    </message>
    <message>
        <source>%1 лежит за пределами файла</source>
        <translation>%1 lies outside the file</translation>
    </message>
    <message>
        <source>%1 ссылается на часть %2, которой у пакета быть не может</source>
        <translation>%1 refers to part %2, which the package cannot have</translation>
    </message>
    <message>
        <source>больше %1 файлов</source>
        <translation>more than %1 files</translation>
    </message>
    <message>
        <source>часть %1 — не файл</source>
        <translation>part %1 is not a file</translation>
    </message>
    <message>
        <source>часть %1 не открывается: %2</source>
        <translation>part %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>%1 лежит за пределами части %2</source>
        <translation>%1 lies outside part %2</translation>
    </message>
    <message>
        <source>%1 не читается: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1 больше %2 байт</source>
        <translation>%1 is larger than %2 bytes</translation>
    </message>
    <message>
        <source>%1: в списке «%2» больше %3 глав</source>
        <translation>%1: more than %3 chapters in the &quot;%2&quot; list</translation>
    </message>
    <message>
        <source>больше %1 карт</source>
        <translation>more than %1 maps</translation>
    </message>
    <message>
        <source>файлы миссий вместе больше %1 байт</source>
        <translation>the mission files together are larger than %1 bytes</translation>
    </message>
    <message>
        <source>больше %1 глав во всех миссиях</source>
        <translation>more than %1 chapters in all its missions</translation>
    </message>
</context>
<context>
    <name>BrowserTexts</name>
    <message>
        <source>Это не адрес сервера</source>
        <translation>Not a server address</translation>
    </message>
    <message>
        <source>Имя сервера не найдено</source>
        <translation>Server name not found</translation>
    </message>
    <message>
        <source>Ошибка сети</source>
        <translation>Network error</translation>
    </message>
    <message>
        <source>Нет ответа</source>
        <translation>No answer</translation>
    </message>
    <message>
        <source>Ответ пришёл не полностью</source>
        <translation>The answer arrived incomplete</translation>
    </message>
    <message>
        <source>Ответ не удалось прочитать</source>
        <translation>The answer cannot be read</translation>
    </message>
    <message>
        <source>Сервер без конца просит подтверждение</source>
        <translation>The server keeps asking for a new challenge</translation>
    </message>
    <message>
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message numerus="yes">
        <source>, ботов: %n</source>
        <translation>
            <numerusform>, bots: %n</numerusform>
            <numerusform>, bots: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CampaignAdd</name>
    <message>
        <source>&quot;%1&quot; (строк: %2)</source>
        <translation>&quot;%1&quot; (lines: %2)</translation>
    </message>
    <message>
        <source>Не добавлены:</source>
        <translation>Not added:</translation>
    </message>
    <message>
        <source>В списках карт этих режимов разное число строк, и новые карты не совпали бы со своими названиями:
%1
Ничего не добавлено.</source>
        <translation>The map lists of these modes have different numbers of lines, so the new maps would not be paired with their names:
%1
Nothing was added.</translation>
    </message>
    <message>
        <source>Кампания &quot;%1&quot; добавлена в списки карт.</source>
        <translation>&quot;%1&quot; was added to the map lists.</translation>
    </message>
    <message>
        <source>Все карты кампании &quot;%1&quot; уже есть в списках; ничего не добавлено.</source>
        <translation>Every map of &quot;%1&quot; is in the lists already; nothing was added.</translation>
    </message>
    <message>
        <source>Из кампании &quot;%1&quot; ничего не добавлено.</source>
        <translation>Nothing of &quot;%1&quot; was added.</translation>
    </message>
    <message numerus="yes">
        <source>добавлено карт: %n</source>
        <translation>
            <numerusform>maps added: %n</numerusform>
            <numerusform>maps added: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>уже были: %n</source>
        <translation>
            <numerusform>already there: %n</numerusform>
            <numerusform>already there: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CampaignEntries</name>
    <message>
        <source>в имени карты допустимы только латинские буквы, цифры, &quot;_&quot;, &quot;-&quot; и &quot;.&quot;, и оно не может начинаться с &quot;-&quot; или &quot;+&quot;</source>
        <translation>the map name may hold only letters, digits, &quot;_&quot;, &quot;-&quot; and &quot;.&quot;, and may not begin with &quot;-&quot; or &quot;+&quot;</translation>
    </message>
    <message>
        <source>имя карты длиннее %1 символов</source>
        <translation>the map name is longer than %1 characters</translation>
    </message>
    <message>
        <source>в названии есть перенос строки или другой управляющий символ</source>
        <translation>the name holds a line break or another control character</translation>
    </message>
    <message>
        <source>название длиннее %1 символов</source>
        <translation>the name is longer than %1 characters</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Неизвестный параметр командной строки: %1</source>
        <translation>Unknown command-line option: %1</translation>
    </message>
    <message>
        <source>После параметра командной строки %1 нет значения</source>
        <translation>The command-line option %1 needs a value</translation>
    </message>
    <message>
        <source>Параметры командной строки --create и --connect нельзя указать вместе</source>
        <translation>The command-line options --create and --connect cannot be given together</translation>
    </message>
    <message>
        <source>Параметр командной строки --password действует только вместе с --connect</source>
        <translation>The command-line option --password works only together with --connect</translation>
    </message>
    <message>
        <source>Параметры командной строки:

--create &quot;Название&quot;
    создать сервер с сохранённым набором настроек
--connect АДРЕС
    подключиться к серверу
--password ПАРОЛЬ
    пароль сервера для --connect
--game-folder ПАПКА
    папка игры, если программа лежит не в ней
--help
    этот список

После --create и --connect программа закрывается сама, если включён автоматический выход.</source>
        <translation>Command-line options:

--create &quot;Name&quot;
    create a server with a saved setup
--connect ADDRESS
    connect to a server
--password PASSWORD
    the server&apos;s password for --connect
--game-folder FOLDER
    the game&apos;s folder, when the launcher is not in it
--help
    this list

After --create and --connect the launcher closes itself when automatic exit is on.</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>Легко</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Нормально</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Эксперт</source>
        <translation>Impossible</translation>
    </message>
</context>
<context>
    <name>DownloadCheck</name>
    <message>
        <source>Файл %1 с сервера обновлений отклонён: %2. Ни один файл не изменён</source>
        <translation>The update server&apos;s file %1 was refused: %2. No file was changed</translation>
    </message>
    <message>
        <source>это не текст (в нём нулевой байт или байты, недопустимые в его кодировке)</source>
        <translation>it is not text (it holds a NUL byte or bytes that are not valid in its encoding)</translation>
    </message>
    <message>
        <source>в нём больше %1 строк</source>
        <translation>it has more than %1 lines</translation>
    </message>
    <message>
        <source>он пуст</source>
        <translation>it is empty</translation>
    </message>
</context>
<context>
    <name>FailedSave</name>
    <message>
        <source>Не удалось сохранить настройки и список серверов. Повторить попытку или закрыть без сохранения? То, что уже записано на диск, останется как есть.</source>
        <translation>Your settings and server list could not be saved. Try again, or close without saving? What is already on disk stays as it is.</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Закрыть без сохранения</source>
        <translation>Close without saving</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>GameModes</name>
    <message>
        <source>Кооператив</source>
        <translation>Campaign</translation>
    </message>
    <message>
        <source>Сражение</source>
        <translation>Versus</translation>
    </message>
    <message>
        <source>Выживание</source>
        <translation>Survival</translation>
    </message>
    <message>
        <source>Реализм</source>
        <translation>Realism</translation>
    </message>
    <message>
        <source>Сбор</source>
        <translation>Scavenge</translation>
    </message>
    <message>
        <source>Мутации</source>
        <translation>Mutations</translation>
    </message>
</context>
<context>
    <name>KeyValues</name>
    <message>
        <source>%1, строка %2: кавычка не закрыта</source>
        <translation>%1, line %2: quotation mark not closed</translation>
    </message>
    <message>
        <source>%1: больше %2 записей</source>
        <translation>%1: more than %2 entries</translation>
    </message>
    <message>
        <source>%1, строка %2: блок &quot;%3&quot; не закрыт</source>
        <translation>%1, line %2: block &quot;%3&quot; not closed</translation>
    </message>
    <message>
        <source>%1, строка %2: &quot;}&quot; без открытого блока</source>
        <translation>%1, line %2: &quot;}&quot; without an open block</translation>
    </message>
    <message>
        <source>%1, строка %2: &quot;{&quot; без ключа</source>
        <translation>%1, line %2: &quot;{&quot; without a key</translation>
    </message>
    <message>
        <source>%1, строка %2: условие %3 без записи</source>
        <translation>%1, line %2: condition %3 without an entry</translation>
    </message>
    <message>
        <source>%1, строка %2: блоки вложены глубже %3 уровней</source>
        <translation>%1, line %2: blocks nested deeper than %3 levels</translation>
    </message>
    <message>
        <source>%1, строка %2: у ключа &quot;%3&quot; нет значения</source>
        <translation>%1, line %2: key &quot;%3&quot; has no value</translation>
    </message>
    <message>
        <source>%1: больше %2 байт</source>
        <translation>%1: larger than %2 bytes</translation>
    </message>
    <message>
        <source>%1, строка %2: пустой ключ</source>
        <translation>%1, line %2: empty key</translation>
    </message>
</context>
<context>
    <name>LaunchChecks</name>
    <message>
        <source>Недопустимое значение %1 &quot;%2&quot;. Допускаются только латинские буквы, цифры, &quot;_&quot;, &quot;-&quot; и &quot;.&quot;, и значение не может начинаться с &quot;-&quot; или &quot;+&quot;.</source>
        <translation>Invalid %1 value &quot;%2&quot;. Only letters, digits, &quot;_&quot;, &quot;-&quot; and &quot;.&quot; are allowed, and the value may not begin with &quot;-&quot; or &quot;+&quot;.</translation>
    </message>
    <message>
        <source>Пароль: двойная кавычка (&quot;) не допускается!</source>
        <translation>Password: the double quote (&quot;) is not allowed!</translation>
    </message>
    <message>
        <source>Пароль не может начинаться с &quot;+&quot; или &quot;-&quot;: игра не может принять его как значение и прочтёт его как свой параметр!</source>
        <translation>The password cannot begin with &quot;+&quot; or &quot;-&quot;: the game cannot take it as a value and would read it as an option of its own!</translation>
    </message>
    <message>
        <source>Не выбрана карта!</source>
        <translation>No map is selected!</translation>
    </message>
    <message>
        <source>В файле &quot;%1&quot; нет имени для выбранной карты (строка %2)!</source>
        <translation>The file &quot;%1&quot; has no name for the selected map (line %2)!</translation>
    </message>
    <message>
        <source>карты</source>
        <translation>map</translation>
    </message>
    <message>
        <source>Не выбрана мутация!</source>
        <translation>No mutation is selected!</translation>
    </message>
    <message>
        <source>В файле &quot;%1&quot; нет строки для выбранной мутации (строка %2)!</source>
        <translation>The file &quot;%1&quot; has no line for the selected mutation (line %2)!</translation>
    </message>
    <message>
        <source>мутации</source>
        <translation>mutation</translation>
    </message>
    <message>
        <source>Порт: допускаются только цифры, не больше 65535!</source>
        <translation>Port: only digits are allowed, up to 65535!</translation>
    </message>
    <message>
        <source>Слоты: допускаются только цифры!</source>
        <translation>Slots: only digits are allowed!</translation>
    </message>
    <message>
        <source>Недопустимый адрес сервера &quot;%1&quot;. Допускается только имя хоста, адрес IPv4 или адрес IPv6 в квадратных скобках, за которыми может следовать &quot;:&quot; и порт.</source>
        <translation>Invalid server address &quot;%1&quot;. Only a host name, an IPv4 address or an IPv6 address in brackets is allowed, optionally followed by &quot;:&quot; and a port.</translation>
    </message>
    <message>
        <source>Не указан сервер: введите адрес в поле &quot;Быстрое соединение&quot; или выберите в списке сервер с адресом!</source>
        <translation>No server to connect to: type an address under &quot;Fast connection&quot; or pick a server with an address in the list!</translation>
    </message>
</context>
<context>
    <name>LauncherSettings</name>
    <message>
        <source>Не записано в %1: %2. Значение длиннее 2047 знаков или с переносом строки не прочитать обратно таким, как оно есть. Остальное сохранено.</source>
        <translation>Not written to %1: %2. A value longer than 2047 characters or holding a line break cannot be read back as it is. Everything else was saved.</translation>
    </message>
</context>
<context>
    <name>LineCounts</name>
    <message>
        <source>Файлы &quot;%1&quot; (строк: %2) и &quot;%3&quot; (строк: %4) должны содержать одинаковое число строк: строка N одного соответствует строке N другого. У записей за концом более короткого файла нет пары, а остальные могут быть сопоставлены неверно.</source>
        <translation>The files &quot;%1&quot; (lines: %2) and &quot;%3&quot; (lines: %4) should have the same number of lines: line N of one belongs to line N of the other. Entries past the end of the shorter one have no partner, and the others may be paired wrongly.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Неопределено</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>NetworkModule</name>
    <message>
        <source>Не удалось загрузить сетевой модуль &quot;%1&quot;. %2</source>
        <translation>Cannot load the network module &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Он от другой версии Corvane.</source>
        <translation>It belongs to another version of Corvane.</translation>
    </message>
    <message>
        <source>Такого файла нет.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>Это не файл.</source>
        <translation>It is not a file.</translation>
    </message>
    <message>
        <source>Это не тот модуль, с которым собран Corvane: в нём %1 байт вместо %2.</source>
        <translation>It is not the module this Corvane was built with: it holds %1 bytes instead of %2.</translation>
    </message>
    <message>
        <source>Файл не читается: %1.</source>
        <translation>The file cannot be read: %1.</translation>
    </message>
    <message>
        <source>Это не тот модуль, с которым собран Corvane: его содержимое другое.</source>
        <translation>It is not the module this Corvane was built with: its contents differ.</translation>
    </message>
    <message>
        <source>В нём нет функции %1.</source>
        <translation>It has no function %1.</translation>
    </message>
</context>
<context>
    <name>ServerDialogs</name>
    <message>
        <source>Название сервера: знак &quot;=&quot; не допускается!</source>
        <translation>Server name: the &quot;=&quot; sign is not allowed!</translation>
    </message>
    <message>
        <source>Адрес сервера: допускается только имя хоста, адрес IPv4 или адрес IPv6 в квадратных скобках, за которыми может следовать &quot;:&quot; и порт!</source>
        <translation>Server address: only a host name, an IPv4 address or an IPv6 address in brackets is allowed, optionally followed by &quot;:&quot; and a port!</translation>
    </message>
</context>
<context>
    <name>ServerGrid</name>
    <message>
        <source>Сервер</source>
        <translation>Server name:</translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation>IP:</translation>
    </message>
</context>
<context>
    <name>ServerImport</name>
    <message>
        <source>Отклонены: %1</source>
        <translation>Refused: %1</translation>
    </message>
    <message numerus="yes">
        <source>Добавлено серверов: %n.</source>
        <translation>
            <numerusform>Servers added: %n.</numerusform>
            <numerusform>Servers added: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Уже были в списке: %n.</source>
        <translation>
            <numerusform>Already in the list: %n.</numerusform>
            <numerusform>Already in the list: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Отклонено (не простой адрес сервера): %n.</source>
        <translation>
            <numerusform>Refused (not one plain server address): %n.</numerusform>
            <numerusform>Refused (not one plain server address): %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Серверы других игр пропущены: %n.</source>
        <translation>
            <numerusform>Servers of other games left out: %n.</numerusform>
            <numerusform>Servers of other games left out: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerListGuard</name>
    <message>
        <source>Список серверов нельзя сохранить, пока файл &quot;%1&quot; не удаётся прочитать: он не прочитан при запуске, и пропали бы серверы, которых вы не видели. Ничего не изменено. Исправьте файл и запустите Corvane снова.</source>
        <translation>The server list cannot be saved while the file &quot;%1&quot; cannot be read: it was not read at start, and servers you have not seen would be lost. Nothing was changed. Put the file right and start Corvane again.</translation>
    </message>
</context>
<context>
    <name>SetupList</name>
    <message>
        <source>Файл наборов &quot;%1&quot; повреждён: в нём нет списка наборов</source>
        <translation>The setups file &quot;%1&quot; is damaged: it holds no list of setups</translation>
    </message>
</context>
<context>
    <name>StartFolders</name>
    <message>
        <source>Corvane не нашёл здесь игру: в папке &quot;%1&quot; нет ни left4dead2.exe, ни папки left4dead2. Распакуйте Corvane в папку игры, туда, где лежит left4dead2.exe (обычно ...\steamapps\common\Left 4 Dead 2), и запускайте его оттуда.</source>
        <translation>Corvane did not find the game here: the folder &quot;%1&quot; holds neither left4dead2.exe nor a left4dead2 folder. Unpack Corvane into the game&apos;s folder, the one with left4dead2.exe (usually ...\steamapps\common\Left 4 Dead 2), and start it from there.</translation>
    </message>
    <message>
        <source>Папка игры &quot;%1&quot;, названная в --game-folder, не найдена</source>
        <translation>The game&apos;s folder &quot;%1&quot; named by --game-folder was not found</translation>
    </message>
</context>
<context>
    <name>SteamCommand</name>
    <message>
        <source>Не найдены ни исполняемый файл игры &quot;%1&quot;, ни Steam (команда steam или Flatpak %2), который запустил бы игру</source>
        <translation>Neither the game&apos;s executable &quot;%1&quot; nor Steam to start the game (the steam command or the Flatpak %2) was found</translation>
    </message>
</context>
<context>
    <name>SteamLibrary</name>
    <message>
        <source>Папка игры не найдена в библиотеках Steam. Просмотрено:
%1
Укажите папку игры так: corvane --game-folder &quot;путь к папке&quot;</source>
        <translation>The game&apos;s folder was not found in Steam&apos;s libraries. Looked at:
%1
Name the game&apos;s folder like this: corvane --game-folder &quot;path to the folder&quot;</translation>
    </message>
    <message numerus="yes">
        <source>и ещё %n</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Создать сервер</source>
        <translation>Create server</translation>
    </message>
    <message>
        <source>Режим игры</source>
        <translation>Game mode</translation>
    </message>
    <message>
        <source>Мутации</source>
        <translation>Mutations</translation>
    </message>
    <message>
        <source>Карта</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Сложность</source>
        <translation>Dificulty</translation>
    </message>
    <message>
        <source>Описание мутации:</source>
        <translation>Mutations description:</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подключение</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Слоты:</source>
        <translation>Slots:</translation>
    </message>
    <message>
        <source>Обновить мутации</source>
        <translation>Update Mutations</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Если пароля нет, оставить пустым</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия протокола: </source>
        <translation>Protocol version</translation>
    </message>
    <message>
        <source>Версия игры:</source>
        <translation>Game version</translation>
    </message>
    <message>
        <source>Версия патча игры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Персонаж</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подключение</source>
        <comment>group</comment>
        <translation>Connection parameters</translation>
    </message>
    <message>
        <source>Создать сервер</source>
        <comment>button</comment>
        <translation>Create server!</translation>
    </message>
    <message>
        <source>Наборы настроек и командная строка</source>
        <translation>Saved setups and the command line</translation>
    </message>
    <message>
        <source>Наборы настроек…</source>
        <translation>Setups…</translation>
    </message>
    <message>
        <source>Копировать командную строку</source>
        <translation>Copy command line</translation>
    </message>
    <message>
        <source>С нажатой клавишей Shift пароль копируется открытым</source>
        <translation>Hold Shift to copy the password as it is</translation>
    </message>
    <message>
        <source>мутации &quot;%1&quot;</source>
        <translation>the mutation &quot;%1&quot;</translation>
    </message>
    <message>
        <source>карты &quot;%1&quot;</source>
        <translation>the map &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Набор &quot;%1&quot; заполнил вкладку не полностью: %2 больше нет в списках</source>
        <translation>The setup &quot;%1&quot; filled the tab only in part: %2 is no longer in the lists</translation>
    </message>
    <message>
        <source>Набора настроек &quot;%1&quot; нет</source>
        <translation>There is no saved setup &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TForm1ConnectPage</name>
    <message>
        <source>Выделите мышкой нужный сервер и нажмите &quot;Подключиться&quot;</source>
        <translation>Allocate with a mouse the necessary server and press to &quot;Connect to server!&quot;</translation>
    </message>
    <message>
        <source>Добавить сервер</source>
        <translation>Add server</translation>
    </message>
    <message>
        <source>Добавить сервер в список</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменить сервер</source>
        <translation>Change server</translation>
    </message>
    <message>
        <source>Изменить выбранный сервер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить список</source>
        <translation>Clear list</translation>
    </message>
    <message>
        <source>Очистить список серверов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Быстрое соединение</source>
        <translation>Fast connection</translation>
    </message>
    <message>
        <source>Вставьте сюда адрес сервера и нажмите &quot;Подключиться&quot;</source>
        <translation>Insert here the address of the server and press to &quot;Connect to server!&quot;</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Подключиться</source>
        <translation>Connect to server!</translation>
    </message>
</context>
<context>
    <name>TForm1SettingsPage</name>
    <message>
        <source>Запуск</source>
        <translation>Runing</translation>
    </message>
    <message>
        <source>Включить консоль</source>
        <translation>Show console</translation>
    </message>
    <message>
        <source>Без вступительного ролика</source>
        <translation>No Intro</translation>
    </message>
    <message>
        <source>Дополнительные параметры запуска:</source>
        <translation>Additional parameters of start</translation>
    </message>
    <message>
        <source>Ваши дополнительные параметры запуска</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программа</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Автоматический выход из программы</source>
        <translation>Automatic exit from the program</translation>
    </message>
    <message>
        <source>Выключать программу после старта сервера/подключения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Карты</source>
        <translation>Maps</translation>
    </message>
    <message>
        <source>Добавить карту...</source>
        <translation>Add maps...</translation>
    </message>
    <message>
        <source>Добавить пользовательскую карту</source>
        <translation>Add custom maps</translation>
    </message>
    <message>
        <source>Кампании из аддонов...</source>
        <translation>Addon campaigns...</translation>
    </message>
    <message>
        <source>Добавить кампанию из установленного аддона</source>
        <translation>Add a campaign from an installed addon</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Разработчик: </source>
        <translation>Developer:</translation>
    </message>
    <message>
        <source>Версия: </source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Официальная страница в интернете</source>
        <translation>Official page</translation>
    </message>
    <message>
        <source>Обновления и поддержка</source>
        <translation>Updatings and support</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Добавление карты</source>
        <translation>Adding map</translation>
    </message>
    <message>
        <source>Режим игры</source>
        <translation>Game mod</translation>
    </message>
    <message>
        <source>Карта</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Имя карты. Пример: c1m1_hotel</source>
        <translation>Map file name. Example: c1m1_hotel</translation>
    </message>
    <message>
        <source>Название карты</source>
        <translation>Map file name</translation>
    </message>
    <message>
        <source>Название карты.  Пример: Вымерший центр - Отель </source>
        <translation>Map name. Example: Dead Center - Hotel</translation>
    </message>
    <message>
        <source>Добавить карту</source>
        <translation>Add map</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Добавление сервера</source>
        <translation>Adding server</translation>
    </message>
    <message>
        <source>Название сервера</source>
        <translation>Server name:</translation>
    </message>
    <message>
        <source>Адрес сервера</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add server</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Изменить сервер</source>
        <translation>Change server</translation>
    </message>
    <message>
        <source>Название сервера</source>
        <translation>Server name:</translation>
    </message>
    <message>
        <source>Адрес сервера</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Изменить</source>
        <translation>Change server</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Обнаружена новая версия (%1). Рекомендуется обновить программу!</source>
        <translation>The new version is found out: (%1). It is recommended to update the program!</translation>
    </message>
    <message>
        <source>Новых мутаций нет. Файлы были обновлены</source>
        <translation>New mutations aren`t present. Files have been updated</translation>
    </message>
    <message>
        <source>Corvane</source>
        <comment>title of a changed mutation count</comment>
        <translation>Info</translation>
    </message>
    <message numerus="yes">
        <source>Удалено мутаций: %n</source>
        <translation>
            <numerusform>Mutations removed: %n</numerusform>
            <numerusform>Mutations removed: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Было добавлено %n мутаций(я)</source>
        <translation>
            <numerusform>It has been added %n Mutations</numerusform>
            <numerusform>It has been added %n Mutations</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateRuns</name>
    <message>
        <source>Сервер обновлений не задан. Укажите его адрес строкой update_url=адрес в разделе [config] файла %1.</source>
        <translation>No update server is set. Give its address as a line update_url=address in the [config] section of %1.</translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>corvane::AddonCampaignsWindow</name>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Файл или карта</source>
        <translation>File or map</translation>
    </message>
    <message>
        <source>В папках %1 и %2 нет аддонов.</source>
        <translation>No addons in %1 or %2.</translation>
    </message>
    <message>
        <source>Файл: </source>
        <translation>File: </translation>
    </message>
    <message>
        <source>Название: </source>
        <translation>Title: </translation>
    </message>
    <message>
        <source>Ошибка: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Нет ни кампании, ни карт.</source>
        <translation>No campaign and no maps.</translation>
    </message>
    <message>
        <source>Кампании нет; карты: %1.</source>
        <translation>No campaign; maps: %1.</translation>
    </message>
    <message>
        <source>Кампания: </source>
        <translation>Campaign: </translation>
    </message>
    <message>
        <source>Уже в списках карт: </source>
        <translation>Already in the map lists: </translation>
    </message>
    <message>
        <source>отклонена</source>
        <translation>refused</translation>
    </message>
    <message>
        <source>есть</source>
        <translation>listed</translation>
    </message>
    <message>
        <source>добавится</source>
        <translation>to add</translation>
    </message>
    <message>
        <source>Карта: </source>
        <translation>Map: </translation>
    </message>
    <message>
        <source>Название в списках: </source>
        <translation>Name in the lists: </translation>
    </message>
    <message>
        <source>Режимы: </source>
        <translation>Modes: </translation>
    </message>
    <message>
        <source>Не будет добавлена: </source>
        <translation>Will not be added: </translation>
    </message>
    <message numerus="yes">
        <source>Аддонов: %n</source>
        <translation>
            <numerusform>Addons: %n</numerusform>
            <numerusform>Addons: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>кампаний: %n</source>
        <translation>
            <numerusform>campaigns: %n</numerusform>
            <numerusform>campaigns: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Кампании из аддонов</source>
        <translation>Addon campaigns</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Rescan</translation>
    </message>
    <message>
        <source>Добавить кампанию</source>
        <translation>Add campaign</translation>
    </message>
    <message>
        <source>Добавить карты кампании в списки карт каждого её режима</source>
        <translation>Add the campaign&apos;s maps to the map lists of each of its modes</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Поиск аддонов…</source>
        <translation>Looking for addons…</translation>
    </message>
    <message>
        <source>Пропущено при чтении: </source>
        <translation>Skipped while reading: </translation>
    </message>
</context>
<context>
    <name>corvane::BrowserHost</name>
    <message>
        <source>Браузер серверов…</source>
        <translation>Server browser…</translation>
    </message>
    <message>
        <source>Игроки…</source>
        <translation>Players…</translation>
    </message>
    <message>
        <source>Копировать адрес</source>
        <translation>Copy address</translation>
    </message>
    <message>
        <source>Место освободилось, но сервера %1 больше нет в списке.</source>
        <translation>A slot is free, but %1 is no longer in the list.</translation>
    </message>
    <message>
        <source>Браузер серверов</source>
        <translation>Server browser</translation>
    </message>
    <message>
        <source>Импорт избранного и истории Steam</source>
        <translation>Import Steam favourites and history</translation>
    </message>
    <message>
        <source>История браузера серверов (serverbrowser_hist.vdf);;Файлы VDF (*.vdf);;Все файлы (*)</source>
        <translation>Server browser history (serverbrowser_hist.vdf);;VDF files (*.vdf);;All files (*)</translation>
    </message>
    <message>
        <source>Импорт списка серверов</source>
        <translation>Import a server list</translation>
    </message>
    <message>
        <source>Текстовые файлы (*.txt);;Все файлы (*)</source>
        <translation>Text files (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Импорт серверов</source>
        <translation>Import servers</translation>
    </message>
    <message>
        <source>Экспорт списка серверов</source>
        <translation>Export the server list</translation>
    </message>
    <message>
        <source>Серверов записано в %2: %1.</source>
        <translation>Servers written to %2: %1.</translation>
    </message>
    <message>
        <source>Экспорт серверов</source>
        <translation>Export servers</translation>
    </message>
    <message>
        <source>Сервер %1 уже есть в списке.</source>
        <translation>The server %1 is in the list already.</translation>
    </message>
    <message>
        <source>Адрес %1 не годится для списка.</source>
        <translation>The address %1 cannot be saved in the list.</translation>
    </message>
    <message>
        <source>Копировать командную строку</source>
        <translation>Copy command line</translation>
    </message>
</context>
<context>
    <name>corvane::HistoryList</name>
    <message>
        <source>История</source>
        <translation>History</translation>
    </message>
</context>
<context>
    <name>corvane::InternetList</name>
    <message>
        <source>Интернет</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>&amp;Ключ Web API:</source>
        <translation>Web API &amp;key:</translation>
    </message>
    <message>
        <source>без ключа список берётся у главного сервера</source>
        <translation>without a key the list comes from the master server</translation>
    </message>
    <message>
        <source>Как получить ключ</source>
        <translation>How to get a key</translation>
    </message>
    <message>
        <source>Web API Steam</source>
        <translation>Steam Web API</translation>
    </message>
    <message>
        <source>%1: адрес %2 не годится: нужен https://</source>
        <translation>%1: the address %2 will not do: https:// is needed</translation>
    </message>
    <message>
        <source>%1: запрос списка…</source>
        <translation>%1: asking for the list…</translation>
    </message>
    <message>
        <source>Главный сервер %1</source>
        <translation>Master server %1</translation>
    </message>
    <message>
        <source>%1: адрес не годится</source>
        <translation>%1: the address will not do</translation>
    </message>
</context>
<context>
    <name>corvane::LanList</name>
    <message>
        <source>Локальная сеть</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>%1: порты «%2» не годятся</source>
        <translation>%1: the ports &quot;%2&quot; will not do</translation>
    </message>
    <message>
        <source>%1: поиск серверов…</source>
        <translation>%1: searching for servers…</translation>
    </message>
    <message numerus="yes">
        <source>; отклонено ответов: %n (не с опрошенных портов, не ответ сервера или сверх предела)</source>
        <translation>
            <numerusform>; answers refused: %n (not from a port asked, not a server&apos;s answer, or beyond the limit)</numerusform>
            <numerusform>; answers refused: %n (not from a port asked, not a server&apos;s answer, or beyond the limit)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>corvane::PlayerList</name>
    <message>
        <source>Игрок</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Счёт</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Игроки: сервер не выбран</source>
        <translation>Players: no server chosen</translation>
    </message>
    <message>
        <source>Игроки на сервере %1</source>
        <translation>Players on %1</translation>
    </message>
    <message>
        <source>Опрос…</source>
        <translation>Asking…</translation>
    </message>
    <message>
        <source>(без имени)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>На сервере никого нет</source>
        <translation>Nobody is on the server</translation>
    </message>
    <message numerus="yes">
        <source>Игроков: %n</source>
        <translation>
            <numerusform>Players: %n</numerusform>
            <numerusform>Players: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>corvane::PlayersWindow</name>
    <message>
        <source>Игроки</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>corvane::SavedList</name>
    <message>
        <source>Сохранённые</source>
        <translation>Saved</translation>
    </message>
</context>
<context>
    <name>corvane::ServerBrowser</name>
    <message>
        <source>Браузер серверов</source>
        <translation>Server browser</translation>
    </message>
    <message>
        <source>Сеть недоступна: сетевой модуль не загружен</source>
        <translation>No network: the network module is not loaded</translation>
    </message>
    <message>
        <source>&amp;Фильтр:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>Название, карта или адрес</source>
        <translation>Name, map or address</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Опросить все серверы снова</source>
        <translation>Ask every server again</translation>
    </message>
    <message>
        <source>Подключиться</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>Подключиться, когда будет место</source>
        <translation>Join when a slot frees</translation>
    </message>
    <message>
        <source>Опрашивать заполненный сервер и подключиться, как только освободится место</source>
        <translation>Ask the full server every few seconds and join as soon as a slot is free</translation>
    </message>
    <message>
        <source>Импорт</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Экспорт</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Избранное и история Steam…</source>
        <translation>Steam favourites and history…</translation>
    </message>
    <message>
        <source>Файл со строками «имя=адрес»…</source>
        <translation>A file of name=address lines…</translation>
    </message>
    <message>
        <source>Весь список…</source>
        <translation>The whole list…</translation>
    </message>
    <message>
        <source>Выбранные серверы…</source>
        <translation>The selected servers…</translation>
    </message>
    <message numerus="yes">
        <source>Серверов: %n</source>
        <translation>
            <numerusform>Servers: %n</numerusform>
            <numerusform>Servers: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, ответили: %n</source>
        <translation>
            <numerusform>, answered: %n</numerusform>
            <numerusform>, answered: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, ждём: %n</source>
        <translation>
            <numerusform>, waiting: %n</numerusform>
            <numerusform>, waiting: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Не заполненные</source>
        <translation>Not full</translation>
    </message>
    <message>
        <source>Не пустые</source>
        <translation>Not empty</translation>
    </message>
    <message>
        <source>Без пароля</source>
        <translation>No password</translation>
    </message>
    <message>
        <source>Пинг до:</source>
        <translation>Ping up to:</translation>
    </message>
    <message>
        <source>любой</source>
        <translation>any</translation>
    </message>
    <message>
        <source> мс</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Режим:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Ка&amp;рта:</source>
        <translation>&amp;Map:</translation>
    </message>
    <message>
        <source>например, c2m1_highway</source>
        <translation>e.g. c2m1_highway</translation>
    </message>
    <message>
        <source>Полное имя карты; Enter на вкладке «Интернет» ищет серверы с ней</source>
        <translation>The map&apos;s whole name; Enter on the Internet tab searches for servers on it</translation>
    </message>
    <message>
        <source>Только VAC</source>
        <translation>VAC only</translation>
    </message>
    <message>
        <source>Только серверы под защитой VAC</source>
        <translation>Only servers secured by VAC</translation>
    </message>
    <message>
        <source>Только выделенные</source>
        <translation>Dedicated only</translation>
    </message>
    <message>
        <source>Только выделенные серверы, без серверов на компьютерах игроков</source>
        <translation>Only dedicated servers, not ones hosted on players&apos; computers</translation>
    </message>
    <message>
        <source>Кампания</source>
        <translation>Co-op</translation>
    </message>
    <message>
        <source>Сражение</source>
        <translation>Versus</translation>
    </message>
    <message>
        <source>Выживание</source>
        <translation>Survival</translation>
    </message>
    <message>
        <source>Сбор</source>
        <translation>Scavenge</translation>
    </message>
    <message>
        <source>Реализм</source>
        <translation>Realism</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Прекратить поиск и опрос</source>
        <translation>Stop searching and asking</translation>
    </message>
    <message>
        <source>В список</source>
        <translation>Add to saved</translation>
    </message>
    <message>
        <source>Добавить сервер в сохранённые</source>
        <translation>Add the server to the saved list</translation>
    </message>
    <message>
        <source>Добавить в сохранённые</source>
        <translation>Add to saved</translation>
    </message>
    <message>
        <source>Копировать адрес</source>
        <translation>Copy address</translation>
    </message>
    <message numerus="yes">
        <source>, скрыто фильтром: %n</source>
        <translation>
            <numerusform>, hidden by the filter: %n</numerusform>
            <numerusform>, hidden by the filter: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>corvane::ServerRows</name>
    <message>
        <source>%1 мс</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Опрос…</source>
        <translation>Asking…</translation>
    </message>
    <message>
        <source>Мест нет</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Нужен пароль</source>
        <translation>Password required</translation>
    </message>
    <message>
        <source>В списке: %1</source>
        <translation>Saved as: %1</translation>
    </message>
    <message>
        <source>Игроков: %1, ботов: %2, мест: %3</source>
        <translation>Players: %1, bots: %2, slots: %3</translation>
    </message>
    <message>
        <source>Сервер</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Карта</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Игроки</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Пинг</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Последняя игра</source>
        <translation>Last played</translation>
    </message>
</context>
<context>
    <name>corvane::ServerStatusPanel</name>
    <message>
        <source>Сеть недоступна</source>
        <translation>No network</translation>
    </message>
    <message>
        <source>Состояние сервера</source>
        <translation>Server status</translation>
    </message>
    <message>
        <source>Опросить сервер снова</source>
        <translation>Ask the server again</translation>
    </message>
    <message>
        <source>Браузер серверов: все серверы списка</source>
        <translation>Server browser: every saved server</translation>
    </message>
    <message>
        <source>Нужен пароль</source>
        <translation>Password required</translation>
    </message>
    <message>
        <source>Сервер не выбран</source>
        <translation>No server chosen</translation>
    </message>
    <message>
        <source>Опрос…</source>
        <translation>Asking…</translation>
    </message>
    <message>
        <source>Пинг %1 мс</source>
        <translation>Ping %1 ms</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Нет ответа</source>
        <translation>No answer</translation>
    </message>
</context>
<context>
    <name>corvane::SetupsWindow</name>
    <message>
        <source>Наборы настроек сервера</source>
        <translation>Server setups</translation>
    </message>
    <message>
        <source>Название:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Сохранить вкладку</source>
        <translation>Save tab</translation>
    </message>
    <message>
        <source>Сохранить вкладку &quot;Создать сервер&quot; и параметры запуска под этим названием</source>
        <translation>Save the &quot;Create server&quot; tab and the start options under this name</translation>
    </message>
    <message>
        <source>Запомнить пароль (хранится открытым текстом)</source>
        <translation>Remember the password (stored in plain text)</translation>
    </message>
    <message>
        <source>Заполнить вкладку</source>
        <translation>Fill in tab</translation>
    </message>
    <message>
        <source>Переименовать</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Ярлык на рабочем столе</source>
        <translation>Desktop shortcut</translation>
    </message>
    <message>
        <source>Добавить в меню приложений</source>
        <translation>Add to the applications menu</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Введите название набора!</source>
        <translation>Type a name for the setup!</translation>
    </message>
    <message>
        <source>Набор &quot;%1&quot; уже есть: выберите другое название</source>
        <translation>There is a setup &quot;%1&quot; already: choose another name</translation>
    </message>
    <message>
        <source>Наборов уже %1, больше сохранить нельзя: удалите ненужные или сохраните поверх одного из них</source>
        <translation>There are %1 setups already, no more can be saved: delete some you do not need or save over one of them</translation>
    </message>
    <message>
        <source>Запустить набор &quot;%1&quot;</source>
        <translation>Start the setup &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Ярлык набора &quot;%1&quot; создан на рабочем столе:
%2</source>
        <translation>The shortcut of the setup &quot;%1&quot; is on the desktop:
%2</translation>
    </message>
    <message>
        <source>Набор &quot;%1&quot; добавлен в меню приложений:
%2</source>
        <translation>The setup &quot;%1&quot; is in the applications menu:
%2</translation>
    </message>
</context>
<context>
    <name>corvane::SlotWaitWindow</name>
    <message>
        <source>Мест нет: игроков %1</source>
        <translation>Full: players %1</translation>
    </message>
    <message>
        <source>, спросим снова</source>
        <translation>, asking again</translation>
    </message>
    <message>
        <source>За %1 место не освободилось, ожидание прекращено.</source>
        <translation>No slot freed in %1; stopped waiting.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Подключиться, когда освободится место</source>
        <translation>Join when a slot frees</translation>
    </message>
    <message>
        <source>Ждём свободное место на сервере:</source>
        <translation>Waiting for a free slot on:</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Опрос…</source>
        <translation>Asking…</translation>
    </message>
    <message>
        <source>Ожидание закончится через %1</source>
        <translation>Stops waiting in %1</translation>
    </message>
</context>
<context>
    <name>corvane::SourceList</name>
    <message>
        <source>%1 не отвечает; главный сервер Valve часто молчит, с ключом Web API список берётся у Steam</source>
        <translation>%1 does not answer; Valve&apos;s master server is often silent, with a Web API key the list comes from Steam</translation>
    </message>
    <message>
        <source>%1: ошибка: %2</source>
        <translation>%1: error: %2</translation>
    </message>
    <message>
        <source>%1: ответ не читается: %2</source>
        <translation>%1: the answer cannot be read: %2</translation>
    </message>
    <message numerus="yes">
        <source>: найдено серверов: %n</source>
        <translation>
            <numerusform>: %n server found</numerusform>
            <numerusform>: %n servers found</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>: список оборван на %n серверах: источник повторяется или слишком длинный</source>
        <translation>
            <numerusform>: the list was cut at %n server: the source repeats itself or is too long</numerusform>
            <numerusform>: the list was cut at %n servers: the source repeats itself or is too long</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> перестал отвечать; найдено серверов: %n</source>
        <translation>
            <numerusform> stopped answering; %n server found</numerusform>
            <numerusform> stopped answering; %n servers found</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>: остановлено; найдено серверов: %n</source>
        <translation>
            <numerusform>: stopped; %n server found</numerusform>
            <numerusform>: stopped; %n servers found</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>: найдено серверов: %n…</source>
        <translation>
            <numerusform>: %n server found…</numerusform>
            <numerusform>: %n servers found…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>corvane::UpdateProgress</name>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Загрузка %1 (шаг %2 из %3)...</source>
        <translation>Downloading %1 (step %2 of %3)...</translation>
    </message>
</context>
</TS>
