#include "cad/entities/ListaRigenerazione.h"

#include "cad/core/Tabelle.h"
#include "cad/entities/Generi.h"
#include "cad/entities/Tratti.h"
#include "platform/Memoria.h"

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

} // namespace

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

    void Registra(const Entita& entita)
    {
        if (Registrabile(entita))
            DisegnaEntita(*this, entita);
        else if (!entita->Congelata())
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
    m_ultimaEntita = segnalibro;
}

void ListaRigenerazione::Aggiorna()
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
    Registratore registratore(*this);
    for (const Entita entita : EntitaDi(Database.ListaEntita, m_registrati)) {
        m_ultimaEntita = {entita.Indice(), m_elementi.size(), m_curve.size()};
        registratore.Registra(entita);
    }
    m_registrati = Database.ListaEntita.Conta();
}

void ListaRigenerazione::Riproduci(PittoreTela& pittore) const
{
    for (const RFRigen& elemento : m_elementi) {
        pittore.Tinta = elemento.Tinta;
        switch (elemento.Elemento) {
        case Tipo::Linea:
            if (pittore.Vede(Rettangolo::DaAngoli(elemento.A, elemento.B)))
                pittore.Linea(elemento.A, elemento.B);
            break;
        case Tipo::Simbolo: pittore.Simbolo(elemento.A, elemento.Indice, elemento.B.X); break;
        case Tipo::Curva: pittore.Curva(m_curve[elemento.Indice]); break;
        case Tipo::Entita: DisegnaEntita(pittore, Database.ListaEntita.EntitaIn(elemento.Indice)); break;
        }
    }
}

} // namespace korvine
