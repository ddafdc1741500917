#include "cad/entities/ListaRigenerazione.h"

#include "cad/core/Tabelle.h"
#include "cad/entities/DefinizioniBlocchi.h"
#include "cad/entities/Generi.h"
#include "cad/entities/Punti.h"
#include "cad/entities/Testi.h"
#include "cad/entities/Tratti.h"
#include "platform/Memoria.h"
#include "platform/Squadra.h"
#include "platform/TelaImmagine.h"

#include <functional>
#include <numeric>

namespace korvine {
namespace {

bool Continuo(const InfoEntita& record)
{
    return TipoLineaContinuo(TipoLineaEffettiva(record.ValoreTipoLinea, record.IndiceLayer));
}

/// Whether an entity is the same few primitives at every zoom.
bool Registrabile(const Entita& entita)
{
    switch (entita->TipoEntita) {
    case Genere::Punto: return true;
    case Genere::Linea:
    case Genere::Arco:
    case Genere::Cerchio:
    case Genere::Ellisse:
    case Genere::Polilinea: return std::ranges::all_of(entita.Record(), Continuo);
    default: return false;
    }
}

/// A frame is cut into this many bands of rows, and the list into as many pieces, whatever the number of threads.
constexpr int NumeroFasce = 16;
constexpr int NumeroPezzi = 16;
constexpr std::size_t ElementiDaDividere = 1024;
/// An entity that reaches more bands than this is painted whole. Each makes the bands wait for the window's thread, so
/// a frame with more than `MassimoInteri` of them, as a stored planting layout shows by the thousand, is painted whole.
constexpr int FasceDiUnGrande = 3;
constexpr std::ptrdiff_t MassimoInteri = 256;
/// Marks of items that reach no band, and of those painted whole.
constexpr std::uint16_t NessunaFascia = 0xFFFF;
constexpr std::uint16_t FasceTutte = 0xFFFE;
/// A lower text is drawn this many pixels high, as `PittoreTela` does.
constexpr double TestoMinimo = 2;

/// Whether `DisegnaTesto` would draw a text of that height on `pittore` as bars and nothing else.
bool DisegnatoABarre(const Pittore& pittore, double altezza)
{
    return pittore.Schermo && pittore.Inquadrato && !Impostazioni.PuntoInserimentoTesti &&
           altezza < PixelTestoLeggibile * pittore.Inquadrato->Scala;
}

double RaggioMassimo(const Ellisse& curva)
{
    return Lunghezza(curva.Asse) * std::max(1.0, std::abs(curva.Rapporto));
}

} // namespace

/// Which bands of the frame a figure reaches, from the world heights that it spans.
class ListaRigenerazione::Bande {
public:
    Bande(const TelaImmagine& tela, const Inquadratura& veduta)
        : m_origine(veduta.OrigineVista.Y), m_ingrandimento(1 / veduta.ScalaVista),
          m_ultimaRiga(tela.Dimensioni().height() - 1), m_scala(tela.Scala()),
          m_righe(std::max(tela.Immagine().height(), 1)), m_perFascia((m_righe + NumeroFasce - 1) / NumeroFasce),
          // The pen's width, and what rounding to the device's pixels may add.
          m_margine(std::ceil(std::clamp(tela.Penna.Spessore, 1.0, 1000.0) * m_scala) + 2)
    {
    }

    int RighePerFascia() const { return m_perFascia; }
    int Righe() const { return m_righe; }

