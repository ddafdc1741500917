// The fixture for anything that needs a job. Its test program links `jobs`.
#pragma once

#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "platform/Tentativi.h"
#include "support/ProvaDisegno.h"

#include <QFile>

namespace korvine {

/// A drawing, and an archive whose only job, the empty "PROVA", is current.
class ProvaLavoro : public ProvaDisegno {
protected:
    ProvaLavoro()
    {
        Lavoro = {};
        Esigi(CreaTabellaDaStruttura(Struttura::Generale, FileArchivioLavori()));
        UsaNuovoLavoro("PROVA");
    }

    static void UsaNuovoLavoro(const QString& nome)
    {
        Esigi(CreaTabellaDaStruttura(Struttura::Punti, FileLavoro(FileDi::Punti, nome)));
        Esigi(CreaTabellaDaStruttura(Struttura::Contorni, FileLavoro(FileDi::Contorni, nome)));
        Esigi(ArchivioLavori().Aggiungi(SchedaLavoro{.Nome = nome, .EtichetteQuote = {{1, "QUOTA"}}}));
        Esigi(ImpostaLavoroCorrente(nome));
    }

    /// Makes a table name its code page by its language driver byte, as another maker's program may: 0xC8 says
    /// Windows-1250.
    static void ImpostaDriver(const QString& tabella, char driver)
    {
        QFile file(tabella);
        if (!file.open(QIODevice::ReadWrite) || !file.seek(29) || file.write(&driver, 1) != 1)
            throw Errore("the language byte of " + tabella + " cannot be written");
    }

    static void AggiungiPunti(const std::vector<PuntoLavoro>& punti) { Esigi(PuntiDelLavoro().Aggiungi(punti)); }

    static QStringList NomiDeiPunti()
    {
        QStringList nomi;
        for (const PuntoLavoro& punto : PuntiDelLavoro().LeggiOAvvisa())
            nomi.append(punto.Nome);
        return nomi;
    }
};

} // namespace korvine
