// Translates the program's Italian texts through phrase files.
#pragma once

#include "platform/Format.h"

#include <QHash>
#include <QString>

namespace korvine {

/// The phrases of one language. Look-ups ignore outer blanks and the first "&" of the text. A phrase whose origin has
/// the text's very case wins; else ASCII case is ignored, so that a menu's capitals and a form's words share phrases.
class Frasario {
public:
    /// Reads a file of <origin> and <translate> lines, where \n is a line break and the first of two equal origins
    /// wins, and so does the first of those that differ only in case. A file that cannot be read gives no phrases.
    static Frasario DaFile(const QString& percorso);

    /// The stored translation, or the text untouched when there is none.
    QString Traduci(const QString& testo) const;

private:
    QHash<QString, QString> m_esatte;
    QHash<QString, QString> m_frasi;
};

/// Chooses the phrases behind `TraduciStringa` and `TraduciDizionario`; an empty set leaves the texts Italian.
void UsaFrasari(const Frasario& messaggi, const Frasario& moduli);

/// Translates the standard dialogs with Qt's catalogue for a locale such as "it" or "zh_CN".
void UsaCatalogoQt(const QString& locale);

/// Adds to the application's font, or takes away, a family that has the Chinese characters.
void UsaFonteCinese(bool attiva);

/// A prompt or a message; only English has them. Outer blanks are lost: join texts with `TraduciFormato`.
QString TraduciStringa(const QString& testo);

/// A text of a form or a menu, in English or in Chinese.
QString TraduciDizionario(const QString& testo);

/// A message that also labels a control, such as a command's name on its button: the form's phrase where there is
/// one, else the message's.
QString TraduciPerModulo(const QString& testo);

/// `Format` of the translated text.
template <class... Argomenti>
QString TraduciFormato(const QString& formato, const Argomenti&... argomenti)
{
    return Format(TraduciStringa(formato), argomenti...);
}

/// Marks a literal that is translated later, as in a table, so that tools/phrases asks for its translation.
constexpr const char* Frase(const char* testo)
{
    return testo;
}

} // namespace korvine