    /// The first and the last band, or nothing when the figure lies off the frame. Whatever is not finite reaches
    /// them all.
    std::optional<std::pair<int, int>> Raggiunte(double minimo, double massimo) const
    {
        const double alto = (m_ultimaRiga - (massimo - m_origine) * m_ingrandimento) * m_scala - m_margine;
        const double basso = (m_ultimaRiga - (minimo - m_origine) * m_ingrandimento) * m_scala + m_margine;
        if (!(alto <= basso))
            return std::pair(0, NumeroFasce - 1);
        if (basso < 0 || alto >= m_righe)
            return std::nullopt;
        const auto fascia = [&](double riga) {
            return static_cast<int>(std::clamp(riga, 0.0, m_righe - 1.0)) / m_perFascia;
        };
        return std::pair(fascia(alto), fascia(basso));
    }

private:
    double m_origine;
    double m_ingrandimento;
    double m_ultimaRiga;
    double m_scala;
    int m_righe;
    int m_perFascia;
    double m_margine;
};

/// Takes what an entity would draw on the screen, with the same view and aids, and keeps only the heights it spans.
class ListaRigenerazione::Misuratore final : public Pittore {
public:
    explicit Misuratore(const Pittore& modello)
    {
        Inquadrato = modello.Inquadrato;
        Schermo = modello.Schermo;
        Sfondo = modello.Sfondo;
    }

    void Azzera()
    {
        Minimo = std::numeric_limits<double>::infinity();
        Massimo = -std::numeric_limits<double>::infinity();
    }
    /// What was drawn reaches from `Minimo` to `Massimo`; nothing was drawn when the first is the greater.
    double Minimo = std::numeric_limits<double>::infinity();
    double Massimo = -std::numeric_limits<double>::infinity();

    void Linea(Punto2D da, Punto2D a) override
    {
        Includi(da.Y, 0);
        Includi(a.Y, 0);
    }
    void Puntino(Punto2D punto) override { Includi(punto.Y, 0); }
    void Curva(const Ellisse& curva) override { Includi(curva.Centro.Y, RaggioMassimo(curva)); }
    void Simbolo(Punto2D punto, int stile, double dimensione) override
    {
        DisegnaSimboloPunto(*this, punto, stile, dimensione);
    }
    void Testo(const RigaTesto& riga) override
    {
        // In pixels: no letter is twice as wide as the text is high, as the canvas takes when it looks for them, nor
        // reaches three times its height from the baseline, either way; turned, that box reaches this far up and down.
        const double scala = Inquadrato->Scala;
        const double altezza = std::max(riga.Altezza / scala, TestoMinimo);
        const double lunghezza =
            2 * (altezza + altezza * std::abs(riga.FattoreLarghezza) * static_cast<double>(riga.Testo.size()));
        constexpr double Sbavatura = 2;
        const double portata = std::abs(std::sin(riga.Rotazione)) * lunghezza +
                               std::abs(std::cos(riga.Rotazione)) * 3 * altezza + Sbavatura;
        Includi(riga.Base.Y, portata * scala);
    }
    void Riempi(std::span<const std::vector<Punto2D>> anelli) override
    {
        for (const std::vector<Punto2D>& anello : anelli)
            for (const Punto2D vertice : anello)
                Includi(vertice.Y, 0);
    }

private:
    void Includi(double y, double raggio)
    {
        // Whatever is not finite stretches over everything.
        Minimo = std::min(Minimo, std::isfinite(y - raggio) ? y - raggio : -std::numeric_limits<double>::infinity());
        Massimo = std::max(Massimo, std::isfinite(y + raggio) ? y + raggio : std::numeric_limits<double>::infinity());
    }
};

AspettoDisegno AspettoDisegno::Attuale()
{
    return {.Contenuto = std::max({Database.ListaEntita.UltimaRiscrittura(), Database.ListaBlocchi.UltimaModifica(),
                                   Database.ListaLayer.UltimaModifica(), Database.ListaTipiLinea.UltimaModifica(),
                                   Database.ListaModelliTratteggio.UltimaModifica(),
                                   Database.ListaFonti.UltimaModifica(), Database.ListaStiliTesto.UltimaModifica()}),
            .ColoreSfondo = Impostazioni.ColoreSfondo,
            .TipoPunto = Impostazioni.TipoPunto,
            .DimensionePunto = Impostazioni.DimensionePunto,
            .PrecisionePolilineeCurve = Impostazioni.PrecisionePolilineeCurve,
            .ArrotondamentoPolilinee = Impostazioni.ArrotondamentoPolilinee};
}

bool UltimaEntitaAllungata(int conta)
{
    return Database.ListaEntita.Valido(conta) && !Database.ListaEntita[conta].Testa();
}

class ListaRigenerazione::Registratore final : public Pittore {
public:
    explicit Registratore(ListaRigenerazione& lista) : m_lista(lista) {}

