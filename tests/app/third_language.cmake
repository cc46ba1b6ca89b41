# Walks the README's recipe for a new language, German, at build time: a copy
# of the English translations with language="de", two texts translated, then
# what the build does with every language (lrelease, Qt's qtbase_de.qm beside
# it, both in the program's /i18n resources). The test registers the result.
#
#   cmake -DENGLISH_TS=... -DOUT=<folder> -DLRELEASE=... -DRCC=... -DQT_TRANSLATIONS=... -P third_language.cmake
file(READ "${ENGLISH_TS}" ts)
string(REPLACE "language=\"en\"" "language=\"de\"" ts "${ts}")
string(REPLACE "<translation>Create server!</translation>" "<translation>Server erstellen!</translation>" ts "${ts}")
string(REPLACE "<translation>Game mode</translation>" "<translation>Spielmodus</translation>" ts "${ts}")
file(MAKE_DIRECTORY "${OUT}/i18n")
file(WRITE "${OUT}/corvane_de.ts" "${ts}")
execute_process(COMMAND "${LRELEASE}" -silent "${OUT}/corvane_de.ts" -qm "${OUT}/i18n/corvane_de.qm"
  COMMAND_ERROR_IS_FATAL ANY)
file(COPY "${QT_TRANSLATIONS}/qtbase_de.qm" DESTINATION "${OUT}/i18n")
file(WRITE "${OUT}/german.qrc" "<RCC><qresource prefix=\"/\">
<file>i18n/corvane_de.qm</file>
<file>i18n/qtbase_de.qm</file>
</qresource></RCC>
")
execute_process(COMMAND "${RCC}" --binary --no-compress "${OUT}/german.qrc" -o "${OUT}/german.rcc"
  COMMAND_ERROR_IS_FATAL ANY)
