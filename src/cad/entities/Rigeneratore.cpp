#include "cad/entities/Rigeneratore.h"

#include "cad/core/Agganci.h"
#include "cad/core/Database.h"
#include "cad/entities/Generi.h"
#include "cad/entities/ListaRigenerazione.h"
#include "cad/entities/Segni.h"
#include "platform/Squadra.h"
#include "platform/TelaImmagine.h"

#include <utility>

namespace korvine {
namespace {

/// What a picture shows, the number of records apart.
struct Scena {
    AspettoDisegno Aspetto;
    Revisione Selezione;
    Inquadratura Veduta;
    QSizeF Dimensioni;
    double ScalaDispositivo;

    static Scena Attuale(const TelaImmagine& tela)
    {
        return {AspettoDisegno::Attuale(), Database.ListaEntita.UltimaSelezione(), Vista, tela.Dimensioni(),
                tela.Scala()};
    }
    friend bool operator==(const Scena&, const Scena&) = default;
};

void Passata(const std::function<void(Tela&)>& aggancio, Tela& tela)
{
    if (aggancio)
        aggancio(tela);
}

void DisegnaDaRecord(Tela& tela, int primo)
{
    PittoreTela pittore(tela);
    for (const Entita entita : EntitaDi(Database.ListaEntita, primo))
        DisegnaEntita(pittore, entita);
}

/// The display list and the threads that paint it.
struct Pittura {
    ListaRigenerazione& Lista;
    korvine::Squadra& Squadra;
    std::span<const std::unique_ptr<TelaImmagine>> Fasce;
};

void DisegnaDaLista(TelaImmagine& tela, const Pittura& pittura)
{
    pittura.Lista.Aggiorna(&pittura.Squadra);
    if (pittura.Squadra.Fili() > 1)
        return pittura.Lista.RiproduciInFasce(tela, pittura.Squadra, pittura.Fasce);
    PittoreTela pittore(tela);
    pittura.Lista.Riproduci(pittore);
}

void DisegnaTutto(TelaImmagine& tela, const Pittura& pittura)
{
    tela.Cancella(Impostazioni.ColoreSfondo);
    Passata(Agganci.DisegnaImmagini, tela);
    if (Impostazioni.ModoRigenerazione != 0)
        DisegnaDaLista(tela, pittura);
    else
        DisegnaDaRecord(tela, 0);
    Passata(Agganci.EvidenziaSelezione, tela);
    DisegnaIconaUcs(tela);
    Passata(Agganci.DisegnaGriglia, tela);
}

/// The highlights and the grid go on top again. The UCS icon does not: its letters would thicken each time.
void DisegnaAggiunte(Tela& tela, int primo)
{
    DisegnaDaRecord(tela, primo);
    Passata(Agganci.EvidenziaSelezione, tela);
    Passata(Agganci.DisegnaGriglia, tela);
}

/// The head from which painting over the picture brings it up to date; nothing when it must start afresh.
std::optional<int> PrimoDaDipingere(int dipinti)
{
    if (!UltimaEntitaAllungata(dipinti))
        return dipinti;
    const ElencoEntita& lista = Database.ListaEntita;
    int testa = dipinti;
    while (testa > 0 && !lista[testa].Testa())
        --testa;
    // Only a plain polyline keeps what it showed as it grows.
    const bool semplice = lista[testa].TipoEntita == Genere::Polilinea && !lista[testa].Curva();
    return semplice ? std::optional(testa) : std::nullopt;
}

} // namespace

struct Rigeneratore::Stato {
    explicit Stato(int fili) : Squadra(fili)
    {
        for (int filo = 0; filo < Squadra.Fili(); ++filo)
            Fasce.push_back(std::make_unique<TelaImmagine>());
    }
    ~Stato()
    {
        // A canvas keeps fonts that belong to the thread that painted with them.
        Squadra.SuOgniFilo([&](int filo) { Fasce[filo].reset(); });
    }

    ListaRigenerazione Lista;
    std::optional<Scena> Dipinta;
    int RecordDipinti = 0;
    korvine::Squadra Squadra;
    std::vector<std::unique_ptr<TelaImmagine>> Fasce; ///< One for each thread.
};

Rigeneratore::Rigeneratore(int fili) : m_stato(std::make_unique<Stato>(fili)) {}

int Rigeneratore::FiliPredefiniti()
{
    return Squadra::FiliUtili();
}

Rigeneratore::~Rigeneratore() = default;

bool Rigeneratore::Aggiorna(TelaImmagine& tela)
{
    // Noted before painting, so that a hook that asks for the canvas does not start again.
    const Scena scena = Scena::Attuale(tela);
    const bool stessaScena = std::exchange(m_stato->Dipinta, scena) == scena;
    const int dipinti = std::exchange(m_stato->RecordDipinti, Database.ListaEntita.Conta());
    const std::optional<int> primo = stessaScena ? PrimoDaDipingere(dipinti) : std::nullopt;
    if (!primo)
        DisegnaTutto(tela, {m_stato->Lista, m_stato->Squadra, m_stato->Fasce});
    else if (dipinti < Database.ListaEntita.Conta())
        DisegnaAggiunte(tela, *primo);
    else
        return false;
    return true;
}

void Rigeneratore::Invalida()
{
    m_stato->Dipinta.reset();
}

} // namespace korvine
