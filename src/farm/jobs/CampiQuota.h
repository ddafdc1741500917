// The height fields of a points table: one for each survey, known to the user by a label that the archive keeps.
#pragma once

#include "farm/jobs/Lavoro.h"
#include "farm/jobs/RecordLavoro.h"
#include "platform/Tabella.h"

namespace korvine {

/// "QUOTA1", "QUOTA2"... in the order of the table; none when it cannot be read.
QStringList ElencaCampiQuota(const Tabella& punti);
QStringList ElencaCampiQuota(const QString& lavoro = Lavoro.LavoroCorrente, const QString& cartella = {});
/// Their labels, in the same order.
QStringList ElencaDescrizioniQuote(const QString& lavoro = Lavoro.LavoroCorrente);

/// The label of a height field, or its name when it has none.
QString DescrizioneCampoLavoro(const QString& lavoro, const QString& campo);
/// False when the archive has no such job or no room for that label, or cannot be written.
bool ImpostaDescrizioneCampoLavoro(const QString& lavoro, const QString& descrizione, const QString& campo);
/// The height field with that label, else the field with that name; empty when there is neither.
QString CampoQuotaDaDescrizione(const QString& lavoro, const QString& descrizione);

struct OpzioniCampoQuota {
    bool ConNota = true;
    int Numero = 0; ///< 0 for the first that is free
    double Iniziale = QuotaMancante;
};

/// These two rebuild the open points table of `lavoro` and give the number of the field. After a failure, which they
/// do not show, the table is open and as it was.
Risultato<int> AggiungiCampoQuota(Tabella& punti, const QString& lavoro, const OpzioniCampoQuota& opzioni = {});
Risultato<int> EliminaCampoQuota(Tabella& punti, const QString& lavoro, const QString& campo);

/// The height of a record in a height field; `QuotaMancante` where the cell is blank, as some imports leave it.
double QuotaDelRecord(const Tabella& punti, int record, const Tabella::Colonna& campo);

/// Also true when there are no points, or no such field.
bool EsistonoQuoteSconosciute(const Tabella& punti, const QString& campo);

} // namespace korvine
