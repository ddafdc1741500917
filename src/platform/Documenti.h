// Opens documents in the programs that the desktop has for them.
#pragma once

#include <QString>

namespace korvine {

enum class EsitoApertura {
    FileMancante = 2,
    CartellaMancante = 3,
    AccessoNegato = 5,
    NessunProgramma = 31,
    Aperto = 33,
};

EsitoApertura ApriDocumento(const QString& percorso);

/// Prefers the spreadsheet program, whatever the file's extension.
EsitoApertura ApriFoglioDiCalcolo(const QString& percorso);

/// A web page in the desktop's browser; false when none could be started.
bool ApriIndirizzo(const QString& indirizzo);

/// Why a document was not opened, translated; empty when it was.
QString MotivoApertura(EsitoApertura esito);

} // namespace korvine
