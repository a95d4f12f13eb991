#pragma once
// Every text of the programs' start: the command line, the working folder and the start offer.
#include <QString>

namespace startup::texts {

// The command line.
// %1: the option.
inline const QString unknownOption = QStringLiteral("Ismeretlen kapcsoló: „%1”.");
// %1: the folders, each in quotes, separated by commas.
inline const QString tooManyFolders = QStringLiteral("Csak egy mappa adható meg, de több is szerepel: %1.");
// %1: the program's name.
inline const QString seeHelp = QStringLiteral("A kapcsolók leírása: %1 --help");
inline const QString usageTitle = QStringLiteral("Használat:");
// %1: the program's name.
inline const QString usageWindows = QStringLiteral("  %1 [MAPPA]");
inline const QString usageHelpVersion = QStringLiteral("  %1 --help | --version");
inline const QString folderHelp =
    QStringLiteral("  MAPPA      a munkamappa, amelynek „grafok.txt” katalógusával a program dolgozik; ha nincs\n"
                   "             megadva, az aktuális mappa. Ha abban nincs katalógus, a program felajánlja egy\n"
                   "             katalógust tartalmazó mappa megnyitását, vagy egy új mappa létrehozását a\n"
                   "             mintagráfokkal.");
inline const QString helpHelp = QStringLiteral("  --help     kiírja ezt a súgót");
inline const QString versionHelp = QStringLiteral("  --version  kiírja a program változatát");
// %1: the folder of the samples.
inline const QString samplesAt = QStringLiteral("A mintagráfok helye: %1");
inline const QString noSamples = QStringLiteral("A mintagráfok nem találhatók.");

// The working folder.
// %1: the folder, %2: why (toolkit/syserror.h).
inline const QString folderNotOpened = QStringLiteral("A(z) „%1” mappa nem nyitható meg: %2.");
// %1: the folder.
inline const QString noCatalogueIn =
    QStringLiteral("A(z) „%1” mappában nincs gráfkatalógus („grafok.txt”). Válasszon olyan mappát, amelyben van, "
                   "vagy hozzon létre új mappát a mintákkal.");
inline const QString notAFolder = QStringLiteral("A(z) „%1” már létezik, és nem mappa.");
inline const QString notEmpty =
    QStringLiteral("A(z) „%1” mappa már létezik, és nem üres, ezért a program nem másol bele mintákat. Adjon meg "
                   "új mappát, vagy egy üreset.");
inline const QString askOpenExisting = QStringLiteral("A(z) „%1” mappában már van gráfkatalógus. Megnyitja?");
// %1: the folder, %2: why.
inline const QString folderNotCreated = QStringLiteral("A(z) „%1” mappa nem hozható létre: %2.");
// After the message of a failed copy.
inline const QString madeFolderRemoved = QStringLiteral("A félig elkészült mappát a program eltávolította.");
inline const QString copiedFilesRemoved = QStringLiteral("A mappába már bemásolt fájlokat a program eltávolította.");
inline const QString samplesMissing =
    QStringLiteral("A program mintagráfjai nem találhatók (a telepítés hiányos), ezért új mappa a mintákkal nem "
                   "hozható létre.");
// The name proposed for a new folder in the user's home; a number follows it when it is taken.
inline const QString defaultFolderName = QStringLiteral("Gráfok");

// The start offer.
inline const QString offerNoCatalogue = QStringLiteral("Ebben a mappában nincs gráfkatalógus („grafok.txt”):");
inline const QString offerWhat =
    QStringLiteral("Nyisson meg egy mappát, amelyben van katalógus, vagy hozzon létre egy új mappát a program "
                   "mintagráfjaival.");
inline const QString offerLast = QStringLiteral("Legutóbb használt mappa:");
inline const QString lastButton = QStringLiteral("Legutóbbi mappa megnyitása");
inline const QString openButton = QStringLiteral("Mappa megnyitása…");
inline const QString newButton = QStringLiteral("Új mappa a mintákkal…");
inline const QString quitButton = QStringLiteral("Kilépés");
inline const QString openCaption = QStringLiteral("Katalógust tartalmazó mappa megnyitása");
inline const QString newCaption = QStringLiteral("Új mappa a mintagráfokkal");

} // namespace startup::texts
