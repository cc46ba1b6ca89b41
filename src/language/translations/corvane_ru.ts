<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>AddMapDialog</name>
    <message>
        <source>Не все поля заполнены!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В файлах &quot;%1&quot; (строк: %2) и &quot;%3&quot; (строк: %4) разное число строк, и карта не совпала бы со своим названием. Ничего не добавлено.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Успешно добавлено!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Успешно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Карта: допускаются только латинские буквы, цифры, &quot;_&quot;, &quot;-&quot; и &quot;.&quot;, и имя не может начинаться с &quot;-&quot; или &quot;+&quot;!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddonPackage</name>
    <message>
        <source>больше %1 файлов миссий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пакет &quot;%1&quot;: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не открывается: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не пакет VPK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неизвестная версия VPK %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>заголовок обрывается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>каталог больше %1 байт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>каталог выходит за конец файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>разделы выходят за конец файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>каталог не читается: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>имя в каталоге не завершено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>каталог обрывается на записи %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>запись %1 повреждена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>предзагрузка %1 выходит за каталог</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 лежит за пределами файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ссылается на часть %2, которой у пакета быть не может</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>больше %1 файлов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>часть %1 — не файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>часть %1 не открывается: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 лежит за пределами части %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 не читается: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 больше %2 байт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: в списке «%2» больше %3 глав</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>больше %1 карт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файлы миссий вместе больше %1 байт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>больше %1 глав во всех миссиях</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowserTexts</name>
    <message>
        <source>Это не адрес сервера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя сервера не найдено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка сети</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет ответа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответ пришёл не полностью</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответ не удалось прочитать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер без конца просит подтверждение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 с</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>, ботов: %n</source>
        <translation>
            <numerusform>, ботов: %n</numerusform>
            <numerusform>, ботов: %n</numerusform>
            <numerusform>, ботов: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CampaignAdd</name>
    <message>
        <source>&quot;%1&quot; (строк: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не добавлены:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В списках карт этих режимов разное число строк, и новые карты не совпали бы со своими названиями:
%1
Ничего не добавлено.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кампания &quot;%1&quot; добавлена в списки карт.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все карты кампании &quot;%1&quot; уже есть в списках; ничего не добавлено.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Из кампании &quot;%1&quot; ничего не добавлено.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>добавлено карт: %n</source>
        <translation>
            <numerusform>добавлено карт: %n</numerusform>
            <numerusform>добавлено карт: %n</numerusform>
            <numerusform>добавлено карт: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>уже были: %n</source>
        <translation>
            <numerusform>уже были: %n</numerusform>
            <numerusform>уже были: %n</numerusform>
            <numerusform>уже были: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CampaignEntries</name>
    <message>
        <source>в имени карты допустимы только латинские буквы, цифры, &quot;_&quot;, &quot;-&quot; и &quot;.&quot;, и оно не может начинаться с &quot;-&quot; или &quot;+&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>имя карты длиннее %1 символов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в названии есть перенос строки или другой управляющий символ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>название длиннее %1 символов</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Неизвестный параметр командной строки: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>После параметра командной строки %1 нет значения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры командной строки --create и --connect нельзя указать вместе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметр командной строки --password действует только вместе с --connect</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>Легко</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нормально</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Эксперт</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadCheck</name>
    <message>
        <source>Файл %1 с сервера обновлений отклонён: %2. Ни один файл не изменён</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не текст (в нём нулевой байт или байты, недопустимые в его кодировке)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в нём больше %1 строк</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>он пуст</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FailedSave</name>
    <message>
        <source>Не удалось сохранить настройки и список серверов. Повторить попытку или закрыть без сохранения? То, что уже записано на диск, останется как есть.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть без сохранения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameModes</name>
    <message>
        <source>Кооператив</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сражение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выживание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Реализм</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сбор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мутации</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyValues</name>
    <message>
        <source>%1, строка %2: кавычка не закрыта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: больше %2 записей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, строка %2: блок &quot;%3&quot; не закрыт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, строка %2: &quot;}&quot; без открытого блока</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, строка %2: &quot;{&quot; без ключа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, строка %2: условие %3 без записи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, строка %2: блоки вложены глубже %3 уровней</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, строка %2: у ключа &quot;%3&quot; нет значения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: больше %2 байт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, строка %2: пустой ключ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LaunchChecks</name>
    <message>
        <source>Недопустимое значение %1 &quot;%2&quot;. Допускаются только латинские буквы, цифры, &quot;_&quot;, &quot;-&quot; и &quot;.&quot;, и значение не может начинаться с &quot;-&quot; или &quot;+&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пароль: двойная кавычка (&quot;) не допускается!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не выбрана карта!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В файле &quot;%1&quot; нет имени для выбранной карты (строка %2)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>карты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не выбрана мутация!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В файле &quot;%1&quot; нет строки для выбранной мутации (строка %2)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мутации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порт: допускаются только цифры, не больше 65535!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слоты: допускаются только цифры!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недопустимый адрес сервера &quot;%1&quot;. Допускается только имя хоста, адрес IPv4 или адрес IPv6 в квадратных скобках, за которыми может следовать &quot;:&quot; и порт.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не указан сервер: введите адрес в поле &quot;Быстрое соединение&quot; или выберите в списке сервер с адресом!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пароль не может начинаться с &quot;+&quot; или &quot;-&quot;: игра не может принять его как значение и прочтёт его как свой параметр!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LauncherSettings</name>
    <message>
        <source>Не записано в %1: %2. Значение длиннее 2047 знаков или с переносом строки не прочитать обратно таким, как оно есть. Остальное сохранено.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineCounts</name>
    <message>
        <source>Файлы &quot;%1&quot; (строк: %2) и &quot;%3&quot; (строк: %4) должны содержать одинаковое число строк: строка N одного соответствует строке N другого. У записей за концом более короткого файла нет пары, а остальные могут быть сопоставлены неверно.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Неопределено</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkModule</name>
    <message>
        <source>Не удалось загрузить сетевой модуль &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Он от другой версии Corvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Такого файла нет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Это не файл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Это не тот модуль, с которым собран Corvane: в нём %1 байт вместо %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл не читается: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Это не тот модуль, с которым собран Corvane: его содержимое другое.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В нём нет функции %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerDialogs</name>
    <message>
        <source>Название сервера: знак &quot;=&quot; не допускается!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес сервера: допускается только имя хоста, адрес IPv4 или адрес IPv6 в квадратных скобках, за которыми может следовать &quot;:&quot; и порт!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerGrid</name>
    <message>
        <source>Сервер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerImport</name>
    <message>
        <source>Отклонены: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Добавлено серверов: %n.</source>
        <translation>
            <numerusform>Добавлено серверов: %n.</numerusform>
            <numerusform>Добавлено серверов: %n.</numerusform>
            <numerusform>Добавлено серверов: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Уже были в списке: %n.</source>
        <translation>
            <numerusform>Уже были в списке: %n.</numerusform>
            <numerusform>Уже были в списке: %n.</numerusform>
            <numerusform>Уже были в списке: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Отклонено (не простой адрес сервера): %n.</source>
        <translation>
            <numerusform>Отклонено (не простой адрес сервера): %n.</numerusform>
            <numerusform>Отклонено (не простой адрес сервера): %n.</numerusform>
            <numerusform>Отклонено (не простой адрес сервера): %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Серверы других игр пропущены: %n.</source>
        <translation>
            <numerusform>Серверы других игр пропущены: %n.</numerusform>
            <numerusform>Серверы других игр пропущены: %n.</numerusform>
            <numerusform>Серверы других игр пропущены: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerListGuard</name>
    <message>
        <source>Список серверов нельзя сохранить, пока файл &quot;%1&quot; не удаётся прочитать: он не прочитан при запуске, и пропали бы серверы, которых вы не видели. Ничего не изменено. Исправьте файл и запустите Corvane снова.</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>SetupList</name>
    <message>
        <source>Файл наборов &quot;%1&quot; повреждён: в нём нет списка наборов</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartFolders</name>
    <message>
        <source>Corvane не нашёл здесь игру: в папке &quot;%1&quot; нет ни left4dead2.exe, ни папки left4dead2. Распакуйте Corvane в папку игры, туда, где лежит left4dead2.exe (обычно ...\steamapps\common\Left 4 Dead 2), и запускайте его оттуда.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Папка игры &quot;%1&quot;, названная в --game-folder, не найдена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SteamCommand</name>
    <message>
        <source>Не найдены ни исполняемый файл игры &quot;%1&quot;, ни Steam (команда steam или Flatpak %2), который запустил бы игру</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SteamLibrary</name>
    <message>
        <source>Папка игры не найдена в библиотеках Steam. Просмотрено:
%1
Укажите папку игры так: corvane --game-folder &quot;путь к папке&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Создать сервер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим игры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мутации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Карта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сложность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Описание мутации:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Описание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подключение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слоты:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить мутации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Если пароля нет, оставить пустым</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия протокола: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия игры:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия патча игры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Персонаж</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подключение</source>
        <comment>group</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Создать сервер</source>
        <comment>button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наборы настроек и командная строка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наборы настроек…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать командную строку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>С нажатой клавишей Shift пароль копируется открытым</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мутации &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>карты &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Набор &quot;%1&quot; заполнил вкладку не полностью: %2 больше нет в списках</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Набора настроек &quot;%1&quot; нет</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1ConnectPage</name>
    <message>
        <source>Выделите мышкой нужный сервер и нажмите &quot;Подключиться&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить сервер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить сервер в список</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменить сервер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменить выбранный сервер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить список</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить список серверов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Быстрое соединение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вставьте сюда адрес сервера и нажмите &quot;Подключиться&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подключиться</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1SettingsPage</name>
    <message>
        <source>Запуск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Включить консоль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Без вступительного ролика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дополнительные параметры запуска:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ваши дополнительные параметры запуска</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автоматический выход из программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выключать программу после старта сервера/подключения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Карты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить карту...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить пользовательскую карту</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кампании из аддонов...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить кампанию из установленного аддона</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О программе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разработчик: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Официальная страница в интернете</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновления и поддержка</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Добавление карты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим игры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Карта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя карты. Пример: c1m1_hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название карты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название карты.  Пример: Вымерший центр - Отель </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить карту</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Добавление сервера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название сервера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес сервера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Изменить сервер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название сервера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес сервера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Обнаружена новая версия (%1). Рекомендуется обновить программу!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новых мутаций нет. Файлы были обновлены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane</source>
        <comment>title of a changed mutation count</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Удалено мутаций: %n</source>
        <translation>
            <numerusform>Удалено мутаций: %n</numerusform>
            <numerusform>Удалено мутаций: %n</numerusform>
            <numerusform>Удалено мутаций: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Было добавлено %n мутаций(я)</source>
        <translation>
            <numerusform>Было добавлено %n мутаций(я)</numerusform>
            <numerusform>Было добавлено %n мутаций(я)</numerusform>
            <numerusform>Было добавлено %n мутаций(я)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateRuns</name>
    <message>
        <source>Сервер обновлений не задан. Укажите его адрес строкой update_url=адрес в разделе [config] файла %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Ошибка</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::AddonCampaignsWindow</name>
    <message>
        <source>Название</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл или карта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В папках %1 и %2 нет аддонов.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет ни кампании, ни карт.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кампании нет; карты: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кампания: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уже в списках карт: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отклонена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>есть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>добавится</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Карта: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название в списках: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режимы: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не будет добавлена: </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Аддонов: %n</source>
        <translation>
            <numerusform>Аддонов: %n</numerusform>
            <numerusform>Аддонов: %n</numerusform>
            <numerusform>Аддонов: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>кампаний: %n</source>
        <translation>
            <numerusform>кампаний: %n</numerusform>
            <numerusform>кампаний: %n</numerusform>
            <numerusform>кампаний: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Кампании из аддонов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить кампанию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить карты кампании в списки карт каждого её режима</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск аддонов…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пропущено при чтении: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::BrowserHost</name>
    <message>
        <source>Браузер серверов…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игроки…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать адрес</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Место освободилось, но сервера %1 больше нет в списке.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Браузер серверов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импорт избранного и истории Steam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>История браузера серверов (serverbrowser_hist.vdf);;Файлы VDF (*.vdf);;Все файлы (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импорт списка серверов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текстовые файлы (*.txt);;Все файлы (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импорт серверов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт списка серверов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Серверов записано в %2: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт серверов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер %1 уже есть в списке.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес %1 не годится для списка.</source>
        <translation></translation>
    </message>
    <message>
        <source>Копировать командную строку</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::HistoryList</name>
    <message>
        <source>История</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::InternetList</name>
    <message>
        <source>Интернет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ключ Web API:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>без ключа список берётся у главного сервера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Как получить ключ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web API Steam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: адрес %2 не годится: нужен https://</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: запрос списка…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Главный сервер %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: адрес не годится</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::LanList</name>
    <message>
        <source>Локальная сеть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: порты «%2» не годятся</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: поиск серверов…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::PlayerList</name>
    <message>
        <source>Игрок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Счёт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игроки: сервер не выбран</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игроки на сервере %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опрос…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(без имени)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На сервере никого нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Игроков: %n</source>
        <translation>
            <numerusform>Игроков: %n</numerusform>
            <numerusform>Игроков: %n</numerusform>
            <numerusform>Игроков: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>corvane::PlayersWindow</name>
    <message>
        <source>Игроки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::SavedList</name>
    <message>
        <source>Сохранённые</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::ServerBrowser</name>
    <message>
        <source>Браузер серверов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сеть недоступна: сетевой модуль не загружен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Фильтр:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название, карта или адрес</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опросить все серверы снова</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подключиться</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подключиться, когда будет место</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опрашивать заполненный сервер и подключиться, как только освободится место</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импорт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Избранное и история Steam…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл со строками «имя=адрес»…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Весь список…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбранные серверы…</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Серверов: %n</source>
        <translation>
            <numerusform>Серверов: %n</numerusform>
            <numerusform>Серверов: %n</numerusform>
            <numerusform>Серверов: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, ответили: %n</source>
        <translation>
            <numerusform>, ответили: %n</numerusform>
            <numerusform>, ответили: %n</numerusform>
            <numerusform>, ответили: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, ждём: %n</source>
        <translation>
            <numerusform>, ждём: %n</numerusform>
            <numerusform>, ждём: %n</numerusform>
            <numerusform>, ждём: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Не заполненные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не пустые</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Без пароля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пинг до:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>любой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> мс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ка&amp;рта:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>например, c2m1_highway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Полное имя карты; Enter на вкладке «Интернет» ищет серверы с ней</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Только VAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Только серверы под защитой VAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Только выделенные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Только выделенные серверы, без серверов на компьютерах игроков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кампания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сражение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выживание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сбор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Реализм</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прекратить поиск и опрос</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В список</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить сервер в сохранённые</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить в сохранённые</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать адрес</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>, скрыто фильтром: %n</source>
        <translation>
            <numerusform>, скрыто фильтром: %n</numerusform>
            <numerusform>, скрыто фильтром: %n</numerusform>
            <numerusform>, скрыто фильтром: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>corvane::ServerRows</name>
    <message>
        <source>%1 мс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опрос…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мест нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нужен пароль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В списке: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игроков: %1, ботов: %2, мест: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Карта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игроки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пинг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Последняя игра</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::ServerStatusPanel</name>
    <message>
        <source>Сеть недоступна</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Состояние сервера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опросить сервер снова</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Браузер серверов: все серверы списка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нужен пароль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер не выбран</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опрос…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пинг %1 мс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет ответа</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::SetupsWindow</name>
    <message>
        <source>Наборы настроек сервера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить вкладку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить вкладку &quot;Создать сервер&quot; и параметры запуска под этим названием</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запомнить пароль (хранится открытым текстом)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заполнить вкладку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переименовать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ярлык на рабочем столе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить в меню приложений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите название набора!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Набор &quot;%1&quot; уже есть: выберите другое название</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наборов уже %1, больше сохранить нельзя: удалите ненужные или сохраните поверх одного из них</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запустить набор &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ярлык набора &quot;%1&quot; создан на рабочем столе:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Набор &quot;%1&quot; добавлен в меню приложений:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::SlotWaitWindow</name>
    <message>
        <source>Мест нет: игроков %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, спросим снова</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>За %1 место не освободилось, ожидание прекращено.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подключиться, когда освободится место</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ждём свободное место на сервере:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опрос…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ожидание закончится через %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvane::SourceList</name>
    <message>
        <source>%1 не отвечает; главный сервер Valve часто молчит, с ключом Web API список берётся у Steam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: ошибка: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: ответ не читается: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>: найдено серверов: %n</source>
        <translation>
            <numerusform>: найден %n сервер</numerusform>
            <numerusform>: найдено %n сервера</numerusform>
            <numerusform>: найдено %n серверов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>: список оборван на %n серверах: источник повторяется или слишком длинный</source>
        <translation>
            <numerusform>: список оборван на %n сервере: источник повторяется или слишком длинный</numerusform>
            <numerusform>: список оборван на %n серверах: источник повторяется или слишком длинный</numerusform>
            <numerusform>: список оборван на %n серверах: источник повторяется или слишком длинный</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> перестал отвечать; найдено серверов: %n</source>
        <translation>
            <numerusform> перестал отвечать; найден %n сервер</numerusform>
            <numerusform> перестал отвечать; найдено %n сервера</numerusform>
            <numerusform> перестал отвечать; найдено %n серверов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>: остановлено; найдено серверов: %n</source>
        <translation>
            <numerusform>: остановлено; найден %n сервер</numerusform>
            <numerusform>: остановлено; найдено %n сервера</numerusform>
            <numerusform>: остановлено; найдено %n серверов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>: найдено серверов: %n…</source>
        <translation>
            <numerusform>: найден %n сервер…</numerusform>
            <numerusform>: найдено %n сервера…</numerusform>
            <numerusform>: найдено %n серверов…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>corvane::UpdateProgress</name>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузка %1 (шаг %2 из %3)...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
