// The bytes of a dBASE file: its header, and the values in its cells. Only `Tabella` needs these.
#pragma once

#include "platform/Tabella.h"

namespace korvine {

struct IntestazioneTabella {
    std::vector<Campo> Campi;
    qint64 NumeroRecord = 0;
    int Lunghezza = 0;
    int LunghezzaRecord = 0;
};

/// Nothing when the bytes do not begin with a sound header.
std::optional<IntestazioneTabella> LeggiIntestazione(QByteArrayView byte);
/// Of an empty table. Throws `Errore` when the fields do not fit one table.
QByteArray ComponiIntestazione(const std::vector<Campo>& campi);
/// Sets the number of records and the date of the last change.
void AggiornaIntestazione(QByteArray& intestazione, int numeroRecord);

/// The language driver byte of a header.
quint8 DriverDellIntestazione(QByteArrayView intestazione);
void ImpostaDriver(QByteArray& intestazione, quint8 driver);
/// Gives a header of another table the driver byte of this one.
void CopiaDriver(QByteArray& intestazione, QByteArrayView da);

/// Texts are in the table's code page. A memo field is empty: its text is in another file.
QString TestoDellaCella(const Campo& campo, std::string_view cella, const PaginaCodici& pagina);
/// The first character of that text, if any.
std::optional<QChar> InizialeDellaCella(const Campo& campo, std::string_view cella, const PaginaCodici& pagina);
double RealeDellaCella(const Campo& campo, std::string_view cella);

/// These give false, and leave the cell alone, for a value that the field cannot hold: a character that the code page
/// lacks included, and in a page of several bytes a text longer than the cell.
bool CodificaTesto(const Campo& campo, const QString& testo, std::span<char> cella, const PaginaCodici& pagina);
bool CodificaReale(const Campo& campo, double valore, std::span<char> cella);

} // namespace korvine
