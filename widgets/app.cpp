/*
 * Sets up the look shared by the programs: the Fusion style with a fixed grey and dark-blue
 * palette, an 11-pixel font taken from a list of families, and Qt's own translations.
 * installQtTranslation keeps at most one of its translators installed, replacing the one before.
 */
#include "widgets/app.h"

#include "toolkit/files.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace widgets {

QFont uiFont(int pixelHeight, bool bold)
{
    QFont font;
    // The families are tried in order, so the first face present on the machine is used; the size
    // is in pixels.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

bool installQtTranslation(const QLocale& locale)
{
    // A QPointer becomes null if the translator is deleted elsewhere, so a stale pointer is never
    // removed.
    static QPointer<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    auto* qtTexts = new QTranslator(QCoreApplication::instance());
    if (!qtTexts->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The earlier translation was already removed, so on failure Qt's texts fall back to
        // English.
        delete qtTexts;
        return false;
    }
    QCoreApplication::installTranslator(qtTexts);
    installed = qtTexts;
    return true;
}

void setupApplication(QApplication& app)
{
    toolkit::ignoreFileSizeSignal();
    // If Fusion is unavailable, the default style stays.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(style);
    // Starting from the style's own palette keeps every role not set below consistent with it.
    QPalette palette = app.style()->standardPalette();
    palette.setColor(QPalette::Window, QColor(0xD4, 0xD0, 0xC8)); // button face
    palette.setColor(QPalette::Button, QColor(0xD4, 0xD0, 0xC8));
    palette.setColor(QPalette::Highlight, QColor(0x0A, 0x24, 0x6A)); // highlight
    palette.setColor(QPalette::HighlightedText, Qt::white);
    app.setPalette(palette);
    app.setFont(uiFont(11));
    // Qt's own dialogs and buttons in Hungarian until the program chooses its language.
    installQtTranslation(QLocale(QLocale::Hungarian, QLocale::Hungary));
}

} // namespace widgets
