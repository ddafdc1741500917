// The table of the interface languages, and the choice of the current one.
#pragma once

#include "platform/Traduttore.h"

#include <QStringList>

namespace korvine {

inline constexpr int LinguaItaliana = 0;
inline constexpr int LinguaInglese = 1;
inline constexpr int LinguaCinese = 19;
inline constexpr int UltimoIndiceLingua = 19;

/// The codes of the languages that have texts, which the preferences offer.
inline constexpr const char* LingueDisponibili = "ITA-ENG-CHN";

// Codes and names are matched without regard to case or outer blanks; whatever is unknown counts as English.
QString OttieniCodiceLingua(int indice);
int OttieniIndiceLingua(const QString& codice);
QString OttieniNomeLingua(const QString& codice);
/// The code of a language, from its English name.
QString NormalizzaCodiceLingua(const QString& nome);

/// Reads the phrase files of the program folder. A language whose file is missing stays Italian.
void CaricaTraduzioni(const QString& cartella);

/// The index last given to `ImpostaLingua`; Italian before that.
int LinguaCorrente();

/// Sets the language of the texts translated from now on, and that of the standard dialogs.
void ImpostaLingua(int indice);

/// The Italian text and its phrases in every language that has them, whatever the current one: for reading a name
/// that the user may type in any of them.
QStringList TraduzioniNote(const QString& testo);

} // namespace korvine
