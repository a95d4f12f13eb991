/*
 * Holds the start-up texts as constants of one translation context, each marked with
 * QT_TRANSLATE_NOOP so that the translation tools collect the Hungarian source text.
 * parseArguments and helpText in program.cpp use the command-line texts. workfolder.cpp and
 * startoffer.cpp use the working-folder texts as messages and errors. The offer texts label the
 * StartOffer dialog and the folder dialogs it leads to. Texts with %1 or %2 are filled in with arg
 * by the code that uses them, so a translation must keep every placeholder.
 */
#pragma once
// Every text of the programs' start: the command line, the working folder and the start offer.
#include "toolkit/uitext.h"

#include <QString>

namespace startup::texts {

// The command line.
//: %1: the option.
inline constexpr toolkit::UiText unknownOption{"startup", QT_TRANSLATE_NOOP("startup", "Ismeretlen kapcsoló: „%1”.")};
//: %1: the folders, each in quotes, separated by commas.
inline constexpr toolkit::UiText
    tooManyFolders{"startup", QT_TRANSLATE_NOOP("startup", "Csak egy mappa adható meg, de több is szerepel: %1.")};
//: %1: the program's name.
inline constexpr toolkit::UiText seeHelp{"startup", QT_TRANSLATE_NOOP("startup", "A kapcsolók leírása: %1 --help")};
//: %1: the language given, %2: the languages that can be chosen.
inline constexpr toolkit::UiText
    badLanguage{"startup", QT_TRANSLATE_NOOP("startup", "Ismeretlen nyelv: „%1”. A --lang után ezek állhatnak: %2.")};
// helpText puts usageTitle and usageWindows first, then the program's own command usage lines with
// two spaces added, then usageHelpVersion. The two leading spaces in the source texts line these
// up with each other.
inline constexpr toolkit::UiText usageTitle{"startup", QT_TRANSLATE_NOOP("startup", "Használat:")};
//: %1: the program's name.
inline constexpr toolkit::UiText usageWindows{"startup", QT_TRANSLATE_NOOP("startup", "  %1 [MAPPA]")};
inline constexpr toolkit::UiText usageHelpVersion{"startup", QT_TRANSLATE_NOOP("startup", "  %1 --help | --version")};
// The descriptions are set in columns with spaces and broken with explicit newlines, because
// helpText joins its lines with newlines and print writes them out as they are. A translation
// should keep this layout so it lines up with helpHelp and versionHelp.
inline constexpr toolkit::UiText folderHelp{
    "startup",
    QT_TRANSLATE_NOOP("startup",
                      "  MAPPA      a munkamappa, amelynek „grafok.txt” katalógusával a program dolgozik; ha nincs\n"
                      "             megadva, az aktuális mappa. Ha abban nincs katalógus, a program felajánlja egy\n"
                      "             katalógust tartalmazó mappa megnyitását, vagy egy új mappa létrehozását a\n"
                      "             mintagráfokkal.")};
// These come after the program's commandHelp, if it has any, in helpText.
inline constexpr toolkit::UiText helpHelp{"startup", QT_TRANSLATE_NOOP("startup", "  --help     kiírja ezt a súgót")};
inline constexpr toolkit::UiText versionHelp{"startup",
                                             QT_TRANSLATE_NOOP("startup", "  --version  kiírja a program változatát")};
inline constexpr toolkit::UiText languageHelp{
    "startup",
    QT_TRANSLATE_NOOP("startup", "  --lang hu|en  a program nyelve: magyar vagy angol (csak erre a futásra)")};
//: %1: the folder of the samples.
inline constexpr toolkit::UiText samplesAt{"startup", QT_TRANSLATE_NOOP("startup", "A mintagráfok helye: %1")};
// helpText shows noSamples when examplesFolder returns an empty path; otherwise it shows samplesAt
// with the folder in native separators.
inline constexpr toolkit::UiText noSamples{"startup", QT_TRANSLATE_NOOP("startup", "A mintagráfok nem találhatók.")};

// The working folder.
//: %1: the folder, %2: why (toolkit/syserror.h).
inline constexpr toolkit::UiText folderNotOpened{"startup",
                                                 QT_TRANSLATE_NOOP("startup", "A(z) „%1” mappa nem nyitható meg: %2.")};
//: %1: the folder.
inline constexpr toolkit::UiText noCatalogueIn{
    "startup",
    QT_TRANSLATE_NOOP("startup",
                      "A(z) „%1” mappában nincs gráfkatalógus („grafok.txt”). Válasszon olyan mappát, amelyben van, "
                      "vagy hozzon létre új mappát a mintákkal.")};
// makeSampleFolder throws notAFolder and notEmpty when the path exists but is not a folder, or is
// a folder holding any entry, hidden ones included. Both get the name as it was given, not the
// cleaned absolute path.
inline constexpr toolkit::UiText notAFolder{"startup",
                                            QT_TRANSLATE_NOOP("startup", "A(z) „%1” már létezik, és nem mappa.")};
inline constexpr toolkit::UiText notEmpty{
    "startup",
    QT_TRANSLATE_NOOP("startup",
                      "A(z) „%1” mappa már létezik, és nem üres, ezért a program nem másol bele mintákat. Adjon meg "
                      "új mappát, vagy egy üreset.")};
// makeNewFolder asks this through widgets::askQuestion when makeSampleFolder returns
// HoldsCatalogue. Answering no brings back the start offer.
inline constexpr toolkit::UiText
    askOpenExisting{"startup", QT_TRANSLATE_NOOP("startup", "A(z) „%1” mappában már van gráfkatalógus. Megnyitja?")};
//: %1: the folder, %2: why.
inline constexpr toolkit::UiText folderNotCreated{"startup",
                                                  QT_TRANSLATE_NOOP("startup",
                                                                    "A(z) „%1” mappa nem hozható létre: %2.")};
// After the message of a failed copy.
inline constexpr toolkit::UiText
    madeFolderRemoved{"startup", QT_TRANSLATE_NOOP("startup", "A félig elkészült mappát a program eltávolította.")};
// One of these two is added, after a space, to the message of a failed copy. madeFolderRemoved is
// used when makeSampleFolder had made folders and removed them. copiedFilesRemoved is used when
// the target already existed empty and only the written files were removed.
inline constexpr toolkit::UiText copiedFilesRemoved{
    "startup", QT_TRANSLATE_NOOP("startup", "A mappába már bemásolt fájlokat a program eltávolította.")};
// makeNewFolder shows this before any dialog when no samples were found. makeSampleFolder throws
// it when the samples hold no catalogue.
inline constexpr toolkit::UiText samplesMissing{
    "startup",
    QT_TRANSLATE_NOOP("startup",
                      "A program mintagráfjai nem találhatók (a telepítés hiányos), ezért új mappa a mintákkal nem "
                      "hozható létre.")};
// The name proposed for a new folder in the user's home; a number follows it when it is taken.
inline constexpr toolkit::UiText defaultFolderName{"startup", QT_TRANSLATE_NOOP("startup", "Gráfok")};

// The start offer.
inline constexpr toolkit::UiText
    offerNoCatalogue{"startup", QT_TRANSLATE_NOOP("startup", "Ebben a mappában nincs gráfkatalógus („grafok.txt”):")};
// The offer's label is offerNoCatalogue, the current folder, a blank line and offerWhat. Only when
// there is a last folder do offerLast and that folder follow. The label is plain text, so these
// texts must hold no markup.
inline constexpr toolkit::UiText offerWhat{
    "startup",
    QT_TRANSLATE_NOOP("startup",
                      "Nyisson meg egy mappát, amelyben van katalógus, vagy hozzon létre egy új mappát a program "
                      "mintagráfjaival.")};
inline constexpr toolkit::UiText offerLast{"startup", QT_TRANSLATE_NOOP("startup", "Legutóbb használt mappa:")};
// Button captions, in the order the constructor adds them. lastButton appears only when there is a
// last folder; quitButton comes after a stretch.
inline constexpr toolkit::UiText lastButton{"startup", QT_TRANSLATE_NOOP("startup", "Legutóbbi mappa megnyitása")};
// The ellipsis marks the two buttons that open a folder dialog.
inline constexpr toolkit::UiText openButton{"startup", QT_TRANSLATE_NOOP("startup", "Mappa megnyitása…")};
inline constexpr toolkit::UiText newButton{"startup", QT_TRANSLATE_NOOP("startup", "Új mappa a mintákkal…")};
inline constexpr toolkit::UiText quitButton{"startup", QT_TRANSLATE_NOOP("startup", "Kilépés")};
// Captions of the folder dialogs that openChosenFolder and makeNewFolder open through
// widgets::chooseFile.
inline constexpr toolkit::UiText openCaption{"startup",
                                             QT_TRANSLATE_NOOP("startup", "Katalógust tartalmazó mappa megnyitása")};
inline constexpr toolkit::UiText newCaption{"startup", QT_TRANSLATE_NOOP("startup", "Új mappa a mintagráfokkal")};

} // namespace startup::texts
