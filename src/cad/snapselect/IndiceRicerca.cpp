/*
 * Finds the entities whose bounding boxes touch a search area, without measuring the whole drawing
 * each time. A search first brings the index up to date by comparing revisions, then scans the
 * boxes and returns the list indexes of the matching heads in ascending order. A match is only a
 * candidate: a box may be larger than its shape, so an exact test is still needed.
 */
#include "cad/snapselect/IndiceRicerca.h"

#include "cad/core/Database.h"
#include "cad/entities/Blocchi.h"
#include "cad/entities/Generi.h"
#include "cad/entities/Linee.h"

namespace korvine {
namespace {

/// Single precision halves what a search reads. Rounding keeps the order of numbers, so boxes that touch still do.
struct Scatola {
    float MinX, MinY, MaxX, MaxY;

    explicit Scatola(const Rettangolo& r)
        : MinX(static_cast<float>(r.Min.X)), MinY(static_cast<float>(r.Min.Y)), MaxX(static_cast<float>(r.Max.X)),
          MaxY(static_cast<float>(r.Max.Y))
    {
    }

    /// Without branches, which a scattered drawing would make unpredictable.
    bool Tocca(const Scatola& altra) const
    {
        return (MinX <= altra.MaxX) & (MaxX >= altra.MinX) & (MinY <= altra.MaxY) & (MaxY >= altra.MinY);
    }
};

Rettangolo IngombroTesto(const InfoEntita& testo)
{
    Rettangolo ingombro;
    for (const Punto2D angolo : RiquadroSelezioneTesto(testo))
        ingombro.Includi(angolo);
    return ingombro;
}

/// Point symbols are left out, as their size follows the zoom: the search widens by it instead.
Rettangolo IngombroRicerca(const Entita& entita)
{
    Rettangolo ingombro{entita->P1.XY(), entita->P1.XY()};
    switch (entita->TipoEntita) {
    case Genere::Punto: break;
    case Genere::Arco:
    // An arc uses the box of its full circle, which may be too large but cannot miss part of the
    // arc.
    case Genere::Cerchio: return ingombro.Allargato(std::abs(entita->RaggioAltezza));
    case Genere::Testo: return IngombroTesto(entita.Testa());
    case Genere::Blocco:
        ElaboraInserimentoBlocco(entita.Testa(),
                                 [&](const Entita& membro) { ingombro.Includi(IngombroRicerca(membro)); });
        for (const InfoEntita& attributo : entita.Seguito())
            ingombro.Includi(IngombroTesto(attributo));
        break;
    default:
        ingombro = EstensioneEntita(entita).Pianta;
        for (const InfoEntita& lato : entita->Figli)
            if (!lato.Testa())
                ingombro.Includi(SegmentoDi(lato).Ingombro());
    }
    return ingombro;
}

class IndiceRicerca {
public:
    std::vector<int> Cerca(const Rettangolo& zona)
    {
        Aggiorna();
        const Scatola cercata(zona);
        std::vector<int> trovate;
        // The two vectors share one order, so the position of a box is also that of its head.
        for (const Scatola& scatola : m_scatole)
            if (scatola.Tocca(cercata))
                trovate.push_back(m_teste[&scatola - m_scatole.data()]);
        return trovate;
    }

private:
    void Aggiorna()
    {
        const ElencoEntita& lista = Database.ListaEntita;
        // After a rewrite of the list or a change of block definitions any box may be out of date,
        // so all are measured again. Other changes start from the last head.
        const Revisione riscrittura = std::max(lista.UltimaRiscrittura(), Database.ListaBlocchi.UltimaModifica());
        if (riscrittura > m_revisione)
            MisuraDa(0);
        else if (lista.UltimaModifica() > m_revisione) // the last entity may have grown
            MisuraDa(m_teste.empty() ? 0 : m_teste.back());
        m_revisione = RevisioneDatabase;
    }

    void MisuraDa(int primo)
    {
        // The binary search works because heads are appended in list order. With heads 0, 5, 9 and
        // primo 9, two are kept and measuring resumes at 9, so the last entity is not entered
        // twice.
        const auto tenute = std::ranges::lower_bound(m_teste, primo) - m_teste.begin();
        m_teste.resize(tenute);
        m_scatole.erase(m_scatole.begin() + tenute, m_scatole.end());
        for (const Entita entita : EntitaDi(Database.ListaEntita, primo)) {
            if (entita->Congelata())
                continue;
            m_teste.push_back(entita.Indice());
            m_scatole.emplace_back(IngombroRicerca(entita));
        }
    }

    std::vector<int> m_teste;
    std::vector<Scatola> m_scatole;
    Revisione m_revisione = 0;
};

} // namespace

std::vector<int> CercaCandidati(const Mira& mira)
{
    // Kept between calls, so that a later search measures again only when something changed.
    static IndiceRicerca indice;
    return indice.Cerca(mira.Zona.Allargato(mira.Tolleranza + MisuraSimboloPunto() + TolleranzaGeometrica));
}

} // namespace korvine
