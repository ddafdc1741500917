#include "cad/core/Librerie.h"

#include "cad/core/LetturaLibrerie.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/Tabelle.h"
#include "platform/Codifica.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"
#include "platform/Traduttore.h"

namespace korvine {

namespace {

/// A library as it was last parsed, and the bytes that it was parsed from.
template <class T>
struct LibreriaLetta {
    QString Percorso;
    QByteArray Byte;
    T Contenuto;
};

/// The parse of a library file. Every new and every opened drawing loads the libraries again, and parsing a font
/// costs far more than reading it, so the last few files are kept and parsed again only once their bytes change.
/// Throws `Errore`.
template <class T, class Analizza>
const T& Analisi(const QString& percorso, const Analizza& analizza)
{
    constexpr std::size_t Conservate = 8;
    static std::vector<LibreriaLetta<T>> lette;
    Risultato<QByteArray> byte = LeggiFile(percorso);
    if (!byte)
        throw Errore(byte.Motivo());
    const auto letta = std::ranges::find(lette, percorso, &LibreriaLetta<T>::Percorso);
    if (letta != lette.end() && letta->Byte == *byte)
        return letta->Contenuto;
    T contenuto = analizza(DividiRighe(DecodificaTesto(*byte)));
    if (letta != lette.end())
        lette.erase(letta);
    else if (lette.size() == Conservate)
        lette.erase(lette.begin());
    lette.push_back({percorso, std::move(*byte), std::move(contenuto)});
    return lette.back().Contenuto;
}

/// A library as `PercorsoLibreria` names it, and as it is spelt on disk.
struct PosizioneLibreria {
    QString Nome;
    QString SuDisco;
};

/// Each name is resolved once: the spelling of a name on disk is looked for in the whole folder.
PosizioneLibreria TrovaLibreria(const QString& file)
{
    const QString nome = TagliaSpazi(file);
    if (NomeDelFile(nome) != nome)
        return {nome, RisolviPercorso(nome)};
    const QString neiTipi = Programma.CartellaTipi + nome;
    if (QString suDisco = RisolviPercorso(neiTipi); EsisteFile(suDisco))
        return {neiTipi, std::move(suDisco)};
    const QString nelProgramma = Programma.CartellaProgramma + nome;
    return {nelProgramma, RisolviPercorso(nelProgramma)};
}

/// Hands what `analizza` makes of the library's lines to `carica`, with the library's name; either may throw
/// `Errore`. Tells the user how it went.
template <class Analizza, class Carica>
bool CaricaLibreria(const QString& file, const QString& annuncio, const QString& conferma, const Analizza& analizza,
                    const Carica& carica)
{
    const PosizioneLibreria libreria = TrovaLibreria(file);
    if (!EsisteFile(libreria.SuDisco)) {
        ScriviMessaggio(TraduciFormato("File non trovato: \"%s\"", file));
        return false;
    }
    ScriviMessaggio(annuncio);
    try {
        carica(Analisi<std::invoke_result_t<Analizza, const QStringList&>>(libreria.SuDisco, analizza), libreria.Nome);
    } catch (const Errore& errore) {
        ConcludiAnnuncio(annuncio, TraduciFormato("Errore (%s)", errore.Motivo()));
        return false;
    }
    ConcludiAnnuncio(annuncio, conferma);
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
    return TrovaLibreria(file).Nome;
}

bool CaricaFileTipiLinea(const QString& file, Elenco<InfoTipoLinea>& elenco)
{
    const QString annuncio = TraduciFormato("Caricamento file tipolinea: %s ...", file);
    const bool caricato = CaricaLibreria(file, annuncio, "Ok", LeggiTipiLinea, [&](const auto& tipi, const QString&) {
        for (const InfoTipoLinea& tipo : tipi)
            AggiungiSeNuovo(tipo, elenco);
    });
    if (!caricato)
        AggiungiSeNuovo(TipoLineaContinua(), elenco);
    return caricato;
}

bool CaricaFileTratteggi(const QString& file)
{
    const QString annuncio = TraduciFormato("Caricamento file tratteggio: %s ...", file);
    return CaricaLibreria(file, annuncio, "Ok", LeggiModelliTratteggio, [](const auto& modelli, const QString&) {
        for (const InfoModelloTratteggio& modello : modelli)
            Database.ListaModelliTratteggio.Aggiungi(modello);
    });
}

bool CaricaFileFonte(const QString& file)
{
    const QString annuncio = TraduciFormato("Caricamento fonte: %s ...", file);
    const auto analizza = [](const QStringList& righe) {
        Avanzamento avanzamento(righe.size());
        return LeggiFonte(righe, [&](int righeLette) { avanzamento.Raggiunto(righeLette); });
    };
    return CaricaLibreria(file, annuncio, "OK", analizza, [&](InfoFonte fonte, const QString& nome) {
        fonte.Nome = nome;
        Database.ListaFonti.Aggiungi(std::move(fonte));
    });
}

} // namespace korvine
