#include "cad/core/Librerie.h"

#include "cad/core/LetturaLibrerie.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/Tabelle.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"
#include "platform/Traduttore.h"

namespace korvine {

namespace {

/// Hands the lines of a library to `carica`, which may throw `Errore`, and tells the user how it went.
bool CaricaLibreria(const QString& file, const QString& annuncio, const QString& conferma,
                    const std::function<void(const QStringList&)>& carica)
{
    const QString percorso = PercorsoLibreria(file);
    if (!EsisteFile(percorso)) {
        ScriviMessaggio(TraduciFormato("File non trovato: \"%s\"", file));
        return false;
    }
    ScriviMessaggio(annuncio);
    try {
        const auto righe = LeggiRighe(percorso);
        if (!righe)
            throw Errore(righe.Motivo());
        carica(*righe);
    } catch (const Errore& errore) {
        CompletaMessaggio(TraduciFormato("Errore (%s)", errore.Motivo()));
        return false;
    }
    CompletaMessaggio(conferma);
    return true;
}

void AggiungiSeNuovo(InfoTipoLinea tipo, Elenco<InfoTipoLinea>& elenco)
{
    if (CercaTipoLinea(tipo.Nome, elenco) < 0)
        elenco.Aggiungi(std::move(tipo));
}

} // namespace

QString PercorsoLibreria(const QString& file)
{
    const QString nome = TagliaSpazi(file);
    if (NomeDelFile(nome) != nome)
        return nome;
    const QString neiTipi = Programma.CartellaTipi + nome;
    return EsisteFile(neiTipi) ? neiTipi : Programma.CartellaProgramma + nome;
}

bool CaricaFileTipiLinea(const QString& file, Elenco<InfoTipoLinea>& elenco)
{
    const QString annuncio = TraduciFormato("Caricamento file tipolinea: %s ...", file);
    const bool caricato = CaricaLibreria(file, annuncio, "Ok", [&](const QStringList& righe) {
        for (InfoTipoLinea& tipo : LeggiTipiLinea(righe))
            AggiungiSeNuovo(std::move(tipo), elenco);
    });
    if (!caricato)
        AggiungiSeNuovo(TipoLineaContinua(), elenco);
    return caricato;
}

bool CaricaFileTratteggi(const QString& file)
{
    const QString annuncio = TraduciFormato("Caricamento file tratteggio: %s ...", file);
    return CaricaLibreria(file, annuncio, "Ok", [](const QStringList& righe) {
        for (InfoModelloTratteggio& modello : LeggiModelliTratteggio(righe))
            Database.ListaModelliTratteggio.Aggiungi(std::move(modello));
    });
}

bool CaricaFileFonte(const QString& file)
{
    const QString annuncio = TraduciFormato("Caricamento fonte: %s ...", file);
    return CaricaLibreria(file, annuncio, "OK", [&](const QStringList& righe) {
        Avanzamento avanzamento(righe.size());
        InfoFonte fonte = LeggiFonte(righe, [&](int righeLette) { avanzamento.Raggiunto(righeLette); });
        fonte.Nome = PercorsoLibreria(file);
        Database.ListaFonti.Aggiungi(std::move(fonte));
    });
}

} // namespace korvine
