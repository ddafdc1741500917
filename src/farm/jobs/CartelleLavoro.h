// Choosing and changing the folders that the program works in.
#pragma once

#include "platform/Esito.h"

namespace korvine {

struct CartelleLavoro {
    QString Lavori;
    QString Disegni;
    QString Support;
    QString Driver;
    QString Testo;
    QString Temp;
};

CartelleLavoro LeggiCartelleLavoro();

/// Stores the folders and starts using them. In another jobs folder the example job becomes current. The settings and
/// what another jobs folder is given (`PreparaCartellaLavori`) change in one change: a failure or a kill leaves the
/// settings on the folder before and the other folder as it was.
Esito ImpostaCartelleLavoro(const CartelleLavoro& cartelle);

/// A folder that holds files and no jobs archive: perhaps the user's own.
bool CartellaDiAltri(const QString& cartella);

/// Whether the folder may become the jobs folder: asks first when it is perhaps the user's own, since it then gets an
/// archive and the example job among those files.
bool ConfermaCartellaLavori(const QString& cartella);

/// Gives a folder what it lacks of a jobs archive and of the example job, taken from the present jobs folder.
Esito PreparaCartellaLavori(const QString& cartella);

/// The folder that the user chooses, with a final slash. The title comes translated.
std::optional<QString> SelezionaCartella(const QString& inizio, const QString& titolo);

bool StessaCartella(const QString& prima, const QString& seconda);

} // namespace korvine