    std::size_t Testi = 0; ///< How many texts it has recorded.

    void Registra(const Entita& entita)
    {
        if (Registrabile(entita))
            DisegnaEntita(*this, entita);
        else if (entita->Congelata())
            return;
        else if (entita->TipoEntita == Genere::Testo) {
            // For now the item names the entity; `PreparaTesti` lays it out.
            ImpostaColorePenna(entita->ValoreColore, entita->IndiceLayer);
            AggiungiElementoRigenera(Tipo::Testo, {}, {}, entita.Indice());
            ++Testi;
        } else
            AggiungiElementoRigenera(Tipo::Entita, {}, {}, entita.Indice());
    }

    void Linea(Punto2D da, Punto2D a) override { AggiungiElementoRigenera(Tipo::Linea, da, a); }
    void Puntino(Punto2D punto) override { Linea(punto, punto); }
    void Curva(const Ellisse& curva) override
    {
        AggiungiElementoRigenera(Tipo::Curva, {}, {}, static_cast<int>(m_lista.m_curve.size()));
        m_lista.m_curve.push_back(curva);
    }
    void Simbolo(Punto2D punto, int stile, double dimensione) override
    {
        AggiungiElementoRigenera(Tipo::Simbolo, punto, {dimensione, 0}, stile);
    }
    // No entity that is recorded has these.
    void Testo(const RigaTesto&) override {}
    void Riempi(std::span<const std::vector<Punto2D>>) override {}

private:
    void AggiungiElementoRigenera(Tipo tipo, Punto2D a, Punto2D b, int indice = 0)
    {
        m_lista.m_elementi.push_back(RFRigen{a, b, tipo, static_cast<unsigned>(Tinta), indice});
    }

