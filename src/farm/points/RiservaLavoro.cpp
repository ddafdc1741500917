#include "farm/points/RiservaLavoro.h"

#include "platform/Percorsi.h"

namespace korvine {

namespace {

/// What a job's window may change: every file of the job, the one that names its tables' code page, the archive.
QStringList FileDellaRiserva()
{
    QStringList file{FileArchivioLavori()};
    for (const FileDi tipo : FileDelLavoro)
        file << FileLavoro(tipo);
    const QString punti = FileLavoro(FileDi::Punti);
    file << punti.chopped(EstensioneDi(FileDi::Punti).size()) + ".cpg";
    return file;
}

} // namespace

Risultato<RiservaLavoro> RiservaLavoro::Crea()
{
    // A change that an earlier window could not put back is tried again first: a new journal over files that an old
    // one still holds would have the next start put back, over this window's work, what that one kept.
    if (!Giornale::ModificaInCorso())
        if (const Esito ripreso = RiprendiCartellaLavori(); !ripreso)
            return Errore(ripreso.Motivo());
    Risultato<Giornale> giornale = Giornale::Inizia(CartellaModificheInCorso(), FileDellaRiserva());
    if (!giornale)
        return Errore(giornale.Motivo());
    return RiservaLavoro(std::move(*giornale), Lavoro);
}

Esito RiservaLavoro::Conferma()
{
    if (!m_giornale)
        return {};
    const Esito concluso = m_giornale->Concludi();
    m_giornale.reset();
    if (!concluso)
        Lavoro = m_lavoro;
    return concluso;
}

Esito RiservaLavoro::Ripristina()
{
    if (!m_giornale)
        return {};
    const Esito annullato = m_giornale->Annulla();
    m_giornale.reset();
    Lavoro = m_lavoro;
    if (annullato)
        return {};
    return Errore(annullato.Motivo() + u'\n' +
                  TraduciStringa("I dati di prima saranno rimessi al prossimo avvio del programma"));
}

} // namespace korvine
