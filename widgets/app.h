#pragma once
// The look shared by both programs: the classic sans-serif font at the sizes the windows name.
#include <QFont>

class QApplication;
class QLocale;

namespace widgets {

// The windows' font ("MS Sans Serif", or the nearest face this machine has) at a pixel height.
QFont uiFont(int pixelHeight = 11, bool bold = false);
// Sets the application's style, font and Qt's own texts in Hungarian; called once by each program
// and by the tests.
void setupApplication(QApplication& app);
// Qt's own texts (dialog buttons, file dialogs) in the locale's language, in place of those
// installed before; returns false, leaving Qt's English, when Qt has no translation for it.
bool installQtTranslation(const QLocale& locale);

} // namespace widgets