    ListaRigenerazione& m_lista;
};

void ListaRigenerazione::Riavvolgi(const Segnalibro& segnalibro)
{
    m_registrati = segnalibro.Record;
    m_elementi.resize(segnalibro.Elementi);
    m_curve.resize(segnalibro.Curve);
    m_testi.resize(segnalibro.Testi);
    m_ultimaEntita = segnalibro;
}

void ListaRigenerazione::Aggiorna(Squadra* squadra)
{
    if (const AspettoDisegno aspetto = AspettoDisegno::Attuale(); aspetto != m_aspetto) {
        m_aspetto = aspetto;
        Riavvolgi({});
        // With room for what the user draws next.
        m_elementi.reserve(Database.ListaEntita.Conta() * std::size_t{5} / 4);
        PreferisciPagineGrandi(m_elementi.data(), m_elementi.capacity() * sizeof(RFRigen));
    } else if (UltimaEntitaAllungata(m_registrati)) {
        Riavvolgi(m_ultimaEntita);
    }
    const std::size_t primo = m_elementi.size();
    Registratore registratore(*this);
    for (const Entita entita : EntitaDi(Database.ListaEntita, m_registrati)) {
        m_ultimaEntita = {entita.Indice(), m_elementi.size(), m_curve.size(), m_testi.size() + registratore.Testi};
        registratore.Registra(entita);
    }
    m_registrati = Database.ListaEntita.Conta();
    if (registratore.Testi > 0)
        PreparaTesti(primo, squadra);
}

void ListaRigenerazione::PreparaTesti(std::size_t primo, Squadra* squadra)
{
    // The items from `primo` on are shared out in pieces: each counts its texts, then, in the places that the counts
    // give, fills in their entries of `m_testi` and lays them out.
    const std::size_t quanti = m_elementi.size() - primo;
    const int pezzi = squadra && quanti >= ElementiDaDividere ? NumeroPezzi : 1;
    const std::size_t perPezzo = (quanti + pezzi - 1) / pezzi;
    const auto esegui = [&](const std::function<void(int pezzo, std::size_t da, std::size_t a)>& lavoro) {
        const auto pezzo = [&](int numero, int) {
            const std::size_t da = std::min(m_elementi.size(), primo + perPezzo * static_cast<std::size_t>(numero));
            lavoro(numero, da, std::min(m_elementi.size(), da + perPezzo));
        };
        if (pezzi == 1)
            return pezzo(0, 0);
        squadra->Esegui(pezzi, pezzo);
    };
    std::vector<std::size_t> inizi(static_cast<std::size_t>(pezzi) + 1, 0);
    esegui([&](int pezzo, std::size_t da, std::size_t a) {
        inizi[static_cast<std::size_t>(pezzo) + 1] =
            static_cast<std::size_t>(std::count_if(m_elementi.begin() + da, m_elementi.begin() + a,
                                                   [](const RFRigen& e) { return e.Elemento == Tipo::Testo; }));
    });
    inizi[0] = m_testi.size();
    std::partial_sum(inizi.begin(), inizi.end(), inizi.begin());
    // Grown to the size it needs, with no room to spare after a whole rebuild.
    m_testi.resize(inizi.back());
    esegui([&](int pezzo, std::size_t da, std::size_t a) {
        std::size_t posto = inizi[static_cast<std::size_t>(pezzo)];
        for (std::size_t i = da; i < a; ++i) {
            RFRigen& elemento = m_elementi[i];
            if (elemento.Elemento != Tipo::Testo)
                continue;
            TestoRegistrato& testo = m_testi[posto];
            testo = {.Entita = elemento.Indice};
            elemento.Indice = static_cast<int>(posto++);
            if (const auto barra = BarraDiTesto(Database.ListaEntita[testo.Entita])) {
                elemento.A = barra->Barra.Inizio;
                elemento.B = barra->Barra.Fine;
                testo.Altezza = barra->Altezza;
                testo.Portata = barra->Portata;
            }
        }
    });
}

void ListaRigenerazione::Dipingi(PittoreTela& pittore, const RFRigen& elemento, const Dettagli& dettagli)
{
    pittore.Tinta = elemento.Tinta;
    switch (elemento.Elemento) {
    case Tipo::Linea:
        if (pittore.Vede(Rettangolo::DaAngoli(elemento.A, elemento.B)))
            pittore.Linea(elemento.A, elemento.B);
        break;
    case Tipo::Simbolo: pittore.Simbolo(elemento.A, elemento.Indice, elemento.B.X); break;
    case Tipo::Curva: pittore.Curva(dettagli.Curve[elemento.Indice]); break;
    case Tipo::Entita: DisegnaEntita(pittore, Database.ListaEntita.EntitaIn(elemento.Indice)); break;
    case Tipo::Testo:
        if (const TestoRegistrato& testo = dettagli.Testi[elemento.Indice]; !DisegnatoABarre(pittore, testo.Altezza))
            DisegnaEntita(pittore, Database.ListaEntita.EntitaIn(testo.Entita));
        else if (pittore.Vede(Rettangolo{elemento.A, elemento.A}.Allargato(testo.Portata)))
            pittore.Linea(elemento.A, elemento.B);
        break;
    }
}

void ListaRigenerazione::Riproduci(PittoreTela& pittore) const
{
    for (const RFRigen& elemento : m_elementi)
        Dipingi(pittore, elemento, DettagliElementi());
}

void ListaRigenerazione::RiproduciInFasce(TelaImmagine& tela, Squadra& squadra,
                                          std::span<const std::unique_ptr<TelaImmagine>> fasce)
{
    // A short list is painted sooner than the threads would wake.
    if (m_elementi.size() < ElementiDaDividere) {
        PittoreTela pittore(tela);
        return Riproduci(pittore);
    }
    // Caches that fill on first use are filled here, before threads read them.
    CercaBlocco({});
    const Inquadratura veduta = Vista;
    const PittoreTela modello(tela, veduta);
    const Bande bande(tela, veduta);
    m_scomparti.resize(std::size_t{NumeroPezzi} * NumeroFasce);
    m_raggiunte.resize(m_elementi.size());

    const Dettagli dettagli = DettagliElementi();
    const std::size_t perPezzo = (m_elementi.size() + NumeroPezzi - 1) / NumeroPezzi;
    squadra.Esegui(NumeroPezzi, [&](int pezzo, int) {
        const std::size_t inizio = std::min(m_elementi.size(), perPezzo * static_cast<std::size_t>(pezzo));
        const std::size_t fine = std::min(m_elementi.size(), inizio + perPezzo);
        std::array<std::size_t, NumeroFasce> conte{};
        Misuratore misuratore(modello);
        for (std::size_t i = inizio; i < fine; ++i) {
            const std::optional<std::pair<int, int>> raggiunte = Raggiunte(m_elementi[i], bande, misuratore);
            std::uint16_t& segno = m_raggiunte[i];
            if (!raggiunte)
                segno = NessunaFascia;
            else if (DaRecord(m_elementi[i], modello) && raggiunte->second - raggiunte->first >= FasceDiUnGrande)
                segno = FasceTutte;
            else {
                segno = static_cast<std::uint16_t>(raggiunte->first << 8 | raggiunte->second);
                for (int fascia = raggiunte->first; fascia <= raggiunte->second; ++fascia)
                    ++conte[fascia];
            }
        }
        // Each list takes its room at once: growing would leave the memory of its earlier copies behind.
        const std::span scomparti(m_scomparti.begin() + std::ptrdiff_t{pezzo} * NumeroFasce, NumeroFasce);
        for (int fascia = 0; fascia < NumeroFasce; ++fascia) {
            scomparti[fascia].clear();
            scomparti[fascia].reserve(conte[fascia]);
        }
        for (std::size_t i = inizio; i < fine; ++i)
            if (const std::uint16_t segno = m_raggiunte[i]; segno != NessunaFascia && segno != FasceTutte)
                for (int fascia = segno >> 8; fascia <= (segno & 0xFF); ++fascia)
                    scomparti[fascia].push_back(static_cast<int>(i));
    });

    if (std::count(m_raggiunte.begin(), m_raggiunte.end(), FasceTutte) > MassimoInteri) {
        PittoreTela pittore(tela);
        return Riproduci(pittore);
    }

    // Where each band has got to in each list.
    std::array<std::size_t, std::size_t{NumeroPezzi} * NumeroFasce> fatti{};
    const auto dipingiFasce = [&](int limite) {
        squadra.Esegui(NumeroFasce, [&](int fascia, int filo) {
            const int prima = fascia * bande.RighePerFascia();
            if (prima >= bande.Righe())
                return;
            TelaImmagine& striscia = *fasce[filo];
            striscia.Fascia(tela, prima, std::min(prima + bande.RighePerFascia(), bande.Righe()));
            PittoreTela pittore(striscia, veduta);
            for (int pezzo = 0; pezzo < NumeroPezzi; ++pezzo) {
                // The items of a band lie far apart in the list: each is fetched while those before it are painted.
                const auto scomparto = static_cast<std::size_t>(pezzo * NumeroFasce + fascia);
                const std::vector<int>& indici = m_scomparti[scomparto];
                constexpr std::size_t Avanti = 16;
                std::size_t k = fatti[scomparto];
                for (; k < indici.size() && indici[k] < limite; ++k) {
                    if (k + Avanti < indici.size())
                        __builtin_prefetch(&m_elementi[indici[k + Avanti]]);
                    if (k + Avanti / 2 < indici.size())
                        if (const RFRigen& prossimo = m_elementi[indici[k + Avanti / 2]];
                            prossimo.Elemento == Tipo::Curva)
                            __builtin_prefetch(&m_curve[prossimo.Indice]);
                    Dipingi(pittore, m_elementi[indici[k]], dettagli);
                }
                fatti[scomparto] = k;
            }
        });
    };
    // An entity that reaches many bands, such as a fill or a text larger than the view, would cost each of them all
    // that it costs the frame: it is painted whole on this thread, once the bands have painted what comes before it.
    int dipinti = 0;
    const auto dipingiFinoA = [&](int limite) {
        if (std::any_of(m_raggiunte.begin() + dipinti, m_raggiunte.begin() + limite,
                        [](std::uint16_t segno) { return segno != NessunaFascia; }))
            dipingiFasce(limite);
    };
    for (int i = 0; i < std::ssize(m_elementi); ++i) {
        if (m_raggiunte[i] != FasceTutte)
            continue;
        dipingiFinoA(i);
        PittoreTela intera(tela, veduta);
        Dipingi(intera, m_elementi[i], dettagli);
        dipinti = i + 1;
    }
    dipingiFinoA(static_cast<int>(m_elementi.size()));
}

bool ListaRigenerazione::DaRecord(const RFRigen& elemento, const Pittore& pittore) const
{
    return elemento.Elemento == Tipo::Entita ||
           (elemento.Elemento == Tipo::Testo && !DisegnatoABarre(pittore, m_testi[elemento.Indice].Altezza));
}

int ListaRigenerazione::IndiceEntita(const RFRigen& elemento) const
{
    return elemento.Elemento == Tipo::Testo ? m_testi[elemento.Indice].Entita : elemento.Indice;
}

std::optional<std::pair<int, int>> ListaRigenerazione::Raggiunte(const RFRigen& elemento, const Bande& bande,
                                                                 Misuratore& misuratore) const
{
    switch (elemento.Elemento) {
    case Tipo::Linea:
        if (!misuratore.Inquadrato->Finestra.Tocca(Rettangolo::DaAngoli(elemento.A, elemento.B)))
            return std::nullopt;
        return bande.Raggiunte(std::min(elemento.A.Y, elemento.B.Y), std::max(elemento.A.Y, elemento.B.Y));
    case Tipo::Curva: {
        const Ellisse& curva = m_curve[elemento.Indice];
        return bande.Raggiunte(curva.Centro.Y - RaggioMassimo(curva), curva.Centro.Y + RaggioMassimo(curva));
    }
    case Tipo::Simbolo: {
        // No stroke of a symbol strays further from its point than its size.
        const double scala = misuratore.Inquadrato->Scala;
        const double misura = std::abs(elemento.B.X > 0 ? elemento.B.X * scala : elemento.B.X);
        return bande.Raggiunte(elemento.A.Y - misura, elemento.A.Y + misura);
    }
    case Tipo::Entita:
    case Tipo::Testo:
        misuratore.Azzera();
        if (!DaRecord(elemento, misuratore)) {
            const TestoRegistrato& testo = m_testi[elemento.Indice];
            if (misuratore.Vede(Rettangolo{elemento.A, elemento.A}.Allargato(testo.Portata)))
                misuratore.Linea(elemento.A, elemento.B);
        } else
            DisegnaEntita(misuratore, Database.ListaEntita.EntitaIn(IndiceEntita(elemento)));
        if (!(misuratore.Minimo <= misuratore.Massimo))
            return std::nullopt;
        return bande.Raggiunte(misuratore.Minimo, misuratore.Massimo);
    }
    return std::nullopt;
}

} // namespace korvine
