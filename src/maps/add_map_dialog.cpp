#include "maps/add_map_dialog.h"

#include "catalogue/data_files.h"
#include "catalogue/game_modes.h"
#include "common/safe_write.h"
#include "common/text_encoding.h"
#include "forms/error_box.h"
#include "forms/warning_box.h"
#include "forms/window_setup.h"
#include "launch/command_token.h"
#include "maps/addon_map_suggestions.h"
#include "platform/desktop.h"
#include "common/base_folder.h"
#include "platform/file_system.h"

#include <QCoreApplication>
#include <QShowEvent>

using namespace corvane;

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(AddMapDialog)
};

// The dialog offers the five modes that have map files of their own.
const GameMode *mapMode(QStringView label)
{
    const GameMode *mode = findGameMode(label);
    return mode && mode->id != GameModeId::Mutations ? mode : nullptr;
}

// The game wants a map's name without its extension after "+map", so the
// suggestions are offered that way.
QStringList mapNames(const QStringList &fileNames)
{
    QStringList names;
    names.reserve(fileNames.size());
    for (const QString &fileName : fileNames) {
        const bool bsp = fileName.endsWith(QStringLiteral(".bsp"), Qt::CaseInsensitive);
        names.append(bsp ? fileName.chopped(4) : fileName);
    }
    return names;
}

} // namespace

TForm2::TForm2(Desktop &desktop, const LauncherState &state, QWidget *parent)
    : QWidget(parent), desktop_(desktop), state_(state)
{
    setWindowFlags(fixedWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint));
    setupUi(this);
    ComboBox1->addItems(modeListLabels(false));
    ComboBox1->setCurrentIndex(-1);
    setUpFixedWindow(this);
    // Typing a name and pressing Enter must not make it a suggestion.
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    addonMaps_ = new AddonMapSuggestions(ComboBox2);
    connectHandler(desktop_, this, ComboBox1, &QComboBox::activated, [this] { ComboBox1Change(); });
    connectHandler(desktop_, this, Button1, &QPushButton::clicked, [this] { Button1Click(); });
    connectHandler(desktop_, this, Button2, &QPushButton::clicked, [this] { Button2Click(); });
    guarded(desktop_, this, [this] { FormCreate(); });
}

void TForm2::FormCreate()
{
    const QString &campaign = gameModes().front().stem;
    Memo1.load(internalMapFile(campaign));
    Memo2.load(displayMapFile(campaign, state_.englishInterface));
    ComboBox2->clear();
    ComboBox2->clearEditText();
    ComboBox2->addItems(mapNames(listEntries(gameFileName(gameMapsPattern()))));
    ComboBox2->setCurrentIndex(-1);
    ComboBox1->setCurrentIndex(0);
}

void TForm2::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    addonMaps_->start();
}

void TForm2::ComboBox1Change()
{
    const GameMode *mode = mapMode(ComboBox1->currentText());
    if (!mode)
        return;
    const QString internalFile = internalMapFile(mode->stem);
    const QString displayFile = displayMapFile(mode->stem, state_.englishInterface);
    if (mode->id == GameModeId::Campaign) {
        Memo2.load(displayFile);
        Memo1.load(internalFile);
    } else {
        Memo1.load(internalFile);
        Memo2.load(displayFile);
    }
}

// The two files gain their lines together or not at all, and a failed Add
// takes its lines back out of the lists, so pressing Add again never writes
// an entry twice nor lets the files drift apart by a line.
void TForm2::Button1Click()
{
    const GameMode *mode = mapMode(ComboBox1->currentText());
    if (Edit2->text().isEmpty() || ComboBox2->currentText().isEmpty() || !mode) {
        showWarning(desktop_, this, Texts::tr("Не все поля заполнены!"));
        return;
    }
    // The name goes after "+map" as the create button takes it, without the
    // blanks around it; one it would refuse is never stored.
    if (!isPlainToken(ComboBox2->currentText().trimmed())) {
        showWarning(desktop_, this,
            Texts::tr("Карта: допускаются только латинские буквы, цифры, \"_\", \"-\" и \".\", "
                      "и имя не может начинаться с \"-\" или \"+\"!"));
        return;
    }
    // Read afresh: a mode switch whose reading failed leaves the lists
    // holding another mode's lines, which must not go into this mode's files.
    const QString internalFile = internalMapFile(mode->stem);
    const QString displayFile = displayMapFile(mode->stem, state_.englishInterface);
    Memo1.load(internalFile);
    Memo2.load(displayFile);
    // Files already out of step would pair the new map with another's name.
    if (Memo1.lineCount() != Memo2.lineCount()) {
        const QString text
            = Texts::tr("В файлах \"%1\" (строк: %2) и \"%3\" (строк: %4) разное число строк, и "
                        "карта не совпала бы со своим названием. Ничего не добавлено.");
        showWarning(desktop_, this,
            text.arg(shownFileName(internalFile), QString::number(Memo1.lineCount()),
                shownFileName(displayFile), QString::number(Memo2.lineCount())));
        return;
    }
    // The other language's names gain the same line, as an added campaign's
    // do, so that one Add leaves the three files in step; one already out of
    // step is left as it was rather than paired wrongly.
    const QString otherDisplayFile = displayMapFile(mode->stem, !state_.englishInterface);
    TextLines otherDisplay;
    otherDisplay.load(otherDisplayFile);
    const bool otherInStep = otherDisplay.lineCount() == Memo1.lineCount();
    const QString internalBefore = Memo1.text();
    const QString displayBefore = Memo2.text();
    Memo1.append(ComboBox2->currentText());
    Memo2.append(Edit2->text());
    std::vector<FileContent> files{{internalFile, encodeFileText(Memo1.text())},
                                   {displayFile, encodeFileText(Memo2.text())}};
    if (otherInStep) {
        otherDisplay.append(Edit2->text());
        files.push_back({otherDisplayFile, encodeFileText(otherDisplay.text())});
    }
    try {
        writeFilesTogether(files);
    } catch (...) {
        Memo1.setText(internalBefore);
        Memo2.setText(displayBefore);
        throw;
    }
    desktop_.showMessage(
        this, Texts::tr("Успешно добавлено!"), Texts::tr("Успешно"), MessageIcon::Information);
}

void TForm2::Button2Click()
{
    hide();
}
